// "播放全部" in the whole main window: the list panel highlights the entry that plays, as
// the play list moves on at each clip's end (the watchdog ticked by hand, the player a fake).
#include "main/browse/list_panel.h"
#include "main/follow/follow_along.h"
#include "tests/main/browse/list_window.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

struct PlayAllWindow : MainWindowFixture {
    PlayAllWindow() { load(); }

    QListWidget* list() { return ui().List_file; }
    // Opens a net list through "打开网络列表".
    void openList(const QString& path)
    {
        dialogs.answerFile(path);
        ui().menus.menu_open_manynet2->trigger();
    }
    void playAll() { ui().menus.pop_menu_playall->trigger(); }
    // The playing clip loads with `length` ms and plays to its end: the watchdog starts the
    // next entry.
    void clipEnds(qint64 length)
    {
        player.finishLoading(length);
        player.pos = length - 400;
        w->follow().watch().Timer3_Timer();
    }
    QString playing() const { return player.src; }
};

QString sampleList()
{
    return qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/网站/下载文件列表/示例网络列表.txt");
}

TEST(PlayAllHighlight, TheSampleListHighlightsTheRowPlayingAndWrapsToTheFirst)
{
    PlayAllWindow t;
    t.openList(sampleList());
    ASSERT_EQ(t.list()->count(), 5);
    // The learner right-clicks the second tone to open the menu.
    clickRow(t.list(), 1, Qt::NoModifier, Qt::RightButton);
    t.playAll();
    EXPECT_TRUE(t.playing().endsWith(QStringLiteral("_tone/12.wav")));
    EXPECT_EQ(selectedRows(t.list()), QList<int>{0});

    // The two rows that are no audio (a text and a page) stand between the second and the
    // third tone.
    const struct {
        qint64 length;
        const char* next;
        int row;
    } steps[] = {{12000, "_tone/14.wav", 1}, {14000, "_tone/16.wav", 4}, {16000, "_tone/12.wav", 0}};
    for (const auto& s : steps) {
        t.clipEnds(s.length);
        EXPECT_TRUE(t.playing().endsWith(QLatin1String(s.next))) << t.playing().toStdString();
        EXPECT_EQ(selectedRows(t.list()), QList<int>{s.row}) << s.next;
    }
}

TEST(PlayAllHighlight, AListLoadedWhilePlayingIsLeftAloneUntilItShowsTheEntryAtItsRowAgain)
{
    PlayAllWindow t;
    const QString first = t.tmp.writeGbk(QStringLiteral("网站/下载文件列表/a.txt"),
                                         QStringLiteral("\"http://h/1.mp3\"\r\n\"http://h/p.htm\"\r\n\"http://h/2.mp3\"\r\n"));
    const QString other = t.tmp.writeGbk(QStringLiteral("网站/下载文件列表/b.txt"),
                                         QStringLiteral("\"http://h/x.mp3\"\r\n\"http://h/y.mp3\"\r\n\"http://h/z.mp3\"\r\n"));
    t.openList(first);
    t.playAll();
    t.openList(other);
    clickRow(t.list(), 1);
    t.clipEnds(20000);
    EXPECT_EQ(t.playing(), QStringLiteral("http://h/2.mp3"));
    EXPECT_EQ(selectedRows(t.list()), QList<int>{1});

    // The first list again: the entry playing next stands at its row once more.
    t.openList(first);
    t.clipEnds(20000);
    EXPECT_EQ(t.playing(), QStringLiteral("http://h/1.mp3"));
    EXPECT_EQ(selectedRows(t.list()), QList<int>{0});
}

TEST(PlayAllHighlight, TwoEqualEntriesAreTwoRows)
{
    PlayAllWindow t;
    const QString path = t.tmp.writeGbk(
        QStringLiteral("网站/下载文件列表/twice.txt"),
        QStringLiteral("\"http://h/a.mp3[A]\"\r\n\"http://h/p.htm\"\r\n\"http://h/a.mp3[A]\"\r\n\"http://h/b.mp3\"\r\n"));
    t.openList(path);
    t.playAll();
    EXPECT_EQ(selectedRows(t.list()), QList<int>{0});
    t.clipEnds(20000);
    EXPECT_EQ(t.playing(), QStringLiteral("http://h/a.mp3"));
    EXPECT_EQ(selectedRows(t.list()), QList<int>{2});
    t.clipEnds(20000);
    EXPECT_EQ(selectedRows(t.list()), QList<int>{3});
    t.clipEnds(20000);
    EXPECT_EQ(selectedRows(t.list()), QList<int>{0});
}

}  // namespace
