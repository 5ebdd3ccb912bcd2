// Telvora's local play list: steps that wrap, the limit, leaving the list, and when a clip
// advances by itself.
#include "platform/runtime/vb_error.h"
#include "players/list_lines.h"
#include "players/tv_play_list.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

// Builds n distinct paths numbered from 1 with spaces and non-ASCII characters in them; n of 0
// gives an empty list.
QStringList paths(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("/home/u/录音/第 %1 课.mp3").arg(i);
    return list;
}

TEST(TvPlayList, NextAndPreviousWrap)
{
    TvPlayList list;
    // Steps give no result until a list has been loaded.
    EXPECT_FALSE(list.next());  // nothing plays from a list yet
    // load answers false when nothing was cut off; after it the list is playing from its first
    // path.
    EXPECT_FALSE(list.load(paths(3)));
    EXPECT_TRUE(list.isPlaying());
    EXPECT_EQ(list.current(), paths(3)[0]);
    QStringList steps;
    // Four steps from the first of three paths give the second, the third, the first again and the
    // second: the end wraps to the start.
    for (int i = 0; i < 4; ++i)
        steps << *list.next();
    EXPECT_EQ(steps, (QStringList{paths(3)[1], paths(3)[2], paths(3)[0], paths(3)[1]}));
    // Back from the second gives the first, then the start wraps to the last; now() counts from 1,
    // so the third path gives 3.
    EXPECT_EQ(*list.previous(), paths(3)[0]);
    EXPECT_EQ(*list.previous(), paths(3)[2]);
    EXPECT_EQ(list.now(), 3);

    // With one path, both directions stay on that path.
    list.load(paths(1));
    EXPECT_EQ(*list.next(), paths(1)[0]);
    EXPECT_EQ(*list.previous(), paths(1)[0]);
}

TEST(TvPlayList, AnythingElseOpenedStopsTheStepsUntilAListIsOpenedAgain)
{
    TvPlayList list;
    list.load(paths(3));
    // After leave(), neither step gives a path and no clip advances, even 1 ms before the end of a
    // 20-second clip; a new load starts at the first path again.
    list.leave();
    EXPECT_FALSE(list.next());
    EXPECT_FALSE(list.previous());
    EXPECT_FALSE(list.shouldAdvance(20000, 19999));
    list.load(paths(2));
    EXPECT_EQ(*list.next(), paths(2)[1]);
}

TEST(TvPlayList, KeepsTheFirst500)
{
    TvPlayList list;
    // Exactly 500 paths cut nothing (false), while 501 cut the last one (true) and keep the first
    // 500 in order.
    EXPECT_FALSE(list.load(paths(500)));
    EXPECT_EQ(list.count(), 500);
    EXPECT_TRUE(list.load(paths(501)));
    EXPECT_EQ(list.count(), 500);
    EXPECT_EQ(list.paths().last(), paths(500).last());
}

// A clip advances only when its length is over 10000 ms and its position is at least length − 400:
// a 10001 ms clip advances from 9601, a 200000 ms clip from 199600, and length 0 never does.
TEST(TvPlayList, OnlyClipsOverTenSecondsAdvance400MsBeforeTheirEnd)
{
    TvPlayList list;
    list.load(paths(2));
    const struct {
        qint64 length, position;
        bool advance;
    } cases[] = {
        {10000, 9600, false}, {10000, 10000, false},  // 10 s exactly: never
        {10001, 9600, false}, {10001, 9601, true},   {10001, 10001, true},
        {0, 0, false},        {0, 60000, false},       // length unknown (a live stream)
        {200000, 199599, false}, {200000, 199600, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.shouldAdvance(c.length, c.position), c.advance) << c.length << " " << c.position;
}

TEST(ListLines, EveryFillingStartsWithTheCommandLines)
{
    // Three command lines and three empty lines come before the items, so one item makes seven
    // lines.
    EXPECT_EQ(listlines::withCommands({QStringLiteral("a")}),
              (QStringList{"双击本框打开项目", "总在表面", "正常位置", "", "", "", "a"}));
}

TEST(ListLines, WhatADoubleClickDoes)
{
    TempProgramFolder tmp;
    const Settings s(tmp.folder());
    using Kind = listlines::Action::Kind;
    // Only an exact channel name, listed or not ("bbc news" comes from the radio table), gives a
    // channel with its table player; any other text is an address taken as it is, with player 0
    // even for mms, except that a bracketed tail, nested brackets included, is dropped; empty text
    // and the first command line do nothing.
    const struct {
        QString text;
        Kind kind;
        QString address;
        QString name;
        int player;
    } cases[] = {
        {"", Kind::Nothing, "", "", 0},
        {"双击本框打开项目", Kind::Nothing, "", "", 0},
        {"总在表面", Kind::TopMost, "", "", 0},
        {"正常位置", Kind::NormalLayer, "", "", 0},
        {"BBC", Kind::Channel, s.get(Setting::StreamTvBbc), "BBC", 0},
        {"丽水一台", Kind::Channel, s.get(Setting::StreamTvLishui1), "丽水一台", 1},
        {"bbc news", Kind::Channel, s.get(Setting::StreamTvBbc), "bbc news", 0},  // listed or not
        {"bbc", Kind::Address, "bbc", "bbc", 0},
        {"BBC ", Kind::Address, "BBC ", "BBC ", 0},
        {"/home/u/录音/雨 一直下.mp3", Kind::Address, "/home/u/录音/雨 一直下.mp3", "/home/u/录音/雨 一直下.mp3", 0},
        {"mms://h/live[直播[一]]", Kind::Address, "mms://h/live", "mms://h/live", 0},
    };
    for (const auto& c : cases) {
        const listlines::Action a = listlines::doubleClicked(s, c.text);
        EXPECT_EQ(a.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(a.channel.address, c.address) << c.text.toStdString();
        EXPECT_EQ(a.channel.name, c.name) << c.text.toStdString();
        EXPECT_EQ(a.channel.player, c.player) << c.text.toStdString();
    }
    // A line longer than any entry can be is the address helper's overflow.
    EXPECT_THROW(listlines::doubleClicked(s, QString(40000, u'x')), vb::VbError);
}

}  // namespace
