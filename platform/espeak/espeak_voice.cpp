/*
 * Implements a voice as a thin front for the shared speech queue. Each setter checks its argument,
 * raising an invalid-call error when it is out of range, and then either keeps the value or
 * forwards it to the voice's channel. speak() packs the chosen voice, its Latin-only flag, the
 * output layout and the current purge count into a request. Events come back, queued onto this
 * object's thread, through deliver().
 */
#include "platform/espeak/espeak_voice.h"

#include "platform/espeak/words_per_minute.h"

#include "platform/runtime/vb_error.h"

EspeakVoice::EspeakVoice(std::shared_ptr<SpeechQueue> queue, QList<EspeakVoiceInfo> voices)
    : queue_(std::move(queue)), voices_(std::move(voices))
{
    channel_ = queue_->open(this, [this](const VoiceEvent& e) { deliver(e); });
}

EspeakVoice::~EspeakVoice()
{
    queue_->close(*channel_);
}

QStringList EspeakVoice::voices() const
{
    QStringList names;
    for (const EspeakVoiceInfo& v : voices_)
        names << v.name;
    return names;
}

void EspeakVoice::setVoice(int index)
{
    if (index < 0 || index >= voices_.size())
        vb::raise(vb::kInvalidCall);
    voice_ = index;
}

void EspeakVoice::setRate(int rate)
{
    if (rate < kMinVoiceRate || rate > kMaxVoiceRate)
        vb::raise(vb::kInvalidCall);
    rate_ = rate;
    // The queue keeps this per channel and takeJob() reads it when a sentence job starts, so a
    // sentence that is already under way keeps its rate.
    queue_->setWordsPerMinute(*channel_, wordsPerMinute(rate));
}

void EspeakVoice::setFormat(int type)
{
    if (!isVoiceFormat(type))
        vb::raise(vb::kInvalidCall);
    format_ = type;
}

int EspeakVoice::speak(const QString& text, int flags)
{
    if (flags & kSpeakPurgeBeforeSpeak) {
        // Bumping the generation before the purge makes any event already posted for the purged
        // texts fail the check in deliver().
        ++generation_;
        queue_->purge(*channel_);
        // A purge with empty text only silences the voice and queues nothing, returning 0 instead
        // of a stream number.
        if (text.isEmpty())
            return 0;
    }
    SpeechRequest request;
    request.text = text;
    request.voiceName = voices_.at(voice_).name.toStdString();
    request.latinOnly = voices_.at(voice_).english;
    request.voiceFormat = voiceOutputFormat(format_);
    request.generation = generation_;
    return queue_->speak(channel_, request);
}

void EspeakVoice::pause()
{
    queue_->setPaused(*channel_, true);
}

void EspeakVoice::resume()
{
    queue_->setPaused(*channel_, false);
}

void EspeakVoice::skipSentences(int count)
{
    queue_->skip(*channel_, count);
}

int EspeakVoice::runningState() const
{
    return queue_->speaking(*channel_) ? kVoiceSpeaking : kVoiceDone;
}

void EspeakVoice::deliver(const VoiceEvent& event)
{
    if (event.generation != generation_)
        return;  // from a text that a purge dropped
    switch (event.kind) {
    case VoiceEvent::Kind::EndStream: emit endStream(event.stream); break;
    case VoiceEvent::Kind::Sentence: emit sentence(event.stream, event.value, event.length); break;
    case VoiceEvent::Kind::Viseme: emit viseme(event.stream, event.value); break;
    }
}
