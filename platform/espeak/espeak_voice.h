#pragma once
// A voice on espeak-ng: a handle with its own voice, rate, output format, pause state and
// texts in the shared speech queue. Lives on the UI thread; its events arrive there.

#include "platform/espeak/espeak_synthesizer.h"
#include "platform/espeak/speech_queue.h"
#include "platform/voice.h"

#include <memory>

class EspeakVoice : public IVoice {
    Q_OBJECT
public:
    EspeakVoice(std::shared_ptr<SpeechQueue> queue, QList<EspeakVoiceInfo> voices);
    ~EspeakVoice() override;

    QStringList voices() const override;
    void setVoice(int index) override;
    int rate() const override { return rate_; }
    void setRate(int rate) override;
    int format() const override { return format_; }
    void setFormat(int type) override;
    int speak(const QString& text, int flags = kSpeakAsync) override;
    void pause() override;
    void resume() override;
    void skipSentences(int count) override;
    int runningState() const override;

private:
    void deliver(const VoiceEvent& event);

    std::shared_ptr<SpeechQueue> queue_;
    std::shared_ptr<VoiceChannel> channel_;
    QList<EspeakVoiceInfo> voices_;
    int voice_ = 0;
    int rate_ = 0;
    int format_ = kDefaultVoiceFormat;
    quint64 generation_ = 0;  // purges so far; events of older texts are dropped
};
