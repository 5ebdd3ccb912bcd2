#include "platform/espeak/espeak_synthesizer.h"

#include "platform/espeak/speech_queue.h"
#include "platform/espeak/viseme_map.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <future>

namespace {

// One espeak_Synth call: a sentence of a stream (or from the stream's start).
struct SynthRun {
    SpeechQueue* queue = nullptr;
    const SynthJob* job = nullptr;
    SpeechStream* stream = nullptr;
    int deviceRate = 0;
    qint64 samplesBefore = 0;  // samples of earlier chunks of this call
    bool sawSentence = false;
    bool reachedNextSentence = false;
    int nextSentence = 0;
    int nextPosition = 0;
    bool abandoned = false;
    bool yielded = false;  // the sentence was left unfinished
    // The sentence so far, counting what an earlier run already queued, and how much of
    // that is still to be passed over.
    qint64 sentenceBytes = 0;
    int sentenceEvents = 0;
    qint64 skipBytes = 0;
    int skipEvents = 0;
};

// A look for where a sentence starts, without keeping any audio.
struct SentenceSearch {
    bool found = false;
    int sentence = 0;
    int position = 0;
};

// Synchronous mode calls back on the thread that called espeak_Synth.
thread_local SynthRun* activeRun = nullptr;
thread_local SentenceSearch* activeSearch = nullptr;

bool hasLanguage(const QString& language, const char* code)
{
    const QLatin1String c(code);
    return language == c || language.startsWith(c + QLatin1Char('-'));
}

int onSearching(espeak_EVENT* events)
{
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type == espeakEVENT_SENTENCE) {
            *activeSearch = SentenceSearch{true, e->id.number, e->text_position};
            return 1;
        }
    }
    return 0;
}

int onSynthesized(short* wav, int numSamples, espeak_EVENT* events)
{
    if (activeSearch)
        return onSearching(events);
    SynthRun* run = activeRun;
    if (!run)
        return 1;
    const int synthRate = synthesizerFormat().sampleRate;
    const auto frameAt = [run, synthRate](qint64 sample) {
        return run->job->startFrame + sample * run->deviceRate / synthRate;
    };
    int keep = wav ? numSamples : 0;
    std::vector<StreamEvent> out;
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        const qint64 sample = qint64(e->audio_position) * synthRate / 1000;
        if (e->type == espeakEVENT_SENTENCE) {
            if (!run->sawSentence) {
                run->sawSentence = true;
                out.push_back(StreamEvent{StreamEvent::Kind::Sentence, frameAt(sample),
                                          e->id.number, e->text_position});
                continue;
            }
            // The next sentence starts: this job ends here, the next one starts there.
            run->reachedNextSentence = true;
            run->nextSentence = e->id.number;
            run->nextPosition = e->text_position;
            keep = int(std::clamp<qint64>(sample - run->samplesBefore, 0, keep));
            break;
        }
        if (e->type == espeakEVENT_PHONEME) {
            const QString name = QString::fromUtf8(e->id.string, qsizetype(strnlen(e->id.string, sizeof e->id.string)));
            out.push_back(StreamEvent{StreamEvent::Kind::Viseme, frameAt(sample), visemeForPhoneme(name), 0});
        }
    }
    QByteArray audio;
    if (keep > 0) {
        SpeechStream& s = *run->stream;
        audio = s.toDeviceFormat->convert(
            s.toVoiceFormat->convert(reinterpret_cast<const char*>(wav), qsizetype(keep) * 2));
    }
    run->samplesBefore += numSamples;
    run->sentenceBytes += audio.size();
    run->sentenceEvents += int(out.size());
    const bool passingOver = run->skipBytes > 0 || run->skipEvents > 0;
    if (passingOver) {
        const qint64 bytes = std::min<qint64>(run->skipBytes, audio.size());
        const int count = std::min<int>(run->skipEvents, int(out.size()));
        audio.remove(0, bytes);
        out.erase(out.begin(), out.begin() + count);
        run->skipBytes -= bytes;
        run->skipEvents -= count;
    }
    if (!run->queue->append(*run->job, std::move(audio), std::move(out))) {
        run->abandoned = true;
        return 1;
    }
    if (run->reachedNextSentence)
        return 1;
    if (passingOver)
        return 0;  // the stream gains nothing until the point where the sentence was left
    switch (run->queue->waitForRoom(*run->job)) {
    case SynthStep::Go: return 0;
    case SynthStep::Stop: run->abandoned = true; break;
    case SynthStep::Yield: run->yielded = true; break;
    }
    return 1;
}

// Where sentence `sentence` (espeak-ng's number) of the stream's text starts.
SentenceSearch findSentence(const SpeechStream& s, int sentence)
{
    // Starting at a sentence, espeak-ng passes over the text before it without making
    // sound (quickly: a 30,000-character text in a few milliseconds), then reports the
    // sentence as a run from the start would.
    SentenceSearch search;
    activeSearch = &search;
    const std::vector<wchar_t>& text = s.text.codePoints();
    espeak_Synth(text.data(), text.size() * sizeof(wchar_t), unsigned(sentence), POS_SENTENCE, 0,
                 espeakCHARS_WCHAR, nullptr, nullptr);
    activeSearch = nullptr;
    return search;
}

}  // namespace

bool startEspeakLibrary(const QString& dataPath)
{
    // The library is started once per process: starting it again would leave a thread of
    // its own behind each time, and espeak_Terminate hangs in synchronous mode.
    static bool started = false;
    if (started)
        return true;
    const QByteArray path = dataPath.toLocal8Bit();
    const int rate = espeak_Initialize(
        AUDIO_OUTPUT_SYNCHRONOUS, 0, path.isEmpty() ? nullptr : path.constData(),
        espeakINITIALIZE_DONT_EXIT | espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_PHONEME_IPA);
    started = rate == synthesizerFormat().sampleRate;
    return started;
}

QList<EspeakVoiceInfo> loadableEspeakVoices()
{
    QList<EspeakVoiceInfo> english, chinese;
    // Without a filter the list leaves out variants and the voices that need MBROLA.
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices && voices[i]; ++i) {
        const espeak_VOICE* v = voices[i];
        if (!v->name || !v->languages || !v->languages[0])
            continue;
        const QString language = QString::fromUtf8(v->languages + 1);  // after the priority byte
        const bool isEnglish = hasLanguage(language, "en");
        const bool isChinese = hasLanguage(language, "cmn") || hasLanguage(language, "yue")
                               || hasLanguage(language, "hak") || hasLanguage(language, "zh");
        if (!isEnglish && !isChinese)
            continue;
        if (espeak_SetVoiceByName(v->name) != EE_OK)
            continue;
        const EspeakVoiceInfo info{QString::fromUtf8(v->name), isEnglish};
        // espeak-ng's own default voice (the voice file "en") comes first: a new voice
        // starts with it.
        const QByteArray file(v->identifier ? v->identifier : "");
        if (isEnglish && (file == "en" || file.endsWith("/en")))
            english.prepend(info);
        else
            (isEnglish ? english : chinese).append(info);
    }
    return english + chinese;
}

EspeakSynthesizer::EspeakSynthesizer(std::shared_ptr<SpeechQueue> queue, QString dataPath)
    : queue_(std::move(queue)), dataPath_(std::move(dataPath))
{
}

EspeakSynthesizer::~EspeakSynthesizer()
{
    queue_->stop();
    if (thread_.joinable())
        thread_.join();
}

QList<EspeakVoiceInfo> EspeakSynthesizer::start()
{
    std::promise<QList<EspeakVoiceInfo>> ready;
    auto voices = ready.get_future();
    thread_ = std::thread([this, ready = std::move(ready)]() mutable {
        QList<EspeakVoiceInfo> found;
        if (startEspeakLibrary(dataPath_))
            found = loadableEspeakVoices();
        const bool usable = !found.isEmpty();
        ready.set_value(found);
        if (!usable)
            return;
        espeak_SetSynthCallback(&onSynthesized);
        while (const auto job = queue_->takeJob())
            synthesize(*job);
    });
    return voices.get();
}

void EspeakSynthesizer::synthesize(const SynthJob& job)
{
    SpeechStream& s = *job.stream;
    if (s.converterEpoch != job.epoch) {
        s.toVoiceFormat = std::make_unique<PcmConverter>(synthesizerFormat(), s.voiceFormat);
        s.toDeviceFormat = std::make_unique<PcmConverter>(s.voiceFormat, queue_->deviceFormat());
        s.converterEpoch = job.epoch;
    }
    if (job.resume) {
        *s.toVoiceFormat = job.resume->toVoiceFormat;
        *s.toDeviceFormat = job.resume->toDeviceFormat;
    }
    // The converters as the sentence starts, should it be left unfinished.
    const PcmConverter voiceAtStart = *s.toVoiceFormat;
    const PcmConverter deviceAtStart = *s.toDeviceFormat;
    if (s.voiceName != currentVoice_) {
        if (espeak_SetVoiceByName(s.voiceName.c_str()) != EE_OK) {
            currentVoice_.clear();
            queue_->abandon(job);
            return;
        }
        currentVoice_ = s.voiceName;
    }
    espeak_SetParameter(espeakRATE, job.wordsPerMinute, 0);

    // A sentence's event carries its length and is due as soon as the sentence is heard,
    // long before synthesis, a few seconds ahead, reaches the next one: look that up first.
    const int sentence = std::max(1, job.startSentence);
    if (!queue_->knowsSentenceAfter(job, sentence)) {
        const SentenceSearch next = findSentence(s, sentence + 1);
        queue_->noteSentenceStart(job, next.found ? next.sentence : sentence + 1, next.found ? next.position : 0);
    }

    SynthRun run;
    run.queue = queue_.get();
    run.job = &job;
    run.stream = &s;
    run.deviceRate = queue_->deviceFormat().sampleRate;
    if (job.resume) {
        run.skipBytes = job.resume->queuedBytes;
        run.skipEvents = job.resume->queuedEvents;
    }
    const std::vector<wchar_t>& text = s.text.codePoints();
    activeRun = &run;
    // Plain text only: neither espeakSSML nor espeakPHONEMES, so nothing in the text is
    // taken as markup or phoneme input.
    const espeak_ERROR result =
        espeak_Synth(text.data(), text.size() * sizeof(wchar_t), unsigned(std::max(0, job.startSentence)),
                     POS_SENTENCE, 0, espeakCHARS_WCHAR, nullptr, nullptr);
    activeRun = nullptr;

    if (run.abandoned || result != EE_OK) {
        queue_->abandon(job);
    } else if (run.yielded) {
        queue_->suspend(job, ResumePoint{job.startFrame, job.wordsPerMinute, run.sentenceBytes, run.sentenceEvents,
                                         voiceAtStart, deviceAtStart});
    } else if (run.reachedNextSentence)
        queue_->finishSentence(job, run.nextSentence, run.nextPosition);
    else {
        QByteArray tail = s.toDeviceFormat->convert(s.toVoiceFormat->finish());
        tail += s.toDeviceFormat->finish();
        queue_->finishText(job, std::move(tail));
    }
}
