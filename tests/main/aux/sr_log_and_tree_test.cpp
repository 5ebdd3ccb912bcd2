// The event log and the recognition tree of the speech-recognition test window, driven
// through its logic with a scripted recognizer and compared with golden texts.
#include "main/aux/event_boxes.h"
#include "tests/main/aux/sr_rig.h"

#include <gtest/gtest.h>

namespace {

// Reads a reference text from the source tree named by TOVIK_SOURCE_DIR. A failed open counts as a
// test failure and yields an empty text, so the comparison that follows fails as well.
QString golden(const char* name)
{
    QFile f(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/tests/main/aux/golden/") +
            QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// A phrase with a nested rule, nested properties (one with a zero value), three words, the
// second with three phones.
RecoPhrase movePhrase()
{
    RecoPhrase p;
    p.text = QStringLiteral("go forward ten");
    // The rule "move" has two child rules, matching the two nested properties below.
    p.rule = {QStringLiteral("move"), {{QStringLiteral("direction"), {}}, {QStringLiteral("distance"), {}}}};
    // Each property is a name, a string value and its children. "zero" has the value 0, so the
    // golden tree covers a property whose value is zero.
    p.properties = QList<RecoProperty>{
        {QStringLiteral("direction"), {}, {{QStringLiteral("way"), 1, {}}}},
        {QStringLiteral("distance"), {}, {{QStringLiteral("meters"), 10, {}}, {QStringLiteral("zero"), 0, {}}}},
        {QStringLiteral("unit"), QStringLiteral("m"), {}},
    };
    // Each element is a word and its list of phone ids. The third word, "ten", has an empty list.
    p.elements = QList<RecoElement>{{QStringLiteral("go"), {15, 25}},
                                    {QStringLiteral("forward"), {14, 4, 28}},
                                    {QStringLiteral("ten"), {}}};
    return p;
}

// SetUp loads the form and ticks every event box so that each kind of event reaches the log. raise
// hands an event to the recognizer's current context as if the recognizer had produced it.
class SrLogAndTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.Form_Load());
        for (const EventBox& box : eventBoxes())
            session.setEventBox(box.flag, true);
    }
    void raise(const RecoEvent& e) { rig.rc().raise(e); }

    SrRig rig;
    // Members are built in declaration order, so rig exists before session takes its services.
    // Swapping the two members would hand the session references into an unbuilt rig.
    SrSession session{rig.services()};
};

TEST_F(SrLogAndTree, LogsEveryEventOfAStreamWithItsIndentAndParameters)
{
    // Builds an event on stream 3 at the given position. An optional lambda fills in the fields
    // that belong to that kind.
    auto e = [](RecoEventFlag kind, qint64 position, std::function<void(RecoEvent&)> fill = {}) {
        RecoEvent ev = recoEvent(kind, 3, position);
        if (fill)
            fill(ev);
        return ev;
    };
    // A whole stream from start to end, with positions rising from 0 to 19200, so the golden log
    // covers each of these line formats.
    raise(e(kRecoStreamStart, 0));
    raise(e(kRecoStateChange, 0, [](RecoEvent& v) { v.newState = 1; }));
    raise(e(kRecoAudioLevel, 3200, [](RecoEvent& v) { v.audioLevel = 12; }));
    raise(e(kRecoSoundStart, 6400));
    raise(e(kRecoPhraseStart, 6400));
    raise(e(kRecoHypothesis, 9600, [](RecoEvent& v) { v.result = resultOf(QStringLiteral("go forward")); }));
    raise(e(kRecoPropertyNumChange, 9600, [](RecoEvent& v) {
        v.propertyName = QStringLiteral("volume");
        v.propertyNumber = -3;
    }));
    raise(e(kRecoPropertyStringChange, 9600, [](RecoEvent& v) {
        v.propertyName = QStringLiteral("mode");
        v.propertyString = QStringLiteral("fast");
    }));
    raise(e(kRecoBookmark, 12800, [](RecoEvent& v) {
        v.bookmarkId = 7;
        v.bookmarkOptions = 1;
    }));
    raise(e(kRecoInterference, 12800, [](RecoEvent& v) { v.interference = 2; }));
    raise(e(kRecoRequestUI, 12800, [](RecoEvent& v) { v.uiType = QStringLiteral("Train"); }));
    raise(e(kRecoAdaptation, 12800));
    raise(e(kRecoOtherContext, 12800));
    raise(e(kRecoPrivate, 12800));
    raise(e(kRecoSoundEnd, 16000));
    raise(e(kRecoRecognition, 16000, [](RecoEvent& v) { v.result = resultOf(QStringLiteral("go forward ten meters")); }));
    raise(e(kRecoFalseRecognition, 16000, [](RecoEvent& v) { v.result = resultOf(QString()); }));
    raise(e(kRecoStreamEnd, 19200, [](RecoEvent& v) { v.streamReleased = true; }));

    // Without the stream information; then "识别" unchecked: recognitions are no longer
    // reported, false recognitions still are.
    session.setShowStreamInfo(false);
    // Logged without the stream number and position, and carrying an emulated recognition type.
    raise(e(kRecoRecognition, 0, [](RecoEvent& v) {
        v.result = resultOf(QStringLiteral("stop"));
        v.recoType = kRecoTypeEmulated;
    }));
    // Unticking the box also drops the kind from the context's interests, so "turn left" is not
    // logged or counted.
    session.setEventBox(kRecoRecognition, false);
    EXPECT_FALSE(rig.rc().interests & kRecoRecognition);
    raise(e(kRecoRecognition, 0, [](RecoEvent& v) { v.result = resultOf(QStringLiteral("turn left")); }));
    raise(e(kRecoFalseRecognition, 0, [](RecoEvent& v) { v.result = resultOf(QStringLiteral("hello")); }));

    QString text = session.log.text();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Both counts agree only if every newline is part of a CR LF pair. The pairs are then turned
    // into plain newlines so the golden file can hold plain newlines.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), text.count(u'\n'));  // every line ends in CR LF
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text, golden("event_log.txt"));
    // Only "go forward ten meters" and "stop" count. Neither the false recognitions nor the
    // recognition raised after unticking add to it.
    EXPECT_EQ(rig.recoCount, 2);  // one tree branch each

    session.ClearEvents_Click();
    EXPECT_TRUE(session.log.text().isEmpty());
}

TEST_F(SrLogAndTree, BuildsTheTreeOfEachRecognitionWithUniqueKeys)
{
    // The first recognition has two alternates. One has no property or element list at all, and
    // the other has lists that are present but empty, so the tree shows both cases.
    RecoEvent first = recoEvent(kRecoRecognition);
    auto r = std::make_shared<RecoResult>();
    r->phrase = movePhrase();
    RecoPhrase bare;  // no property and no element collection
    bare.text = QStringLiteral("go four ten");
    bare.rule = {QStringLiteral("move"), {}};
    RecoPhrase emptyCollections;
    emptyCollections.text = QStringLiteral("go for ten");
    emptyCollections.rule = {QStringLiteral("move"), {}};
    emptyCollections.properties = QList<RecoProperty>{};
    emptyCollections.elements = QList<RecoElement>{};
    r->alternates = {bare, emptyCollections};
    first.result = r;
    raise(first);

    // A second recognition whose only element carries four phone ids.
    RecoEvent second = recoEvent(kRecoRecognition);
    auto r2 = std::make_shared<RecoResult>();
    r2->phrase.text = QStringLiteral("stop");
    r2->phrase.rule = {QStringLiteral("stop"), {}};
    r2->phrase.elements = QList<RecoElement>{{QStringLiteral("stop"), {29, 31, 1, 27}}};
    second.result = r2;
    raise(second);

    // After clearing, the top key goes on counting while the others start small again.
    // A branch of ten nodes with a property keyed "Properties11", then a branch whose
    // "Properties" node would get the same key: it gets "#1". A recognition without
    // alternates still has its (empty) "Alternates" node.
    const QString before = session.tree.dump();
    session.ClearTree_Click();
    EXPECT_EQ(session.tree.count(), 0);
    RecoEvent third = recoEvent(kRecoRecognition);
    auto r3 = std::make_shared<RecoResult>();
    r3->phrase.text = QStringLiteral("turn left");
    r3->phrase.rule = {QStringLiteral("turn"), {}};
    r3->phrase.properties = QList<RecoProperty>{{QStringLiteral("side"), QStringLiteral("left"), {}}};
    r3->phrase.elements = QList<RecoElement>{{QStringLiteral("turn left"), {31}}};
    third.result = r3;
    raise(third);
    // The count of ten nodes is what the key scheme in the comment above depends on.
    EXPECT_EQ(session.tree.count(), 10);
    // Raising the second event again adds one more branch. This makes recoCount 4, counting both
    // raises of it.
    raise(second);

    // Both dumps are checked against one golden file, with a marker line between them.
    const QString trees = before + QStringLiteral("-- cleared --\n") + session.tree.dump();
    EXPECT_EQ(trees, golden("result_tree.txt"));
    EXPECT_EQ(rig.recoCount, 4);
    // sr_last_result is the result object of the latest recognition, r2 from the last raise.
    EXPECT_EQ(session.sr_last_result(), r2);
}

TEST_F(SrLogAndTree, TrimsTheLogToItsOldestWholeLinesPastAMillionCharacters)
{
    // Without stream info each line is "Hypothesis [Text=", then 90 x's, then "]\r\n", so every
    // line has exactly lineLength characters.
    session.setShowStreamInfo(false);
    RecoEvent e = recoEvent(kRecoHypothesis);
    e.result = resultOf(QString(90, u'x'));
    const qsizetype lineLength = QStringLiteral("Hypothesis [Text=]\r\n").size() + 90;
    int replaced = 0;
    session.log.replaced = [&] { ++replaced; };
    // The largest whole number of lines that fits in kMaxChars, so the log reaches the limit
    // without being trimmed.
    const int lines = int(RecoEventLog::kMaxChars / lineLength);
    for (int i = 0; i < lines; ++i)
        raise(e);
    EXPECT_EQ(replaced, 0);
    EXPECT_LE(session.log.text().size(), RecoEventLog::kMaxChars);
    // One more line passes kMaxChars. The log is replaced once and keeps whole lines only: its
    // size is a multiple of lineLength and falls less than one line short of kKeptChars.
    raise(e);
    EXPECT_EQ(replaced, 1);
    const QString& text = session.log.text();
    EXPECT_LE(text.size(), RecoEventLog::kKeptChars);
    EXPECT_GT(text.size(), RecoEventLog::kKeptChars - lineLength);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Hypothesis [Text=x")));
    EXPECT_EQ(text.size() % lineLength, 0);
}

TEST_F(SrLogAndTree, CountsRecognitionsPastTheSixteenBitLimit)
{
    // Starting above 32767 shows that the count is not held in 16 signed bits. One recognition
    // gives 40001 and a node keyed "Reco40001".
    rig.recoCount = 40000;
    RecoEvent e = recoEvent(kRecoRecognition);
    e.result = resultOf(QStringLiteral("stop"));
    raise(e);
    EXPECT_EQ(rig.recoCount, 40001);
    EXPECT_NE(session.tree.node(QStringLiteral("Reco40001")), nullptr);
}

}  // namespace
