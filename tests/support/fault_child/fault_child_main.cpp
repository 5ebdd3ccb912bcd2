// A child process for the fault tests: it saves a file or downloads a program the way the
// programs do, under limits the test sets (an unprivileged user, a largest file size), and
// prints what happened. The test kills it, or reads its answer.
//
//   fault_child [--nobody] [--fsize <bytes>] save|save-unsynced <path> <text>
//   fault_child download <url> <target> <publisher key>

#include "platform/curl/curl_http.h"
#include "platform/runtime/program_folder.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/signature/program_signature.h"
#include "shared/program_download.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int usage()
{
    std::fputs("usage: fault_child [--nobody] [--fsize <bytes>] save|save-unsynced <path> <text> | download <url> <target> <key>\n",
               stderr);
    return 2;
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
    const bool unsynced = args.value(0) == QLatin1String("save-unsynced");
    if (args.size() == 3 && (args[0] == QLatin1String("save") || unsynced)) {
        try {
            if (unsynced)
                textfile::writeTextUnsynced(args[1], args[2]);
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
    return usage();
}
