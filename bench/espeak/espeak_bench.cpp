// Speech latency and speed: from a speak call to the first sample handed to the output,
// and synthesis time per second of speech (real-time factor), each for a voice of the
// engine and for the bare espeak-ng call on the same text. The first sound on the sound
// device: while its stream runs (speech a moment ago) and after the idle output suspended
// it (needs a sound server; start one with a null sink on a headless machine). And the memory a voice takes
// while it speaks a short sentence or a 30,000-character line with no full stop, and
// what is left of it after a purge.
//
// The bare benchmarks run first: the library is global and no engine may run meanwhile.
#include "platform/espeak/audio_pump.h"
#include "platform/espeak/device_audio_output.h"
#include "platform/espeak/espeak_synthesizer.h"
#include "platform/espeak/espeak_voice_engine.h"
#include "platform/espeak/null_audio_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <benchmark/benchmark.h>
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kSentence = "Good morning, everyone, and welcome to today's English lesson.";
const char* const kParagraph =
    "Good morning, everyone, and welcome to today's English lesson. We are going to read a short "
    "story about a boy who wanted to see the sea. He lived in a small village far from the coast. "
    "Every evening he asked his grandfather to tell him about the waves. One summer they took the "
    "train together. When he finally saw the water, he could not say a word. He only smiled and "
    "listened to the wind. Then he ran down to the beach and laughed.";

const PcmFormat kDevice{48000, 2, PcmFormat::Sample::Int16};

// --- the bare library ------------------------------------------------------------------

std::atomic<bool> stopAtFirstSample{false};
qint64 bareSamples = 0;
Clock::time_point bareFirstSample;

int bareCallback(short* wav, int numSamples, espeak_EVENT*)
{
    if (wav && numSamples > 0) {
        if (bareSamples == 0)
            bareFirstSample = Clock::now();
        bareSamples += numSamples;
        if (stopAtFirstSample)
            return 1;
    }
    return 0;
}

void startBare()
{
    startEspeakLibrary(QString());
    espeak_SetSynthCallback(&bareCallback);
    espeak_SetVoiceByName("English (America)");
    espeak_SetParameter(espeakRATE, 175, 0);
}

void bareSynth(const char* text)
{
    bareSamples = 0;
    espeak_Synth(text, strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
}

void BM_BareFirstSample(benchmark::State& state)
{
    startBare();
    stopAtFirstSample = true;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bareSynth(kSentence);
        state.SetIterationTime(std::chrono::duration<double>(bareFirstSample - start).count());
    }
    stopAtFirstSample = false;
}
BENCHMARK(BM_BareFirstSample)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BareRealTimeFactor(benchmark::State& state)
{
    startBare();
    double audio = 0.0;
    for (auto _ : state) {
        bareSynth(kParagraph);
        audio += double(bareSamples) / 22050.0;
    }
    state.counters["audio_s"] = audio / double(state.iterations());
    state.counters["rtf"] = benchmark::Counter(audio, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareRealTimeFactor)->UseRealTime()->Unit(benchmark::kMillisecond);

// --- a voice of the engine ---------------------------------------------------------------

// Notes when the first bytes reach it, and what it was given.
class WatchedOutput : public NullAudioOutput {
public:
    WatchedOutput(double speed, std::atomic<qint64>* firstWriteNs, std::atomic<qint64>* written)
        : NullAudioOutput(kDevice, speed), firstWriteNs_(firstWriteNs), written_(written)
    {
    }
    void write(const char* data, qint64 bytes) override
    {
        qint64 none = 0;
        firstWriteNs_->compare_exchange_strong(none, Clock::now().time_since_epoch().count());
        *written_ += bytes;
        NullAudioOutput::write(data, bytes);
    }

private:
    std::atomic<qint64>* firstWriteNs_;
    std::atomic<qint64>* written_;
};

std::atomic<qint64> firstWriteNs{0};
std::atomic<qint64> bytesWritten{0};

std::unique_ptr<EspeakVoiceEngine> engineWithOutputSpeed(double speed)
{
    EspeakEngineOptions options;
    options.makeOutput = [speed] { return std::make_unique<WatchedOutput>(speed, &firstWriteNs, &bytesWritten); };
    return std::make_unique<EspeakVoiceEngine>(options);
}

void waitUntilDone(IVoice& voice)
{
    while (voice.runningState() != kVoiceDone) {
        QCoreApplication::processEvents();  // the voice's events
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    QCoreApplication::processEvents();
}

void chooseVoice(IVoice& voice)
{
    voice.setVoice(int(voice.voices().indexOf(QStringLiteral("English (America)"))));
}

void BM_VoiceFirstSample(benchmark::State& state)
{
    auto engine = engineWithOutputSpeed(1.0);
    auto voice = engine->createVoice();
    chooseVoice(*voice);
    const QString text = QString::fromUtf8(kSentence);
    for (auto _ : state) {
        firstWriteNs = 0;
        const Clock::time_point start = Clock::now();
        voice->speak(text);
        while (firstWriteNs == 0)
            std::this_thread::yield();
        const Clock::time_point first{Clock::duration(firstWriteNs.load())};
        state.SetIterationTime(std::chrono::duration<double>(first - start).count());
        voice->purge();
        waitUntilDone(*voice);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the output drains
    }
}
BENCHMARK(BM_VoiceFirstSample)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_VoiceRealTimeFactor(benchmark::State& state)
{
    // An output that drains a thousand times faster than real time: the time to the end of
    // the stream is then the time synthesis and conversion take.
    auto engine = engineWithOutputSpeed(1000.0);
    auto voice = engine->createVoice();
    chooseVoice(*voice);
    const QString text = QString::fromUtf8(kParagraph);
    double audio = 0.0;
    for (auto _ : state) {
        const qint64 before = bytesWritten;
        voice->speak(text);
        waitUntilDone(*voice);
        audio += double(bytesWritten - before) / double(kDevice.bytesPerSecond());
    }
    state.counters["audio_s"] = audio / double(state.iterations());
    state.counters["rtf"] = benchmark::Counter(audio, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VoiceRealTimeFactor)->UseRealTime()->Unit(benchmark::kMillisecond);

// A line of /proc/self/status ("VmRSS:", "VmHWM:") in MB.
double statusMb(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

// The peak resident size starts again from the present one.
void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void processEventsFor(std::chrono::milliseconds span)
{
    const Clock::time_point end = Clock::now() + span;
    while (Clock::now() < end) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The sound device, noting its first write and its suspensions.
class WatchedDevice : public DeviceAudioOutput {
public:
    WatchedDevice(const QAudioDevice& device, std::atomic<int>* suspensions)
        : DeviceAudioOutput(device), suspensions_(suspensions)
    {
    }
    void write(const char* data, qint64 bytes) override
    {
        qint64 none = 0;
        firstWriteNs.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
        DeviceAudioOutput::write(data, bytes);
    }
    void suspend() override
    {
        DeviceAudioOutput::suspend();
        ++*suspensions_;
    }

private:
    std::atomic<int>* suspensions_;
};

std::atomic<int> suspensions{0};

// Speaks the sentence and times the first write to the device; the sentence plays to its
// end, so that the next one finds the stream running and empty.
double firstSoundSeconds(IVoice& voice)
{
    firstWriteNs = 0;
    const Clock::time_point start = Clock::now();
    voice.speak(QString::fromUtf8(kSentence));
    while (firstWriteNs == 0)
        std::this_thread::yield();
    const Clock::time_point first{Clock::duration(firstWriteNs.load())};
    waitUntilDone(voice);
    return std::chrono::duration<double>(first - start).count();
}

void deviceFirstSound(benchmark::State& state, bool afterSuspension)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        state.SkipWithError("no sound device");
        return;
    }
    EspeakEngineOptions options;
    options.makeOutput = [device] { return std::make_unique<WatchedDevice>(device, &suspensions); };
    EspeakVoiceEngine engine(options);
    auto voice = engine.createVoice();
    chooseVoice(*voice);
    firstSoundSeconds(*voice);  // the stream is open and has played
    for (auto _ : state) {
        if (afterSuspension) {
            const int before = suspensions;
            const Clock::time_point limit =
                Clock::now() + std::chrono::milliseconds(AudioPump::kIdleBeforeSuspendMs + 2000);
            while (suspensions == before && Clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (suspensions == before) {
                state.SkipWithError("the idle output was not suspended");
                return;
            }
        }
        state.SetIterationTime(firstSoundSeconds(*voice));
    }
}

void BM_DeviceFirstSoundWhileRunning(benchmark::State& state) { deviceFirstSound(state, false); }
void BM_DeviceFirstSoundAfterSuspension(benchmark::State& state) { deviceFirstSound(state, true); }
BENCHMARK(BM_DeviceFirstSoundWhileRunning)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(8);
BENCHMARK(BM_DeviceFirstSoundAfterSuspension)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// Speaks in real time for five seconds (the line alone is 25 minutes of speech), then purges.
void BM_VoiceMemory(benchmark::State& state)
{
    QString text = QString::fromUtf8(kSentence);
    if (state.range(0) == 1) {
        text.clear();
        while (text.size() < 30000)
            text += QStringLiteral("and the boy walked along the river with his grandfather ");
        text.truncate(30000);
    }
    auto engine = engineWithOutputSpeed(1.0);
    auto voice = engine->createVoice();
    chooseVoice(*voice);
    for (auto _ : state) {
        processEventsFor(std::chrono::milliseconds(200));
        const double before = statusMb("VmRSS:");
        resetPeakMemory();
        voice->speak(text);
        processEventsFor(std::chrono::seconds(5));
        state.counters["peak_rss_growth_MB"] = statusMb("VmHWM:") - before;
        voice->purge();
        waitUntilDone(*voice);
        processEventsFor(std::chrono::milliseconds(200));
        state.counters["rss_growth_after_purge_MB"] = statusMb("VmRSS:") - before;
    }
    state.SetLabel(state.range(0) == 1 ? "30,000-character line" : "short sentence");
}
BENCHMARK(BM_VoiceMemory)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
