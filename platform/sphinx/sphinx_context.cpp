/*
 * Keeps one client's dictation and rule states, decides from them what the decoder listens for,
 * loads command grammars, emulates recognition from text and passes events to the handler filtered
 * by interest. Each grammar load gets a number; its outcome reaches grammarTaken, which drops any
 * but the latest. Decoder work goes through onDecoderThread.
 */
#include "platform/sphinx/sphinx_context.h"

#include "platform/runtime/vb_error.h"
#include "platform/sphinx/jsgf_expansion.h"
#include "platform/sphinx/jsgf_writer.h"
#include "platform/sphinx/retained_audio_player.h"
#include "platform/sphinx/sphinx_decoder.h"
#include "platform/sphinx/sphinx_recognizer.h"

namespace {

// What a new context reports: every event but the audio level, which comes ten times a
// second.
constexpr int kDefaultInterests = kRecoStreamEnd | kRecoSoundStart | kRecoSoundEnd | kRecoPhraseStart |
                                  kRecoRecognition | kRecoHypothesis | kRecoBookmark | kRecoPropertyNumChange |
                                  kRecoPropertyStringChange | kRecoFalseRecognition | kRecoInterference |
                                  kRecoRequestUI | kRecoStateChange | kRecoAdaptation | kRecoStreamStart |
                                  kRecoOtherContext | kRecoPrivate;

}  // namespace

SphinxContext::SphinxContext(SphinxRecognizer& recognizer, int client, int input)
    : recognizer_(recognizer), client_(client), input_(input), interests_(kDefaultInterests)
{
    recognizer_.attach(client_, this);
}

SphinxContext::~SphinxContext()
{
    // The decoder drops this client's state on its own thread before the recognizer forgets the
    // context.
    recognizer_.onDecoderThread([this](SphinxDecoder& d) { d.release(client_); });
    recognizer_.detach(client_);
}

void SphinxContext::createGrammar(qint64)
{
    // Advancing loads_ and clearing the callback makes grammarTaken ignore any load still pending.
    dictationLoaded_ = dictationActive_ = rulesActive_ = false;
    grammar_.reset();
    ++loads_;
    loaded_ = nullptr;
    listen();
}

void SphinxContext::dictationLoad() { dictationLoaded_ = true; }

void SphinxContext::dictationSetState(bool active)
{
    dictationActive_ = active;
    listen();
}

// The file is read and checked here (it is at most 256 KB and its expansion is worked out
// per rule); the dictionary and the decoder take it on the decoder thread.
void SphinxContext::cmdLoadFromFile(const QString& path, std::function<void(const QString&)> done)
{
    grammar_.reset();
    // A second load while this one is pending makes loads_ 2, so this one's result, numbered 1, is
    // dropped.
    const quint64 load = ++loads_;
    loaded_ = std::move(done);
    try {
        // With grammar_ reset, listening again takes the old grammar off the decoder.
        listen();
    } catch (const vb::VbError&) {
        // Without rules it listens to dictation at most; the load's outcome is what counts.
    }
    try {
        auto loaded = std::make_shared<LoadedGrammar>();
        loaded->grammar = loadCommandGrammar(path);
        checkJsgfExpansion(loaded->grammar);
        loaded->jsgf = toJsgf(loaded->grammar);
        recognizer_.takeGrammar(client_, load, std::move(loaded));
    } catch (const vb::VbError& e) {
        const QString failure = e.description();
        // A failure is queued, so done runs after this call returns, never inside it.
        QMetaObject::invokeMethod(
            &guard_, [this, load, failure] { grammarTaken(load, nullptr, failure); }, Qt::QueuedConnection);
    }
}

void SphinxContext::grammarTaken(quint64 load, const LoadedGrammarPtr& grammar, const QString& failure)
{
    // Results of superseded loads, or of a load whose callback is already spent, are dropped.
    if (load != loads_ || !loaded_)
        return;
    // The callback is moved out and cleared first, so done may start another load without its
    // callback being cleared afterwards.
    const std::function<void(const QString&)> done = std::move(loaded_);
    loaded_ = nullptr;
    QString why = failure;
    if (why.isEmpty()) {
        grammar_ = grammar;
        // An error from listening with the new grammar becomes the load's failure.
        try {
            listen();
        } catch (const vb::VbError& e) {
            why = e.description();
        }
    }
    done(why);
}

void SphinxContext::cmdSetRuleIdState(int ruleId, bool active)
{
    // Only 0, meaning all top-level rules at once, is accepted.
    if (ruleId != 0)
        throw vb::VbError(vb::kInvalidCall, QStringLiteral("只能设置全部顶层规则 (0)"));
    rulesActive_ = active;
    listen();
}

void SphinxContext::listen()
{
    // Commands win: active rules with a grammar listen for commands, else loaded and active
    // dictation, else nothing.
    ListenMode mode = ListenMode::None;
    if (rulesActive_ && grammar_)
        mode = ListenMode::Command;
    else if (dictationActive_ && dictationLoaded_)
        mode = ListenMode::Dictation;
    bool ok = false;
    // ok is captured by reference, so the call must run before onDecoderThread returns.
    recognizer_.onDecoderThread([&](SphinxDecoder& d) { ok = d.listen(client_, mode, grammar_, input_); });
    if (!ok)
        throw vb::VbError(vb::kInvalidCall, QStringLiteral("打不开音频输入"));
}

void SphinxContext::emulateRecognition(const QString& text)
{
    RecoEvent e;
    e.stream = stream_;
    e.position = position_;
    auto result = std::make_shared<RecoResult>();
    // Without active rules and a grammar, or without a match, a false recognition carries the raw
    // text.
    const auto match = rulesActive_ && grammar_ ? matchPhrase(grammar_->grammar, phraseTokens(text)) : std::nullopt;
    if (match) {
        e.kind = kRecoRecognition;
        e.recoType = kRecoTypeEmulated;
        result->phrase = commandPhrase(*grammar_, *match);
    } else {
        e.kind = kRecoFalseRecognition;
        result->phrase.text = text;
    }
    e.result = result;
    // Queued on guard_, the handler runs later and is skipped if the context is destroyed first.
    QMetaObject::invokeMethod(
        &guard_,
        [this, e] {
            if ((interests_ & e.kind) && handler_)
                handler_(e);
        },
        Qt::QueuedConnection);
}

void SphinxContext::speakAudio(const RecoResult& result)
{
    if (!player_)
        player_ = std::make_unique<RetainedAudioPlayer>();
    player_->play(result.audio);
}

void SphinxContext::deliver(const RecoEvent& event, double score)
{
    stream_ = event.stream;
    position_ = event.position;
    RecoEvent e = event;
    if (e.kind == kRecoRecognition || e.kind == kRecoFalseRecognition) {
        lastScore_ = score;
        // Unless audio is retained, it is removed from a copy, leaving the shared result as it
        // was.
        if (!retain_ && e.result && !e.result->audio.isEmpty()) {
            auto stripped = std::make_shared<RecoResult>(*e.result);
            stripped->audio.clear();
            e.result = stripped;
        }
    }
    if ((interests_ & e.kind) && handler_)
        handler_(e);
}
