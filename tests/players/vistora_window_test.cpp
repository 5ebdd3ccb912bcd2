// The audio-visual player's window with a fake player, a fixed clock and a fixed locale:
// its start, what each menu item plays and how the caption names it, typed addresses, the
// about box, the layer and the player's size.
#include "platform/widgets/window_layer.h"
#include "players/frm_vedio.h"
#include "tests/players/players_rig.h"

#include <QAction>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Fixture for the AV window: the preparation sets the Chinese (China) locale, sets the fake clock
// and runs the test's own prepare on the fakes; the window reads these values when it starts. The
// destructor restores the C locale so that later tests do not inherit it.
struct Vistora : PlayerRig<Frm_vedio> {
    explicit Vistora(QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(10, 0)),
                     const std::function<void(ToolFakes&)>& prepare = {})
        : PlayerRig([now, prepare](ToolFakes& f) {
              QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
              f.clock.current = now;
              if (prepare)
                  prepare(f);
          })
    {
    }
    ~Vistora() { QLocale::setDefault(QLocale::c()); }
    Frm_vedio& w() { return *window; }
    FakePlayer& p() { return player(0); }
    // Captions of every MENU_RADIO1 action, item 0 included.
    QStringList radioCaptions() const
    {
        QStringList captions;
        for (QAction* a : window->MENU_RADIO1)
            captions << a->text();
        return captions;
    }
};

TEST(VistoraWindow, StartsSquareAtTheTopEdgeOnTopWithTheStationsMadeFromTheStartDay)
{
    Vistora v;
    Frm_vedio& w = v.w();
    EXPECT_TRUE(v.loaded);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vistora(VER1.01)"));
    // One player, asked for an image window with control panel and status bar.
    EXPECT_EQ(v.fakes.players.panelsAsked, QList<PlayerPanels>{PlayerPanels::ImageWindowControlPanelStatusBar});
    EXPECT_TRUE(windowlayer::isTopMost(w));
    EXPECT_TRUE(w.show_level1->isChecked());
    EXPECT_FALSE(w.show_level2->isChecked());
    // 307 by 307 at y 0; the display is 2 px narrower and 47 px shorter, offsets that hold again
    // at 400 by 300 below.
    EXPECT_EQ(w.size(), QSize(307, 307));
    EXPECT_EQ(w.y(), 0);
    EXPECT_EQ(w.RealAudio1Display->size(), QSize(305, 260));  // less 30 and 700 twips
    EXPECT_TRUE(v.p().calls.isEmpty());

    const QStringList radio = v.radioCaptions();
    // 27 items: item 0 and 26 stations.
    ASSERT_EQ(radio.size(), 27);
    EXPECT_EQ(radio[0], QStringLiteral("广播电台"));
    EXPECT_EQ(radio[1], QStringLiteral("ABC NEWS"));
    // Dated captions: item 9 carries the day before the start day, 2024/2/29 from 3/1, and item 26
    // carries the start day itself.
    EXPECT_EQ(radio[9], QStringLiteral("太平洋广播电台（日期：2024/2/29）"));
    EXPECT_EQ(radio[26], QStringLiteral("阳光英语（日期：2024/3/1）"));

    // The open item and then the 11 channels; "BBC " keeps its trailing space.
    QStringList tv{w.open->text()};
    for (QAction* a : w.tvItems)
        tv << a->text();
    EXPECT_EQ(tv, (QStringList{"打开网络地址", "伤感MTV台", "台湾好消息", "日本新闻录像", "委内瑞拉娱乐", "智利国家台", "BBC ",
                               "CN8", "ABC NEWS", "CITY TV5", "BROADCAST", "JAPAN ONLINE"}));
    EXPECT_TRUE(v.fakes.dialogs.calls().isEmpty());
}

TEST(VistoraWindow, WhatEachItemPlaysAndHowTheCaptionNamesIt)
{
    Vistora v;
    Frm_vedio& w = v.w();
    const QString title = v.title();
    const Settings& s = v.fakes.settings;
    // The answer the open item's input box gets: a local path with a space in it.
    v.fakes.dialogs.answerInput(QStringLiteral("/home/u/录音/雨 一直下.mp3"));
    // The caption is the title plus three spaces for radio items or four for TV items and typed
    // addresses, and need not match the menu text ("BBC " gives "BBC", CITY TV5 gives "city TV5").
    const struct {
        std::function<void()> choose;
        QString source;
        QString caption;
    } cases[] = {
        {[&] { w.MENU_RADIO1[1]->trigger(); }, s.get(Setting::StreamRadioAbcNews), title + "   ABC NEWS"},
        {[&] { w.tvItems[5]->trigger(); }, s.get(Setting::StreamTvBbc), title + "    BBC"},
        {[&] { w.MENU_RADIO1[7]->trigger(); }, s.get(Setting::StreamRadioBbcWorldService), title + "   BBC NEWS"},
        {[&] { w.MENU_RADIO1[25]->trigger(); }, s.get(Setting::StreamRadioEnglishBase) + "20240301_2100.rm",
         title + "   英语夜话（日期：2024/3/1）"},
        {[&] { w.tvItems[8]->trigger(); }, s.get(Setting::StreamTvCityTv5), title + "    city TV5"},
        {[&] { w.open->trigger(); }, "file:///home/u/录音/雨 一直下.mp3", title + "    file:///home/u/录音/雨 一直下.mp3"},
    };
    for (const auto& c : cases) {
        v.p().calls.clear();
        c.choose();
        // For a local source, setSource is logged with the plain path while src holds the file
        // URL.
        const QString given = isLocalPlayerSource(c.source) ? playerLocalPath(c.source) : c.source;
        EXPECT_EQ(v.p().calls, (QStringList{"setSource " + given, "play"}));
        EXPECT_EQ(v.p().src, c.source);
        EXPECT_EQ(w.windowTitle(), c.caption);
    }
}

TEST(VistoraWindow, AChannelWithoutAnAddressSaysSoAndClearsThePicture)
{
    // Set before the window is made: CN8 gets an address of only spaces, NPR NEWS an empty one.
    Vistora v(QDateTime(QDate(2024, 3, 1), QTime(10, 0)), [](ToolFakes& f) {
        f.settings.set(Setting::StreamTvCn8, QStringLiteral("  "));
        f.settings.set(Setting::StreamRadioNprNews, QString());
    });
    Frm_vedio& w = v.w();
    // BBC plays first, so there is a clip for the next items to clear.
    w.tvItems[5]->trigger();  // BBC plays
    const struct {
        QAction* item;
        QString caption;
        QString message;
    } cases[] = {
        {w.tvItems[6], v.title() + "    CN8", "“CN8”没有播放地址，无法播放。"},
        {w.MENU_RADIO1[2], v.title() + "   NPR NEWS", "“NPR NEWS”没有播放地址，无法播放。"},
    };
    for (const auto& c : cases) {
        v.p().calls.clear();
        v.fakes.dialogs.clear();
        c.item->trigger();
        // The clip goes, and with it the last picture; nothing is played.
        EXPECT_EQ(v.p().calls, QStringList{"setSource "});
        EXPECT_TRUE(v.p().src.isEmpty());
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(v.fakes.dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(v.fakes.dialogs.calls().last().icon, MsgIcon::Exclamation);
    }
}

TEST(VistoraWindow, TypedAddresses)
{
    Vistora v;
    Frm_vedio& w = v.w();
    // An empty answer and then an address: each trigger shows one input box with that prompt and
    // the program's title.
    for (const char* answer : {"", "http://radio.example.org/live.mp3"}) {
        v.fakes.dialogs.clear();
        v.fakes.dialogs.answerInput(QString::fromUtf8(answer));
        w.open->trigger();
        const FakeDialogs::Call& box = v.fakes.dialogs.calls().at(0);
        EXPECT_EQ(box.kind, FakeDialogs::Kind::Input);
        EXPECT_EQ(box.text, QStringLiteral("请输入网络电台地址"));
        EXPECT_EQ(box.title, v.title());
    }
    // The empty answer (also the cancelled box) changed nothing; the other plays.
    EXPECT_EQ(v.p().calls, (QStringList{"setSource http://radio.example.org/live.mp3", "play"}));
    EXPECT_EQ(w.windowTitle(), v.title() + "    http://radio.example.org/live.mp3");
}

TEST(VistoraWindow, TheAboutBoxChangesNothing)
{
    Vistora v;
    Frm_vedio& w = v.w();
    // Item 3 plays first so the caption names a station; item 0 is the about box.
    w.MENU_RADIO1[3]->trigger();
    const QString caption = w.windowTitle();
    v.p().calls.clear();
    w.MENU_RADIO1[0]->trigger();
    ASSERT_EQ(v.fakes.dialogs.messages().size(), 1);
    const QString about = v.fakes.dialogs.messages()[0];
    const QStringList lines = about.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith(v.title() + QStringLiteral("：")));
    EXPECT_TRUE(lines[9].isEmpty());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(lines[i].isEmpty(), i == 9) << i;
    EXPECT_EQ(v.fakes.dialogs.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(v.p().calls.isEmpty());
    EXPECT_EQ(w.windowTitle(), caption);
}

TEST(VistoraWindow, PastMidnightTheCaptionsKeepTheStartDayAndTheProgrammesFollowTheClock)
{
    // Started at 23:59 on 2/29; the clock moves to 00:01 on 3/1 after the window is made.
    Vistora v(QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
    Frm_vedio& w = v.w();
    v.fakes.clock.current = QDateTime(QDate(2024, 3, 1), QTime(0, 1));
    const QString pacific = v.fakes.settings.get(Setting::StreamRadioPacificBase);
    const QString english = v.fakes.settings.get(Setting::StreamRadioEnglishBase);

    // With the clock on 3/1, item 9 plays the file for the day before, 20240229, and the caption
    // shows that date.
    w.MENU_RADIO1[9]->trigger();
    EXPECT_EQ(v.p().src, pacific + "20240229.ra");
    EXPECT_EQ(w.windowTitle(), v.title() + "   太平洋广播电台（日期：2024/2/29）");
    w.MENU_RADIO1[26]->trigger();
    EXPECT_EQ(v.p().src, english + "20240301_0630.rm");
    EXPECT_EQ(w.windowTitle(), v.title() + "   阳光英语（日期：2024/3/1）");

    // The menu texts keep what was made at start: 2/28, the day before 2/29, and 2/29 itself.
    EXPECT_EQ(w.MENU_RADIO1[9]->text(), QStringLiteral("太平洋广播电台（日期：2024/2/28）"));
    EXPECT_EQ(w.MENU_RADIO1[26]->text(), QStringLiteral("阳光英语（日期：2024/2/29）"));
}

TEST(VistoraWindow, LayerItemsCheckTheirChoice)
{
    Vistora v;
    Frm_vedio& w = v.w();
    // The two layer items act as an exclusive pair: choosing one unchecks the other.
    w.show_level2->trigger();
    EXPECT_FALSE(windowlayer::isTopMost(w));
    EXPECT_TRUE(w.show_level2->isChecked());
    EXPECT_FALSE(w.show_level1->isChecked());
    w.show_level2->trigger();  // chosen again: still chosen
    EXPECT_TRUE(w.show_level2->isChecked());
    w.show_level1->trigger();
    EXPECT_TRUE(windowlayer::isTopMost(w));
    EXPECT_TRUE(w.show_level1->isChecked());
    EXPECT_FALSE(w.show_level2->isChecked());
}

TEST(VistoraWindow, ThePlayerFollowsTheWindowUntilItIsTooLow)
{
    Vistora v;
    Frm_vedio& w = v.w();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.resize(400, 300);
    // At 400 by 300 the display is 398 by 253, the same 2 and 47 px less.
    EXPECT_EQ(w.RealAudio1Display->size(), QSize(398, 253));
    w.resize(400, 40);  // less than 700 twips: the player keeps its size
    // Only a height under 47 px matters here, since the window may stop above the height asked
    // for.
    ASSERT_LT(w.height(), 47);
    EXPECT_EQ(w.RealAudio1Display->size(), QSize(398, 253));
    w.resize(200, 300);
    // Once the height is 300 again, the display follows the new width.
    EXPECT_EQ(w.RealAudio1Display->size(), QSize(198, 253));
}

}  // namespace
