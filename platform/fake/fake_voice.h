#pragma once
// Voices for tests. A FakeVoice records every speech call in `calls` ("speak <text>",
// "purge", "pause", "resume", "skip <n>") and keeps the voice, rate and format it was
// given; the test sets its running state and fires its events. A FakeVoiceEngine makes
// FakeVoices with a scripted voice list, or fails to start.

#include "platform/voice.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class FakeVoice : public IVoice {
    Q_OBJECT
public:
    QStringList voiceList;
    QStringList calls;
    int voiceIndex = 0;
    int rateValue = 0;
    int formatType = kDefaultVoiceFormat;
    int state = kVoiceDone;  // what runningState() answers; speaking does not change it
    int lastStream = 0;      // the number of the last stream speak() returned
    bool failSetVoice = false;   // setVoice raises a run-time error
    bool failSetFormat = false;  // setFormat raises a run-time error

    QStringList voices() const override { return voiceList; }
    void setVoice(int index) override;
    int rate() const override { return rateValue; }
    void setRate(int rate) override;
    int format() const override { return formatType; }
    void setFormat(int type) override;
    int speak(const QString& text, int flags = kSpeakAsync) override;
    void pause() override;
    void resume() override;
    void skipSentences(int count) override;
    int runningState() const override { return state; }

    // The texts given to speak, in order (without the purges).
    QStringList spokenTexts() const;

    // Events, as the engine would deliver them; stream 0 means the last stream.
    void fireEndStream(int stream = 0);
    void fireSentence(int position, int length, int stream = 0);
    void fireViseme(int shape, int stream = 0);
};

class FakeVoiceEngine : public IVoiceEngine {
public:
    QStringList voiceList{
        QStringLiteral("English (America)"),
        QStringLiteral("English (Great Britain)"),
        QStringLiteral("English (Received Pronunciation)"),
        QStringLiteral("Chinese (Mandarin, latin as English)"),
        QStringLiteral("Chinese (Mandarin, latin as Pinyin)"),
    };
    bool failToStart = false;        // createVoice raises kVoiceEngineUnavailable
    QList<QPointer<FakeVoice>> made; // every voice made, in order

    std::unique_ptr<IVoice> createVoice() override;
};
