#pragma once
// A recognizer for tests. Its contexts record every call in `calls` ("createGrammar 1",
// "dictationLoad", "dictation on", "rule 0 off", "cmdLoad <path>", "retain on",
// "emulate <text>", "speakAudio <bytes>"), answer grammar loads at once or when the test
// says, filter the events the test raises through their interest mask, and answer
// emulations from a script. Emulation results wait in a queue until the test delivers
// them, as a real recognizer's arrive after the call.

#include "platform/recognizer.h"

#include <QHash>
#include <QList>
#include <deque>

class FakeRecognizer;

class FakeRecoContext : public IRecoContext {
public:
    FakeRecoContext(FakeRecognizer& owner, QString kind);
    ~FakeRecoContext() override;

    QString kind;       // "shared" or "inproc <engine> <input>"
    QStringList calls;
    int interests = 0;
    bool retained = false;
    bool dictationActive = false;
    bool rulesActive = false;
    QString loadedGrammar;  // the path of the command rules loaded last, "" when none

    void setEventHandler(std::function<void(const RecoEvent&)> handler) override { handler_ = std::move(handler); }
    int eventInterests() const override { return interests; }
    void setEventInterests(int mask) override;
    void setRetainedAudio(bool retain) override;
    void createGrammar(qint64 id) override;
    void dictationLoad() override;
    void dictationSetState(bool active) override;
    void cmdLoadFromFile(const QString& path, std::function<void(const QString&)> done) override;
    void cmdSetRuleIdState(int ruleId, bool active) override;
    void emulateRecognition(const QString& text) override;
    void speakAudio(const RecoResult& result) override;

    // Raises an event now, if the interests let it through.
    void raise(const RecoEvent& event);
    // Raises the events queued by emulations and answers the load left waiting.
    void deliverPending();

private:
    FakeRecognizer& owner_;
    std::function<void(const RecoEvent&)> handler_;
    std::deque<RecoEvent> pending_;
    std::function<void()> pendingLoad_;
};

class FakeRecognizer : public IRecognizer {
public:
    QStringList engineList{QStringLiteral("Fake engine A"), QStringLiteral("Fake engine B")};
    QStringList inputList{QStringLiteral("Fake microphone")};
    int defaultInterests = kRecoRecognition | kRecoFalseRecognition | kRecoStreamStart | kRecoStreamEnd;
    bool failCreate = false;      // creating a context raises a run-time error
    bool failActivation = false;  // setting a state active raises one (the state is set)
    // Command grammar files that fail to load, besides missing ones.
    QStringList badGrammars;
    // Loads are answered when the test delivers the pending events, not during the call.
    bool answerLoadsLater = false;
    // Emulation answers: the result for a text; any other text is a false recognition.
    QHash<QString, RecoResultPtr> emulationResults;
    QList<FakeRecoContext*> live;  // contexts not yet destroyed, oldest first
    int made = 0;                  // contexts made so far

    QStringList engines() const override { return engineList; }
    QStringList audioInputs() const override { return inputList; }
    std::unique_ptr<IRecoContext> createSharedContext() override;
    std::unique_ptr<IRecoContext> createInprocContext(int engine, int audioInput) override;
    QString idToPhone(int languageId, int phoneId) const override;

    // The newest live context.
    FakeRecoContext* current() const { return live.isEmpty() ? nullptr : live.last(); }
};
