// What a learner waits for when a program starts, beside a bare program started the same way:
// each start is a new process, timed from its start to the marks it writes once its window
// has painted (and, for Tovik, its home page has loaded). Each round starts the program and its
// bare references once, interleaved, the order rotated every round; the figures are medians
// and minimums with their ratios, and the machine's load before and after. Tovik is set beside
// the bare browser window drawing in software as Tovik does, then beside it on Qt's default
// path. Tovik's memory is the PSS of its process tree 5 s after its start.
//
//   xvfb-run -a build/bench/start_bench [rounds] [tovik|players]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct Start {
    double ms = 0;
    double pssMb = 0;
};

struct Program {
    QString path;
    QStringList arguments;
    QStringList marks;  // the start ends when all of them have arrived
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

void collectTree(qint64 pid, std::vector<qint64>& pids)
{
    if (pids.size() > 256)
        return;
    pids.push_back(pid);
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            bool ok = false;
            const qint64 id = child.trimmed().toLongLong(&ok);
            if (ok)
                collectTree(id, pids);
        }
    }
}

double treePssMb(qint64 pid)
{
    std::vector<qint64> pids;
    collectTree(pid, pids);
    qint64 kb = 0;
    for (qint64 id : pids) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(id));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                kb += line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return kb / 1024.0;
}

// Starts the program and waits for its marks; -1 ms when they did not come.
Start startOnce(const Program& program, bool memory)
{
    QTemporaryDir runtime;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOVIK_BENCH_MARKS"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // As Tovik sets them for itself, so that both browsers start alike.
    if (::geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")))
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--lang=zh-CN"));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    Start start;
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, program.arguments);
    QStringList waiting = program.marks;
    QByteArray pending;
    while (!waiting.isEmpty() && clock.elapsed() < 60000 && process.waitForReadyRead(60000)) {
        pending += process.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith("tovik-mark "))
                waiting.removeAll(QString::fromLatin1(line.mid(11)));
        }
    }
    start.ms = waiting.isEmpty() ? clock.nsecsElapsed() / 1e6 : -1;
    if (!waiting.isEmpty())
        std::fprintf(stderr, "%s: no mark %s (%s)\n", qPrintable(program.path), qPrintable(waiting.join(u' ')),
                     qPrintable(process.errorString()));
    if (memory && start.ms >= 0) {
        // A bench may wait: the figure is the memory at a fixed age of the process.
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, 5000 - clock.elapsed())));
        start.pssMb = treePssMb(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    QThread::msleep(300);  // let the ended process's memory and files settle
    return start;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// A bare program the measured one is set beside.
struct Reference {
    const char* name;
    Program program;
};

// Each round starts the program and every reference once, the order rotated every round.
void compare(const char* title, const Program& program, const std::vector<Reference>& references, int rounds,
             bool memory)
{
    std::printf("%s (load %s)\n", title, qPrintable(loadAverage()));
    const size_t count = references.size() + 1;  // the program is the first
    std::vector<std::vector<double>> times(count), pss(count);
    int failed = 0;
    for (int i = 0; i < rounds; ++i) {
        std::vector<Start> starts(count);
        for (size_t k = 0; k < count; ++k) {
            const size_t which = (i + k) % count;
            starts[which] = startOnce(which == 0 ? program : references[which - 1].program, memory);
        }
        if (std::any_of(starts.begin(), starts.end(), [](const Start& s) { return s.ms < 0; })) {
            ++failed;
            continue;
        }
        for (size_t which = 0; which < count; ++which) {
            times[which].push_back(starts[which].ms);
            pss[which].push_back(starts[which].pssMb);
        }
        std::printf("  round %2d: %7.1f ms", i + 1, starts[0].ms);
        for (size_t r = 0; r < references.size(); ++r)
            std::printf("  %s %7.1f ms %.2fx", references[r].name, starts[r + 1].ms, starts[0].ms / starts[r + 1].ms);
        if (memory) {
            std::printf("   PSS %6.1f MB", starts[0].pssMb);
            for (size_t r = 0; r < references.size(); ++r)
                std::printf("  %s %6.1f MB", references[r].name, starts[r + 1].pssMb);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    const double m = median(times[0]), least = minimum(times[0]);
    std::printf("  median %.1f ms, minimum %.1f ms; %zu rounds, %d failed\n", m, least, times[0].size(), failed);
    for (size_t r = 0; r < references.size(); ++r) {
        const double bm = median(times[r + 1]), bareLeast = minimum(times[r + 1]);
        std::printf("  beside %s: median %.1f ms: %.2fx; minimum %.1f ms: %.2fx\n", references[r].name, bm,
                    bm > 0 ? m / bm : 0, bareLeast, bareLeast > 0 ? least / bareLeast : 0);
    }
    if (memory) {
        std::printf("  PSS of the process tree 5 s after the start: median %.1f MB", median(pss[0]));
        for (size_t r = 0; r < references.size(); ++r) {
            const double bare = median(pss[r + 1]);
            std::printf("; %s %.1f MB: %.2fx", references[r].name, bare, bare > 0 ? median(pss[0]) / bare : 0);
        }
        std::printf("\n");
    }
    std::printf("  load after: %s\n\n", qPrintable(loadAverage()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 15;
    const QString which = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    // This program lies in build/bench; the program folder is build/Tovik.
    const QDir bench(QCoreApplication::applicationDirPath());
    const QDir programs(bench.filePath(QStringLiteral("../Tovik")));
    const QString page = programs.filePath(QStringLiteral("帮助/site/index.html"));
    if (!QFile::exists(page)) {
        std::fprintf(stderr, "no program folder beside %s\n", qPrintable(bench.path()));
        return 2;
    }
    const QStringList both{QStringLiteral("window"), QStringLiteral("page")};
    const QStringList window{QStringLiteral("window")};
    // Tovik draws its pages in software: the like-for-like reference does too, and the bare
    // window on Qt's default path (OpenGL) shows what that choice costs or saves at the start.
    const Program bareWebSoftware{bench.filePath(QStringLiteral("bare_web_window")), {QStringLiteral("--software"), page},
                                  both};
    const Program bareWebDefault{bench.filePath(QStringLiteral("bare_web_window")), {page}, both};
    const Program bareWidget{bench.filePath(QStringLiteral("bare_widget_window")), {}, window};

    if (which.isEmpty() || which == QLatin1String("tovik"))
        compare("Tovik to its home page painted, beside a bare browser window with the same page",
                {programs.filePath(QStringLiteral("Tovik")), {}, both},
                {{"bare in software", bareWebSoftware}, {"bare by default", bareWebDefault}}, rounds, true);
    if (which.isEmpty() || which == QLatin1String("players")) {
        compare("Telvora to its window painted, beside a bare widget window",
                {programs.filePath(QStringLiteral("Telvora")), {}, window}, {{"bare", bareWidget}}, rounds, false);
        compare("Vistora to its window painted, beside a bare widget window",
                {programs.filePath(QStringLiteral("Vistora")), {}, window}, {{"bare", bareWidget}}, rounds, false);
    }
    return 0;
}
