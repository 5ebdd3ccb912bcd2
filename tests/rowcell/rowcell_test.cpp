// The row-cell code viewer: codes of the code table, the four-character limit and the
// exit question with its saying.
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "rowcell/exit_sayings.h"
#include "rowcell/form1.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Viewer {
    FakeDialogs dialogs;
    FakeRandom random;
    Form1 window{dialogs, random};

    void lookUp(const QString& text)
    {
        window.Text_name->setText(text);
        window.cmd_check->click();
    }
    QStringList rows() const
    {
        QStringList cells;
        for (int i = 0; i < 4; ++i)
            cells << window.Label1[i]->text() + u'|' + window.Text1[i]->text();
        return cells;
    }
};

TEST(Rowcell, CodesOfTheCodeTable)
{
    const struct {
        const char* character;
        const char* code;
    } cases[] = {
        {"啊", "161"},     // B0 A1: row 16, cell 1, no leading zeros
        {"阿", "162"},     // B0 A2
        {"、", "12"},      // A1 A2: row and cell below 10
        {"中", "5448"},    // D6 D0
        {"齄", "8794"},    // F7 FE, the last character of the table
        {"A", "-95-160"},  // one byte: a negative row, cell -160
        {"1", "-111-160"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Form1::GetQuWei(QString::fromUtf8(c.character)), QString::fromUtf8(c.code)) << c.character;
}

// Types into the focused input box as text arrives there: ASCII by keys, every other
// character as one commit of the input method (an emoji as its surrogate pair at once).
void typeIntoFocus(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClicks(focus, text.mid(i, 1));
            continue;
        }
        const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, units));
        QApplication::sendEvent(focus, &commit);
        i += units - 1;
    }
}

TEST(Rowcell, CountsCharactersNotHalvesOfThemAsTyped)
{
    Viewer v;
    v.window.show();
    v.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v.window));
    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"啊A😀", {"啊|161", "A|-95-160", "😀|-97-160", "|"}},  // an emoji: one row, the code of "?"
        {"丂", {"丂|-31-96", "|", "|", "|"}},                   // in GBK, not in GB2312: 81 40
        {"한", {"한|-97-160", "|", "|", "|"}},                  // outside GBK in the 16-bit plane
        {"啊A丂😀", {"啊|161", "A|-95-160", "丂|-31-96", "😀|-97-160"}},  // four with an emoji
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::mouseClick(v.window.Text_name, Qt::LeftButton, {}, QPoint(5, v.window.Text_name->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(v.window.Text_name));
        QTest::keyClick(v.window.Text_name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(v.window.Text_name, Qt::Key_Delete);
        typeIntoFocus(QString::fromUtf8(c.typed));
        EXPECT_EQ(v.window.Text_name->text(), QString::fromUtf8(c.typed));
        QTest::mouseClick(v.window.cmd_check, Qt::LeftButton);
        EXPECT_EQ(v.rows(), c.rows);
        EXPECT_TRUE(v.dialogs.calls().isEmpty());
    }

    // Five characters, two of them emoji, are one too many.
    QTest::mouseClick(v.window.Text_name, Qt::LeftButton, {}, QPoint(5, v.window.Text_name->height() / 2));
    typeIntoFocus(QStringLiteral("😀"));
    QTest::mouseClick(v.window.cmd_check, Qt::LeftButton);
    EXPECT_EQ(v.rows(), QStringList(4, QStringLiteral("|")));
    EXPECT_EQ(v.dialogs.messages(), QStringList{"不能超过4字！"});
}

TEST(Rowcell, FillsOneRowPerCharacterUpToFour)
{
    Viewer v;
    v.lookUp(QStringLiteral("啊阿A中"));
    EXPECT_EQ(v.rows(), (QStringList{"啊|161", "阿|162", "A|-95-160", "中|5448"}));
    EXPECT_TRUE(v.dialogs.calls().isEmpty());

    // A shorter name empties the rows left from the longer one.
    v.lookUp(QStringLiteral("阿中"));
    EXPECT_EQ(v.rows(), (QStringList{"阿|162", "中|5448", "|", "|"}));

    v.lookUp(QStringLiteral("一二三四五"));
    EXPECT_EQ(v.rows(), QStringList(4, QStringLiteral("|")));
    ASSERT_EQ(v.dialogs.calls().size(), 1);
    EXPECT_EQ(v.dialogs.calls()[0].text, QStringLiteral("不能超过4字！"));
    EXPECT_EQ(v.dialogs.calls()[0].icon, MsgIcon::None);
}

TEST(Rowcell, AnEmptyInputIsScoldedAndEmptiesTheRows)
{
    Viewer v;
    v.lookUp(QStringLiteral("啊阿"));
    v.lookUp(QString());
    ASSERT_EQ(v.dialogs.calls().size(), 1);
    EXPECT_EQ(v.dialogs.calls()[0].text, QStringLiteral("查个屁！"));
    EXPECT_EQ(v.dialogs.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(v.rows(), QStringList(4, QStringLiteral("|")));
}

TEST(Rowcell, ExitAsksWithBelCrBreaksAndYesShowsOneSaying)
{
    Viewer v;
    v.window.show();
    v.dialogs.answerMessage(MsgResult::No);
    EXPECT_FALSE(v.window.close());
    EXPECT_TRUE(v.window.isVisible());
    ASSERT_EQ(v.dialogs.calls().size(), 1);
    EXPECT_EQ(v.dialogs.calls()[0].text, QStringLiteral("将要退出：\a\rTovik之区位码查看器\a\r真的要退出么？"));
    EXPECT_EQ(v.dialogs.calls()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(v.dialogs.calls()[0].icon, MsgIcon::Exclamation);

    v.random.draws = {0.5};  // the 13th of 24
    v.dialogs.answerMessage(MsgResult::Yes);
    v.window.MENU_EXIT_Click();
    EXPECT_FALSE(v.window.isVisible());
    ASSERT_EQ(v.dialogs.calls().size(), 3);
    EXPECT_EQ(v.dialogs.calls()[2].text, rowcellExitSayings().at(12));
    EXPECT_EQ(v.dialogs.calls()[2].icon, MsgIcon::Exclamation);
    EXPECT_EQ(v.random.randomizeCalls, 1);
}

TEST(Rowcell, TwentyFourSayingsEachASpeakerAndOneToFourLines)
{
    const QStringList& sayings = rowcellExitSayings();
    ASSERT_EQ(sayings.size(), 24);
    for (const QString& s : sayings) {
        const QStringList lines = s.split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.first().endsWith(u'：')) << s.toStdString();
        EXPECT_GE(lines.size(), 2) << s.toStdString();
        EXPECT_LE(lines.size(), 5) << s.toStdString();
    }
}

}  // namespace
