// The classroom window: its start, the logon to a lesson server, the directory and lesson
// lists, the views and the menus around them.
#include "classroom/back_up_frame.h"
#include "platform/mpv/arriving_player.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/vb_color.h"
#include "shared/handshake.h"
#include "tests/classroom/classroom_rig.h"
#include "tests/support/grid_corner.h"

#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Tests drive the classroom window, mostly through ClassroomRig: serve scripted text for
// lesson-server URLs, trigger a menu item or a grid double-click, then finishFetches so the queued
// background fetch completes before checking captions, grids, views, boxes and browser calls. A
// fetch does nothing until the test finishes it, so a test can act while one is pending and
// inspect pending() and cancelled(). Grids are read by (row, column): row 0 holds the headers and
// column 2 is the name cell that double-clicks act on. Tests with several cases build a new rig
// for each case, so no state carries from one case to the next.
const QString kFailedContact2 =
    QStringLiteral("联络Tovik服务器2失败!请联系其他服务器!\r\n可能原因:\r\n1)网络没有开通\r\n2)服务器故障");

// Collects the text of every column of row r, so that a whole grid row compares against one
// QStringList; row 0 gives the headers.
QStringList row(const FlexGrid* grid, int r)
{
    QStringList cells;
    for (int c = 0; c < grid->cols(); ++c)
        cells << grid->textMatrix(r, c);
    return cells;
}

TEST(ClassroomWindow, StartsOnTheDirectoryViewWithHeadersAndANeutralBar)
{
    ClassroomRig r;
    Frm_wave& w = *r.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Classura(VER1.06)"));
    // Row 0 is the header row, so the directory grid has data rows 1 to 500.
    EXPECT_EQ(w.webGrid_dir->rows(), 501);
    EXPECT_EQ(w.webGrid_dir->cols(), 3);
    EXPECT_EQ(row(w.webGrid_dir, 0), (QStringList{"序号", "服务器名称", "目录名称(双击展开目录)"}));
    EXPECT_EQ(row(w.webGrid_file, 0), (QStringList{"序号", "目录名称", "文件名称(双击打开文件)"}));
    EXPECT_EQ(row(w.Frame_BACK->Gridbackwave, 0), (QStringList{"序号", "音频文件<双击打开>"}));
    EXPECT_EQ(row(w.Frame_BACK->gridbacktxt, 0), (QStringList{"序号", "文本文件<双击打开>"}));
    EXPECT_EQ(w.Frame_BACK->title(), QStringLiteral("当前音频文件后备地址"));
    EXPECT_TRUE(w.Frame_BACK->isHidden());
    // Widths are kept in whole pixels.
    EXPECT_NEAR(w.webGrid_dir->colWidth(1), 4000, 15);
    // The rig lays the window out at 9000 + 400 twips, and column 2 takes what is left of 9000
    // after column 0, column 1's 4000 and 400 more. For example, a column 0 of 600 leaves 9000 -
    // 600 - 4000 - 400 = 4000 for column 2.
    EXPECT_NEAR(w.webGrid_dir->colWidth(2), 9000 - w.webGrid_dir->colWidth(0) - 4000 - 400, 15);

    EXPECT_EQ(w.view(), ClassroomView::Directories);
    EXPECT_FALSE(w.webGrid_dir->isHidden());
    EXPECT_TRUE(w.webGrid_file->isHidden());
    EXPECT_FALSE(r.browser().visible());
    EXPECT_EQ(w.menu_login1->text(), QStringLiteral("Tovik服务器1(未登录)"));
    EXPECT_EQ(w.menu_login2->text(), QStringLiteral("Tovik服务器2(未登录)"));
    EXPECT_EQ(w.web_BUSY(), Frm_wave::kIdle);
    EXPECT_EQ(w.web_hostPATH(), ClassroomRig::kServer1);
    EXPECT_EQ(w.web_sitePATH(), ClassroomRig::kSite);
    EXPECT_EQ(w.Timer1->interval(), 300);
    // Form_Load asks the player factory exactly once, with no panels.
    EXPECT_EQ(r.players.panelsAsked, QList<PlayerPanels>{PlayerPanels::None});

    // Before any lesson plays, the time bar holds a single black span.
    ASSERT_EQ(w.timeBar->spans().size(), 1);
    EXPECT_EQ(w.timeBar->spans()[0].color, QColor(Qt::black));
    // Starting fetches nothing and shows no box; a logon needs a menu item.
    EXPECT_TRUE(r.http().requests().isEmpty());
    EXPECT_TRUE(r.dialogs().calls().isEmpty());
}

TEST(ClassroomWindow, TheListGridsShowTheNumberHeadingInTheirCorner)
{
    ClassroomRig r;
    r.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.window.get()));
    // Each list view is shown in turn, and its corner cell must have more than 20 inked pixels,
    // which means the number heading was drawn there.
    for (const ClassroomView view : {ClassroomView::Directories, ClassroomView::Lessons}) {
        r.window->showView(view);
        FlexGrid& grid = view == ClassroomView::Directories ? *r.window->webGrid_dir : *r.window->webGrid_file;
        EXPECT_GT(inkPixels(gridCorner(grid)), 20) << static_cast<int>(view);
    }
}

TEST(ClassroomWindow, APlayerThatCannotStartFailsTheSetUpButTheWindowOpens)
{
    TempProgramFolder tmp;
    ToolFakes fakes(tmp.folder());
    FakePlayerFactory players;
    // A failing factory makes Form_Load return false after one critical box that mentions 429, yet
    // the window still stands on its directory view.
    players.fails = true;
    ToolAdapters a = fakes.adapters();
    a.makePlayer = players.function();
    a.makeBrowser = [] { return std::make_unique<FakeBrowser>(); };
    auto frame = fakes.frame(Frm_wave::toolIdentity());
    Frm_wave w(*frame, a);
    EXPECT_FALSE(w.Form_Load());
    ASSERT_EQ(fakes.dialogs.calls().size(), 1);
    EXPECT_EQ(fakes.dialogs.calls()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fakes.dialogs.calls()[0].text.contains(QStringLiteral("429")));
    EXPECT_EQ(w.view(), ClassroomView::Directories);
}

// The player's component loads behind the window: calls wait for it; when it cannot be had,
// the window says so as for a player that cannot start, and lessons do not play.
TEST(ClassroomWindow, APlayerThatArrivesLateTakesTheLessonOrIsSaidToBeMissing)
{
    // Both branches run, each on a fresh rig, and the factory hands out an ArrivingPlayer that
    // stands in front of the real one.
    for (const bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "arrives" : "missing");
        ArrivingPlayer* arriving = nullptr;
        ClassroomRig r(ClassroomRig::kSite, [&arriving](PlayerPanels, QString*) -> std::unique_ptr<IPlayer> {
            auto player = std::make_unique<ArrivingPlayer>();
            arriving = player.get();
            return player;
        });
        EXPECT_TRUE(r.dialogs().calls().isEmpty());
        // The logon and directory opening happen while the player is still waiting; the lesson has
        // one point, at 0 ms.
        r.openList(ClassroomRig::lesson(QStringLiteral("Hello"), QStringLiteral("http://a.test/hello.mp3"),
                                        ClassroomRig::point(0, QStringLiteral("p1.htm"))));
        if (arrives) {
            r.openLesson(1);
            auto real = std::make_unique<FakePlayer>();
            FakePlayer* fake = real.get();
            // Calls made before arrival are passed on when the player arrives, in their order: the
            // source, a seek to the first point (0 ms), then play.
            arriving->arrive(std::move(real));
            EXPECT_EQ(fake->calls, (QStringList{"setSource http://a.test/hello.mp3", "seek 0", "play"}));
            EXPECT_TRUE(r.dialogs().calls().isEmpty());
            continue;
        }
        // The failure comes before any lesson is opened, and its box comes at once, in the same
        // form as for a player that cannot start.
        arriving->fail(QStringLiteral("libtovik_player.so: cannot open shared object file"));
        ASSERT_EQ(r.dialogs().calls().size(), 1);
        EXPECT_EQ(r.dialogs().calls()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(r.dialogs().calls()[0].text.contains(QStringLiteral("429")));
        EXPECT_TRUE(r.dialogs().calls()[0].text.contains(QStringLiteral("libtovik_player.so")));
        r.openLesson(1);
        EXPECT_EQ(r.dialogs().messages().last(), QStringLiteral("播放失败!"));
        // With no player, opening a lesson shows "播放失败!" and the wave state stays 0.
        EXPECT_EQ(r.playback().web_WAVEstate(), 0);
    }
}

TEST(ClassroomWindow, LogonAnswersByTheServersStatus)
{
    struct Case {
        const char* name;
        const char* status;  // nullptr: no status file (404)
        bool fetchFails;     // no answer at all
        const char* caption;
        QStringList boxes;
        ClassroomView view;
        bool closedPage;
        int directories;
    };
    // status is the text served as webopen.txt. A null status with fetchFails makes the fetch fail
    // outright, while a null status without it serves nothing at all. directories is the number of
    // records expected: 2 on success, 0 otherwise.
    const Case cases[] = {
        {"open", "1", false, "Tovik服务器2(正常状态)", {}, ClassroomView::Directories, false, 2},
        {"closed", "0", false, "Tovik服务器2(已经关闭)", {"Tovik服务器2已经关闭,请联系其他服务器!"}, ClassroomView::Browser, true, 0},
        {"unreachable", nullptr, true, "Tovik服务器2(联络出错)", {kFailedContact2}, ClassroomView::Directories, false, 0},
        {"404", nullptr, false, "Tovik服务器2(联络出错)", {kFailedContact2}, ClassroomView::Directories, false, 0},
        {"bad status", "offline", false, "Tovik服务器2(联络出错)", {kFailedContact2}, ClassroomView::Directories, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassroomRig r;
        // Rows of an earlier list that a failed logon leaves alone.
        r.window->webGrid_dir->setTextMatrix(1, 2, QStringLiteral("earlier"));
        if (c.status)
            r.serve(ClassroomRig::kServer2 + QStringLiteral("webopen.txt"), QString::fromLatin1(c.status));
        if (c.fetchFails)
            r.http().fail(ClassroomRig::kServer2 + QStringLiteral("webopen.txt"));
        r.serve(ClassroomRig::kServer2 + QStringLiteral("webdir0.txt"),
                ClassroomRig::dir(QStringLiteral("第一单元"), QStringLiteral("u1/l.txt")) +
                    ClassroomRig::dir(QStringLiteral("Unit 2"), QStringLiteral("u2/l.txt")));

        r.window->menu_login2->trigger();
        // Right after the trigger, BUSY is 0 (a fetch under way, not kIdle), and the chosen host
        // has already switched to server 2.
        EXPECT_EQ(r.window->web_BUSY(), 0);
        EXPECT_EQ(r.window->web_hostPATH(), ClassroomRig::kServer2);
        r.finishFetches();

        EXPECT_EQ(r.window->web_BUSY(), Frm_wave::kIdle);
        EXPECT_EQ(r.window->menu_login2->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(r.window->menu_login1->text(), QStringLiteral("Tovik服务器1(未登录)"));
        EXPECT_EQ(r.dialogs().messages(), c.boxes);
        if (!c.boxes.isEmpty()) {
            // The closed-server box carries no icon; every contact error is critical.
            EXPECT_EQ(r.dialogs().calls()[0].icon, c.closedPage ? MsgIcon::None : MsgIcon::Critical);
        }
        EXPECT_EQ(r.window->view(), c.view);
        // Only a closed server sends the browser to the site's webclose.htm, which is why the view
        // becomes Browser.
        EXPECT_EQ(r.browser().calls, c.closedPage ? QStringList{"navigate http://site.test/webclose.htm"} : QStringList{});
        EXPECT_EQ(r.window->web_DIRrec().size(), c.directories);
        // On success the header's column 1 names the server, and each data row gets its number in
        // column 0, an empty column 1 and the name in column 2.
        if (c.directories) {
            EXPECT_EQ(row(r.window->webGrid_dir, 0)[1], QStringLiteral("Tovik服务器2"));
            EXPECT_EQ(row(r.window->webGrid_dir, 1), (QStringList{"1", "", "第一单元"}));
            EXPECT_EQ(row(r.window->webGrid_dir, 2), (QStringList{"2", "", "Unit 2"}));
        } else {
            // Any failed logon leaves the rows of the earlier list and the headers untouched.
            EXPECT_EQ(r.dirCell(1, 2), QStringLiteral("earlier"));
            EXPECT_EQ(r.dirCell(0, 1), QStringLiteral("服务器名称"));
        }
    }
}

TEST(ClassroomWindow, Server1IsTheProductSitesHostAndItsItemAloneChanges)
{
    ClassroomRig r;
    r.serve(ClassroomRig::kServer1 + QStringLiteral("webopen.txt"), QStringLiteral("0"));
    r.window->menu_login1->trigger();
    r.finishFetches();
    // A closed status stops the logon before webdir0.txt, so only one URL is asked for.
    EXPECT_EQ(r.http().requestedUrls(), QStringList{"http://site.test/tovikhost/webopen.txt"});
    EXPECT_EQ(r.window->menu_login1->text(), QStringLiteral("Tovik服务器1(已经关闭)"));
    EXPECT_EQ(r.window->menu_login2->text(), QStringLiteral("Tovik服务器2(未登录)"));
    EXPECT_EQ(r.dialogs().messages(), QStringList{"Tovik服务器1已经关闭,请联系其他服务器!"});
}

TEST(ClassroomWindow, TheFetchRunsAwayFromTheWindowAndRequestsMeanwhileDoNothing)
{
    ClassroomRig r;
    r.serveServer2(ClassroomRig::dir(QStringLiteral("Unit 1"), QStringLiteral("u1/list.txt")));
    r.logon2();
    r.serve(ClassroomRig::kServer2 + QStringLiteral("u1/list.txt"), ClassroomRig::lesson(QStringLiteral("L"), QStringLiteral("a.mp3")));
    r.http().clearRequests();

    r.window->menu_login2->trigger();
    // The trigger only queues work: the fake background holds one job and no request has reached
    // the HTTP fake.
    EXPECT_EQ(r.fakes.background.pending(), 1);
    EXPECT_TRUE(r.http().requests().isEmpty());  // nothing fetched on the window's thread
    // A second logon and a directory opening while it runs.
    r.window->menu_login1->trigger();
    r.window->webGrid_dir->setRow(1);
    r.window->webGrid_dir->setCol(2);
    r.window->webGrid_dir_DblClick();
    // While busy, the second logon and the double-click queue nothing: still one job, still BUSY
    // 0.
    EXPECT_EQ(r.fakes.background.pending(), 1);
    EXPECT_EQ(r.window->web_BUSY(), 0);
    // The other item changed the server chosen, as it does before its logon.
    EXPECT_EQ(r.window->web_hostPATH(), ClassroomRig::kServer1);

    r.finishFetches();
    EXPECT_EQ(r.window->web_BUSY(), Frm_wave::kIdle);
    // Only the first logon's two files are fetched when the job finishes; the directory opening
    // attempted while busy is never fetched later.
    EXPECT_EQ(r.http().requestedUrls(), (QStringList{"http://second.test/tovikhost/webopen.txt",
                                                     "http://second.test/tovikhost/webdir0.txt"}));
    // The window went away while its fetch ran: the answer is dropped.
    r.window->webGrid_dir_DblClick();
    // The double-click above queues a fetch of the served list; the test passes when finishing
    // that fetch after the window is destroyed touches nothing of it.
    r.window.reset();
    r.finishFetches();
}

TEST(ClassroomWindow, AShorterDirectoryListEmptiesTheRowsAfterIt)
{
    ClassroomRig r;
    QString ten;
    for (int i = 1; i <= 10; ++i)
        ten += ClassroomRig::dir(QStringLiteral("D%1").arg(i), QStringLiteral("d%1/l.txt").arg(i));
    r.serveServer2(ten);
    r.logon2();
    // A hand-set value in column 1, which the logons never write, shows that clearing touches only
    // columns 0 and 2.
    r.window->webGrid_dir->setTextMatrix(5, 1, QStringLiteral("kept"));
    r.serveServer2(ClassroomRig::dir(QStringLiteral("A"), QStringLiteral("a")) + ClassroomRig::dir(QStringLiteral("B"), QStringLiteral("b")) +
                   ClassroomRig::dir(QStringLiteral("C"), QStringLiteral("c")));
    r.logon2();
    EXPECT_EQ(row(r.window->webGrid_dir, 3), (QStringList{"3", "", "C"}));
    // Ten records and then three: rows 4 to 10 lose their number and name, since the earlier list
    // filled them.
    for (int i = 4; i <= 10; ++i) {
        EXPECT_EQ(r.dirCell(i, 0), QString()) << i;
        EXPECT_EQ(r.dirCell(i, 2), QString()) << i;
    }
    EXPECT_EQ(r.dirCell(5, 1), QStringLiteral("kept"));
}

TEST(ClassroomWindow, OpeningADirectoryListsItsLessons)
{
    ClassroomRig r;
    r.openList(ClassroomRig::lesson(QStringLiteral("  Lesson 1  "), QStringLiteral("http://a.test/1.mp3")) +
               ClassroomRig::lesson(QStringLiteral("Lesson 2"), QStringLiteral("no")));
    // The list address from the directory record is resolved against server 2's base URL.
    EXPECT_EQ(r.http().requestedUrls().last(), QStringLiteral("http://second.test/tovikhost/u1/list.txt"));
    EXPECT_EQ(r.window->view(), ClassroomView::Lessons);
    EXPECT_EQ(r.fileCell(0, 1), QStringLiteral("Unit 1"));
    EXPECT_EQ(row(r.window->webGrid_file, 1), (QStringList{"1", "", "Lesson 1"}));
    EXPECT_EQ(row(r.window->webGrid_file, 2), (QStringList{"2", "", "Lesson 2"}));
    EXPECT_EQ(r.fileCell(3, 2), QString());
    EXPECT_EQ(r.window->web_FILErec().count(), 2);
    // The record keeps the name as served, spaces included, while the grid shows it trimmed.
    EXPECT_EQ(r.window->web_FILErec().at(1).name, QStringLiteral("  Lesson 1  "));
    EXPECT_TRUE(r.dialogs().calls().isEmpty());
    EXPECT_EQ(r.window->web_BUSY(), Frm_wave::kIdle);
}

TEST(ClassroomWindow, AListThatFailsLeavesTheLessonsAsTheyWere)
{
    const struct {
        const char* name;
        const char* list;  // nullptr: the fetch fails
    } cases[] = {
        {"a time that is no number", "<filename>New<waveaddress>n.mp3<end><time>soon<fileaddress>p.htm<end>"},
        {"no list", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClassroomRig r;
        r.serveServer2(ClassroomRig::dir(QStringLiteral("Unit 1"), QStringLiteral("u1/list.txt")) +
                       ClassroomRig::dir(QStringLiteral("Unit 2"), QStringLiteral("u2/list.txt")));
        r.serve(ClassroomRig::kServer2 + QStringLiteral("u1/list.txt"),
                ClassroomRig::lesson(QStringLiteral("Old 1"), QStringLiteral("o1.mp3")) +
                    ClassroomRig::lesson(QStringLiteral("Old 2"), QStringLiteral("o2.mp3")));
        if (c.list)
            r.serve(ClassroomRig::kServer2 + QStringLiteral("u2/list.txt"), QString::fromLatin1(c.list));
        r.logon2();
        r.openDirectory(1);
        // Back on the directories after unit 1 loaded, so the failure on unit 2 can be seen to
        // leave the view where it is.
        r.window->showView(ClassroomView::Directories);

        r.openDirectory(2);
        EXPECT_EQ(r.dialogs().messages(), QStringList{"联络服务器失败!"});
        EXPECT_EQ(r.window->view(), ClassroomView::Directories);
        EXPECT_EQ(r.fileCell(0, 1), QStringLiteral("Unit 1"));
        EXPECT_EQ(r.fileCell(2, 2), QStringLiteral("Old 2"));
        // Neither the lesson grid nor the records take anything from the failed list; they still
        // hold unit 1's two lessons.
        EXPECT_EQ(r.window->web_FILErec().count(), 2);
        EXPECT_EQ(r.window->web_FILErec().at(1).name, QStringLiteral("Old 1"));
        EXPECT_EQ(r.window->web_BUSY(), Frm_wave::kIdle);
    }
}

TEST(ClassroomWindow, AListWithoutLessonsSaysSoAndShowsAnEmptyView)
{
    ClassroomRig r;
    r.openList(QStringLiteral("<html>moved</html>"));
    // Text with no lesson records gives this box, yet the view still switches to Lessons, empty.
    EXPECT_EQ(r.dialogs().messages(), QStringList{"出错\r\n请重新运行程序\r\n然后再试!"});
    EXPECT_EQ(r.window->view(), ClassroomView::Lessons);
    EXPECT_EQ(r.window->web_FILErec().count(), 0);
    EXPECT_EQ(r.fileCell(1, 2), QString());
}

TEST(ClassroomWindow, ADoubleClickOffADirectoryNameFetchesNothing)
{
    ClassroomRig r;
    r.serveServer2(ClassroomRig::dir(QStringLiteral("Unit 1"), QStringLiteral("u1/list.txt")));
    r.logon2();
    r.http().clearRequests();
    // The cases are the server column, the number column, and the name column of row 2, past the
    // only directory; none of them queues a fetch.
    for (const auto& [gridRow, gridCol] : {std::pair{1, 1}, {1, 0}, {2, 2}}) {
        r.window->webGrid_dir->setRow(gridRow);
        r.window->webGrid_dir->setCol(gridCol);
        r.window->webGrid_dir_DblClick();
    }
    EXPECT_EQ(r.fakes.background.pending(), 0);
    EXPECT_EQ(r.window->web_BUSY(), Frm_wave::kIdle);
    EXPECT_TRUE(r.http().requests().isEmpty());
}

TEST(ClassroomWindow, ADirectoryThatClimbsOutOfALocalSiteIsNotRead)
{
    TempProgramFolder site;
    // The site is a local file URL under the temporary folder, so a relative address can be
    // resolved against real directories.
    const QString siteUrl = QUrl::fromLocalFile(site.path(QStringLiteral("帮助/site"))).toString() + u'/';
    ClassroomRig r(siteUrl);
    const QString server1 = siteUrl + QStringLiteral("tovikhost/");
    r.serve(server1 + QStringLiteral("webopen.txt"), QStringLiteral("1"));
    // The address climbs two levels up, out of the site folder.
    r.serve(server1 + QStringLiteral("webdir0.txt"), ClassroomRig::dir(QStringLiteral("Secrets"), QStringLiteral("../../配置/Classurarun.txt")));
    r.window->menu_login1->trigger();
    r.finishFetches();
    ASSERT_EQ(r.window->web_DIRrec().size(), 1);
    r.http().clearRequests();

    r.openDirectory(1);
    EXPECT_EQ(r.dialogs().messages(), QStringList{"联络服务器失败!"});
    // The address is refused before any request and shows the same box as a failed fetch.
    EXPECT_TRUE(r.http().requests().isEmpty());
    EXPECT_EQ(r.window->web_BUSY(), Frm_wave::kIdle);
}

TEST(ClassroomWindow, TemporaryFilesAreEmptiedAfterUse)
{
    ClassroomRig r;
    r.openList(ClassroomRig::lesson(QStringLiteral("L"), QStringLiteral("a.mp3")));
    // After a list is opened, both temp files under 帮助 exist with size 0.
    for (const char* file : {"帮助/tempPAGE1.TXT", "帮助/tempPAGE2.TXT"}) {
        const QFileInfo info(r.tmp.path(QString::fromUtf8(file)));
        EXPECT_TRUE(info.exists()) << file;
        EXPECT_EQ(info.size(), 0) << file;
    }
}

TEST(ClassroomWindow, GridClicksMarkTheNameCell)
{
    ClassroomRig r;
    r.serveServer2(ClassroomRig::dir(QStringLiteral("A"), QStringLiteral("a")) + ClassroomRig::dir(QStringLiteral("B"), QStringLiteral("b")));
    r.logon2();
    r.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.window.get()));
    FlexGrid* grid = r.window->webGrid_dir;
    auto click = [grid](int gridRow, int gridCol) {
        // The helper maps grid coordinates onto the model by subtracting one from each, so
        // click(1, 2) hits model index (0, 1).
        const QPoint at = grid->visualRect(grid->model()->index(gridRow - 1, gridCol - 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    };
    const QColor yellow = vbcolor::toQColor(0xFFFF);
    click(1, 2);
    EXPECT_EQ(grid->cellBackColor(1, 2), yellow);
    click(2, 1);  // another column: no mark
    EXPECT_EQ(grid->cellBackColor(1, 2), yellow);
    click(2, 2);
    EXPECT_EQ(grid->cellBackColor(2, 2), yellow);
    // Marking row 2's name cell gives row 1's cell back its system colour, which is resolved
    // through the grid's palette.
    EXPECT_EQ(grid->cellBackColor(1, 2), vbcolor::toQColor(0x8000000E, grid->palette()));
}

TEST(ClassroomWindow, TheViewMenusShowOneViewEach)
{
    ClassroomRig r;
    const struct {
        QAction* item;
        ClassroomView view;
    } cases[] = {{r.window->menu_view_file, ClassroomView::Lessons}, {r.window->menu_view_text, ClassroomView::Text},
                 {r.window->menu_view_web, ClassroomView::Browser}, {r.window->menu_view_dir, ClassroomView::Directories}};
    for (const auto& c : cases) {
        c.item->trigger();
        EXPECT_EQ(r.window->view(), c.view);
        // The four views are counted, and exactly one must be visible after each item; the browser
        // is visible only on the Browser view.
        const int shown = int(!r.window->webGrid_dir->isHidden()) + int(!r.window->webGrid_file->isHidden()) +
                          int(!r.window->WEBtxt->isHidden()) + int(r.browser().visible());
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(r.browser().visible(), c.view == ClassroomView::Browser);
    }
}

TEST(ClassroomWindow, HelpOpensTheClassroomsPageOnTheSite)
{
    ClassroomRig r;
    r.window->menu_help->trigger();
    // Help goes through the shell to the site's page, not through the window's own browser.
    EXPECT_EQ(r.fakes.shell.opened, QStringList{"http://site.test/help/helpnetclass.htm"});
}

TEST(ClassroomWindow, HidingLeavesTheProgramRunning)
{
    ClassroomRig r;
    r.frame->announce();
    r.window->show();
    r.window->menu_hide->trigger();
    EXPECT_TRUE(r.window->isHidden());
    // After announce, hiding leaves the run file at "1", as it is while the program runs.
    EXPECT_EQ(check_run(r.tmp.folder().runFile(QStringLiteral("Classura"))), QStringLiteral("1"));
    EXPECT_TRUE(r.dialogs().calls().isEmpty());  // no exit question
}

// Hidden during a logon or a directory opening: the fetch is cancelled with the window, and
// what it brings changes nothing on the hidden window and shows no box.
TEST(ClassroomWindow, HidingTheWindowCancelsItsFetch)
{
    struct Case {
        const char* what;
        // before sets up what is served and logged on; start queues exactly the one fetch that
        // hiding must cancel.
        std::function<void(ClassroomRig&)> before;
        std::function<void(ClassroomRig&)> start;
    };
    const Case cases[] = {
        {"a logon to a closed server",
         [](ClassroomRig& r) { r.serve(ClassroomRig::kServer2 + QStringLiteral("webopen.txt"), QStringLiteral("0")); },
         [](ClassroomRig& r) { r.window->menu_login2->trigger(); }},
        {"a directory opening",
         [](ClassroomRig& r) {
             r.serveServer2(ClassroomRig::dir(QStringLiteral("Unit 1"), QStringLiteral("u1/list.txt")));
             r.serve(ClassroomRig::kServer2 + QStringLiteral("u1/list.txt"),
                     ClassroomRig::lesson(QStringLiteral("L"), QStringLiteral("a.mp3")));
             r.logon2();
         },
         [](ClassroomRig& r) {
             r.window->webGrid_dir->setRow(1);
             r.window->webGrid_dir->setCol(2);
             r.window->webGrid_dir_DblClick();
         }},
    };
    for (const Case& c : cases) {
        ClassroomRig r;
        c.before(r);
        r.window->show();
        // The caption from before the fetch, which the cancelled fetch's result must not change.
        const QString caption = r.window->menu_login2->text();
        c.start(r);
        ASSERT_EQ(r.fakes.background.pending(), 1) << c.what;
        EXPECT_FALSE(r.fakes.background.cancelled()) << c.what;

        r.window->menu_hide->trigger();
        EXPECT_TRUE(r.fakes.background.cancelled()) << c.what;
        // Hiding both cancels the job and returns BUSY to kIdle at once, before the job finishes.
        EXPECT_EQ(r.window->web_BUSY(), Frm_wave::kIdle) << c.what;
        r.finishFetches();
        EXPECT_TRUE(r.dialogs().calls().isEmpty()) << c.what;
        EXPECT_TRUE(r.browser().calls.isEmpty()) << c.what;
        EXPECT_EQ(r.window->menu_login2->text(), caption) << c.what;
        EXPECT_EQ(r.window->view(), ClassroomView::Directories) << c.what;
        EXPECT_EQ(r.window->web_FILErec().count(), 0) << c.what;
    }
}

TEST(ClassroomWindow, ExitAsksFirst)
{
    ClassroomRig r;
    r.frame->announce();
    r.window->show();
    // The answer No to the exit question keeps the window shown and the run file unchanged.
    r.dialogs().answerMessage(MsgResult::No);
    r.window->menu_exit->trigger();
    EXPECT_FALSE(r.window->isHidden());
    EXPECT_EQ(check_run(r.tmp.folder().runFile(QStringLiteral("Classura"))), QStringLiteral("1"));
    EXPECT_TRUE(r.dialogs().calls()[0].text.startsWith(QStringLiteral("将要退出：")));
}

}  // namespace
