/*
 * Contexts add themselves to their recognizer's live list when made and remove themselves when
 * destroyed. Each time they act, they read the recognizer's switches: failActivation, badGrammars,
 * answerLoadsLater and emulationResults. A grammar load is kept as a closure that runs at once or
 * later from deliverPending. Emulations queue events that deliverPending raises through the
 * interest filter.
 */
#include "platform/fake/fake_recognizer.h"

#include "platform/runtime/vb_error.h"

#include <QFileInfo>
#include <utility>

FakeRecoContext::FakeRecoContext(FakeRecognizer& owner, QString k)
    : kind(std::move(k)), interests(owner.defaultInterests), owner_(owner)
{
    owner_.live.append(this);
}

FakeRecoContext::~FakeRecoContext() { owner_.live.removeOne(this); }

void FakeRecoContext::setEventInterests(int mask)
{
    interests = mask;
    calls << QStringLiteral("interests %1").arg(mask);
}

void FakeRecoContext::setRetainedAudio(bool retain)
{
    retained = retain;
    calls << (retain ? QStringLiteral("retain on") : QStringLiteral("retain off"));
}

void FakeRecoContext::createGrammar(qint64 id)
{
    // A new grammar turns dictation and rules off and drops a load still waiting, whose callback
    // then never runs.
    dictationActive = rulesActive = false;
    pendingLoad_ = nullptr;
    loadedGrammar.clear();
    calls << QStringLiteral("createGrammar %1").arg(id);
}

void FakeRecoContext::dictationLoad() { calls << QStringLiteral("dictationLoad"); }

void FakeRecoContext::dictationSetState(bool active)
{
    dictationActive = active;
    calls << (active ? QStringLiteral("dictation on") : QStringLiteral("dictation off"));
    // The state is set and logged before the throw, so a failed activation still reads as active.
    if (active && owner_.failActivation)
        throw vb::VbError(vb::kInvalidCall, QStringLiteral("no audio input"));
}

void FakeRecoContext::cmdLoadFromFile(const QString& path, std::function<void(const QString&)> done)
{
    calls << QStringLiteral("cmdLoad ") + path;
    loadedGrammar.clear();
    // The closure checks the file when it runs, so with late answers a file created after the call
    // still loads. A second load replaces one still waiting. The closure holds this, so the
    // context must outlive it.
    pendingLoad_ = [this, path, done = std::move(done)] {
        if (!QFileInfo::exists(path))
            return done(vb::VbError(vb::kFileNotFound).description());
        if (owner_.badGrammars.contains(path))
            return done(QStringLiteral("bad grammar"));
        loadedGrammar = path;
        done(QString());
    };
    if (!owner_.answerLoadsLater)
        std::exchange(pendingLoad_, nullptr)();
}

void FakeRecoContext::cmdSetRuleIdState(int ruleId, bool active)
{
    rulesActive = active;
    calls << QStringLiteral("rule %1 %2").arg(ruleId).arg(active ? QStringLiteral("on") : QStringLiteral("off"));
    if (active && owner_.failActivation)
        throw vb::VbError(vb::kInvalidCall, QStringLiteral("no audio input"));
}

void FakeRecoContext::emulateRecognition(const QString& text)
{
    calls << QStringLiteral("emulate ") + text;
    RecoEvent e;
    const RecoResultPtr scripted = owner_.emulationResults.value(text);
    // A scripted result counts only while command rules are active; otherwise, even with dictation
    // on, the text comes back as a false recognition.
    if (scripted && rulesActive) {
        e.kind = kRecoRecognition;
        e.recoType = kRecoTypeEmulated;
        e.result = scripted;
    } else {
        auto r = std::make_shared<RecoResult>();
        r->phrase.text = text;
        e.kind = kRecoFalseRecognition;
        e.result = r;
    }
    pending_.push_back(e);
}

void FakeRecoContext::speakAudio(const RecoResult& result)
{
    calls << QStringLiteral("speakAudio %1").arg(result.audio.size());
}

void FakeRecoContext::raise(const RecoEvent& event)
{
    // An event is dropped when its kind bit is off in the mask, or when no handler is set.
    if ((interests & event.kind) && handler_)
        handler_(event);
}

void FakeRecoContext::deliverPending()
{
    if (pendingLoad_)
        std::exchange(pendingLoad_, nullptr)();
    // The load is answered before the events. The loop re-reads the queue, so events a handler
    // queues during delivery are raised in the same call.
    while (!pending_.empty()) {
        const RecoEvent e = pending_.front();
        pending_.pop_front();
        raise(e);
    }
}

std::unique_ptr<IRecoContext> FakeRecognizer::createSharedContext()
{
    if (failCreate)
        throw vb::VbError(429);
    ++made;
    return std::make_unique<FakeRecoContext>(*this, QStringLiteral("shared"));
}

std::unique_ptr<IRecoContext> FakeRecognizer::createInprocContext(int engine, int audioInput)
{
    if (failCreate || engine < 0 || engine >= engineList.size() || audioInput < 0 || audioInput >= inputList.size())
        throw vb::VbError(vb::kSubscriptOutOfRange);
    ++made;
    return std::make_unique<FakeRecoContext>(*this, QStringLiteral("inproc %1 %2").arg(engine).arg(audioInput));
}

QString FakeRecognizer::idToPhone(int, int phoneId) const
{
    // The language is ignored: phone 7 gives "ph7".
    return QStringLiteral("ph%1").arg(phoneId);
}
