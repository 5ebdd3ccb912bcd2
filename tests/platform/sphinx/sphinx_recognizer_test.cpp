// The pocketsphinx recognizer on recordings nobody here made (the library's own test
// recordings) and on speech from espeak-ng, fed through the decoder thread the way the
// microphone's audio goes, with the shipped command grammar.
#include "platform/espeak/espeak_voice_engine.h"
#include "platform/espeak/null_audio_output.h"
#include "platform/runtime/vb_error.h"
#include "platform/sphinx/sphinx_context.h"
#include "platform/sphinx/sphinx_recognizer.h"
#include "tests/support/chain_grammars.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The threshold the programs use unless the settings say otherwise.
const double kThreshold = SphinxOptions().rejectThreshold;
// The recordings installed with pocketsphinx's test data; the tests read .raw files from here.
const QString kTestData = QStringLiteral("/usr/share/pocketsphinx/test/data/");

// Raw PCM together with the format it is played in: the recognizer's format for the library's
// recordings, the synthesizer's for espeak-ng speech.
struct Recording {
    QByteArray pcm;
    PcmFormat format;
};

QMutex queueLock;
// The test thread pushes to the back and openInput takes from the front, under queueLock, so each
// input the recognizer opens consumes one recording. An empty queue makes openInput return null.
std::deque<Recording> queue;  // what the next inputs opened will play

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // EXPECT rather than ASSERT, because the function returns a value: a missing file fails the
    // test and gives an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

QString shippedGrammar()
{
    // The path is built from the source tree named by TOVIK_SOURCE_DIR.
    return qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/sol.xml");
}

QString ruleText(const RecoRule& rule)
{
    QStringList children;
    for (const RecoRule& c : rule.children)
        children << ruleText(c);
    // A leaf prints as a bare name, so move with children direction and distance prints
    // move(direction distance).
    return children.isEmpty() ? rule.name : rule.name + u'(' + children.join(u' ') + u')';
}

// Everything a context reports, in order.
struct Heard {
    QList<RecoEvent> events;
    bool ended() const
    {
        // A stream ends with a kRecoStreamEnd event; the tests wait on this.
        return std::any_of(events.begin(), events.end(), [](const RecoEvent& e) { return e.kind == kRecoStreamEnd; });
    }
    QList<RecoEvent> of(RecoEventFlag kind) const
    {
        QList<RecoEvent> out;
        for (const RecoEvent& e : events)
            if (e.kind == kind)
                out << e;
        return out;
    }
    // The one final result of the stream: a recognition or a false recognition.
    RecoEvent final() const
    {
        // Recognitions come before false recognitions in the combined list. Exactly one result is
        // expected, and an empty RecoEvent is returned when none came, so the caller's checks fail
        // instead of crashing.
        const QList<RecoEvent> results = of(kRecoRecognition) + of(kRecoFalseRecognition);
        EXPECT_EQ(results.size(), 1);
        return results.isEmpty() ? RecoEvent{} : results.first();
    }
};

// espeak-ng's speech as it would reach the output, in the synthesizer's format.
QMutex capturedLock;
QByteArray captured;

class Capture : public NullAudioOutput {
public:
    Capture() : NullAudioOutput(synthesizerFormat(), 100.0) {}
    // Each buffer espeak-ng writes is appended to captured under its lock and is still passed on
    // to NullAudioOutput.
    void write(const char* data, qint64 bytes) override
    {
        QMutexLocker l(&capturedLock);
        captured.append(data, bytes);
        NullAudioOutput::write(data, bytes);
    }
};

// Clears what was captured before, speaks text in the American English voice and waits up to 30 s
// for the voice to finish; the bytes written meanwhile are the speech.
QByteArray spoken(IVoiceEngine& engine, const QString& text)
{
    {
        QMutexLocker l(&capturedLock);
        captured.clear();
    }
    auto voice = engine.createVoice();
    voice->setVoice(int(voice->voices().indexOf(QStringLiteral("English (America)"))));
    voice->speak(text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return voice->runningState() == kVoiceDone; }, 30000));
    QMutexLocker l(&capturedLock);
    // A second of silence after the words, as a speaker would leave.
    return captured + QByteArray(int(synthesizerFormat().bytesPerSecond()), '\0');
}

class SphinxRecognizerTest : public ::testing::Test {
protected:
    // One recognizer and one speech engine serve the whole suite, and SetUp builds a fresh context
    // for each test. openInput plays the next queued recording as a RecordingSource and returns
    // null when the queue is empty, which FailsToActivateWithoutAnAudioInput relies on.
    static void SetUpTestSuite()
    {
        SphinxOptions options;
        options.rejectThreshold = kThreshold;
        options.inputNames = [] { return QStringList{QStringLiteral("recordings")}; };
        options.openInput = [](int) -> std::unique_ptr<RecoAudioSource> {
            QMutexLocker lock(&queueLock);
            if (queue.empty())
                return nullptr;
            Recording r = queue.front();
            queue.pop_front();
            return std::make_unique<RecordingSource>(r.pcm, r.format);
        };
        recognizer = new SphinxRecognizer(options);
        EspeakEngineOptions speech;
        speech.makeOutput = [] { return std::make_unique<Capture>(); };
        voices = new EspeakVoiceEngine(speech);
    }
    static void TearDownTestSuite()
    {
        // The speech engine is deleted first, the reverse of the order of creation.
        delete voices;
        voices = nullptr;
        delete recognizer;
        recognizer = nullptr;
    }

    void SetUp() override
    {
        // The shared context is released from its base pointer and cast to SphinxContext to reach
        // lastScore, dictation and emulateRecognition.
        context.reset(static_cast<SphinxContext*>(recognizer->createSharedContext().release()));
        // Audio level events are added to the default interests; the first test counts them.
        context->setEventInterests(context->eventInterests() | kRecoAudioLevel);
        // Every event is appended to heard, and hear resets it before each stream.
        context->setEventHandler([this](const RecoEvent& e) { heard.events << e; });
        context->createGrammar(1);
        context->dictationLoad();
        // The shipped grammar must load with an empty answer before any test runs.
        ASSERT_EQ(load(shippedGrammar()), QString());
    }

    // Loads a grammar file and waits for the recognizer's answer: "" or why not.
    QString load(const QString& path)
    {
        std::optional<QString> answer;
        // The callback receives the failure text, empty on success. The answer comes later, never
        // during the call, so the wait allows 10 s and gives (no answer) if nothing arrives.
        context->cmdLoadFromFile(path, [&answer](const QString& failure) { answer = failure; });
        EXPECT_FALSE(answer.has_value());  // never during the call
        EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000));
        return answer.value_or(QStringLiteral("(no answer)"));
    }

    static void enqueue(const QByteArray& pcm, PcmFormat format = recognizerFormat())
    {
        QMutexLocker lock(&queueLock);
        queue.push_back({pcm, format});
    }

    // Plays a recording to the command rules and waits for its stream to end.
    Heard hear(const QByteArray& pcm, PcmFormat format = recognizerFormat())
    {
        // The recording is queued before the rules are activated, because activating opens an
        // input that takes the front of the queue.
        enqueue(pcm, format);
        // heard is cleared so that ended() cannot see the end of an earlier stream.
        heard = {};
        context->cmdSetRuleIdState(0, true);
        EXPECT_TRUE(QTest::qWaitFor([this] { return heard.ended(); }, 60000));
        // The rules are switched off once the stream has ended, so every stream starts from
        // inactive rules.
        context->cmdSetRuleIdState(0, false);
        return heard;
    }

    void report(const char* what, const RecoEvent& e)
    {
        // Prints each result with its score and the threshold, so how close a decision was can be
        // read from the test's output.
        std::cout << what << ": " << (e.kind == kRecoRecognition ? "recognition" : "false recognition") << " ["
                  << (e.result ? e.result->phrase.text.toStdString() : std::string()) << "] score "
                  << context->lastScore() << " threshold " << kThreshold << std::endl;
    }

    static SphinxRecognizer* recognizer;
    static EspeakVoiceEngine* voices;
    std::unique_ptr<SphinxContext> context;
    Heard heard;
};

SphinxRecognizer* SphinxRecognizerTest::recognizer = nullptr;
EspeakVoiceEngine* SphinxRecognizerTest::voices = nullptr;

TEST_F(SphinxRecognizerTest, RecognizesTheGoForwardRecordingWithItsRuleTree)
{
    const Heard h = hear(readFile(kTestData + QStringLiteral("goforward.raw")));
    const RecoEvent r = h.final();
    report("goforward.raw", r);
    ASSERT_EQ(r.kind, kRecoRecognition);
    EXPECT_EQ(r.recoType, kRecoTypeStandard);
    EXPECT_EQ(r.result->phrase.text, QStringLiteral("go forward ten meters"));
    EXPECT_EQ(ruleText(r.result->phrase.rule), QStringLiteral("move(direction distance)"));
    ASSERT_TRUE(r.result->phrase.properties.has_value());
    // The second property, distance, holds the spoken number as its child's value: 10 for ten.
    EXPECT_EQ(r.result->phrase.properties->at(1).children.at(0).value.toInt(), 10);
    ASSERT_TRUE(r.result->phrase.elements.has_value());
    // Four elements, one for each spoken word; the first one's first phone id maps back to g.
    EXPECT_EQ(r.result->phrase.elements->size(), 4);
    EXPECT_EQ(recognizer->idToPhone(kRecoLanguageEnUs, r.result->phrase.elements->at(0).pronunciation.at(0)),
              QStringLiteral("g"));
    EXPECT_LE(r.result->alternates.size(), 5);
    EXPECT_TRUE(r.result->audio.isEmpty());  // not retained

    // The stream, as the log shows it: numbered, positions in bytes of 16 kHz mono.
    QStringList kinds;
    for (const RecoEvent& e : h.events)
        if (e.kind != kRecoAudioLevel && e.kind != kRecoHypothesis)
            kinds << QString::number(e.kind);
    // Event kinds are listed as numbers with audio levels and hypotheses left out; their order is
    // fixed for this recording.
    EXPECT_EQ(kinds.join(u' '), QStringLiteral("16384 4096 2 8 4 16 4096 1"));
    EXPECT_EQ(h.events.first().stream, h.events.last().stream);
    EXPECT_EQ(h.events.last().position, 89160);  // the whole recording
    EXPECT_FALSE(h.events.last().streamReleased);  // it ran out by itself
    EXPECT_FALSE(h.of(kRecoHypothesis).isEmpty());
    EXPECT_GE(h.of(kRecoAudioLevel).size(), 27);  // every 100 ms
    // Positions never go back anywhere in the stream, audio level events included.
    qint64 last = -1;
    for (const RecoEvent& e : h.events) {
        EXPECT_GE(e.position, last);
        last = e.position;
    }
}

TEST_F(SphinxRecognizerTest, RejectsRecordingsOfOtherWords)
{
    // Each recording is played as its own stream; both must end in a false recognition scored
    // below the threshold.
    for (const char* name : {"numbers.raw", "something.raw"}) {
        const RecoEvent r = hear(readFile(kTestData + QString::fromLatin1(name))).final();
        report(name, r);
        EXPECT_EQ(r.kind, kRecoFalseRecognition) << name;
        EXPECT_LT(context->lastScore(), kThreshold) << name;
    }
}

TEST_F(SphinxRecognizerTest, RecognizesSynthesizedCommandsAndRejectsOtherSentences)
{
    // The speech is played in synthesizerFormat, the format espeak-ng wrote it in.
    const RecoEvent back = hear(spoken(*voices, QStringLiteral("go backward five meters")), synthesizerFormat()).final();
    report("espeak go backward five meters", back);
    ASSERT_EQ(back.kind, kRecoRecognition);
    EXPECT_EQ(back.result->phrase.text, QStringLiteral("go backward five meters"));
    EXPECT_EQ(ruleText(back.result->phrase.rule), QStringLiteral("move(direction distance)"));
    const QList<RecoProperty> props = *back.result->phrase.properties;
    ASSERT_EQ(props.size(), 2);
    EXPECT_EQ(props[0].name, QStringLiteral("direction"));
    // direction holds -1 for backward and distance holds 5.
    EXPECT_EQ(props[0].children.at(0).value.toInt(), -1);
    EXPECT_EQ(props[1].name, QStringLiteral("distance"));
    EXPECT_EQ(props[1].children.at(0).value.toInt(), 5);

    // Sentences outside the grammar must be rejected even though they are clear speech.
    for (const char* sentence : {"the weather is nice today", "please open the window"}) {
        const RecoEvent r = hear(spoken(*voices, QString::fromLatin1(sentence)), synthesizerFormat()).final();
        report(sentence, r);
        EXPECT_EQ(r.kind, kRecoFalseRecognition) << sentence;
    }
}

TEST_F(SphinxRecognizerTest, DecodesCommandsWhileBothAreActiveAndDictationAfterTheRules)
{
    const QByteArray goforward = readFile(kTestData + QStringLiteral("goforward.raw"));
    // The recording is queued before dictation is switched on, because switching it on opens the
    // stream.
    enqueue(goforward);
    // Audio is retained, so the dictation result must carry the recording.
    context->setRetainedAudio(true);
    context->dictationSetState(true);  // dictation alone: a stream opens
    ASSERT_TRUE(QTest::qWaitFor([this] { return heard.ended(); }, 60000));
    const RecoEvent dictated = heard.final();
    ASSERT_EQ(dictated.kind, kRecoRecognition);
    EXPECT_EQ(dictated.result->phrase.rule.name, QStringLiteral("Dictation"));
    // Free dictation is only required to contain forward, not the exact four words.
    EXPECT_TRUE(dictated.result->phrase.text.contains(QStringLiteral("forward")));
    EXPECT_FALSE(dictated.result->audio.isEmpty());  // retained

    heard = {};
    enqueue(goforward);
    context->cmdSetRuleIdState(0, true);  // both active: the rules decode
    ASSERT_TRUE(QTest::qWaitFor([this] { return heard.ended(); }, 60000));
    // With both active the result comes from the rule move, not from Dictation.
    EXPECT_EQ(heard.final().result->phrase.rule.name, QStringLiteral("move"));

    heard = {};
    enqueue(goforward);
    context->cmdSetRuleIdState(0, false);  // dictation resumes
    ASSERT_TRUE(QTest::qWaitFor([this] { return heard.ended(); }, 60000));
    EXPECT_EQ(heard.final().result->phrase.rule.name, QStringLiteral("Dictation"));
    context->dictationSetState(false);
}

TEST_F(SphinxRecognizerTest, EmulatesTypedTextWithTheSameMatcher)
{
    context->cmdSetRuleIdState(0, false);
    context->emulateRecognition(QStringLiteral("go backward five meters"));
    // With the rules inactive and no input queued, emulation still answers, with a false
    // recognition.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !heard.events.isEmpty(); }, 5000));
    EXPECT_EQ(heard.events.last().kind, kRecoFalseRecognition);  // rules inactive

    // 3200 zero bytes are queued because activating the rules opens an input, and without one
    // activation throws.
    enqueue(QByteArray(3200, '\0'));
    context->cmdSetRuleIdState(0, true);
    heard = {};
    // Mixed case is accepted, and the result's text comes back in lowercase.
    context->emulateRecognition(QStringLiteral("Go Backward five meters"));
    EXPECT_TRUE(heard.events.isEmpty());  // never during the call
    ASSERT_TRUE(QTest::qWaitFor([this] { return !heard.of(kRecoRecognition).isEmpty(); }, 5000));
    const RecoEvent r = heard.of(kRecoRecognition).first();
    EXPECT_EQ(r.recoType, kRecoTypeEmulated);
    EXPECT_EQ(r.result->phrase.text, QStringLiteral("go backward five meters"));
    EXPECT_EQ(ruleText(r.result->phrase.rule), QStringLiteral("move(direction distance)"));
    EXPECT_EQ(r.result->phrase.elements->at(1).pronunciation.size(), 6);  // B AE K W ER D

    heard = {};
    context->emulateRecognition(QStringLiteral("hello there"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !heard.of(kRecoFalseRecognition).isEmpty(); }, 5000));
    // A false recognition still reports the typed words as its text.
    EXPECT_EQ(heard.of(kRecoFalseRecognition).first().result->phrase.text, QStringLiteral("hello there"));
    context->cmdSetRuleIdState(0, false);
}

TEST_F(SphinxRecognizerTest, RefusesAGrammarWithAWordMissingFromTheDictionary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defective.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A grammar whose second word is not in the dictionary.
    f.write(R"(<GRAMMAR><RULE NAME="x" TOPLEVEL="ACTIVE">go really_bad_word</RULE></GRAMMAR>)");
    f.close();
    const QString failure = load(path);
    // The refusal names the missing word.
    EXPECT_TRUE(failure.contains(QStringLiteral("really_bad_word"))) << failure.toStdString();
    // The rules are gone: activating them listens to nothing.
    context->cmdSetRuleIdState(0, true);
    context->emulateRecognition(QStringLiteral("go forward ten meters"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !heard.events.isEmpty(); }, 5000));
    EXPECT_EQ(heard.events.last().kind, kRecoFalseRecognition);
}

TEST_F(SphinxRecognizerTest, RefusesGrammarsTheDecoderWouldExpandBeyondItsLimitsAndTakesTheNext)
{
    QTemporaryDir dir;
    // Chain grammars of 11 and 16 rules must both be refused with the same message; each refusal
    // is followed by the next load on the same context.
    for (int rules : {11, 16}) {
        const QString path = dir.filePath(QStringLiteral("chain%1.xml").arg(rules));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(chainGrammar(rules, 2));
        f.close();
        const QString failure = load(path);
        EXPECT_TRUE(failure.contains(QStringLiteral("展开后太大"))) << rules << ": " << failure.toStdString();
    }
    // After the refusals the shipped grammar still loads and its rules work: typed "turn left"
    // matches the rule turn.
    ASSERT_EQ(load(shippedGrammar()), QString());
    enqueue(QByteArray(3200, '\0'));
    context->cmdSetRuleIdState(0, true);
    context->emulateRecognition(QStringLiteral("turn left"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !heard.of(kRecoRecognition).isEmpty(); }, 5000));
    EXPECT_EQ(heard.of(kRecoRecognition).first().result->phrase.rule.name, QStringLiteral("turn"));
    context->cmdSetRuleIdState(0, false);
}

TEST_F(SphinxRecognizerTest, FailsToActivateWithoutAnAudioInput)
{
    // The queue is empty: no input can be opened.
    EXPECT_THROW(context->cmdSetRuleIdState(0, true), vb::VbError);
    // Creating an in-process context needs an input too and throws, and the recognizer still lists
    // one engine.
    EXPECT_THROW(recognizer->createInprocContext(0, 1), vb::VbError);
    EXPECT_EQ(recognizer->engines().size(), 1);
}

}  // namespace
