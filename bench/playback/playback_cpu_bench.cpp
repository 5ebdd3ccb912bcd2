// CPU while a lesson plays: Tovik playing the sample lesson beside mpv's library playing the
// same file alone (bare_lesson_player), both started side by side in each round under one
// virtual display of the bench's own (Xvfb, so OpenGL is Mesa's software renderer) and one
// private sound server with a null sink. Tovik opens the lesson the way a user does: its
// File menu, "打开音频文件", the file typed into the dialog (xdotool).
//
// For each round it prints the CPU seconds per minute of playback of each process tree, the
// ratio, and wake-ups per second; at the end the medians and /proc/loadavg before and after.
//
//   build/bench/playback_cpu_bench [--rounds N] [--seconds S] [--program-folder DIR]
#include "process_tree.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The trimmed contents of /proc/loadavg, or "?" when it cannot be read.
QByteArray loadavg()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

// Takes the list by value so sorting leaves the caller's list alone; empty gives 0. Example: {3,
// 1, 2} gives 2; {4, 1, 3, 2} sorts to 1 2 3 4 and gives (2 + 3) / 2 = 2.5.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void pause(int ms)
{
    // Blocks the whole thread without running any event loop; the processes are handled only
    // through QProcess's blocking waits.
    QThread::msleep(ms);
}

// Runs a helper command to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                              int timeoutMs = 10000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A command that runs past the timeout is killed and reaped, and counts as failed.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    // A crash or a non-zero exit also counts as failed; xdotool search, for one, exits non-zero
    // when it finds nothing.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// Repeats `probe` every 100 ms until it gives a value or `ms` pass.
template <class Probe>
auto poll(int ms, Probe probe) -> decltype(probe())
{
    // The probe's result is tested for truth, so it works for bool and for optional; the probe
    // runs before the deadline is checked, so it runs at least once even when ms is 0.
    QDeadlineTimer deadline(ms);
    for (;;) {
        if (auto value = probe())
            return value;
        if (deadline.hasExpired())
            return {};
        pause(100);
    }
}

void stop(QProcess& p)
{
    // terminate sends SIGTERM; a process still alive after 10 s gets SIGKILL.
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
}

// One entry per successful round, in round order, so index i of two sides always comes from the
// same round.
struct Side {
    QList<double> cpuPerMinute;
    QList<double> wakeupsPerSecond;
};

class Bench {
public:
    // programFolder holds the Tovik program and its 录音 sample lesson; benchFolder holds
    // bare_lesson_player. setUp must succeed before round is called, since round copies env_.
    Bench(QString programFolder, QString benchFolder)
        : programFolder_(std::move(programFolder)), benchFolder_(std::move(benchFolder))
    {
    }
    // The body runs before the members are destroyed, so both servers are stopped before tmp_ and
    // its socket are removed.
    ~Bench()
    {
        stop(pulse_);
        stop(xvfb_);
    }

    bool setUp()
    {
        const QString source = programFolder_ + QStringLiteral("/录音/第一课");
        QDir(tmp_.path()).mkpath(QStringLiteral("lesson"));
        QDir(tmp_.path()).mkpath(QStringLiteral("home"));
        // An ASCII path, so that typing it into the file dialog is exact.
        lesson_ = tmp_.filePath(QStringLiteral("lesson/lesson1.mp3"));
        if (!QFile::copy(source + QStringLiteral(".mp3"), lesson_) ||
            !QFile::copy(source + QStringLiteral(".txt"), tmp_.filePath(QStringLiteral("lesson/lesson1.txt")))) {
            std::fprintf(stderr, "no sample lesson in %s\n", qPrintable(programFolder_));
            return false;
        }
        // The sound server starts only after the display, because startSoundServer copies env_,
        // which startDisplay fills.
        return startDisplay() && startSoundServer();
    }

    // One round: both programs started, Tovik opens the lesson, both measured over `seconds`.
    bool round(int n, int seconds)
    {
        // A fresh owner-only runtime folder per round, so nothing one round's programs leave there
        // carries into the next.
        const QString runtime = tmp_.filePath(QStringLiteral("runtime-%1").arg(n));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

        QProcess tovik;
        tovik.setProcessEnvironment(env);
        // Tovik's output goes nowhere so it is never buffered; bare's stdout stays open because
        // its "playing" line is awaited below.
        tovik.setStandardOutputFile(QProcess::nullDevice());
        tovik.setStandardErrorFile(QProcess::nullDevice());
        tovik.start(programFolder_ + QStringLiteral("/Tovik"), {});
        QProcess bare;
        bare.setProcessEnvironment(env);
        bool ok = tovik.waitForStarted() && openLessonInTovik(env);
        if (ok) {
            // The bare player starts only once Tovik shows the lesson open, so the two play side
            // by side.
            bare.start(benchFolder_ + QStringLiteral("/bare_lesson_player"), {lesson_});
            // bare_lesson_player prints "playing" on playback restart; up to 10 s is allowed for
            // it.
            ok = bare.waitForStarted() && bare.waitForReadyRead(10000);
        }
        if (ok) {
            // The greeting has been spoken; the lesson and the bare player are past their start.
            pause(4000);
            const TreeUse tovikBefore = readTree(tovik.processId());
            const TreeUse bareBefore = readTree(bare.processId());
            // The X server is measured too, as Tovik's drawing is done there.
            const TreeUse xBefore = readTree(xvfb_.processId());
            QElapsedTimer clock;
            clock.start();
            pause(seconds * 1000);
            const TreeUse tovikAfter = readTree(tovik.processId());
            const TreeUse bareAfter = readTree(bare.processId());
            const TreeUse xAfter = readTree(xvfb_.processId());
            // The real span, covering any oversleep and the after snapshots, rather than the
            // requested seconds.
            const double span = clock.nsecsElapsed() / 1e9;
            // A process that exited during the window would give a partial measure, so the round
            // fails.
            ok = tovik.state() == QProcess::Running && bare.state() == QProcess::Running;
            if (ok) {
                record(tovik_, usedBetween(tovikBefore, tovikAfter), span);
                record(bare_, usedBetween(bareBefore, bareAfter), span);
                record(display_, usedBetween(xBefore, xAfter), span);
                std::printf("round %2d  Tovik %5.2f s/min %4.0f wake-ups/s   bare %5.2f s/min %4.0f wake-ups/s   "
                            "ratio %4.2f   X server %5.2f s/min   load %s\n",
                            n, tovik_.cpuPerMinute.last(), tovik_.wakeupsPerSecond.last(), bare_.cpuPerMinute.last(),
                            bare_.wakeupsPerSecond.last(), tovik_.cpuPerMinute.last() / bare_.cpuPerMinute.last(),
                            display_.cpuPerMinute.last(), loadavg().constData());
                std::fflush(stdout);
            }
        }
        if (!ok)
            std::fprintf(stderr, "round %d failed\n", n);
        // Both are stopped whatever the outcome, bare first.
        stop(bare);
        stop(tovik);
        return ok;
    }

    void summary() const
    {
        QList<double> ratios;
        for (qsizetype i = 0; i < tovik_.cpuPerMinute.size(); ++i)
            ratios << tovik_.cpuPerMinute[i] / bare_.cpuPerMinute[i];
        std::printf("\nmedians of %lld rounds: Tovik %.2f CPU s per minute of playback, %.0f wake-ups/s; "
                    "bare libmpv %.2f s/min, %.0f wake-ups/s; ratio %.2fx (median of the rounds' ratios)\n"
                    "X server while both play: %.2f s/min (Tovik's window is the only one it draws)\n",
                    static_cast<long long>(ratios.size()), median(tovik_.cpuPerMinute),
                    median(tovik_.wakeupsPerSecond), median(bare_.cpuPerMinute), median(bare_.wakeupsPerSecond),
                    median(ratios), median(display_.cpuPerMinute));
    }

private:
    static void record(Side& side, const Interval& used, double seconds)
    {
        // Example: 0.5 CPU seconds over a 20 s span is 0.5 / 20 × 60 = 1.5 s per minute.
        side.cpuPerMinute << used.cpuSeconds / seconds * 60.0;
        side.wakeupsPerSecond << double(used.wakeups) / seconds;
    }

    bool startDisplay()
    {
        // -displayfd 1 makes Xvfb pick a free display and write its number to stdout once ready;
        // -nolisten tcp keeps it to a local socket.
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb_.waitForStarted() || !xvfb_.waitForReadyRead(20000)) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return false;
        }
        const QByteArray display = xvfb_.readLine().trimmed();
        env_ = QProcessEnvironment::systemEnvironment();
        // A line such as "99" becomes DISPLAY ":99".
        env_.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(display));
        // A home in the temporary folder, so the programs' per-user files go there.
        env_.insert(QStringLiteral("HOME"), tmp_.filePath(QStringLiteral("home")));
        env_.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        // Without these, an inherited platform or Wayland session could take the programs away
        // from the bench's X display.
        env_.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return true;
    }

    bool startSoundServer()
    {
        const QString runtime = tmp_.filePath(QStringLiteral("pulse"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = tmp_.filePath(QStringLiteral("pulse.sock"));
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        pulse_.setProcessEnvironment(env);
        pulse_.setStandardOutputFile(QProcess::nullDevice());
        pulse_.setStandardErrorFile(QProcess::nullDevice());
        // -n skips the default startup script, so only the null sink, the socket and
        // suspend-on-idle are loaded; an exit idle time of -1 keeps the server alive between
        // rounds with no clients.
        pulse_.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                      QStringLiteral("module-null-sink sink_name=bench"), QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix socket=") + socket, QStringLiteral("-L"),
                      QStringLiteral("module-suspend-on-idle")});
        // The server counts as ready once its socket file exists, checked for up to 10 s.
        if (!pulse_.waitForStarted() || !poll(10000, [&] { return QFile::exists(socket); })) {
            std::fprintf(stderr, "pulseaudio did not start\n");
            return false;
        }
        // Set only after the server started, so every later process, which copies env_, connects
        // to this server.
        env_.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        return true;
    }

    std::optional<QByteArray> xdotool(const QProcessEnvironment& env, const QStringList& args)
    {
        return run(QStringLiteral("xdotool"), args, env);
    }

    // The first visible window whose title matches.
    std::optional<QString> findWindow(const QProcessEnvironment& env, const QString& title, int ms)
    {
        return poll(ms, [&]() -> std::optional<QString> {
            const auto out = xdotool(env, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--name"), title});
            if (!out || out->trimmed().isEmpty())
                return std::nullopt;
            // The first line of xdotool's output is the first matching window id.
            return QString::fromLatin1(out->split('\n').first());
        });
    }

    bool openLessonInTovik(const QProcessEnvironment& env)
    {
        // The title is matched as a pattern; the window is given up to 60 s to appear.
        const auto window = findWindow(env, QStringLiteral("^Tovik\\(Ver"), 60000);
        if (!window)
            return false;
        // The home page and the greeting.
        pause(3000);
        // No window manager gives focus: take it, as a click would.
        xdotool(env, {QStringLiteral("windowfocus"), *window});
        // alt+f opens the File menu.
        xdotool(env, {QStringLiteral("key"), QStringLiteral("alt+f")});
        pause(500);
        xdotool(env, {QStringLiteral("key"), QStringLiteral("Return")});  // "打开音频文件", the first item
        const auto dialog = findWindow(env, QStringLiteral("请选择你要打开的音频文件"), 10000);
        if (!dialog)
            return false;
        xdotool(env, {QStringLiteral("windowfocus"), *dialog});
        // ctrl+a selects whatever the name field holds, so the typed path replaces it.
        xdotool(env, {QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool(env, {QStringLiteral("type"), lesson_});
        xdotool(env, {QStringLiteral("key"), QStringLiteral("Return")});
        // Success once the main window's title names the lesson file, within 10 s.
        return bool(poll(10000, [&]() -> std::optional<bool> {
            const auto title = xdotool(env, {QStringLiteral("getwindowname"), *window});
            if (title && title->contains("lesson1.mp3"))
                return true;
            return std::nullopt;
        }));
    }

    QString programFolder_;
    QString benchFolder_;
    QTemporaryDir tmp_;
    QString lesson_;
    QProcess xvfb_;
    QProcess pulse_;
    QProcessEnvironment env_;
    Side tovik_;
    Side bare_;
    Side display_;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString benchFolder = QCoreApplication::applicationDirPath();
    QString programFolder = QDir(benchFolder).filePath(QStringLiteral("../Tovik"));
    int rounds = 15;
    // With the 4 s settle pause, the 30 s cap on --seconds ends the window by 34 s, inside the 41
    // s lesson.
    int seconds = 20;  // the lesson lasts 41 s: the measurement ends well before it does
    const QStringList args = app.arguments();
    // Arguments are read in pairs; an unknown flag's value is skipped and a single trailing
    // argument is ignored. A --rounds value that is not a number gives 0 rounds.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--rounds"))
            rounds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--seconds"))
            seconds = std::clamp(args[i + 1].toInt(), 1, 30);
        else if (args[i] == QLatin1String("--program-folder"))
            programFolder = args[i + 1];
    }

    std::printf("load before: %s\n", loadavg().constData());
    Bench bench(QDir(programFolder).absolutePath(), benchFolder);
    if (!bench.setUp())
        return 1;
    int failed = 0;
    for (int n = 1; n <= rounds; ++n) {
        // The fourth failed round ends the run with 1 and no summary; failed rounds leave no
        // entries, so the summary covers only successful ones.
        if (!bench.round(n, seconds) && ++failed > 3)
            return 1;
    }
    bench.summary();
    std::printf("load after: %s\n", loadavg().constData());
    return 0;
}
