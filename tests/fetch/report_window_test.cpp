// The analysis report's window: opening and saving net lists, the tips and the mark,
// executing a row, and the hand edits.
#include "platform/widgets/vb_color.h"
#include "shared/net_list.h"
#include "tests/fetch/fetch_rig.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// This is the report's title while no list file is attached. After an open or save, the title is
// this text, five spaces and the file's path.
const QString kCaption = QStringLiteral("学习资源分析报告");

// The fixture loads the program and keeps the report window of the loaded main window. It then
// calls forget(), so each test's dialog checks see only the calls made after setup.
struct Reporting : FetchRig {
    Reporting()
    {
        load();
        report = &window->report();
        forget();
    }
    // Writes the list GBK-encoded into the folder the open and save dialogs start in, and returns
    // its full path.
    QString listFile(const QString& name, const QString& text)
    {
        return tmp.writeGbk(QStringLiteral("网站/下载文件列表/") + name, text);
    }
    // Queues the answer for the next file dialog, then triggers the menu item that asks. An empty
    // answer is how a test cancels the dialog.
    void open(const QString& path)
    {
        dialogs().answerFile(path);
        report->menu_open->trigger();
    }
    // Column 1 of the grid holds row numbers and column 2 addresses; copy, paste, execute and the
    // tip depend on which one is current.
    void select(int row, int col)
    {
        report->Gridadd->setRow(row);
        report->Gridadd->setCol(col);
    }
    // Queues the text for the input box that Cmd_add raises.
    void insert(const QString& address)
    {
        dialogs().answerInput(address);
        report->Cmd_add->click();
    }
    Frm_an_report* report = nullptr;
};

TEST(Report, OpensANetList)
{
    Reporting t;
    // This row is there beforehand to show that opening replaces what the report held.
    t.insert("http://old.test/a.mp3");
    // The entries "abc" and "" are not read into rows, so the three addresses take rows 1 to 3
    // with no gaps.
    const QString path = t.listFile(
        QStringLiteral("我喜欢听的歌.txt"),
        QStringLiteral("\"http://x.test/Song.mp3[昨天]\"\r\n\"abc\"\r\n\"http://x.test/dir/Lesson2.rm\"\r\n\"\"\r\n"
                       "\"http://x.test/p.htm[[课]\"\r\n"));
    t.forget();
    t.open(path);
    // Exactly one dialog call is expected, the file dialog, so no error box is raised for the
    // dropped entries.
    ASSERT_EQ(t.dialogs().calls().size(), 1);
    const FileDialogRequest& asked = t.dialogs().calls().first().request;
    EXPECT_EQ(t.dialogs().calls().first().kind, FakeDialogs::Kind::OpenFile);
    EXPECT_EQ(asked.title, QStringLiteral("选择你要打开的学习资源列表"));
    EXPECT_EQ(asked.startFolder, t.tmp.path(QStringLiteral("网站/下载文件列表")));
    // The filter is written as description|pattern.
    EXPECT_EQ(asked.filter, QStringLiteral("网络列表*.txt|*.txt"));
    EXPECT_EQ(asked.defaultName, QStringLiteral("我喜欢听的歌.txt"));

    EXPECT_EQ(t.rows(), (QStringList{"http://x.test/Song.mp3[昨天]", "http://x.test/dir/Lesson2.rm", "http://x.test/p.htm[[课]"}));
    EXPECT_EQ(t.cell(3, 1), QStringLiteral("3"));
    EXPECT_TRUE(t.cell(4, 1).isEmpty());
    EXPECT_EQ(t.report->table().tip(1), QStringLiteral("[昨天]"));
    EXPECT_EQ(t.report->table().tip(2), QStringLiteral("lesson2"));
    // The tip starts at the first "[", so the doubled bracket stays in it.
    EXPECT_EQ(t.report->table().tip(3), QStringLiteral("[[课]"));
    EXPECT_EQ(t.report->windowTitle(), kCaption + QStringLiteral("     ") + path);
}

TEST(Report, OpensAtMostAThousandEntries)
{
    Reporting t;
    QString text;
    for (int i = 1; i <= 1200; ++i)
        text += QStringLiteral("\"http://x.test/%1.mp3\"\r\n").arg(i);
    t.open(t.listFile(QStringLiteral("大.txt"), text));
    // The over-limit box comes once for the whole file, not once for each dropped entry.
    EXPECT_EQ(t.dialogs().messages(), QStringList{"超过1000的记录将不被读入！"});
    EXPECT_EQ(t.cell(1000, 2), QStringLiteral("http://x.test/1000.mp3"));
    EXPECT_EQ(t.cell(1000, 1), QStringLiteral("1000"));
    EXPECT_EQ(t.report->table().entries().size(), 1000);
}

// Two entries lack a name, yet only one error box appears, and only after all three rows are read.
// Each unnamed entry keeps its address as its tip.
TEST(Report, AnEntryWithoutANameIsReportedOnceAfterTheWholeList)
{
    Reporting t;
    t.open(t.listFile(QStringLiteral("l.txt"),
                      QStringLiteral("\"http://x.test/a/\"\r\n\"http://x.test/b.mp3\"\r\n\"http://x.test/c/\"\r\n")));
    EXPECT_EQ(t.rows(), (QStringList{"http://x.test/a/", "http://x.test/b.mp3", "http://x.test/c/"}));
    EXPECT_EQ(t.report->table().tip(1), QStringLiteral("http://x.test/a/"));
    EXPECT_EQ(t.report->table().tip(2), QStringLiteral("b"));
    ASSERT_EQ(t.dialogs().calls().size(), 2);
    EXPECT_EQ(t.dialogs().calls().last().text, QStringLiteral("错误号：5\r\n错误信息：无效的过程调用或参数\r\n"));
}

TEST(Report, AMissingOrCancelledListChangesNothing)
{
    Reporting t;
    t.insert("http://keep.test/a.mp3");
    t.forget();
    // A missing file raises an error box numbered 53. The rows and title stay as they were.
    t.open(t.tmp.path(QStringLiteral("网站/下载文件列表/没有.txt")));
    ASSERT_EQ(t.dialogs().calls().size(), 2);
    EXPECT_TRUE(t.dialogs().calls().last().text.startsWith(QStringLiteral("错误号：53\r\n")));
    t.forget();
    // Cancelling raises no box; only the dialog call is recorded.
    t.open(QString());
    EXPECT_EQ(t.dialogs().calls().size(), 1);
    EXPECT_EQ(t.rows(), QStringList{"http://keep.test/a.mp3"});
    EXPECT_EQ(t.report->windowTitle(), kCaption);
}

TEST(Report, SavesTheFilledRowsAsANetList)
{
    Reporting t;
    // With no filled row, saving shows a box and raises no file dialog.
    t.report->menu_save->trigger();
    EXPECT_EQ(t.dialogs().messages(), QStringList{"没有资源文件！"});

    t.forget();
    QGuiApplication::clipboard()->setText("http://x.test/five.mp3[第五课]");
    // Pasting works through the clipboard into the address column. It numbers the row, and rows 5
    // and 2 are filled out of order.
    t.select(5, 2);
    t.report->MENU_PASTE->trigger();
    QGuiApplication::clipboard()->setText("http://x.test/two.htm");
    t.select(2, 2);
    t.report->MENU_PASTE->trigger();
    EXPECT_EQ(t.cell(5, 1), QStringLiteral("5"));
    const QString path = t.tmp.path(QStringLiteral("网站/下载文件列表/下载文件列表1.txt"));
    t.dialogs().answerFile(path);
    t.report->menu_save->trigger();
    const FileDialogRequest& asked = t.dialogs().calls().first().request;
    EXPECT_EQ(t.dialogs().calls().first().kind, FakeDialogs::Kind::SaveFile);
    EXPECT_EQ(asked.title, QStringLiteral("保存学习资源文件列表到"));
    EXPECT_EQ(asked.startFolder, t.tmp.path(QStringLiteral("网站/下载文件列表")));
    EXPECT_EQ(asked.filter, QStringLiteral("下载文件列表*.txt|*.txt"));
    EXPECT_EQ(asked.defaultName, QStringLiteral("下载文件列表1.txt"));
    EXPECT_TRUE(asked.askOverwrite);
    // The file holds only the addresses, one quoted entry per CRLF line, in row order,
    // GBK-encoded.
    EXPECT_EQ(TempProgramFolder::readBytes(path),
              gbk::encode(QStringLiteral("\"http://x.test/two.htm\"\r\n\"http://x.test/five.mp3[第五课]\"\r\n")));
    EXPECT_EQ(t.report->windowTitle(), kCaption + QStringLiteral("     ") + path);
    // The main program's list panel reads it back.
    EXPECT_EQ(netlist::readFile(path, netlist::kMainWindowLimit).entries,
              (QStringList{"http://x.test/two.htm", "http://x.test/five.mp3[第五课]"}));

    // A folder that cannot be written: the box, and the caption stays.
    t.forget();
    // A path whose folder does not exist raises an error box numbered 76. The title keeps the path
    // of the last good save.
    t.dialogs().answerFile(t.tmp.path(QStringLiteral("没有的文件夹/x.txt")));
    t.report->menu_save->trigger();
    ASSERT_EQ(t.dialogs().calls().size(), 2);
    EXPECT_TRUE(t.dialogs().calls().last().text.startsWith(QStringLiteral("错误号：76\r\n")));
    EXPECT_EQ(t.report->windowTitle(), kCaption + QStringLiteral("     ") + path);
}

TEST(Report, AClickOnAnAddressShowsItsTipAndMovesTheMark)
{
    Reporting t;
    t.open(t.listFile(QStringLiteral("l.txt"), QStringLiteral("\"http://x.test/a.mp3[一]\"\r\n\"http://x.test/b.mp3[二]\"\r\n")));
    // The mark is the yellow background. The unmarked background is the colour vbcolor gives for
    // 0x8000000E with the grid's palette.
    const QColor yellow = vbcolor::toQColor(0xFFFF);
    const QColor normal = vbcolor::toQColor(0x8000000E, t.report->Gridadd->palette());
    // A click on the number column shows no tip and sets no mark, so mark_ROW stays 0.
    t.select(1, 1);
    t.report->Gridadd_Click();
    EXPECT_TRUE(t.report->Text_sname->text().isEmpty());
    EXPECT_EQ(t.report->mark_ROW(), 0);

    t.select(1, 2);
    t.report->Gridadd_Click();
    EXPECT_EQ(t.report->Text_sname->text(), QStringLiteral("[一]"));
    EXPECT_EQ(t.report->Gridadd->cellBackColor(1, 2), yellow);
    t.select(2, 2);
    t.report->Gridadd_Click();
    EXPECT_EQ(t.report->Text_sname->text(), QStringLiteral("[二]"));
    EXPECT_EQ(t.report->Gridadd->cellBackColor(2, 2), yellow);
    // Moving the mark restores the old cell's background, so at most one address cell is yellow in
    // this test.
    EXPECT_EQ(t.report->Gridadd->cellBackColor(1, 2), normal);
    EXPECT_EQ(t.report->mark_ROW(), 2);
}

TEST(Report, ExecutingARowPlaysItOrBrowsesToIt)
{
    Reporting t;
    const struct {
        const char* entry;
        bool plays;
        const char* address;
    } cases[] = {
        {"http://x.test/a.rm", true, "http://x.test/a.rm"},
        {"http://x.test/a.ram", true, "http://x.test/a.ram"},
        {"http://x.test/a.mp3[第一课]", true, "http://x.test/a.mp3"},
        {"http://x.test/a.mpga", true, "http://x.test/a.mpga"},
        {"http://x.test/unit.htm[第二单元]", false, "http://x.test/unit.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        t.forget();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.entry));
        t.select(3, 2);
        t.report->MENU_PASTE->trigger();
        // Its earlier calls are cleared so only the ones Cmd_do causes are compared.
        FakePlayer& player = *t.players.lastMade;
        player.calls.clear();
        t.report->Cmd_do->click();
        if (c.plays) {
            EXPECT_EQ(player.calls, (QStringList{QStringLiteral("setSource ") + c.address, "play"}));
            // Playing sets the report's own title to the player's caption followed by the address.
            EXPECT_EQ(t.report->windowTitle(), QStringLiteral("Fetchora(VER1.04)    ") + c.address);
            EXPECT_TRUE(t.browser->calls.isEmpty());
        } else {
            EXPECT_TRUE(player.calls.isEmpty());
            // Browsing hands the address to the main window's browser, puts it in the address box
            // and shows that window.
            EXPECT_EQ(t.browser->calls, QStringList{QStringLiteral("navigate ") + c.address});
            EXPECT_EQ(t.window->txt_add->currentText(), QString::fromLatin1(c.address));
            EXPECT_FALSE(t.window->isHidden());
        }
        EXPECT_TRUE(t.dialogs().calls().isEmpty());
    }
    // Row 0 means no row is chosen; row 4 was never filled. Each gives its own box.
    t.select(0, 2);
    t.report->Cmd_do->click();
    t.select(4, 2);
    t.report->Cmd_do->click();
    EXPECT_EQ(t.dialogs().messages(), (QStringList{"先选择一个行", "空气无法执行"}));
}

TEST(Report, InsertingFillsTheFirstEmptyRow)
{
    Reporting t;
    // Text that is not an address is refused with a box after the input prompt.
    t.insert("abc");
    EXPECT_EQ(t.dialogs().messages(), QStringList{"无地址"});
    EXPECT_EQ(t.dialogs().calls().first().text, QStringLiteral("输入你想插入的地址"));
    for (int i = 1; i <= 10; ++i)
        t.insert(QStringLiteral("http://x.test/%1.mp3").arg(i));
    t.forget();
    t.select(7, 2);
    t.dialogs().answerMessage(MsgResult::Yes);
    // Clearing one row asks Yes/No with the row number in the question. On Yes it empties both the
    // number and the address, and row 8 does not move up.
    t.report->Cmd_delete->click();
    EXPECT_EQ(t.dialogs().calls().first().text, QStringLiteral("确实要清除第<7>行么？"));
    EXPECT_EQ(t.dialogs().calls().first().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(t.cell(7, 2).isEmpty());
    EXPECT_TRUE(t.cell(7, 1).isEmpty());
    EXPECT_EQ(t.cell(8, 2), QStringLiteral("http://x.test/8.mp3"));
    // The new address fills the gap at row 7, which gets its number back.
    t.insert("http://x.test/new.mp3");
    EXPECT_EQ(t.cell(7, 2), QStringLiteral("http://x.test/new.mp3"));
    EXPECT_EQ(t.cell(7, 1), QStringLiteral("7"));

    // No: the row stays.
    t.dialogs().answerMessage(MsgResult::No);
    t.report->menu_clea->trigger();
    EXPECT_EQ(t.cell(7, 2), QStringLiteral("http://x.test/new.mp3"));
}

TEST(Report, AFullReportTakesNoMore)
{
    Reporting t;
    QString text;
    for (int i = 1; i <= 1000; ++i)
        text += QStringLiteral("\"http://x.test/%1.mp3\"\r\n").arg(i);
    t.open(t.listFile(QStringLiteral("l.txt"), text));
    t.forget();
    t.insert("http://x.test/more.mp3");
    // With all 1000 rows filled, inserting shows a box instead of writing anywhere.
    EXPECT_EQ(t.dialogs().messages(), QStringList{"行太多无法插入！"});
}

TEST(Report, ClearingEverythingAsksFirst)
{
    Reporting t;
    t.open(t.listFile(QStringLiteral("l.txt"), QStringLiteral("\"http://x.test/a.mp3[一]\"\r\n\"http://x.test/b.mp3\"\r\n")));
    t.forget();
    t.dialogs().answerMessage(MsgResult::No);
    t.report->Cmd_clea->click();
    EXPECT_EQ(t.rows().size(), 2);
    t.dialogs().answerMessage(MsgResult::Yes);
    t.report->Cmd_clea->click();
    // The question is asked on each click, whatever the earlier answer was.
    EXPECT_EQ(t.dialogs().messages(), (QStringList{"确实要清空所有文件地址频么？", "确实要清空所有文件地址频么？"}));
    EXPECT_TRUE(t.rows().isEmpty());
    EXPECT_TRUE(t.cell(1, 1).isEmpty());
    // Clearing everything empties rows and numbers but keeps the tips.
    EXPECT_EQ(t.report->table().tip(1), QStringLiteral("[一]"));
}

TEST(Report, CopyAndPasteWorkOnAddressCellsOnly)
{
    Reporting t;
    t.insert("http://x.test/a.mp3");
    QGuiApplication::clipboard()->setText("before");
    t.select(1, 1);
    t.report->MENU_COPY->trigger();
    // Copying from the number column leaves the clipboard untouched.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    t.select(1, 2);
    t.report->MENU_COPY->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("http://x.test/a.mp3"));
    t.select(9, 1);
    t.report->MENU_PASTE->trigger();
    // Pasting into the number column writes nothing.
    EXPECT_TRUE(t.cell(9, 2).isEmpty());
    t.select(9, 2);
    t.report->MENU_PASTE->trigger();
    EXPECT_EQ(t.cell(9, 2), QStringLiteral("http://x.test/a.mp3"));
    EXPECT_EQ(t.cell(9, 1), QStringLiteral("9"));
}

TEST(Report, TheTypeFrameAndTheItemsWithoutAction)
{
    Reporting t;
    EXPECT_TRUE(t.report->Frame_type->isHidden());
    t.report->Cmd_find->click();
    EXPECT_FALSE(t.report->Frame_type->isHidden());
    t.report->Cmd_cancel->click();
    EXPECT_TRUE(t.report->Frame_type->isHidden());
    // These buttons and menu items stay disabled throughout.
    for (QPushButton* idle : {t.report->Cmd_name, t.report->Cmd_download})
        EXPECT_FALSE(idle->isEnabled());
    for (QAction* idle : {t.report->menu_save_select, t.report->menu_saveashtml})
        EXPECT_FALSE(idle->isEnabled());
    t.report->menu_help->trigger();
    // Help opens the report's help text through the shell.
    EXPECT_EQ(t.fakes.shell.opened, QStringList{t.tmp.path(QStringLiteral("帮助/学习资源分析器报告帮助.txt"))});
    // The report asked for one player, made with no panels.
    EXPECT_EQ(t.players.panelsAsked, QList<PlayerPanels>{PlayerPanels::None});
}

}  // namespace
