// The speech-recognition test window on a scripted recognizer: its controls follow the
// commands, clicks and keys reach the commands, events reach the log and the tree.
#include "main/aux/event_boxes.h"
#include "main/aux/frm_sr.h"
#include "tests/main/aux/sr_rig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The scripted recognizer of SrRig stands in for the engine; the inherited constructors let a rig
// be set up before the window is built.
struct WindowRig : SrRig {
    using SrRig::SrRig;
    Frm_sr::Services windowServices()
    {
        return {recognizer, dialogs, shell, settings, folder, QStringLiteral("Tovik(Ver5.89)"), recoCount};
    }
};

// A click where the user aims: on the indicator of a check or option box, in the middle of
// a push button.
void click(QAbstractButton* button)
{
    // Check and option boxes are hit on their indicator at x=8; for push buttons QPoint() makes
    // QTest click the widget's centre.
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator ? QPoint(8, button->height() / 2) : QPoint());
}

TEST(FrmSr, OpensWithItsCaptionPlaceAndControls)
{
    WindowRig rig;
    Frm_sr w(rig.windowServices());
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tovik(Ver5.89)  语音识别模块"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.geometry().topLeft(), screen.topLeft());
    EXPECT_EQ(w.geometry().width(), screen.width());
    EXPECT_EQ(w.geometry().height(), screen.height() - 33);  // 500 twips

    EXPECT_EQ(w.CCLabel->text(), QStringLiteral("当前C&C语法: + sol.xml"));
    // The scripted recognizer offers two engines; the list stays disabled while the shared context
    // is chosen, as the later click on SharedRC shows again.
    EXPECT_EQ(w.SREngines->count(), 2);
    EXPECT_EQ(w.SREngines->currentIndex(), 0);
    EXPECT_FALSE(w.SREngines->isEnabled());
    EXPECT_TRUE(w.SharedRC->isChecked());
    EXPECT_TRUE(w.candc->isChecked());
    EXPECT_EQ(w.Recognition->text(), QStringLiteral("开始识别"));
    EXPECT_TRUE(w.ActivateMic->isChecked());
    EXPECT_FALSE(w.ActivateMic->isEnabled());
    EXPECT_FALSE(w.PlayAudio->isEnabled());
    EXPECT_TRUE(w.ShowStreamInfo->isChecked());
    // One box per event kind, keyed by its flag; each box is checked exactly when that flag bit is
    // set in the recognizer's default interests.
    ASSERT_EQ(w.eventBox.size(), 18);
    for (const EventBox& box : eventBoxes()) {
        EXPECT_EQ(w.eventBox[box.flag]->text(), QString::fromUtf8(box.caption));
        EXPECT_EQ(w.eventBox[box.flag]->isChecked(), bool(rig.recognizer.defaultInterests & box.flag)) << box.name;
    }

    // A second rig whose recognizer fails to create: Form_Load returns false after exactly one
    // dialog.
    WindowRig broken;
    broken.recognizer.failCreate = true;
    Frm_sr failing(broken.windowServices());
    EXPECT_FALSE(failing.Form_Load());
    EXPECT_EQ(broken.dialogs.calls().size(), 1);
}

TEST(FrmSr, ClicksRunTheCommandsAndTheControlsFollow)
{
    WindowRig rig;
    Frm_sr w(rig.windowServices());
    ASSERT_TRUE(w.Form_Load());
    w.show();
    // Drops what Form_Load recorded, so the call list below holds only what the clicks caused.
    rig.rc().calls.clear();

    // Starting locks the mode and context choices and unlocks the microphone box.
    click(w.Recognition);
    EXPECT_EQ(w.Recognition->text(), QStringLiteral("停止识别"));
    EXPECT_FALSE(w.Dict->isEnabled());
    EXPECT_FALSE(w.candc->isEnabled());
    EXPECT_FALSE(w.SharedRC->isEnabled());
    EXPECT_FALSE(w.Inproc->isEnabled());
    EXPECT_TRUE(w.ActivateMic->isEnabled());

    click(w.ActivateMic);  // unchecked: deactivates, still running
    EXPECT_FALSE(w.ActivateMic->isChecked());
    click(w.Recognition);  // checks it again (activating once), then stops
    EXPECT_TRUE(w.ActivateMic->isChecked());
    EXPECT_FALSE(w.ActivateMic->isEnabled());
    EXPECT_EQ(w.Recognition->text(), QStringLiteral("开始识别"));
    // Traced: start turns rule 0 on, unchecking the mic turns it off, stopping first re-checks the
    // mic (on), then stops (off).
    EXPECT_EQ(rig.rc().calls, (QStringList{QStringLiteral("rule 0 on"), QStringLiteral("rule 0 off"),
                                           QStringLiteral("rule 0 on"), QStringLiteral("rule 0 off")}));

    click(w.Inproc);
    // The scripted context records its kind; choosing Inproc rebuilds it and unlocks the engine
    // list, and Shared locks it again.
    EXPECT_EQ(rig.rc().kind, QStringLiteral("inproc 0 0"));
    EXPECT_TRUE(w.SREngines->isEnabled());
    click(w.SharedRC);
    EXPECT_EQ(rig.rc().kind, QStringLiteral("shared"));
    EXPECT_FALSE(w.SREngines->isEnabled());

    click(w.RetainAudio);
    EXPECT_TRUE(w.PlayAudio->isEnabled());
    EXPECT_TRUE(rig.rc().retained);

    // Each click toggles that one flag bit in the context's interests.
    click(w.eventBox[kRecoRecognition]);  // "识别" off
    EXPECT_FALSE(rig.rc().interests & kRecoRecognition);
    click(w.eventBox[kRecoRecognition]);
    EXPECT_TRUE(rig.rc().interests & kRecoRecognition);
}

TEST(FrmSr, EnterInTheEmulationBoxRunsTrainingOnceTheTextChanged)
{
    WindowRig rig;
    // Emulating the text "stop" returns this result, because emulation results are looked up by
    // their text.
    auto stop = std::make_shared<RecoResult>();
    stop->phrase.text = QStringLiteral("stop");
    stop->phrase.rule.name = QStringLiteral("stop");
    rig.recognizer.emulationResults.insert(QStringLiteral("stop"), stop);
    Frm_sr w(rig.windowServices());
    ASSERT_TRUE(w.Form_Load());
    w.show();
    // RetainAudio is checked first, so the checks after Enter can show that what Enter ran cleared
    // it and disabled PlayAudio.
    click(w.RetainAudio);
    rig.rc().calls.clear();

    w.EmulateRecoTxt->setFocus();
    QTest::keyClicks(w.EmulateRecoTxt, QStringLiteral("stop"));
    // Typing into the box made Emulate the default button, so Enter goes to a button instead of
    // adding a line.
    EXPECT_TRUE(w.Emulate->isDefault());
    QTest::keyClick(w.EmulateRecoTxt, Qt::Key_Return);
    EXPECT_EQ(w.EmulateRecoTxt->toPlainText(), QStringLiteral("stop"));  // Enter ran "训练" instead
    EXPECT_TRUE(rig.rc().calls.contains(QStringLiteral("emulate stop")));
    EXPECT_FALSE(w.RetainAudio->isChecked());
    EXPECT_FALSE(w.PlayAudio->isEnabled());

    // The scripted context holds its events until deliverPending, so nothing reaches the log or
    // the tree before this line.
    rig.rc().deliverPending();
    EXPECT_TRUE(w.EventTextField->toPlainText().contains(
        QStringLiteral("Recognition (StreamNum=0 StreamPos=0) [Text=stop, RecoType=2]\n")));
    ASSERT_EQ(w.TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.TreeView1->topLevelItem(0)->text(0), QStringLiteral("Recognition (stop)"));
    EXPECT_EQ(w.TreeView1->topLevelItem(0)->child(0)->text(0), QStringLiteral("Phrase Info"));
    EXPECT_EQ(w.TreeView1->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("Properties - No Properties"));

    // Each clear button empties only its own view.
    click(w.ClearEvents);
    EXPECT_TRUE(w.EventTextField->toPlainText().isEmpty());
    click(w.ClearTree);
    EXPECT_EQ(w.TreeView1->topLevelItemCount(), 0);
}

TEST(FrmSr, ShowsTheLogWithoutStreamInformationWhenAsked)
{
    WindowRig rig;
    Frm_sr w(rig.windowServices());
    ASSERT_TRUE(w.Form_Load());
    w.show();
    // This unchecks ShowStreamInfo, which is checked at opening, so the log lines lose their
    // stream numbers.
    click(w.ShowStreamInfo);
    rig.rc().raise(recoEvent(kRecoStreamStart));
    RecoEvent f = recoEvent(kRecoFalseRecognition);
    f.result = resultOf(QStringLiteral("hello"));
    rig.rc().raise(f);
    // The whole log is compared: the stream start sits at the margin, the event after it is
    // indented four spaces, and nothing else was written.
    EXPECT_EQ(w.EventTextField->toPlainText(), QStringLiteral("StartStream\n    FalseRecognition [Text=hello]\n"));
}

}  // namespace
