// A child process for the fault tests: it saves a file or downloads a program the way the
// programs do, under limits the test sets (an unprivileged user, a largest file size), or
// fetches an address in the background as the programs do until it is told to end (a
// termination signal), and prints what happened. The test kills it, or reads its answer.
//
//   fault_child [--nobody] [--fsize <bytes>] save|save-unsynced|append <path> <text>
//   fault_child download <url> <target> <publisher key>
//   fault_child fetch <url>

#include "platform/background_work.h"
#include "platform/curl/curl_http.h"
#include "platform/runtime/program_folder.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/termination_signals.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/signature/program_signature.h"
#include "shared/program_download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int usage()
{
    std::fputs("usage: fault_child [--nobody] [--fsize <bytes>] save|save-unsynced|append <path> <text> | download <url> <target> <key>"
               " | fetch <url>\n",
               stderr);
    return 2;
}

// The fetch runs as a program's window work runs, and the end comes as it comes to a
// program: the loop ends, the transfers end, and the work still running is waited for.
// The fetch's own outcome is printed from the work, since its hand-over never comes.
int fetchUntilTheEnd(QCoreApplication& app, const QString& url)
{
    quitOnTerminationSignals(app);
    CurlHttp http{ProgramFolder(QDir::currentPath())};
    ThreadWork background;  // after the fetcher, so that it ends first
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&http] { http.endTransfers(); });
    QObject receiver;
    runInBackground<bool>(
        background, &receiver, WorkCancel(),
        [&http, url](const FetchCancel& cancel) {
            const FetchResult r = http.get(url, FetchKind::Text, false, cancel);
            std::puts(r.ok ? "fetched" : r.error.toUtf8().constData());
            std::fflush(stdout);
            return r.ok;
        },
        [](bool) {});
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--nobody")) {
            // Root writes where the permission bits say no: the save runs as nobody.
            if (setgid(65534) != 0 || setuid(65534) != 0) {
                std::perror("setuid");
                return 3;
            }
        } else if (option == QLatin1String("--fsize") && !args.isEmpty()) {
            // A full disk: a write past this size fails instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t bytes = args.takeFirst().toULongLong();
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                std::perror("setrlimit");
                return 3;
            }
        } else {
            return usage();
        }
    }
    const QString action = args.value(0);
    if (args.size() == 3 && (action == QLatin1String("save") || action == QLatin1String("save-unsynced") ||
                             action == QLatin1String("append"))) {
        try {
            if (action == QLatin1String("save-unsynced"))
                textfile::writeTextUnsynced(args[1], args[2]);
            else if (action == QLatin1String("append"))
                textfile::appendText(args[1], args[2]);
            else
                textfile::writeText(args[1], args[2]);
            std::puts("saved");
        } catch (const vb::VbError& e) {
            std::printf("%d %s\n", e.number(), e.description().toUtf8().constData());
        }
        return 0;
    }
    if (args.size() == 4 && args[0] == QLatin1String("download")) {
        const ProgramFolder folder(QFileInfo(args[2]).absolutePath());
        Settings settings(folder);
        settings.set(Setting::PublisherKey, args[3]);
        CurlHttp http(folder);
        const ProgramSignatureCheck signature(http, settings);
        const ProgramDownload result = downloadProgram(http, signature, args[1], args[2]);
        std::puts(result.ok ? "replaced" : result.reason.toUtf8().constData());
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("fetch"))
        return fetchUntilTheEnd(app, args[1]);
    return usage();
}
