// The commands and control states of the speech-recognition test window, on a scripted
// recognizer.
#include "tests/main/aux/sr_rig.h"

#include <gtest/gtest.h>

namespace {

// The states the commands change, in one line: "running|caption|mode|context|engines|mic on/enabled".
QString states(const SrSession& s)
{
    // Each state is shown as y or n, except the caption. For example, "n|开始识别|y|y|n|yn" is
    // stopped, with the mode and context choices enabled, the engine list greyed, and the mic
    // checked but greyed.
    const SrControls& u = s.ui;
    auto yn = [](bool b) { return b ? QStringLiteral("y") : QStringLiteral("n"); };
    return QStringList{yn(s.sr_running()), u.Recognition, yn(u.modeChoiceEnabled), yn(u.contextChoiceEnabled),
                       yn(u.SREnginesEnabled), yn(u.ActivateMic) + yn(u.ActivateMicEnabled)}
        .join(u'|');
}

const QString kActivationMessage = QStringLiteral("激活语法时发生错误！\r\n 可能是你的声卡正被其他程序使用！");

TEST(SrSession, OpensWithANewSharedContextTheDictationTopicAndTheShippedGrammar)
{
    SrRig rig;
    SrSession s(rig.services());
    ASSERT_TRUE(s.Form_Load());
    // Form_Load makes a shared context first.
    EXPECT_EQ(rig.rc().kind, QStringLiteral("shared"));
    // The load order on the context is: the grammar, dictation loaded but left off, the shipped
    // command grammar from the temp folder, and its rule 0 left inactive.
    EXPECT_EQ(rig.rc().calls, (QStringList{QStringLiteral("createGrammar 1"), QStringLiteral("dictationLoad"),
                                           QStringLiteral("dictation off"),
                                           QStringLiteral("cmdLoad ") + rig.tmp.path(QStringLiteral("配置/sol.xml")),
                                           QStringLiteral("rule 0 off")}));
    EXPECT_EQ(s.ui.CCLabel, QStringLiteral("当前C&C语法: + sol.xml"));
    EXPECT_TRUE(s.sr_cc_loaded());
    EXPECT_EQ(s.ui.SREngines, rig.recognizer.engineList);
    EXPECT_EQ(states(s), QStringLiteral("n|开始识别|y|y|n|yn"));
    EXPECT_FALSE(s.ui.PlayAudioEnabled);
    EXPECT_EQ(s.ui.eventBoxes, rig.recognizer.defaultInterests);
    EXPECT_TRUE(rig.dialogs.calls().isEmpty());

    // A rig without the grammar file: loading still succeeds, with no grammar loaded.
    SrRig bare(false);
    SrSession without(bare.services());
    ASSERT_TRUE(without.Form_Load());
    EXPECT_EQ(without.ui.CCLabel, QStringLiteral("当前C&C语法:(没有)"));
    EXPECT_FALSE(without.sr_cc_loaded());
    EXPECT_TRUE(bare.dialogs.calls().isEmpty());  // no message for a missing grammar

    SrRig broken;
    // When the recognizer cannot create a context, Form_Load returns false after exactly one
    // critical message.
    broken.recognizer.failCreate = true;
    SrSession failing(broken.services());
    EXPECT_FALSE(failing.Form_Load());
    ASSERT_EQ(broken.dialogs.calls().size(), 1);
    EXPECT_EQ(broken.dialogs.calls()[0].text, QStringLiteral("装入识别引擎时发生错误！\r\n 请确认语音识别引擎已经正确安装！"));
    EXPECT_EQ(broken.dialogs.calls()[0].icon, MsgIcon::Critical);
}

TEST(SrSession, StartAndStopFollowTheStateTable)
{
    struct Step {
        const char* what;
        std::function<void(SrSession&)> act;
        const char* states;
        QStringList calls;  // on the context, by this step
    };
    SrRig rig;
    SrSession s(rig.services());
    ASSERT_TRUE(s.Form_Load());
    rig.rc().calls.clear();
    // Each step acts and then checks the state line and the exact context calls it caused. The
    // loop clears the calls before each step, so only that step's calls count.
    const Step steps[] = {
        {"start", [](SrSession& x) { x.Recognition_Click(); }, "y|停止识别|n|n|n|yy", {QStringLiteral("rule 0 on")}},
        {"mic off", [](SrSession& x) { x.setActivateMic(false); }, "y|停止识别|n|n|n|ny", {QStringLiteral("rule 0 off")}},
        {"mic on", [](SrSession& x) { x.setActivateMic(true); }, "y|停止识别|n|n|n|yy", {QStringLiteral("rule 0 on")}},
        {"mic off again", [](SrSession& x) { x.setActivateMic(false); }, "y|停止识别|n|n|n|ny", {QStringLiteral("rule 0 off")}},
        // Stopping checks the box again (activating once), then deactivates.
        {"stop", [](SrSession& x) { x.Recognition_Click(); }, "n|开始识别|y|y|n|yn",
         {QStringLiteral("rule 0 on"), QStringLiteral("rule 0 off")}},
        {"dictation, start", [](SrSession& x) {
             x.setDict(true);
             x.Recognition_Click();
         }, "y|停止识别|n|n|n|yy", {QStringLiteral("dictation on")}},
        {"stop", [](SrSession& x) { x.Recognition_Click(); }, "n|开始识别|y|y|n|yn", {QStringLiteral("dictation off")}},
    };
    for (const Step& step : steps) {
        rig.rc().calls.clear();
        step.act(s);
        EXPECT_EQ(states(s), QString::fromUtf8(step.states)) << step.what;
        EXPECT_EQ(rig.rc().calls, step.calls) << step.what;
    }
    // None of the steps raises a message.
    EXPECT_TRUE(rig.dialogs.calls().isEmpty());
}

TEST(SrSession, StartsOnlyWithDictationOrALoadedGrammarAndReportsActivationFailures)
{
    SrRig rig(false);
    SrSession s(rig.services());
    ASSERT_TRUE(s.Form_Load());
    rig.rc().calls.clear();
    s.Recognition_Click();  // command mode, no grammar
    EXPECT_EQ(states(s), QStringLiteral("n|开始识别|y|y|n|yn"));
    // Without dictation or a command grammar, starting does nothing: no state change and no call
    // on the context.
    EXPECT_TRUE(rig.rc().calls.isEmpty());

    rig.recognizer.failActivation = true;  // e.g. no audio input
    s.setDict(true);
    s.Recognition_Click();
    // A failed activation shows one message and leaves recognition stopped, with the start
    // caption.
    EXPECT_EQ(rig.dialogs.messages(), QStringList{kActivationMessage});
    EXPECT_FALSE(s.sr_running());
    EXPECT_EQ(s.ui.Recognition, QStringLiteral("开始识别"));
}

TEST(SrSession, SwitchesContextsAndEngines)
{
    SrRig rig;
    SrSession s(rig.services());
    ASSERT_TRUE(s.Form_Load());
    s.setEventBox(kRecoAudioLevel, true);  // a box the next context does not have stays checked

    // Switching to an in-process context replaces the old one, enables the engine list and loads
    // the grammar again. The first number in the kind string follows the chosen engine index.
    s.Inproc_Click();
    EXPECT_EQ(rig.rc().kind, QStringLiteral("inproc 0 0"));
    EXPECT_EQ(rig.recognizer.live.size(), 1);  // the old context is released
    EXPECT_FALSE(s.ui.SharedRC);
    EXPECT_TRUE(s.ui.SREnginesEnabled);
    EXPECT_TRUE(s.sr_cc_loaded());
    EXPECT_TRUE(s.ui.eventBoxes & kRecoAudioLevel);
    EXPECT_FALSE(rig.rc().interests & kRecoAudioLevel);

    s.SREngines_Click(1);
    EXPECT_EQ(rig.rc().kind, QStringLiteral("inproc 1 0"));

    // An engine that cannot be used leaves the context as it was, with a message.
    rig.recognizer.inputList.clear();
    s.SREngines_Click(0);
    EXPECT_EQ(rig.rc().kind, QStringLiteral("inproc 1 0"));
    // engineIndex stays at 1, the last engine that worked.
    EXPECT_EQ(s.ui.engineIndex, 1);
    EXPECT_EQ(rig.dialogs.calls().size(), 1);

    // Back on the shared context, the engine list is greyed and the index resets to 0.
    s.SharedRC_Click();
    EXPECT_EQ(rig.rc().kind, QStringLiteral("shared"));
    EXPECT_TRUE(s.ui.SharedRC);
    EXPECT_FALSE(s.ui.SREnginesEnabled);
    EXPECT_EQ(s.ui.engineIndex, 0);

    // While running, choosing the shared context again is not offered; it stays stopped after a switch.
    EXPECT_FALSE(s.sr_running());
}

// A running window, with a good and a bad grammar file to choose.
struct RunningWithGrammars {
    // Declaration order matters: rig comes first so that mine and bad can be written into its
    // folder and s can take its services. The constructor marks bad as refused, loads, starts
    // recognition and clears the calls, so each test sees only its own calls.
    SrRig rig;
    const QString mine = rig.tmp.writeBytes(QStringLiteral("配置/mine.xml"), shippedGrammar());
    const QString bad = rig.tmp.writeBytes(QStringLiteral("配置/bad.xml"), "<GRAMMAR/>");
    SrSession s{rig.services()};

    RunningWithGrammars()
    {
        rig.recognizer.badGrammars << bad;
        EXPECT_TRUE(s.Form_Load());
        s.Recognition_Click();
        rig.rc().calls.clear();
    }
};

TEST(SrSession, LoadsAChosenGrammarAndActivatesItWhileRunning)
{
    RunningWithGrammars w;
    auto& [rig, mine, bad, s] = w;
    // The next file dialog answers with mine.xml.
    rig.dialogs.answerFile(mine);
    s.LoadGrammar_Click();
    const FileDialogRequest& asked = rig.dialogs.calls().last().request;
    EXPECT_EQ(asked.title, QStringLiteral("Open XML File"));
    EXPECT_EQ(asked.filter, QStringLiteral("All Files (*.*)|*.*|XML Files (*.xml)|*.xml"));
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.startFolder, rig.tmp.path(QStringLiteral("配置")));
    // While running, the new grammar is loaded, then its rule is deactivated and activated again.
    EXPECT_EQ(rig.rc().calls, (QStringList{QStringLiteral("cmdLoad ") + mine, QStringLiteral("rule 0 off"),
                                           QStringLiteral("rule 0 on")}));
    // After a chosen load the label reads "当前CandC语法:", unlike the text Form_Load sets. The tests
    // compare both texts exactly.
    EXPECT_EQ(s.ui.CCLabel, QStringLiteral("当前CandC语法: mine.xml"));

    rig.dialogs.answerFile(QString());  // cancelled
    s.LoadGrammar_Click();
    EXPECT_EQ(s.ui.CCLabel, QStringLiteral("当前CandC语法: mine.xml"));
    EXPECT_TRUE(s.sr_cc_loaded());

    // A refused grammar clears sr_cc_loaded and shows one message, while the label keeps the last
    // good name.
    rig.dialogs.answerFile(bad);
    s.LoadGrammar_Click();
    EXPECT_FALSE(s.sr_cc_loaded());
    EXPECT_EQ(s.ui.CCLabel, QStringLiteral("当前CandC语法: mine.xml"));  // keeps its text
    EXPECT_EQ(rig.dialogs.messages(), QStringList{QStringLiteral("错误的*.xml语法文件\r\n请装入正确的*.xml语法文件 ")});
}

TEST(SrSession, GoesOnWhileTheRecognizerTakesAGrammarAndFinishesTheStepsWhenItAnswers)
{
    RunningWithGrammars w;
    auto& [rig, mine, bad, s] = w;
    // The recognizer now holds back its answer to a load until deliverPending, so the session has
    // to finish the load steps later.
    rig.recognizer.answerLoadsLater = true;

    rig.dialogs.answerFile(mine);
    s.LoadGrammar_Click();
    // Only the load call has happened so far, and the label still shows the old grammar.
    EXPECT_EQ(rig.rc().calls, QStringList{QStringLiteral("cmdLoad ") + mine});
    EXPECT_EQ(s.ui.CCLabel, QStringLiteral("当前C&C语法: + sol.xml"));
    s.Recognition_Click();  // stopped before the rules are in place: they stay inactive
    rig.rc().deliverPending();
    // One deactivation comes from the stop click and one from the finished load, which does not
    // activate the rule because recognition has stopped.
    EXPECT_EQ(rig.rc().calls, (QStringList{QStringLiteral("cmdLoad ") + mine, QStringLiteral("rule 0 off"),
                                           QStringLiteral("rule 0 off")}));
    EXPECT_EQ(s.ui.CCLabel, QStringLiteral("当前CandC语法: mine.xml"));
    EXPECT_TRUE(s.sr_cc_loaded());

    rig.dialogs.answerFile(bad);
    s.LoadGrammar_Click();
    // The refusal is only reported once the recognizer answers.
    EXPECT_TRUE(rig.dialogs.messages().isEmpty());
    rig.rc().deliverPending();
    EXPECT_EQ(rig.dialogs.messages(), QStringList{QStringLiteral("错误的*.xml语法文件\r\n请装入正确的*.xml语法文件 ")});
    EXPECT_FALSE(s.sr_cc_loaded());

    // A context made while a load is under way never hears of it.
    rig.dialogs.answerFile(mine);
    s.LoadGrammar_Click();
    // Switching contexts before the answer arrives: the label shows the shipped grammar that the
    // new context loaded, and the message count stays at the one from before.
    s.SharedRC_Click();
    rig.rc().deliverPending();
    EXPECT_EQ(s.ui.CCLabel, QStringLiteral("当前C&C语法: + sol.xml"));
    EXPECT_EQ(rig.dialogs.messages().size(), 1);
}

TEST(SrSession, EmulatesTypedTextAndPlaysRetainedAudio)
{
    SrRig rig;
    // A scripted result with 6400 bytes of audio, returned when "stop" is emulated.
    auto scripted = std::make_shared<RecoResult>();
    scripted->phrase.text = QStringLiteral("stop");
    scripted->phrase.rule.name = QStringLiteral("stop");
    scripted->audio = QByteArray(6400, '\1');
    rig.recognizer.emulationResults.insert(QStringLiteral("stop"), scripted);
    SrSession s(rig.services());
    ASSERT_TRUE(s.Form_Load());

    s.PlayAudio_Click();  // nothing heard yet: nothing played
    // Ticking retain audio enables the play button.
    s.setRetainAudio(true);
    EXPECT_TRUE(s.ui.PlayAudioEnabled);
    rig.rc().calls.clear();
    // Emulating turns retain audio off and greys the play button. It then wraps the emulation
    // between activating and deactivating rule 0.
    s.Emulate_Click(QStringLiteral("stop"));
    EXPECT_FALSE(s.ui.RetainAudio);
    EXPECT_FALSE(s.ui.PlayAudioEnabled);
    EXPECT_EQ(rig.rc().calls, (QStringList{QStringLiteral("retain off"), QStringLiteral("rule 0 on"),
                                           QStringLiteral("emulate stop"), QStringLiteral("rule 0 off")}));
    EXPECT_EQ(rig.recoCount, 0);  // the result comes later
    // Delivering the pending result counts it, keeps it as the last result and logs it.
    rig.rc().deliverPending();
    EXPECT_EQ(rig.recoCount, 1);
    EXPECT_EQ(s.sr_last_result(), scripted);
    EXPECT_TRUE(s.log.text().contains(QStringLiteral("Recognition (StreamNum=0 StreamPos=0) [Text=stop, RecoType=2]")));

    rig.rc().calls.clear();
    // Play now speaks the 6400 bytes of the last result.
    s.PlayAudio_Click();
    EXPECT_EQ(rig.rc().calls, QStringList{QStringLiteral("speakAudio 6400")});

    // An empty text activates and deactivates only; so does a missing audio input.
    rig.recognizer.failActivation = true;
    rig.rc().calls.clear();
    s.Emulate_Click(QString());
    EXPECT_EQ(rig.rc().calls, (QStringList{QStringLiteral("rule 0 on"), QStringLiteral("rule 0 off")}));
    // A failed activation here shows no message, unlike starting recognition.
    EXPECT_TRUE(rig.dialogs.calls().isEmpty());

    // Without a command grammar, nothing happens, in dictation mode too.
    SrRig bare(false);
    SrSession without(bare.services());
    ASSERT_TRUE(without.Form_Load());
    without.setDict(true);
    bare.rc().calls.clear();
    without.Emulate_Click(QStringLiteral("stop"));
    EXPECT_TRUE(bare.rc().calls.isEmpty());
}

TEST(SrSession, ShowsAboutAndOpensTheOnlineHelp)
{
    SrRig rig;
    SrSession s(rig.services());
    ASSERT_TRUE(s.Form_Load());
    // About shows one message with the exclamation icon.
    s.About_Click();
    ASSERT_EQ(rig.dialogs.calls().size(), 1);
    EXPECT_EQ(rig.dialogs.calls()[0].text, QStringLiteral("Tovik语音识别模块（Ver1.00）"));
    EXPECT_EQ(rig.dialogs.calls()[0].icon, MsgIcon::Exclamation);
    s.USE_Click();
    // Help opens the SiteHost setting with "help/helpSR.htm" appended, through the shell.
    EXPECT_EQ(rig.shell.opened, QStringList{rig.settings.get(Setting::SiteHost) + QStringLiteral("help/helpSR.htm")});
}

}  // namespace
