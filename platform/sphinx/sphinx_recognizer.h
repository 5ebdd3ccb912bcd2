#pragma once
// Speech recognition on pocketsphinx with the US English model. One decoder thread serves
// all contexts of the recognizer; the newest context that listens has the audio input.
// Command rules come from XML grammar files, dictation uses the model's language model;
// when both are active the command rules are decoded, and dictation resumes when they
// are deactivated.

#include "platform/recognizer.h"
#include "platform/sphinx/audio_sources.h"
#include "platform/sphinx/loaded_grammar.h"

#include <QHash>
#include <QThread>
#include <functional>
#include <memory>

class Settings;
class SphinxDecoder;
class SphinxContext;

struct SphinxOptions {
    QString modelFolder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");
    // Grammar results scoring below this per frame are false recognitions.
    double rejectThreshold = -17.0;
    // The audio inputs: their descriptions, and how one is opened on the decoder thread
    // (-1: the default input). Empty: the sound input devices.
    std::function<QStringList()> inputNames;
    std::function<std::unique_ptr<RecoAudioSource>(int input)> openInput;

    // The threshold from the settings ("[recognition] reject").
    static SphinxOptions fromSettings(const Settings& settings);
};

class SphinxRecognizer : public IRecognizer {
public:
    explicit SphinxRecognizer(SphinxOptions options = {});
    ~SphinxRecognizer() override;

    QStringList engines() const override;
    QStringList audioInputs() const override;
    std::unique_ptr<IRecoContext> createSharedContext() override;
    std::unique_ptr<IRecoContext> createInprocContext(int engine, int audioInput) override;
    QString idToPhone(int languageId, int phoneId) const override;

    // Runs `work` on the decoder thread and waits for it.
    void onDecoderThread(const std::function<void(SphinxDecoder&)>& work);
    // Hands `grammar` to the decoder thread without waiting; the answer reaches the
    // client's context (SphinxContext::grammarTaken) if it still exists.
    void takeGrammar(int client, quint64 load, std::shared_ptr<LoadedGrammar> grammar);
    void attach(int client, SphinxContext* context);
    void detach(int client);

private:
    void deliver(int client, const RecoEvent& event, double score);

    SphinxOptions options_;
    QThread thread_;
    SphinxDecoder* decoder_ = nullptr;
    QObject dispatcher_;  // on the UI thread: receives the decoder's events
    QHash<int, SphinxContext*> contexts_;
    int nextClient_ = 1;
};
