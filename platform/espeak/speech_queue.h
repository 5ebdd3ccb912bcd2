#pragma once
// The state that the voices (UI thread), the synthesizer thread and the audio thread share,
// behind one mutex.
//
// Every text given to a voice becomes a stream at the end of one queue, whatever the voice:
// the audio thread plays the streams in that order, so Chinese given right after English
// is heard after it. A paused voice's streams step aside and let later streams of other
// voices play. The synthesizer works one sentence of one stream at a time and stays about
// three seconds ahead of what is playing, also inside a long sentence, so the audio held
// stays small whatever the text and purge and skip only ever throw away a little work.
// Events are posted to each voice's thread when the audio they belong to has played.

#include "platform/espeak/pcm_converter.h"
#include "platform/espeak/pcm_format.h"
#include "platform/espeak/speech_text.h"

#include <QByteArray>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class AudioOutput;

// An event as a voice receives it, on its own thread.
struct VoiceEvent {
    enum class Kind { EndStream, Sentence, Viseme };
    Kind kind = Kind::EndStream;
    int stream = 0;
    int value = 0;          // sentence position, or viseme
    int length = 0;         // sentence length
    quint64 generation = 0; // the voice's purge count when the text was given
};

// One voice's place in the queue.
struct VoiceChannel {
    QObject* context = nullptr;                     // events are delivered on its thread
    std::function<void(const VoiceEvent&)> deliver; // runs there
    bool paused = false;
    int wordsPerMinute = 175;  // read for each sentence synthesized
    int pending = 0;     // streams queued or playing
    int lastStream = 0;  // stream numbers count from 1 for each voice
};

// What the synthesizer reports of a chunk, at device frames counted in the stream.
struct StreamEvent {
    enum class Kind { Sentence, Viseme };
    Kind kind = Kind::Viseme;
    qint64 frame = 0;
    int value = 0;     // sentence number (espeak-ng's, from 1), or viseme
    int position = 0;  // sentence: espeak-ng's 1-based character position
};

struct SpeechStream;

// Where a sentence left off before its end goes on. espeak-ng starts only at a sentence,
// so the sentence is synthesized again from its start, through converters as they were
// there, and as much audio and as many events as were already queued are passed over:
// the events go on without a gap or a repeat. (espeak-ng's timing varies by a few
// milliseconds from run to run, so the sound may not join exactly.)
struct ResumePoint {
    qint64 startFrame = 0;  // the sentence's first device frame in the stream
    int wordsPerMinute = 175;
    qint64 queuedBytes = 0;  // device bytes of the sentence already queued
    int queuedEvents = 0;    // and its events
    PcmConverter toVoiceFormat;
    PcmConverter toDeviceFormat;
};

// One sentence (or from the start) of one stream, for the synthesizer thread.
struct SynthJob {
    std::shared_ptr<SpeechStream> stream;
    quint64 epoch = 0;         // the stream's epoch when the job was taken
    int startSentence = 0;     // 0: from the beginning
    qint64 startFrame = 0;     // device frame of the job's first sample in the stream
    int wordsPerMinute = 175;
    std::shared_ptr<const ResumePoint> resume;  // set when the sentence was left unfinished
};

// What the synthesizer does after queueing a chunk of a sentence.
enum class SynthStep {
    Go,     // synthesize on
    Stop,   // the job is no longer wanted
    Yield,  // leave the sentence for now: another stream needs the synthesizer
};

struct SpeechStream {
    std::shared_ptr<VoiceChannel> channel;
    int number = 0;
    quint64 generation = 0;
    SpeechText text;
    std::string voiceName;  // espeak-ng's name
    PcmFormat voiceFormat;

    // Synthesis. The converters are used by the synthesizer thread only.
    quint64 epoch = 0;  // raised by a skip: work of an older epoch is dropped
    int nextSentence = 0;
    bool synthDone = false;
    bool jobRunning = false;
    std::map<int, int> sentenceStarts;  // sentence number -> espeak-ng position; 0: none, the text ends
    std::shared_ptr<const ResumePoint> resume;  // the sentence left unfinished
    quint64 converterEpoch = ~quint64(0);
    std::unique_ptr<PcmConverter> toVoiceFormat;
    std::unique_ptr<PcmConverter> toDeviceFormat;

    // Playing, in device bytes and frames.
    std::deque<QByteArray> audio;  // not yet written; audioOffset into the first chunk
    qsizetype audioOffset = 0;
    qint64 unwrittenBytes = 0;
    qint64 producedFrames = 0;
    qint64 writtenFrames = 0;
    qint64 playedBytes = 0;
    std::deque<StreamEvent> events;
    int currentSentence = 0;  // the last sentence heard
    bool started = false;
    bool fullyWritten = false;
    bool dropped = false;
};

struct SpeechRequest {
    QString text;
    std::string voiceName;
    bool latinOnly = false;
    PcmFormat voiceFormat;
    quint64 generation = 0;
};

class SpeechQueue {
public:
    explicit SpeechQueue(const PcmFormat& deviceFormat);

    const PcmFormat& deviceFormat() const { return device_; }

    // Voices (any thread; events go to `context`'s thread).
    std::shared_ptr<VoiceChannel> open(QObject* context, std::function<void(const VoiceEvent&)> deliver);
    void close(VoiceChannel& channel);
    int speak(const std::shared_ptr<VoiceChannel>& channel, const SpeechRequest& request);
    void purge(VoiceChannel& channel);
    void setPaused(VoiceChannel& channel, bool paused);
    void setWordsPerMinute(VoiceChannel& channel, int wordsPerMinute);
    void skip(VoiceChannel& channel, int sentences);
    bool speaking(const VoiceChannel& channel) const;

    // Synthesizer thread: the next job, waiting for one; nothing once stopped.
    std::optional<SynthJob> takeJob();
    // Adds synthesized audio; false when the job is no longer wanted (purged, skipped,
    // stopped) and synthesis should be abandoned.
    bool append(const SynthJob& job, QByteArray audio, std::vector<StreamEvent> events);
    // After a chunk: waits while the stream is far enough ahead of playing, and says
    // what next.
    SynthStep waitForRoom(const SynthJob& job);
    // Whether it is known where the sentence after `sentence` (espeak-ng's number) starts.
    bool knowsSentenceAfter(const SynthJob& job, int sentence) const;
    // Sentence `sentence` starts at espeak-ng position `position` (0: there is no such
    // sentence, the one before runs to the end of the text).
    void noteSentenceStart(const SynthJob& job, int sentence, int position);
    // The job stops inside its sentence; the stream's next job goes on from `point`.
    void suspend(const SynthJob& job, ResumePoint point);
    // The job reached the start of sentence `nextSentence` at espeak-ng position
    // `nextPosition`; the next job starts there.
    void finishSentence(const SynthJob& job, int nextSentence, int nextPosition);
    // The job reached the end of the text; `tail` is the converters' last audio.
    void finishText(const SynthJob& job, QByteArray tail);
    // The job was abandoned (or failed).
    void abandon(const SynthJob& job);

    // Audio thread: writes what the output can take, accounts for what has played and
    // posts the events that are due. True while there is anything left to play.
    bool play(AudioOutput& output);
    // Called (under the lock) when the audio thread should start playing again.
    void setWakeUp(std::function<void()> wakeUp);

    // Ends the threads' work: takeJob returns nothing, jobs are abandoned.
    void stop();

    // Synthesized audio held that the output has not taken yet, over all streams.
    qint64 heldAudioBytes() const;
    // True while the synthesizer waits, for work or for playing to catch up.
    bool synthesizerWaiting() const;

private:
    void wakeAudio();
    void removeStreams(VoiceChannel& channel);
    SpeechStream* pickPlayable();
    std::shared_ptr<SpeechStream> pickSynthesis();
    qint64 aheadFrames(const SpeechStream& s) const;
    bool needsSynthesis(const SpeechStream& s) const;
    bool jobWanted(const SynthJob& job) const;
    void dropAudio(SpeechStream& s);
    void creditPlayed(qint64 playedTotal);
    // Posts the stream's due events; true when the stream has ended (End posted).
    bool fireEvents(SpeechStream& s);
    void post(const SpeechStream& s, VoiceEvent event);

    struct WriteRecord {
        std::shared_ptr<SpeechStream> stream;
        qint64 bytes;
    };

    const PcmFormat device_;
    const qint64 lookAheadFrames_;
    const qint64 queueLookAheadFrames_;

    mutable std::mutex mutex_;
    std::condition_variable synthWake_;
    std::deque<std::shared_ptr<SpeechStream>> streams_;
    std::shared_ptr<SpeechStream> current_;  // the stream being written
    std::deque<WriteRecord> writes_;          // written, not yet all played
    qint64 writtenTotal_ = 0;
    qint64 creditedTotal_ = 0;
    qint64 heldBytes_ = 0;  // audio in the streams' queues
    std::function<void()> wakeUp_;
    bool stopping_ = false;
    bool synthWaiting_ = false;
};
