// The watchdogs of play lists and looped clips, ticked by hand: a list moves on near the end
// of a long entry or after a stall, live streams play on, clips of linked lessons and binder
// entries loop; the clip texts, the delay menu and the player's requests to go elsewhere.
#include "tests/main/follow/follow_window.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A play list of three network entries, the first playing (play_mod 14).
struct PlayList : FollowWindow {
    PlayList()
    {
        const QStringList entries = {QStringLiteral("http://h/a.mp3[A]"), QStringLiteral("http://h/live[Live]"),
                                     QStringLiteral("http://h/c.mp3[C]")};
        for (int k = 0; k < entries.size(); ++k)
            g_.song_LIST[k + 1] = entries[k];
        g_.song_NUM = 3;
        g_.song_NOW = 1;
        g_.play_mod = 14;
        player.setSource(QStringLiteral("http://h/a.mp3"));
        player.play();
        player.calls.clear();
    }
    // The player's calls without the clip texts set every second.
    QStringList transportCalls() const
    {
        QStringList out;
        for (const QString& call : player.calls) {
            if (!call.startsWith(QStringLiteral("setCopyright ")) && !call.startsWith(QStringLiteral("setTitle ")) &&
                !call.startsWith(QStringLiteral("setAuthor ")))
                out << call;
        }
        return out;
    }
    // Seconds pass with both watchdogs ticking; the player's state stays as the test set it.
    int secondsUntilTheNextEntry(int most)
    {
        for (int second = 1; second <= most; ++second) {
            tick3();
            tick4();
            if (g_.song_NOW != 1)
                return second;
        }
        return 0;
    }
};

TEST(PlayListWatch, TheStallWatchdogKeysOnThePlayState)
{
    {
        SCOPED_TRACE("a live stream plays with length 0");
        PlayList t;
        t.player.finishLoading(0);
        ASSERT_EQ(t.player.state, kPlayPlaying);
        EXPECT_EQ(t.secondsUntilTheNextEntry(100), 0);
    }
    {
        SCOPED_TRACE("an address that never answers");
        PlayList t;
        ASSERT_EQ(t.player.state, kPlayContacting);
        EXPECT_EQ(t.secondsUntilTheNextEntry(100), 15);
        EXPECT_EQ(t.transportCalls(), (QStringList{"stop", "setSource http://h/live", "play"}));
        EXPECT_EQ(t.f().stall_TICKS, 0);
    }
    {
        SCOPED_TRACE("a short entry that ended");
        PlayList t;
        t.player.finishLoading(9000);
        t.player.advance(9000);
        ASSERT_EQ(t.player.state, kPlayStopped);
        EXPECT_EQ(t.secondsUntilTheNextEntry(100), 15);
    }
    {
        SCOPED_TRACE("after choosing 10 seconds");
        PlayList t;
        t.menus().menu_linkmaxdelay10->trigger();
        EXPECT_EQ(t.secondsUntilTheNextEntry(100), 10);
    }
    {
        SCOPED_TRACE("playing starts the count again");
        PlayList t;
        t.f().stall_TICKS = 14;
        t.player.finishLoading(0);
        t.tick4();
        EXPECT_EQ(t.f().stall_TICKS, 0);
    }
    {
        SCOPED_TRACE("paused by the user");
        PlayList t;
        t.ui().Cmd_stopread->click();
        EXPECT_EQ(t.secondsUntilTheNextEntry(100), 0);
    }
}

TEST(PlayListWatch, NearTheEndOfALongEntryTheListMovesOnWhateverTheFace)
{
    PlayList t;
    t.player.finishLoading(40000);
    t.ui().cmd_waveTOOL->click();
    ASSERT_EQ(t.f().waveTOOL_mode, 1);
    t.player.pos = 39499;
    t.tick3();
    EXPECT_EQ(t.g().song_NOW, 1);
    t.player.pos = 39500;
    t.tick3();
    EXPECT_EQ(t.g().song_NOW, 2);
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    [Live]"));
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    // The button itself writes marks on this face, and refuses outside a vorezu lesson.
    t.ui().Cmd_next->click();
    EXPECT_EQ(t.g().song_NOW, 2);
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
}

TEST(PlayListWatch, ClipsOfLinkedLessonsAndBinderEntriesLoop)
{
    for (int mode : {19, 20, 21}) {
        FollowWindow t;
        t.g().play_mod = static_cast<qint16>(mode);
        t.player.setSource(QStringLiteral("/clips/a.mp3"));
        t.player.play();
        t.player.finishLoading(20000);
        t.player.pos = 19500;
        t.player.calls.clear();
        t.tick3();
        EXPECT_EQ(t.player.calls, (QStringList{"seek 1", "play"})) << mode;
        t.player.calls.clear();
        t.g().wave_PAUSE = true;
        t.player.pos = 19900;
        t.tick3();
        t.g().wave_PAUSE = false;
        t.player.len = 10000;
        t.tick3();
        EXPECT_TRUE(t.player.calls.isEmpty()) << mode;
    }
}

TEST(PlayListWatch, ClipTextsEverySecondAndTheDelayMenu)
{
    FollowWindow t;
    t.g().wave_PAUSE = true;
    t.tick4();
    EXPECT_EQ(t.player.calls.size(), 3);
    EXPECT_TRUE(t.player.calls[0].startsWith(QStringLiteral("setCopyright ")));
    EXPECT_EQ(t.player.calls[1], QStringLiteral("setTitle Tovik(Ver5.89)"));
    EXPECT_TRUE(t.player.calls[2].startsWith(QStringLiteral("setAuthor ")));

    const MainMenus& m = t.menus();
    const std::pair<QAction*, int> items[] = {
        {m.menu_linkmaxdelay10, 10}, {m.menu_linkmaxdelay15, 15}, {m.menu_linkmaxdelay20, 20}, {m.menu_linkmaxdelay30, 30}};
    for (const auto& [chosen, seconds] : items) {
        chosen->trigger();
        EXPECT_EQ(t.f().link_MAXDELAY, seconds);
        for (const auto& [item, other] : items)
            EXPECT_EQ(item->isChecked(), other == seconds) << seconds << " " << other;
    }
    // The player asks to go to an address: nothing follows.
    t.player.calls.clear();
    t.player.raiseGoToUrl(QStringLiteral("http://elsewhere/"), QStringLiteral("_blank"));
    EXPECT_TRUE(t.browser.calls.isEmpty());
    EXPECT_TRUE(t.player.calls.isEmpty());
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

}  // namespace
