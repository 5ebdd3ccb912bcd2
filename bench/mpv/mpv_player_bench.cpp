// What a listener waits for: from play to the first position past 0, and from a seek to
// playback past the seek target; through the player and through a bare libmpv handle with
// the same options (null audio).
#include "platform/mpv/mpv_player.h"
#include "tests/support/tone_wav.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <mpv/client.h>

#include <clocale>
#include <cstring>

namespace {

// Set by main before any benchmark runs; the WAV file lives in main's temporary folder, which is
// removed only when main returns.
QString g_clip;

// Runs the event loop until the condition holds; false after 5 s.
template <class Condition>
bool spinUntil(Condition done)
{
    QDeadlineTimer deadline(5000);
    QTimer tick;  // wakes the wait below even when mpv stays silent
    tick.start(100);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // The condition is checked again after each batch of events, so a position that arrives as
        // a queued event is seen as soon as the loop delivers it.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The null audio output keeps the timing free of any sound device; the other player options stay
// at their defaults.
std::unique_ptr<MpvPlayer> makePlayer()
{
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    return MpvPlayer::create(options);
}

// A raw libmpv handle with no Qt in between: events are taken by blocking in mpv_wait_event, so no
// event loop has to run for it.
class BareMpv {
public:
    BareMpv()
    {
        // libmpv requires the C numeric locale before mpv_create.
        std::setlocale(LC_NUMERIC, "C");
        mpv_ = mpv_create();
        // idle keeps the handle alive between files so loadfile can be repeated; null audio and
        // video match the player's setting.
        for (const auto& [name, value] : {std::pair{"config", "no"}, {"load-scripts", "no"}, {"ytdl", "no"}, {"idle", "yes"},
                                          {"keep-open", "yes"}, {"input-default-bindings", "no"}, {"terminal", "no"},
                                          {"ao", "null"}, {"vo", "null"}})
            mpv_set_option_string(mpv_, name, value);
        mpv_initialize(mpv_);
        // Each change of time-pos becomes a PROPERTY_CHANGE event with reply id 1; while no file
        // gives a value the event comes without a double, which is why non-double values are
        // skipped below.
        mpv_observe_property(mpv_, 1, "time-pos", MPV_FORMAT_DOUBLE);
    }
    ~BareMpv() { mpv_terminate_destroy(mpv_); }

    void command(const char* a, const char* b, const char* c = nullptr)
    {
        // With c left null the array ends after b, so two-word commands also work.
        const char* argv[] = {a, b, c, nullptr};
        mpv_command(mpv_, argv);
    }
    // Waits for a START_FILE first when asked, then for a time-pos in (seconds, seconds + 1).
    bool waitTimePosBeyond(double seconds, bool afterStart)
    {
        for (;;) {
            // MPV_EVENT_NONE means the 5 s wait ran out with no event.
            const mpv_event* e = mpv_wait_event(mpv_, 5.0);
            if (e->event_id == MPV_EVENT_NONE)
                return false;
            // Values still queued from the previous file come before START_FILE and are ignored.
            if (e->event_id == MPV_EVENT_START_FILE)
                afterStart = false;
            if (!afterStart && e->event_id == MPV_EVENT_PROPERTY_CHANGE) {
                const auto* p = static_cast<const mpv_event_property*>(e->data);
                if (p->format != MPV_FORMAT_DOUBLE)
                    continue;
                const double t = *static_cast<const double*>(p->data);
                // A one-second window: for a seek to 8.0, only 8.0 < t < 9.0 passes; for play, 0 <
                // t < 1.
                if (t > seconds && t < seconds + 1.0)
                    return true;
            }
        }
    }

private:
    mpv_handle* mpv_;
};

void PlayToFirstPosition_Player(benchmark::State& state)
{
    std::unique_ptr<MpvPlayer> player = makePlayer();
    // The player is made once; each iteration times setSource and play up to the first position
    // past 0.
    for (auto _ : state) {
        player->setSource(g_clip);
        player->play();
        if (!spinUntil([&] { return player->position() > 0; }))
            state.SkipWithError("no position");
    }
}

void PlayToFirstPosition_BareMpv(benchmark::State& state)
{
    BareMpv mpv;
    const QByteArray clip = g_clip.toUtf8();
    for (auto _ : state) {
        // replace restarts the clip each time, and afterStart stays true so a position left over
        // from the last iteration does not count.
        mpv.command("loadfile", clip.constData(), "replace");
        if (!mpv.waitTimePosBeyond(0.0, true))
            state.SkipWithError("no position");
    }
}

void SeekWhilePlaying_Player(benchmark::State& state)
{
    std::unique_ptr<MpvPlayer> player = makePlayer();
    player->setSource(g_clip);
    player->play();
    // Untimed: playback is started before the first timed seek.
    spinUntil([&] { return player->position() > 0; });
    qint64 target = 2000;
    for (auto _ : state) {
        // Targets alternate 8000, 2000, 8000 …, so each seek jumps 6 s and the position before it
        // lies outside the new window.
        target = target == 2000 ? 8000 : 2000;
        player->setPosition(target);
        if (!spinUntil([&] { return player->position() > target && player->position() < target + 1000; }))
            state.SkipWithError("seek did not finish");
    }
}

void SeekWhilePlaying_BareMpv(benchmark::State& state)
{
    BareMpv mpv;
    const QByteArray clip = g_clip.toUtf8();
    mpv.command("loadfile", clip.constData(), "replace");
    mpv.waitTimePosBeyond(0.0, true);
    double target = 2.0;
    for (auto _ : state) {
        target = target == 2.0 ? 8.0 : 2.0;
        // The target is sent as text such as "8.000"; exact asks for the exact time rather than a
        // nearby keyframe.
        mpv.command("seek", QByteArray::number(target, 'f', 3).constData(), "absolute+exact");
        // Values queued before the seek lie near the other target, outside the window.
        if (!mpv.waitTimePosBeyond(target, false))
            state.SkipWithError("seek did not finish");
    }
}

// Wall time, since the waiting happens in mpv's threads and the event loop rather than as CPU time
// of this thread.
BENCHMARK(PlayToFirstPosition_Player)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlayToFirstPosition_BareMpv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SeekWhilePlaying_Player)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SeekWhilePlaying_BareMpv)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // The event loop and timers that spinUntil relies on need the application object.
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_clip = dir.filePath(QStringLiteral("clip.wav"));
    // No clip, no benchmarks: the process exits with 1.
    if (!writeFile(g_clip, toneWav(12)))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
