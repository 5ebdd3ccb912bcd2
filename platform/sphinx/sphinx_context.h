#pragma once
// A context of the pocketsphinx recognizer and its one grammar.

#include "platform/recognizer.h"
#include "platform/sphinx/loaded_grammar.h"

#include <QObject>

class SphinxRecognizer;
class RetainedAudioPlayer;

class SphinxContext : public IRecoContext {
public:
    SphinxContext(SphinxRecognizer& recognizer, int client, int input);
    ~SphinxContext() override;

    void setEventHandler(std::function<void(const RecoEvent&)> handler) override { handler_ = std::move(handler); }
    int eventInterests() const override { return interests_; }
    void setEventInterests(int mask) override { interests_ = mask; }
    void setRetainedAudio(bool retain) override { retain_ = retain; }
    void createGrammar(qint64 id) override;
    void dictationLoad() override;
    void dictationSetState(bool active) override;
    void cmdLoadFromFile(const QString& path, std::function<void(const QString&)> done) override;
    void cmdSetRuleIdState(int ruleId, bool active) override;
    void emulateRecognition(const QString& text) override;
    void speakAudio(const RecoResult& result) override;

    // An event from the decoder, on the UI thread; `score` is the rejection score of a
    // grammar result.
    void deliver(const RecoEvent& event, double score);
    // The recognizer's answer to load number `load`: `grammar` taken, or why not.
    void grammarTaken(quint64 load, const LoadedGrammarPtr& grammar, const QString& failure);
    // The rejection score of the last grammar result heard (not emulated).
    double lastScore() const { return lastScore_; }

private:
    void listen();

    SphinxRecognizer& recognizer_;
    int client_;
    int input_;
    std::function<void(const RecoEvent&)> handler_;
    int interests_;
    bool retain_ = false;
    bool dictationLoaded_ = false;
    bool dictationActive_ = false;
    bool rulesActive_ = false;
    LoadedGrammarPtr grammar_;
    quint64 loads_ = 0;  // loads begun; only the answer to the last one counts
    std::function<void(const QString&)> loaded_;
    qint32 stream_ = 0;
    qint64 position_ = 0;
    double lastScore_ = 0.0;
    QObject guard_;  // emulated results are posted to it, so none arrives after the context
    std::unique_ptr<RetainedAudioPlayer> player_;
};
