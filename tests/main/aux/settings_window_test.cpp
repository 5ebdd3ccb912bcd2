// The settings window from its menu item: the size arrows, "立即生效" on the main
// window's label and text box, and the scroll mode.
#include "main/program/globals.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/aux/aux_windows_rig.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Clicks the button the given number of times in a row. The size tests count on each click being
// one step, so five clicks down from 14 give 10.
void click(QAbstractButton* button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

// A radio button answers a click on its circle or its text, not on the rest of its row.
void choose(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2)); }

// Selects all first so the typed text replaces the box's content instead of being added to it:
// typing "25" over "14" gives "25", not "1425".
void type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

TEST(SettingsWindow, OpensFromItsMenuItemWithTheValuesInForce)
{
    AuxWindowsRig r;
    ASSERT_TRUE(r.menus().menu_tovik_set->isEnabled());
    // The size fields start at 14 and Option2 is checked, which are the values in force when the
    // window first opens.
    Frm_set& w = r.openSettings();
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tovik(Ver5.89)   Tovik设置"));
    EXPECT_EQ(w.windowIcon().cacheKey(), r.window.windowIcon().cacheKey());
    EXPECT_EQ(w.Text_label->text(), QStringLiteral("14"));
    EXPECT_EQ(w.Text_size->text(), QStringLiteral("14"));
    EXPECT_TRUE(w.Option2->isChecked());
    // Option1 is greyed from the start; the scroll mode test relies on this when it clicks it.
    EXPECT_FALSE(w.Option1->isEnabled());
    EXPECT_EQ(w.Frame2->title(), QStringLiteral("英文标签内字体大小"));
    EXPECT_EQ(w.cmd_label_size->text(), QStringLiteral("立即生效"));

    // Calling openSettings while the window is already open must hand back the same object, not a
    // second window.
    r.openSettings();
    EXPECT_EQ(r.aux.settingsWindow(), &w);
}

TEST(SettingsWindow, ArrowsChangeTheValuesAndOnlyApplyChangesTheLabel)
{
    AuxWindowsRig r;
    Frm_set& w = r.openSettings();
    QLabel* label = r.ui().Label_english;
    // The point size before any apply, so later checks can tell that the arrows alone left the
    // label's font unchanged.
    const int before = label->font().pointSize();

    // Each arrow click steps the size by one and stores it in label_SIZE at once: 14 minus 5 is
    // 10, then 10 plus 9 is 18.
    click(w.UpDown_labelsize_down, 5);
    EXPECT_EQ(w.Text_label->text(), QStringLiteral("10"));
    EXPECT_EQ(r.g().label_SIZE, 10);
    EXPECT_EQ(label->font().pointSize(), before);
    click(w.UpDown_labelsize_up, 9);
    EXPECT_EQ(w.Text_label->text(), QStringLiteral("18"));
    EXPECT_EQ(r.g().label_SIZE, 18);

    // Only the apply button copies label_SIZE into the label's font.
    click(w.cmd_label_size);
    EXPECT_EQ(label->font().pointSize(), 18);
}

TEST(SettingsWindow, TypedSizesStepFromThemselvesAndNonNumbersShowTheSizeInForce)
{
    AuxWindowsRig r;
    Frm_set& w = r.openSettings();
    type(w.Text_size, QStringLiteral("25"));
    // The up arrow from a typed 25 leaves the box at "25" and txt_SIZE at 14, so it neither steps
    // nor stores past 25. The down arrow then steps from the typed value to 24 and stores it.
    click(w.UpDown_txtsize_up);
    EXPECT_EQ(w.Text_size->text(), QStringLiteral("25"));
    EXPECT_EQ(r.g().txt_SIZE, 14);
    click(w.UpDown_txtsize_down);
    EXPECT_EQ(w.Text_size->text(), QStringLiteral("24"));
    EXPECT_EQ(r.g().txt_SIZE, 24);

    // A non-number typed in the box is replaced on the next click by the size in force, 24, and
    // txt_SIZE keeps 24.
    type(w.Text_size, QStringLiteral("big"));
    click(w.UpDown_txtsize_down);
    EXPECT_EQ(w.Text_size->text(), QStringLiteral("24"));
    EXPECT_EQ(r.g().txt_SIZE, 24);
}

TEST(SettingsWindow, ApplyingTheTextSizeMakesTheWholeColouredTextBlack)
{
    AuxWindowsRig r;
    RichTextBox& box = *r.ui().rtfTEXT;
    // The colour table has one blue entry, used by \cf1 around the link. \fs20 is in half-points,
    // so the text shows as 10 points.
    box.setTextRTF(QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\fs20 plain "
                                  "\\cf1 [news:/p/00:01.0]\\cf0  more\\par next line}"));
    // A selection inside the text lets the test check that applying moves the caret back to the
    // start with nothing selected.
    box.select(3, 4);
    Frm_set& w = r.openSettings();
    // Two up clicks from 14 store 16 in txt_SIZE while the box still shows 10 points.
    click(w.UpDown_txtsize_up, 2);
    ASSERT_EQ(r.g().txt_SIZE, 16);
    EXPECT_EQ(box.selFontSize(), std::optional<double>(10));  // nothing changes before "立即生效"

    click(w.Cmd_txt_size);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 0);
    // Selecting the whole text checks that the blue link and the plain text both come out black at
    // 16 points.
    box.select(0, box.text().size());
    EXPECT_EQ(box.selColor(), std::optional<QColor>(QColor(Qt::black)));
    EXPECT_EQ(box.selFontSize(), std::optional<double>(16));
}

TEST(SettingsWindow, ApplyingToAnEmptyTextBoxLeavesTheCaretAtTheStart)
{
    AuxWindowsRig r;
    RichTextBox& box = *r.ui().rtfTEXT;
    // An empty RTF string gives a box with no text, the edge case for resetting the caret.
    box.setTextRTF(QString());
    click(r.openSettings().Cmd_txt_size);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_TRUE(box.text().isEmpty());
}

TEST(SettingsWindow, ASizeBelowOneLeavesTheFontsAsTheyAre)
{
    AuxWindowsRig r;
    Frm_set& w = r.openSettings();
    QLabel* label = r.ui().Label_english;
    const int before = label->font().pointSize();
    // Typing -1 and then one up click leaves label_SIZE at 0, a size below one. Applying it must
    // keep the label's font as it was.
    type(w.Text_label, QStringLiteral("-1"));
    click(w.UpDown_labelsize_up);
    ASSERT_EQ(r.g().label_SIZE, 0);
    click(w.cmd_label_size);
    EXPECT_EQ(label->font().pointSize(), before);
}

TEST(SettingsWindow, ScrollModeTakesEffectAtOnceAndShowsWhenOpenedAgain)
{
    AuxWindowsRig r;
    Frm_set& w = r.openSettings();
    // The mode is stored as soon as a radio button is chosen: Option3 gives 2 and Option2 gives 0.
    choose(w.Option3);
    EXPECT_EQ(r.g().scroll_MODE, 2);
    choose(w.Option1);  // greyed: it cannot be chosen
    EXPECT_EQ(r.g().scroll_MODE, 2);
    choose(w.Option2);
    EXPECT_EQ(r.g().scroll_MODE, 0);
    // Option3 is left chosen so the reopened window can be checked for it.
    choose(w.Option3);

    // After closing, openSettings must show the window again with the stored mode checked.
    w.close();
    Frm_set& again = r.openSettings();
    EXPECT_FALSE(again.isHidden());
    EXPECT_TRUE(again.Option3->isChecked());
    EXPECT_FALSE(again.Option2->isChecked());
}

}  // namespace
