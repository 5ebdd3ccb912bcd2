/*
 * Coordinates three threads around one mutex. UI-thread voices add and remove streams and set
 * per-channel pause and rate. The synthesizer thread takes one sentence job at a time, appends
 * device-format audio and events, and waits once it is the look-ahead ahead of playback. The audio
 * thread's play() copies held audio into the output, records which stream each written byte
 * belongs to, credits bytes as played from what the device still buffers, and fires events once
 * their frame has played. Epochs and the dropped flag discard late results of skipped or purged
 * jobs.
 */
#include "platform/espeak/speech_queue.h"

#include "platform/espeak/audio_output.h"

#include <algorithm>

namespace {

// How far synthesis runs ahead of playing: per stream, also inside a sentence, and for
// everything queued before a stream (so that a long queue is not synthesized all at once).
constexpr int kLookAheadSeconds = 3;
constexpr int kQueueLookAheadSeconds = 10;

}  // namespace

// Look-ahead is counted in device frames; at 48000 Hz, for example, 3 s is 144000 frames and 10 s
// is 480000.
SpeechQueue::SpeechQueue(const PcmFormat& deviceFormat)
    : device_(deviceFormat),
      lookAheadFrames_(qint64(kLookAheadSeconds) * deviceFormat.sampleRate),
      queueLookAheadFrames_(qint64(kQueueLookAheadSeconds) * deviceFormat.sampleRate)
{
}

std::shared_ptr<VoiceChannel> SpeechQueue::open(QObject* context,
                                                std::function<void(const VoiceEvent&)> deliver)
{
    // No lock is needed here because the queue knows nothing of a channel until a stream refers to
    // it.
    auto channel = std::make_shared<VoiceChannel>();
    channel->context = context;
    channel->deliver = std::move(deliver);
    return channel;
}

void SpeechQueue::close(VoiceChannel& channel)
{
    std::lock_guard lock(mutex_);
    removeStreams(channel);
    // With context and deliver cleared under the lock, post() silently skips anything still
    // addressed to this channel.
    channel.context = nullptr;
    channel.deliver = nullptr;
}

int SpeechQueue::speak(const std::shared_ptr<VoiceChannel>& channel, const SpeechRequest& request)
{
    auto s = std::make_shared<SpeechStream>();
    s->channel = channel;
    s->generation = request.generation;
    s->text = SpeechText(request.text, request.latinOnly);
    s->voiceName = request.voiceName;
    s->voiceFormat = request.voiceFormat;

    std::lock_guard lock(mutex_);
    // Stream numbers count from 1 per channel; pending counts the channel's streams still queued
    // and is what speaking() reports.
    s->number = ++channel->lastStream;
    ++channel->pending;
    streams_.push_back(s);
    synthWake_.notify_all();
    // Called with the mutex held; the engine's callback only queues a call to the pump.
    wakeAudio();
    return s->number;
}

void SpeechQueue::purge(VoiceChannel& channel)
{
    std::lock_guard lock(mutex_);
    removeStreams(channel);
}

void SpeechQueue::removeStreams(VoiceChannel& channel)
{
    for (auto it = streams_.begin(); it != streams_.end();) {
        if ((*it)->channel.get() == &channel) {
            (*it)->dropped = true;
            // Freed now: the records of what was written may keep the stream a while.
            dropAudio(**it);
            (*it)->events.clear();
            (*it)->resume.reset();
            // Resetting current_ keeps play() from writing more of a dropped stream; write records
            // may still refer to it until they are credited.
            if (current_ == *it)
                current_.reset();
            it = streams_.erase(it);
        } else {
            ++it;
        }
    }
    // Every stream of the channel is gone, so pending drops to zero at once and no end events
    // follow for them.
    channel.pending = 0;
    synthWake_.notify_all();
}

void SpeechQueue::setPaused(VoiceChannel& channel, bool paused)
{
    std::lock_guard lock(mutex_);
    channel.paused = paused;
    synthWake_.notify_all();
    wakeAudio();
}

void SpeechQueue::setWordsPerMinute(VoiceChannel& channel, int wordsPerMinute)
{
    std::lock_guard lock(mutex_);
    channel.wordsPerMinute = wordsPerMinute;
}

void SpeechQueue::skip(VoiceChannel& channel, int sentences)
{
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(streams_.begin(), streams_.end(),
                                 [&](const auto& s) { return s->channel.get() == &channel; });
    if (it == streams_.end())
        return;
    SpeechStream& s = **it;
    // Skipping counts from the sentence that last fired an event, or from sentence 1 if none has;
    // the target never goes below 1, so a negative count moves back.
    const int from = std::max(1, s.currentSentence);
    // Synthesis starts again at the target sentence; what was made ahead is thrown away,
    // what the device already holds still plays.
    ++s.epoch;
    s.nextSentence = std::max(1, from + sentences);
    s.synthDone = false;
    s.fullyWritten = false;
    s.resume.reset();
    dropAudio(s);
    // Production restarts from what was written, so aheadFrames counts only what the device still
    // has to play.
    s.producedFrames = s.writtenFrames;
    s.events.clear();
    synthWake_.notify_all();
    wakeAudio();
}

bool SpeechQueue::speaking(const VoiceChannel& channel) const
{
    std::lock_guard lock(mutex_);
    return channel.pending > 0;
}

void SpeechQueue::dropAudio(SpeechStream& s)
{
    heldBytes_ -= s.unwrittenBytes;
    s.audio.clear();
    s.audioOffset = 0;
    s.unwrittenBytes = 0;
}

qint64 SpeechQueue::heldAudioBytes() const
{
    std::lock_guard lock(mutex_);
    return heldBytes_;
}

bool SpeechQueue::synthesizerWaiting() const
{
    std::lock_guard lock(mutex_);
    return synthWaiting_;
}

// --- synthesizer thread -------------------------------------------------------------

qint64 SpeechQueue::aheadFrames(const SpeechStream& s) const
{
    // Frames synthesized but not yet played, with playedBytes credited by the audio thread.
    return s.producedFrames - s.playedBytes / device_.bytesPerFrame();
}

bool SpeechQueue::needsSynthesis(const SpeechStream& s) const
{
    return !s.synthDone && aheadFrames(s) < lookAheadFrames_;
}

std::shared_ptr<SpeechStream> SpeechQueue::pickSynthesis()
{
    // The first stream that needs audio, preferring voices that are not paused.
    std::shared_ptr<SpeechStream> pausedChoice;
    qint64 aheadBefore = 0;
    for (const auto& s : streams_) {
        // Once the streams in front hold the queue look-ahead in total, later streams are not
        // synthesized early.
        if (aheadBefore >= queueLookAheadFrames_)
            break;
        // A stream whose job is running is passed over, so at most one job runs per stream.
        if (!s->jobRunning && needsSynthesis(*s)) {
            if (!s->channel->paused)
                return s;
            // A paused stream is chosen only when no unpaused one needs audio; the first such
            // stream is kept.
            if (!pausedChoice)
                pausedChoice = s;
        }
        aheadBefore += aheadFrames(*s);
    }
    return pausedChoice;
}

std::optional<SynthJob> SpeechQueue::takeJob()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_)
            return std::nullopt;
        if (auto s = pickSynthesis()) {
            s->jobRunning = true;
            // By default the job starts the next sentence at the end of the audio produced so far,
            // at the channel's present rate.
            SynthJob job{s, s->epoch, s->nextSentence, s->producedFrames, s->channel->wordsPerMinute, nullptr};
            if (s->resume) {
                // The sentence goes on as it began, at its own start and rate.
                job.startFrame = s->resume->startFrame;
                job.wordsPerMinute = s->resume->wordsPerMinute;
                job.resume = std::move(s->resume);
            }
            return job;
        }
        synthWaiting_ = true;
        synthWake_.wait(lock);
        synthWaiting_ = false;
    }
}

bool SpeechQueue::jobWanted(const SynthJob& job) const
{
    // A job is stale once the queue stops, its stream has been purged, or a skip has bumped the
    // epoch.
    return !stopping_ && !job.stream->dropped && job.stream->epoch == job.epoch;
}

bool SpeechQueue::append(const SynthJob& job, QByteArray audio, std::vector<StreamEvent> events)
{
    std::lock_guard lock(mutex_);
    // A stale job's audio and events are discarded, and false reports that they were not taken.
    if (!jobWanted(job))
        return false;
    SpeechStream& s = *job.stream;
    for (const StreamEvent& e : events) {
        if (e.kind == StreamEvent::Kind::Sentence)
            s.sentenceStarts[e.value] = e.position;
        s.events.push_back(e);
    }
    if (!audio.isEmpty()) {
        // A stream waiting for its first audio (or for audio after a skip) starts now,
        // not at the next tick.
        const bool waiting = s.unwrittenBytes == 0 && s.producedFrames == s.writtenFrames;
        s.producedFrames += audio.size() / device_.bytesPerFrame();
        s.unwrittenBytes += audio.size();
        heldBytes_ += audio.size();
        s.audio.push_back(std::move(audio));
        if (waiting)
            wakeAudio();
    }
    return true;
}

SynthStep SpeechQueue::waitForRoom(const SynthJob& job)
{
    std::unique_lock lock(mutex_);
    const SpeechStream& s = *job.stream;
    for (;;) {
        if (!jobWanted(job))
            return SynthStep::Stop;
        if (aheadFrames(s) < lookAheadFrames_)
            return SynthStep::Go;
        // A paused stream, or one that plays later, must not hold up one that needs audio.
        if (pickSynthesis())
            return SynthStep::Yield;
        synthWaiting_ = true;
        synthWake_.wait(lock);
        synthWaiting_ = false;
    }
}

bool SpeechQueue::knowsSentenceAfter(const SynthJob& job, int sentence) const
{
    std::lock_guard lock(mutex_);
    const auto& starts = job.stream->sentenceStarts;
    // True when a later sentence's start is already known, whether from a Sentence event or from a
    // finished sentence.
    return starts.upper_bound(sentence) != starts.end();
}

void SpeechQueue::noteSentenceStart(const SynthJob& job, int sentence, int position)
{
    std::lock_guard lock(mutex_);
    if (jobWanted(job))
        job.stream->sentenceStarts[sentence] = position;
}

void SpeechQueue::suspend(const SynthJob& job, ResumePoint point)
{
    std::lock_guard lock(mutex_);
    job.stream->jobRunning = false;
    // A resume point is kept only for a wanted job; takeJob() hands it on with the sentence's own
    // start frame and rate.
    if (jobWanted(job))
        job.stream->resume = std::make_shared<const ResumePoint>(std::move(point));
    synthWake_.notify_all();
}

void SpeechQueue::finishSentence(const SynthJob& job, int nextSentence, int nextPosition)
{
    std::lock_guard lock(mutex_);
    job.stream->jobRunning = false;
    if (jobWanted(job)) {
        // Recording the next sentence's start gives the finished sentence's event the end of its
        // span.
        job.stream->sentenceStarts[nextSentence] = nextPosition;
        job.stream->nextSentence = nextSentence;
    }
    synthWake_.notify_all();
}

void SpeechQueue::finishText(const SynthJob& job, QByteArray tail)
{
    std::lock_guard lock(mutex_);
    SpeechStream& s = *job.stream;
    s.jobRunning = false;
    if (jobWanted(job)) {
        if (!tail.isEmpty()) {
            // The tail is held like any other audio; synthDone then lets play() mark the stream
            // fully written once it is all out.
            s.producedFrames += tail.size() / device_.bytesPerFrame();
            s.unwrittenBytes += tail.size();
            heldBytes_ += tail.size();
            s.audio.push_back(std::move(tail));
        }
        s.synthDone = true;
    }
    synthWake_.notify_all();
}

void SpeechQueue::abandon(const SynthJob& job)
{
    std::lock_guard lock(mutex_);
    job.stream->jobRunning = false;
    // A job that failed while still wanted ends its stream rather than retrying forever.
    if (jobWanted(job))
        job.stream->synthDone = true;
    synthWake_.notify_all();
}

void SpeechQueue::stop()
{
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // With the callback cleared, wakeAudio() calls nothing after the queue stops.
    wakeUp_ = nullptr;
    synthWake_.notify_all();
}

// --- audio thread -------------------------------------------------------------------

void SpeechQueue::setWakeUp(std::function<void()> wakeUp)
{
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(wakeUp);
}

void SpeechQueue::wakeAudio()
{
    if (wakeUp_)
        wakeUp_();
}

SpeechStream* SpeechQueue::pickPlayable()
{
    for (const auto& s : streams_) {
        // The first stream that is not paused and not fully written becomes current; a paused
        // stream in front is passed over, so a later voice can play meanwhile.
        if (!s->channel->paused && !s->fullyWritten) {
            current_ = s;
            // started lets play() fire events and end only those streams that have been picked at
            // least once.
            s->started = true;
            return s.get();
        }
    }
    return nullptr;
}

void SpeechQueue::creditPlayed(qint64 playedTotal)
{
    // Played bytes go to the oldest write first. Example: records of 1000 bytes for A and 500 for
    // B, with 1200 newly played, credit A 1000 and pop its record, then credit B 200.
    qint64 delta = playedTotal - creditedTotal_;
    while (delta > 0 && !writes_.empty()) {
        WriteRecord& w = writes_.front();
        const qint64 n = std::min(delta, w.bytes);
        w.stream->playedBytes += n;
        w.bytes -= n;
        delta -= n;
        creditedTotal_ += n;
        if (w.bytes == 0)
            writes_.pop_front();
    }
}

void SpeechQueue::post(const SpeechStream& s, VoiceEvent event)
{
    const VoiceChannel& ch = *s.channel;
    if (!ch.context || !ch.deliver)
        return;
    event.stream = s.number;
    event.generation = s.generation;
    // The call carries a copy of deliver and runs on the context object's thread; Qt drops it if
    // that object has been deleted.
    QMetaObject::invokeMethod(
        ch.context, [deliver = ch.deliver, event] { deliver(event); }, Qt::QueuedConnection);
}

bool SpeechQueue::fireEvents(SpeechStream& s)
{
    const qint64 playedFrames = s.playedBytes / device_.bytesPerFrame();
    const bool allPlayed = s.fullyWritten && playedFrames >= s.writtenFrames;
    while (!s.events.empty()) {
        const StreamEvent& e = s.events.front();
        // Unless everything has played, an event waits until playback has passed its frame.
        if (!allPlayed && e.frame >= playedFrames)
            break;  // its first frame has not played yet
        if (e.kind == StreamEvent::Kind::Sentence) {
            // The sentence runs to the next one's start, known once synthesis has reached
            // it; until then this event, and those behind it, wait.
            const auto next = s.sentenceStarts.upper_bound(e.value);
            if (next == s.sentenceStarts.end() && !s.synthDone)
                break;
            const SentenceSpan span =
                s.text.sentence(e.position, next == s.sentenceStarts.end() ? 0 : next->second);
            s.currentSentence = e.value;
            post(s, VoiceEvent{VoiceEvent::Kind::Sentence, 0, span.position, span.length});
        } else {
            post(s, VoiceEvent{VoiceEvent::Kind::Viseme, 0, e.value, 0});
        }
        s.events.pop_front();
    }
    // The end event follows only after all audio has played and every earlier event has fired;
    // true tells play() to remove the stream.
    if (!allPlayed || !s.events.empty())
        return false;
    post(s, VoiceEvent{VoiceEvent::Kind::EndStream, 0, 0, 0});
    return true;
}

bool SpeechQueue::play(AudioOutput& output)
{
    std::lock_guard lock(mutex_);
    const int frameBytes = device_.bytesPerFrame();

    qint64 room = output.writableBytes();
    // Writing goes on while the device has room for at least one frame.
    while (room >= frameBytes) {
        SpeechStream* s = current_.get();
        if (!s || s->channel->paused || s->fullyWritten)
            s = pickPlayable();
        if (!s)
            break;
        if (s->unwrittenBytes == 0) {
            if (!s->synthDone)
                break;  // waiting for the synthesizer
            s->fullyWritten = true;
            current_.reset();
            continue;
        }
        QByteArray& chunk = s->audio.front();
        const qint64 take = std::min(room, qint64(chunk.size() - s->audioOffset));
        output.write(chunk.constData() + s->audioOffset, take);
        s->audioOffset += take;
        s->unwrittenBytes -= take;
        heldBytes_ -= take;
        // writtenFrames marks where a skip restarts production and, with playedBytes, when the
        // stream has fully played.
        s->writtenFrames += take / frameBytes;
        if (s->audioOffset == chunk.size()) {
            s->audio.pop_front();
            s->audioOffset = 0;
        }
        writtenTotal_ += take;
        // Consecutive writes to the same stream merge into one record, so writes_ grows only when
        // the stream changes.
        if (!writes_.empty() && writes_.back().stream == current_)
            writes_.back().bytes += take;
        else
            writes_.push_back(WriteRecord{current_, take});
        room -= take;
    }
    // Streams that reached the end while the device had room left are finished too.
    if (current_ && current_->unwrittenBytes == 0 && current_->synthDone) {
        current_->fullyWritten = true;
        current_.reset();
    }

    const qint64 buffered = output.bufferedBytes();
    // Bytes still buffered by the device have not played, and the credit never falls below what
    // was credited already. Example: 9600 written, 3200 credited and 4000 buffered give 5600
    // played.
    creditPlayed(writtenTotal_ - std::min(buffered, writtenTotal_ - creditedTotal_));

    bool synthesisMayGo = false;
    for (auto it = streams_.begin(); it != streams_.end();) {
        SpeechStream& s = **it;
        // Also wakes a job that waits for playing to catch up.
        if (needsSynthesis(s))
            synthesisMayGo = true;
        if (s.started && fireEvents(s)) {
            // pending falls only here, so speaking() stays true until the stream's end event has
            // been posted.
            --s.channel->pending;
            it = streams_.erase(it);
        } else {
            ++it;
        }
    }
    if (synthesisMayGo)
        synthWake_.notify_all();
    // True while any stream is queued or the device still holds audio.
    return !streams_.empty() || buffered > 0;
}
