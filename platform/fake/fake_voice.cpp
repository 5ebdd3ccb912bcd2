/*
 * A voice checks each setting and raises the invalid-call error before changing anything. It logs
 * speech calls as strings that spokenTexts later parses, and numbers streams from lastStream. The
 * engine copies its voice list into each voice it makes.
 */
#include "platform/fake/fake_voice.h"

#include "platform/runtime/vb_error.h"

void FakeVoice::setVoice(int index)
{
    if (failSetVoice || index < 0 || index >= voiceList.size())
        vb::raise(vb::kInvalidCall);
    voiceIndex = index;
}

void FakeVoice::setRate(int rate)
{
    if (rate < kMinVoiceRate || rate > kMaxVoiceRate)
        vb::raise(vb::kInvalidCall);
    rateValue = rate;
}

void FakeVoice::setFormat(int type)
{
    if (failSetFormat || !isVoiceFormat(type))
        vb::raise(vb::kInvalidCall);
    formatType = type;
}

int FakeVoice::speak(const QString& text, int flags)
{
    if (flags & kSpeakPurgeBeforeSpeak) {
        calls << QStringLiteral("purge");
        // A purge with no text only purges and returns 0, leaving lastStream unchanged.
        if (text.isEmpty())
            return 0;
    }
    calls << QStringLiteral("speak ") + text;
    // Streams count up from 1: the first speak returns 1, the next returns 2.
    return ++lastStream;
}

void FakeVoice::pause()
{
    calls << QStringLiteral("pause");
}

void FakeVoice::resume()
{
    calls << QStringLiteral("resume");
}

void FakeVoice::skipSentences(int count)
{
    calls << QStringLiteral("skip %1").arg(count);
}

QStringList FakeVoice::spokenTexts() const
{
    QStringList texts;
    for (const QString& c : calls) {
        if (c.startsWith(QLatin1String("speak ")))
            texts << c.mid(6);
    }
    return texts;
}

void FakeVoice::fireEndStream(int stream)
{
    emit endStream(stream ? stream : lastStream);
}

void FakeVoice::fireSentence(int position, int length, int stream)
{
    emit sentence(stream ? stream : lastStream, position, length);
}

void FakeVoice::fireViseme(int shape, int stream)
{
    emit viseme(stream ? stream : lastStream, shape);
}

std::unique_ptr<IVoice> FakeVoiceEngine::createVoice()
{
    if (failToStart)
        vb::raise(kVoiceEngineUnavailable);
    auto voice = std::make_unique<FakeVoice>();
    voice->voiceList = voiceList;
    // made holds guarded pointers, so an entry goes null once the caller destroys that voice.
    made << voice.get();
    return voice;
}
