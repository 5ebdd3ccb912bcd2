// What a learner waits for when a program starts, beside a bare program started the same way:
// each start is a new process, timed from its start to the marks it writes once its window
// has painted (and, for Tovik, its home page has loaded). Pairs run interleaved, the order
// swapped every pair; the figures are medians and minimums with their ratios, and the
// machine's load before and after. Tovik's memory is the PSS of its process tree 5 s after
// its start.
//
//   xvfb-run -a build/bench/start_bench [pairs] [tovik|players]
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

void comparePair(const char* title, const Program& program, const Program& bare, int pairs, bool memory)
{
    std::printf("%s (load %s)\n", title, qPrintable(loadAverage()));
    std::vector<double> times, bareTimes, pss, barePss;
    int failed = 0;
    for (int i = 0; i < pairs; ++i) {
        Start a, b;
        if (i % 2 == 0) {
            a = startOnce(program, memory);
            b = startOnce(bare, memory);
        } else {
            b = startOnce(bare, memory);
            a = startOnce(program, memory);
        }
        if (a.ms < 0 || b.ms < 0) {
            ++failed;
            continue;
        }
        times.push_back(a.ms);
        bareTimes.push_back(b.ms);
        pss.push_back(a.pssMb);
        barePss.push_back(b.pssMb);
        std::printf("  pair %2d: %7.1f ms  bare %7.1f ms  %.2fx", i + 1, a.ms, b.ms, a.ms / b.ms);
        if (memory)
            std::printf("   PSS %6.1f MB  bare %6.1f MB", a.pssMb, b.pssMb);
        std::printf("\n");
        std::fflush(stdout);
    }
    const double m = median(times), bm = median(bareTimes);
    std::printf("  median %.1f ms, bare %.1f ms: %.2fx; minimum %.1f ms, bare %.1f ms: %.2fx; %zu pairs, %d failed\n", m, bm,
                bm > 0 ? m / bm : 0, minimum(times), minimum(bareTimes),
                minimum(bareTimes) > 0 ? minimum(times) / minimum(bareTimes) : 0, times.size(), failed);
    if (memory)
        std::printf("  PSS of the process tree 5 s after the start: median %.1f MB, bare %.1f MB: %.2fx\n", median(pss),
                    median(barePss), median(barePss) > 0 ? median(pss) / median(barePss) : 0);
    std::printf("  load after: %s\n\n", qPrintable(loadAverage()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 15;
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
    const Program bareWeb{bench.filePath(QStringLiteral("bare_web_window")), {page}, both};
    const Program bareWidget{bench.filePath(QStringLiteral("bare_widget_window")), {}, window};

    if (which.isEmpty() || which == QLatin1String("tovik"))
        comparePair("Tovik to its home page painted, beside a bare browser window with the same page",
                    {programs.filePath(QStringLiteral("Tovik")), {}, both}, bareWeb, pairs, true);
    if (which.isEmpty() || which == QLatin1String("players")) {
        comparePair("Telvora to its window painted, beside a bare widget window",
                    {programs.filePath(QStringLiteral("Telvora")), {}, window}, bareWidget, pairs, false);
        comparePair("Vistora to its window painted, beside a bare widget window",
                    {programs.filePath(QStringLiteral("Vistora")), {}, window}, bareWidget, pairs, false);
    }
    return 0;
}
