// The updater's window with scripted fetches, boxes and shell: its controls, the row
// mark, the choices that download nothing, help and exit.
#include "platform/fake/fake_http.h"
#include "platform/widgets/vb_color.h"
#include "tests/updater/updater_rig.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// This host is never contacted: FakeHttp answers by exact URL.
const QString kHost = QStringLiteral("http://updates.test/");

struct Rig {
    TempProgramFolder tmp;
    FakeHttp http;
    UpdaterRig u{tmp, http, kHost, QString()};

    // Converts grid coordinates to model indices by subtracting one from each, then clicks the
    // cell's centre on the viewport. This goes through the real mouse path rather than
    // Grid_up_Click.
    void clickCell(int row, int col)
    {
        FlexGrid* grid = u.window->Grid_up;
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // Serves a list of `tools` blocks, T1 to Tn, each at version 101 with file Tn. The text is
    // plain ASCII, so Latin-1 bytes are enough.
    void serveList(int tools)
    {
        QString text;
        for (int i = 1; i <= tools; ++i)
            text += QStringLiteral("<tcaption>T%1<endcaption><saddress>toviktool/T%1<endaddress><ver>101<endver><path>T%1<endpath>").arg(i);
        http.answer(kHost + QStringLiteral("toviktool/toviktool0.txt"), text.toLatin1());
    }
};

TEST(UpdaterWindow, StartsWithHeadersTheSecondServerAndAnIdleDataItem)
{
    Rig r;
    FlexGrid* grid = r.u.window->Grid_up;
    EXPECT_EQ(r.u.window->windowTitle(), QStringLiteral("Upgrix(VER1.03)"));
    EXPECT_EQ(grid->rows(), 501);
    EXPECT_EQ(grid->cols(), 6);
    EXPECT_EQ(r.u.row(0), (QStringList{"序号", "名称", "最新版本", "下载状态", "运行状态", "本地版本"}));
    // The caption column is four times as wide as the index column.
    EXPECT_EQ(grid->colWidth(1), 4 * grid->colWidth(0));
    // The second server option starts out checked, so tool_HOST is the ToolHost setting, kHost.
    EXPECT_TRUE(r.u.window->Option_tovik2->isChecked());
    EXPECT_EQ(r.u.window->tool_HOST(), kHost);
    EXPECT_EQ(r.u.window->up_MODE(), 0);
    EXPECT_EQ(r.u.window->tool_NUM(), 0);
    EXPECT_FALSE(r.u.window->menu_up_data->isEnabled());

    r.u.window->Cmd_all->click();  // "全部下载" does nothing
    EXPECT_TRUE(r.http.requests().isEmpty());
    EXPECT_TRUE(r.u.dialogs.calls().isEmpty());
}

TEST(UpdaterWindow, AClickMarksTheRowsCaptionAndChoosesIt)
{
    Rig r;
    r.u.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.u.window.get()));
    // Yellow marks the chosen caption cell. The unmarked colour is resolved against the grid's
    // palette.
    const QColor yellow = vbcolor::toQColor(0xFFFF);
    const QColor unmarked = vbcolor::toQColor(0x8000000E, r.u.window->Grid_up->palette());

    // A click on column 4 moves the current column to 1 and marks that row's caption cell.
    r.clickCell(2, 4);
    EXPECT_EQ(r.u.window->Grid_up->row(), 2);
    EXPECT_EQ(r.u.window->Grid_up->col(), 1);
    EXPECT_EQ(r.u.window->Grid_up->cellBackColor(2, 1), yellow);

    r.clickCell(3, 1);
    EXPECT_EQ(r.u.window->Grid_up->cellBackColor(3, 1), yellow);
    // Marking row 3 returns row 2's caption cell to the unmarked colour.
    EXPECT_EQ(r.u.window->Grid_up->cellBackColor(2, 1), unmarked);
}

TEST(UpdaterWindow, ChoicesThatDownloadNothing)
{
    Rig r;
    r.serveList(2);
    r.u.window->menu_up_tool->trigger();
    r.u.settle();
    ASSERT_EQ(r.u.window->tool_NUM(), 2);
    r.http.clearRequests();

    // Before any click the current cell is row 1, column 1: a row, but beyond no list.
    r.u.choose(3);
    r.u.window->Cmd_new->click();
    r.u.settle();
    EXPECT_EQ(r.u.dialogs.messages(), QStringList{"请先选择一个程序"});

    // A current column other than 1 (no click since it moved) does nothing at all.
    r.u.window->Grid_up->setRow(1);
    r.u.window->Grid_up->setCol(3);
    r.u.window->Cmd_new_Click();
    r.u.settle();
    // The count stays at 1: no new box appears.
    EXPECT_EQ(r.u.dialogs.messages().size(), 1);

    // The data mode lists nothing and downloads nothing.
    r.u.window->menu_up_data_Click();
    r.u.choose(1);
    r.u.window->Cmd_new_Click();
    r.u.settle();
    EXPECT_EQ(r.u.dialogs.messages().size(), 1);
    EXPECT_TRUE(r.http.requests().isEmpty());
}

TEST(UpdaterWindow, TheMenusAndOptionsReachTheirServers)
{
    Rig r;
    r.serveList(1);
    r.u.window->show();
    r.u.window->menu_up_exe->trigger();
    r.u.settle();
    QTest::mouseClick(r.u.window->Option_tovik1, Qt::LeftButton);
    r.u.window->menu_up_tool->trigger();
    r.u.settle();
    QTest::mouseClick(r.u.window->Option_tovik2, Qt::LeftButton);
    r.u.window->menu_up_tool->trigger();
    r.u.settle();
    // With the first option, the tool list comes from the SiteHost setting.
    const QString site = r.u.settings.get(Setting::SiteHost);
    EXPECT_EQ(r.http.requestedUrls(), (QStringList{kHost + "toviktool/tovikver.txt", site + "toviktool/toviktool0.txt",
                                                    kHost + "toviktool/toviktool0.txt"}));
    EXPECT_EQ(r.u.window->tool_NUM(), 1);
}

TEST(UpdaterWindow, OneFetchAtATimeWhileTheWindowWaitsForIt)
{
    Rig r;
    r.serveList(2);
    UpdaterRig& u = r.u;

    // A listing: its item waits; the other listing and the download are ignored meanwhile.
    u.window->menu_up_tool->trigger();
    EXPECT_FALSE(u.window->menu_up_tool->isEnabled());
    EXPECT_TRUE(r.http.requests().isEmpty());
    u.window->menu_up_exe->trigger();
    u.choose(1);
    u.window->Cmd_new->click();
    // Only the listing is queued. The second listing and the download click queued nothing.
    EXPECT_EQ(u.fakes.background.pending(), 1);
    u.settle();
    EXPECT_EQ(u.row(2), (QStringList{"2", "T2", "101", "未下载", "0", "0"}));
    EXPECT_TRUE(u.window->menu_up_tool->isEnabled());
    EXPECT_TRUE(u.window->menu_up_exe->isEnabled());
    EXPECT_TRUE(u.dialogs.calls().isEmpty());

    // A download: "正在下载" while it runs, a second click ignored, then its end.
    u.choose(1);
    u.window->Cmd_new->click();
    // Checked before settle(): the state shows while the download is still pending.
    EXPECT_EQ(u.cell(1, 3), QStringLiteral("正在下载"));
    EXPECT_FALSE(u.window->Cmd_new->isEnabled());
    u.window->Cmd_new_Click();
    u.window->menu_up_tool_Click();
    EXPECT_EQ(u.fakes.background.pending(), 1);
    u.settle();
    EXPECT_EQ(u.cell(1, 3), QStringLiteral("下载失败！"));  // nothing published
    EXPECT_TRUE(u.window->Cmd_new->isEnabled());
    // One download request despite two clicks, and one listing despite the extra listing click.
    EXPECT_EQ(r.http.requestedUrls().filter(QStringLiteral("toviktool/T1")).size(), 1);
    EXPECT_EQ(r.http.requestedUrls().filter(QStringLiteral("toviktool0.txt")).size(), 1);
    EXPECT_TRUE(u.dialogs.calls().isEmpty());
}

TEST(UpdaterWindow, HelpOpensThePageOfTheProductSite)
{
    Rig r;
    r.u.window->menu_help->trigger();
    // Help opens "help/helpup.htm" under the site host. A NotFound result from the shell becomes
    // an exclamation box.
    EXPECT_EQ(r.u.shell.opened, QStringList{r.u.settings.get(Setting::SiteHost) + QStringLiteral("help/helpup.htm")});
    EXPECT_TRUE(r.u.dialogs.calls().isEmpty());

    r.u.shell.openResult = ShellResult::NotFound;
    r.u.window->menu_help_Click();
    ASSERT_EQ(r.u.dialogs.calls().size(), 1);
    EXPECT_EQ(r.u.dialogs.calls()[0].text, QStringLiteral("文件不存在"));
    EXPECT_EQ(r.u.dialogs.calls()[0].icon, MsgIcon::Exclamation);
}

TEST(UpdaterWindow, ExitAsksAndNoKeepsTheWindow)
{
    Rig r;
    r.u.frame->announce();
    r.u.window->show();
    r.u.dialogs.answerMessage(MsgResult::No);
    r.u.window->menu_exit->trigger();
    EXPECT_TRUE(r.u.window->isVisible());
    ASSERT_EQ(r.u.dialogs.calls().size(), 1);
    EXPECT_EQ(r.u.dialogs.calls()[0].text, QStringLiteral("将要退出：\r\nUpgrix(VER1.03)\r\n你也许有未完成的工作\r\n真的要退出么？"));
    // Answering No leaves the window open, and its run file still reads "1".
    EXPECT_EQ(check_run(r.tmp.folder().runFile("Upgrix")), QStringLiteral("1"));
}

}  // namespace
