#pragma once
// Speech recognition: recognizers (a shared one on the default audio input, or an
// in-process one with a chosen engine and input), their contexts with event interests,
// one grammar per context holding the dictation topic and XML command rules, results with
// their phrase information, and a phone converter. Events reach the context's handler on
// the thread that created the context (the UI thread), in the order they happened.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// The events a context can report; its interest mask is a combination of these flags.
enum RecoEventFlag : int {
    kRecoStreamEnd = 1,
    kRecoSoundStart = 2,
    kRecoSoundEnd = 4,
    kRecoPhraseStart = 8,
    kRecoRecognition = 16,
    kRecoHypothesis = 32,
    kRecoBookmark = 64,
    kRecoPropertyNumChange = 128,
    kRecoPropertyStringChange = 256,
    kRecoFalseRecognition = 512,
    kRecoInterference = 1024,
    kRecoRequestUI = 2048,
    kRecoStateChange = 4096,
    kRecoAdaptation = 8192,
    kRecoStreamStart = 16384,
    kRecoOtherContext = 32768,
    kRecoAudioLevel = 65536,
    kRecoPrivate = 262144,
};

// How a result came about (RecoEvent::recoType).
enum RecoType : int {
    kRecoTypeStandard = 0,  // from audio
    kRecoTypeEmulated = 2,  // from emulateRecognition
};

// The recognizer's state (RecoEvent::newState).
enum RecoState : int {
    kRecoStateInactive = 0,  // no audio is being listened to
    kRecoStateActive = 1,
};

// The language of every phrase this suite recognizes: US English.
constexpr int kRecoLanguageEnUs = 1033;

// The rule that matched, with the rules it referenced, in the order they matched.
struct RecoRule {
    QString name;
    QList<RecoRule> children;
};

// A semantic property: a name, a value (a number, a text, or none) and sub-properties.
struct RecoProperty {
    QString name;
    QVariant value;
    QList<RecoProperty> children;
};

// One recognized word: its display text and its phones (ids of the phone converter).
struct RecoElement {
    QString displayText;
    QList<int> pronunciation;
};

struct RecoPhrase {
    QString text;  // the display texts of all elements, joined by spaces
    int languageId = kRecoLanguageEnUs;
    RecoRule rule;
    std::optional<QList<RecoProperty>> properties;  // none: the phrase has no property collection
    std::optional<QList<RecoElement>> elements;     // none: the phrase has no element collection
};

struct RecoResult {
    RecoPhrase phrase;
    QList<RecoPhrase> alternates;  // at most 5, best first
    QByteArray audio;              // retained audio, 16 kHz 16-bit mono; empty when not retained
};
using RecoResultPtr = std::shared_ptr<const RecoResult>;

// One event of a context. Which fields mean something depends on `kind`.
struct RecoEvent {
    RecoEventFlag kind = kRecoStreamStart;
    qint32 stream = 0;        // streams are counted from 1 as they start
    qint64 position = 0;      // bytes of 16 kHz 16-bit mono audio since the stream started
    RecoResultPtr result;     // Recognition, FalseRecognition, Hypothesis
    int recoType = kRecoTypeStandard;  // Recognition
    bool streamReleased = false;       // EndStream: the input was closed, not run out
    qint32 bookmarkId = 0;             // Bookmark
    int bookmarkOptions = 0;
    QString propertyName;              // PropertyNumChange, PropertyStringChange
    qint32 propertyNumber = 0;
    QString propertyString;
    int interference = 0;              // Interference: the kind of interference
    QString uiType;                    // RequestUI
    int newState = kRecoStateInactive; // StateChange
    int audioLevel = 0;                // AudioLevel, 0..100
};

// A context and its one grammar. Calls that fail raise vb::VbError.
class IRecoContext {
public:
    virtual ~IRecoContext() = default;

    // Receives every event the interests let through, on the context's thread.
    virtual void setEventHandler(std::function<void(const RecoEvent&)> handler) = 0;
    virtual int eventInterests() const = 0;
    virtual void setEventInterests(int mask) = 0;
    // With retention on, results carry their audio.
    virtual void setRetainedAudio(bool retain) = 0;

    // The grammar (one per context, made anew by createGrammar with the dictation topic
    // and no command rules).
    virtual void createGrammar(qint64 id) = 0;
    virtual void dictationLoad() = 0;
    // Setting a state active starts listening to the audio input; it fails when the input
    // cannot be opened, the state having been set all the same.
    virtual void dictationSetState(bool active) = 0;
    // Replaces the command rules with those of an XML grammar file. The previous rules
    // are gone at once; the new ones are read, checked and handed to the recognizer
    // without holding up the caller, and `done` follows on the context's thread (it may
    // be during this call) with "" once they are in place, or with why they are not. A
    // later load, a new grammar or the end of the context cancels a load still under
    // way: its `done` is never called.
    virtual void cmdLoadFromFile(const QString& path, std::function<void(const QString& failure)> done) = 0;
    // Rule id 0: every top-level rule.
    virtual void cmdSetRuleIdState(int ruleId, bool active) = 0;

    // Recognizes `text` as if it had been heard: a Recognition or a FalseRecognition event
    // follows (never during this call).
    virtual void emulateRecognition(const QString& text) = 0;
    // Plays the retained audio of a result (nothing when it has none).
    virtual void speakAudio(const RecoResult& result) = 0;
};

class IRecognizer {
public:
    virtual ~IRecognizer() = default;

    // Descriptions of the recognition engines, and of the audio inputs.
    virtual QStringList engines() const = 0;
    virtual QStringList audioInputs() const = 0;

    // A context of the shared recognizer (the first engine, the default audio input), or
    // of an in-process recognizer with engine `engine` and audio input `audioInput`
    // (indexes into the lists above; out of range raises vb::VbError).
    virtual std::unique_ptr<IRecoContext> createSharedContext() = 0;
    virtual std::unique_ptr<IRecoContext> createInprocContext(int engine, int audioInput) = 0;

    // The phone converter: the text of one phone id in a language ("" for an unknown id).
    virtual QString idToPhone(int languageId, int phoneId) const = 0;
};
