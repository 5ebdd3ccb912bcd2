// The speech-recognition test window on the real recognizer, on a machine without an
// audio input: it opens with the engine list and the shipped grammar, dictation cannot
// start, emulation works, and a grammar with an unknown word, or one that the decoder would
// expand beyond its limits, is refused with the window's message while the window goes on.
#include "main/aux/frm_sr.h"
#include "platform/sphinx/sphinx_recognizer.h"
#include "tests/main/aux/sr_rig.h"
#include "tests/support/chain_grammars.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Builds recognizer options that report no input names and hand out a MicrophoneSource on a
// default-constructed QAudioDevice, which Qt treats as a null device, so the real recognizer runs
// as if the machine had no microphone.
SphinxOptions withoutAudioInput()
{
    SphinxOptions options;
    options.inputNames = [] { return QStringList(); };
    options.openInput = [](int) { return std::make_unique<MicrophoneSource>(QAudioDevice()); };
    return options;
}

// Keeps the dialogs, shell, settings, folder and count of SrRig but puts a real SphinxRecognizer
// in place of the scripted one; the test for the missing model passes its own options.
struct SphinxWindowRig : SrRig {
    SphinxRecognizer sphinx;
    explicit SphinxWindowRig(SphinxOptions options = withoutAudioInput()) : sphinx(std::move(options)) {}
    // Each test declares the rig before the window, so the rig and its sphinx are destroyed after
    // the window that was given them.
    Frm_sr::Services windowServices()
    {
        return {sphinx, dialogs, shell, settings, folder, QStringLiteral("Tovik(Ver5.89)"), recoCount};
    }
};

// Opens the window and waits until the recognizer has taken the shipped grammar.
void open(Frm_sr& w)
{
    // ASSERT_* in a void helper returns only from open; the failure is still recorded, but the
    // calling test goes on.
    ASSERT_TRUE(w.Form_Load());
    w.show();
    // The shipped grammar is taken asynchronously, so this polls the session for up to 10000 ms
    // instead of checking once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.session().sr_cc_loaded(); }, 10000));
}

// The one message the window shows for any refused grammar; both refusal tests compare against it,
// trailing space included.
const QString kGrammarMessage = QStringLiteral("错误的*.xml语法文件\r\n请装入正确的*.xml语法文件 ");

TEST(FrmSrOnSphinx, OpensWithoutAnAudioInputAndCannotStartDictation)
{
    SphinxWindowRig rig;
    Frm_sr w(rig.windowServices());
    open(w);
    // Only one engine is listed here, against two with the scripted recognizer in the other window
    // test.
    EXPECT_EQ(w.SREngines->count(), 1);
    EXPECT_EQ(w.SREngines->itemText(0), QStringLiteral("PocketSphinx US English"));
    EXPECT_EQ(w.CCLabel->text(), QStringLiteral("当前C&C语法: + sol.xml"));
    EXPECT_TRUE(rig.dialogs.calls().isEmpty());

    // Aimed at x=8 at mid height to land on the radio indicator, the same aim the scripted test's
    // click helper uses for option boxes.
    QTest::mouseClick(w.Dict, Qt::LeftButton, {}, QPoint(8, w.Dict->height() / 2));
    QTest::mouseClick(w.Recognition, Qt::LeftButton);
    // Without an input, starting recognition fails: the window shows its activation message and
    // the button keeps its start caption.
    EXPECT_EQ(rig.dialogs.messages(),
              QStringList{QStringLiteral("激活语法时发生错误！\r\n 可能是你的声卡正被其他程序使用！")});
    EXPECT_EQ(w.Recognition->text(), QStringLiteral("开始识别"));

    // "Inproc" needs an audio input to choose: the window keeps its shared context.
    QTest::mouseClick(w.Inproc, Qt::LeftButton, {}, QPoint(8, w.Inproc->height() / 2));
    EXPECT_TRUE(w.SharedRC->isChecked());
    // Two calls in all: the activation message plus exactly one from the Inproc click.
    EXPECT_EQ(rig.dialogs.calls().size(), 2);
}

TEST(FrmSrOnSphinx, EmulatesTypedCommandsWithoutAudio)
{
    SphinxWindowRig rig;
    Frm_sr w(rig.windowServices());
    open(w);
    w.EmulateRecoTxt->setFocus();
    QTest::keyClicks(w.EmulateRecoTxt, QStringLiteral("go backward five meters"));
    QTest::keyClick(w.EmulateRecoTxt, Qt::Key_Return);
    // The emulated result arrives through the event loop, so the tree is polled until its single
    // item appears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.TreeView1->topLevelItemCount() == 1; }, 10000));
    EXPECT_EQ(w.TreeView1->topLevelItem(0)->text(0), QStringLiteral("Recognition (go backward five meters)"));
    EXPECT_TRUE(w.EventTextField->toPlainText().contains(QStringLiteral("[Text=go backward five meters, RecoType=2]")));
    EXPECT_TRUE(rig.dialogs.calls().isEmpty());
}

TEST(FrmSrOnSphinx, RefusesAGrammarWithAWordMissingFromTheDictionary)
{
    SphinxWindowRig rig;
    // The only rule of this grammar is one word that the dictionary lacks; the file goes into the
    // same folder as the shipped sol.xml.
    const QString defective = rig.tmp.writeBytes(
        QStringLiteral("配置/defective.xml"),
        R"(<GRAMMAR LANGID="409"><RULE NAME="bad" TOPLEVEL="ACTIVE">really_bad_word</RULE></GRAMMAR>)");
    Frm_sr w(rig.windowServices());
    open(w);
    // The queued path is what the next file dialog returns; triggering LoadGrammar opens that
    // dialog.
    rig.dialogs.answerFile(defective);
    w.LoadGrammar->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.dialogs.messages().isEmpty(); }, 10000));
    EXPECT_EQ(rig.dialogs.messages(), QStringList{kGrammarMessage});
    // After the refusal, even the shipped grammar that was loaded before no longer counts as
    // loaded.
    EXPECT_FALSE(w.session().sr_cc_loaded());
}

TEST(FrmSrOnSphinx, RefusesAGrammarThatWouldExpandBeyondTheDecodersLimitsAndGoesOn)
{
    SphinxWindowRig rig;
    // A generated grammar that the decoder refuses to expand; only the refusal matters here, not
    // the grammar's shape.
    const QString chain = rig.tmp.writeBytes(QStringLiteral("配置/chain.xml"), chainGrammar(16, 2));
    Frm_sr w(rig.windowServices());
    open(w);
    rig.dialogs.answerFile(chain);
    w.LoadGrammar->trigger();
    EXPECT_TRUE(rig.dialogs.messages().isEmpty());  // the answer comes through the event loop
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.dialogs.messages().isEmpty(); }, 10000));
    EXPECT_EQ(rig.dialogs.messages(), QStringList{kGrammarMessage});
    EXPECT_FALSE(w.session().sr_cc_loaded());

    // Loading the shipped grammar again shows that the refusal left the window able to load and
    // emulate.
    rig.dialogs.answerFile(rig.tmp.path(QStringLiteral("配置/sol.xml")));
    w.LoadGrammar->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.session().sr_cc_loaded(); }, 10000));
    // After a reload the label takes this form, which differs from the one shown at opening; the
    // test pins both as the window writes them.
    EXPECT_EQ(w.CCLabel->text(), QStringLiteral("当前CandC语法: sol.xml"));
    w.EmulateRecoTxt->setFocus();
    QTest::keyClicks(w.EmulateRecoTxt, QStringLiteral("turn around"));
    // Here emulation runs from the Emulate button rather than from Enter.
    QTest::mouseClick(w.Emulate, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.TreeView1->topLevelItemCount() == 1; }, 10000));
    EXPECT_EQ(w.TreeView1->topLevelItem(0)->text(0), QStringLiteral("Recognition (turn around)"));
}

TEST(FrmSrOnSphinx, ClosesItselfWhenTheModelIsMissing)
{
    SphinxOptions options = withoutAudioInput();
    // A model folder that does not exist makes loading the engine fail inside Form_Load.
    options.modelFolder = QStringLiteral("/nonexistent/model");
    SphinxWindowRig rig(options);
    Frm_sr w(rig.windowServices());
    // The window refuses to open: Form_Load returns false and shows only the engine message, with
    // no show or grammar wait.
    EXPECT_FALSE(w.Form_Load());
    EXPECT_EQ(rig.dialogs.messages(),
              QStringList{QStringLiteral("装入识别引擎时发生错误！\r\n 请确认语音识别引擎已经正确安装！")});
}

}  // namespace
