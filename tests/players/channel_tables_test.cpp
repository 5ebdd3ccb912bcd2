// The channel tables: names and order, the player of each TV channel, addresses that are
// all settings, Vistora's menus, and the dated radio programmes.
#include "platform/player.h"
#include "players/channel_tables.h"
#include "tests/support/temp_program_folder.h"

#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Copies each channel's name in table order, so comparing the result checks which entries exist
// and also their order; an empty table gives an empty list.
QStringList namesOf(const QList<Channel>& table)
{
    QStringList names;
    for (const Channel& c : table)
        names << c.name;
    return names;
}

// Settings whose stream addresses are their own key names ("tv/bbc"), so that a table
// shows which setting each of its addresses came from.
Settings keyedStreams(const ProgramFolder& folder, QSet<QString>* streamKeys)
{
    // The settings start from the folder as it is, and only the stream keys are overwritten below,
    // so every other setting keeps the folder's value.
    Settings s(folder);
    // A setting counts as a stream address only by its key name's prefix "tv/" or "radio/"; for
    // example the key named "tv/bbc" is set to "tv/bbc" and added to the set.
    for (Setting key : Settings::all()) {
        const QString name = Settings::keyName(key);
        if (name.startsWith(QStringLiteral("tv/")) || name.startsWith(QStringLiteral("radio/"))) {
            s.set(key, name);
            // The set collapses duplicates, and the caller must pass a set to fill.
            streamKeys->insert(name);
        }
    }
    return s;
}

// Members are built in declaration order, so the temporary folder exists before `defaults` reads
// its settings; each test gets a folder of its own, and `defaults` never has anything set, so
// tables built from it carry the default addresses.
class ChannelTables : public ::testing::Test {
protected:
    TempProgramFolder tmp;
    Settings defaults{tmp.folder()};
    // A Chinese locale gives captions dates written as "2024/3/1", the form the caption tests
    // expect.
    const QLocale chinese{QLocale::Chinese, QLocale::China};
};

TEST_F(ChannelTables, NamesInListOrder)
{
    // Whole lists are compared, so a moved, missing or extra entry fails, not only a wrong name.
    EXPECT_EQ(namesOf(channels::tvChannels(defaults)),
              (QStringList{"台湾好消息", "伤感MTV台", "日本新闻录像", "委内瑞拉娱乐", "智利国家台", "BBC", "ABC NEWS",
                           "broadcast", "city TV5", "CN8", "JAPAN ONLINE", "丽水一台", "丽水二台", "阳光卫视", "星空卫视",
                           "星空体育", "凤凰卫视", "南阳卫视", "音乐MTV", "悉尼MTV"}));
    EXPECT_EQ(namesOf(channels::radioChannels(defaults)),
              (QStringList{"bbc summary", "bloomberg", "bbc worldservice", "FAN590", "bbc radio2", "abc streaming",
                           "bbc radio3", "cbc", "bbc radio4", "bbc radio5live", "nhk english", "bbc news", "nhk live"}));
}

TEST_F(ChannelTables, MmsStreamsAndAsxListsPlayInTheMediaPlayerEverythingElseInTheFirst)
{
    for (const Channel& c : channels::tvChannels(defaults)) {
        const bool mediaKind = playerAddressScheme(c.address) == QLatin1String("mms") ||
                               QUrl(c.address).path().endsWith(QLatin1String(".asx"), Qt::CaseInsensitive);
        EXPECT_EQ(c.player, mediaKind ? 1 : 0) << c.name.toStdString() << " " << c.address.toStdString();
    }
    // No radio channel uses player 1, whatever its address.
    for (const Channel& c : channels::radioChannels(defaults))
        EXPECT_EQ(c.player, 0) << c.name.toStdString();

    // The player is the entry's, not the address's: a changed address keeps it.
    Settings changed(tmp.folder());
    // By the rule above a ".ram" address would play in player 0, so getting 1 back shows that the
    // player comes from the table entry and not from the address.
    changed.set(Setting::StreamTvLishui1, QStringLiteral("http://h/a.ram"));
    EXPECT_EQ(channels::findChannel(changed, QStringLiteral("丽水一台"))->player, 1);
}

TEST_F(ChannelTables, EveryAddressIsASettingAndEveryStreamSettingIsUsed)
{
    QSet<QString> streamKeys;
    // Each stream setting holds its own key name, so any address in a table names the setting it
    // came from.
    const Settings s = keyedStreams(tmp.folder(), &streamKeys);
    QSet<QString> used;
    // Every source of addresses is gathered: both tables, Vistora's TV menu and each numbered
    // radio station.
    QList<Channel> all = channels::tvChannels(s) + channels::radioChannels(s);
    for (const channels::TvMenuItem& item : channels::vedioTvs(s))
        all << item.channel;
    // With 1 March 2024 the previous day is the leap day, which gives the "20240229.ra" suffix;
    // the same day gives the two "20240301_" suffixes.
    const QDate day(2024, 3, 1);
    // The station numbers run from 1 through kVedioRadioCount, both ends included.
    for (int index = 1; index <= channels::kVedioRadioCount; ++index) {
        Channel station = channels::vedioRadio(s, index, day, chinese);
        // A dated programme is its base followed by the date and the programme's suffix.
        for (const char* suffix : {"20240229.ra", "20240301_2100.rm", "20240301_0630.rm"})
            if (station.address.endsWith(QLatin1String(suffix)))
                station.address.chop(static_cast<int>(qstrlen(suffix)));
        all << station;
    }
    for (const Channel& c : all) {
        // An address that is not a stream key name did not come from a setting.
        EXPECT_TRUE(streamKeys.contains(c.address)) << c.name.toStdString() << " " << c.address.toStdString();
        used.insert(c.address);
    }
    // Set equality also runs the other way: each stream setting must be used by at least one
    // entry.
    EXPECT_EQ(used, streamKeys);

    // The channels that share an address share its setting.
    auto address = [&](const QString& name) { return channels::findChannel(s, name)->address; };
    // With keyed values, two equal addresses mean both entries read the same setting.
    EXPECT_EQ(address("bbc news"), address("BBC"));
    EXPECT_EQ(address("nhk live"), address("JAPAN ONLINE"));
    // Station 7, captioned "BBC NEWS", reads the same setting as the "bbc worldservice" radio
    // entry.
    EXPECT_EQ(channels::vedioRadio(s, 7, day, chinese).address, address("bbc worldservice"));
    // The defaults are used here because the keyed values are not URLs with hosts; the two
    // satellite channels' default addresses must share a host.
    const QUrl sunshine(channels::findChannel(defaults, QStringLiteral("阳光卫视"))->address);
    EXPECT_EQ(sunshine.host(), QUrl(channels::findChannel(defaults, QStringLiteral("星空卫视"))->address).host());
}

TEST_F(ChannelTables, NamesAreExactKeys)
{
    // The lookup result is tested for truth and dereferenced, and matching is exact: a different
    // case, a trailing space or an empty name finds nothing.
    EXPECT_EQ(channels::findChannel(defaults, QStringLiteral("BBC"))->address, defaults.get(Setting::StreamTvBbc));
    EXPECT_EQ(channels::findChannel(defaults, QStringLiteral("bbc news"))->name, QStringLiteral("bbc news"));
    for (const char* notAName : {"bbc", "BBC ", "Bbc News", "", "cbc "})
        EXPECT_FALSE(channels::findChannel(defaults, QString::fromUtf8(notAName))) << notAName;
}

TEST_F(ChannelTables, VistorasTvMenuPlaysTelvorasChannels)
{
    const QList<channels::TvMenuItem> items = channels::vedioTvs(defaults);
    const struct {
        const char* item;
        const char* caption;
        const char* channel;
    } expected[] = {
        {"MENU_SHANGGAI", "伤感MTV台", "伤感MTV台"},  {"MENU_TAIWAN", "台湾好消息", "台湾好消息"},
        {"MENU_REBEN", "日本新闻录像", "日本新闻录像"}, {"MENU_WEINUIREILA", "委内瑞拉娱乐", "委内瑞拉娱乐"},
        {"MENU_ZHILI", "智利国家台", "智利国家台"},    {"MENU_BBC", "BBC ", "BBC"},
        {"MENU_CN8", "CN8", "CN8"},                    {"MENU_ABCNEWS", "ABC NEWS", "ABC NEWS"},
        {"MENU_cityTV5", "CITY TV5", "city TV5"},      {"MENU_broadcast", "BROADCAST", "broadcast"},
        {"MENU_JAPAN", "JAPAN ONLINE", "JAPAN ONLINE"},
    };
    // ASSERT ends the test before `items[i]` is indexed when the count is wrong.
    ASSERT_EQ(items.size(), 11);
    // A caption can differ from its channel's name ("BBC " with a space, "CITY TV5" in capitals),
    // but the channel must equal the table entry found by the exact name.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(items[i].item, QString::fromUtf8(expected[i].item));
        EXPECT_EQ(items[i].caption, QString::fromUtf8(expected[i].caption));
        const Channel channel = *channels::findChannel(defaults, QString::fromUtf8(expected[i].channel));
        EXPECT_EQ(items[i].channel.name, channel.name);
        EXPECT_EQ(items[i].channel.address, channel.address);
    }
}

TEST_F(ChannelTables, RadioMenuCaptions)
{
    QStringList captions;
    for (int index = 1; index <= channels::kVedioRadioCount; ++index)
        captions << channels::vedioRadioCaption(index, QDate(2024, 3, 1), chinese);
    // Only three captions carry dates: station 9 shows the day before, 2024/2/29, and stations 25
    // and 26 show the day itself.
    EXPECT_EQ(captions, (QStringList{"ABC NEWS",
                                     "NPR NEWS",
                                     "NUR NEWS",
                                     "VOA NEWS",
                                     "RNZ NEWS",
                                     "CNN NEWS",
                                     "BBC NEWS",
                                     "CBC NEWS",
                                     "太平洋广播电台（日期：2024/2/29）",
                                     "国际广播电台",
                                     "香港1台",
                                     "香港2台",
                                     "香港3台",
                                     "香港4台",
                                     "香港5台",
                                     "香港6台",
                                     "中央人民广播电台一套节目",
                                     "中央人民广播电台二套节目",
                                     "中央人民广播电台三套节目",
                                     "中央人民广播电台四套节目",
                                     "中央人民广播电台五套节目",
                                     "中央人民广播电台六套节目",
                                     "中央人民广播电台七套节目",
                                     "中央人民广播电台八套节目",
                                     "英语夜话（日期：2024/3/1）",
                                     "阳光英语（日期：2024/3/1）"}));
}

TEST_F(ChannelTables, DatedProgrammes)
{
    // Dated programmes are these base addresses followed by a date suffix.
    const QString pacific = defaults.get(Setting::StreamRadioPacificBase);
    const QString english = defaults.get(Setting::StreamRadioEnglishBase);
    // The locale decides how the date appears in the caption, so the US locale gives "10/5/24"
    // where the Chinese one gives "2024/3/1".
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const struct {
        QDate today;
        int index;
        const QLocale& locale;
        QString address;
        QString name;
    } cases[] = {
        {{2024, 3, 1}, 9, chinese, pacific + "20240229.ra", "太平洋广播电台（日期：2024/2/29）"},  // a leap year
        {{2023, 3, 1}, 9, chinese, pacific + "20230228.ra", "太平洋广播电台（日期：2023/2/28）"},
        {{2024, 1, 1}, 9, chinese, pacific + "20231231.ra", "太平洋广播电台（日期：2023/12/31）"},
        {{2024, 3, 1}, 25, chinese, english + "20240301_2100.rm", "英语夜话（日期：2024/3/1）"},
        {{2024, 3, 1}, 26, chinese, english + "20240301_0630.rm", "阳光英语（日期：2024/3/1）"},
        {{2024, 10, 5}, 26, american, english + "20241005_0630.rm", "阳光英语（日期：10/5/24）"},
        {{2024, 3, 1}, 1, chinese, defaults.get(Setting::StreamRadioAbcNews), "ABC NEWS"},
    };
    for (const auto& c : cases) {
        const Channel station = channels::vedioRadio(defaults, c.index, c.today, c.locale);
        EXPECT_EQ(station.address, c.address) << c.index;
        EXPECT_EQ(station.name, c.name) << c.index;
        // The menu caption must equal the station's name, so the menu shows the name of what it
        // plays.
        EXPECT_EQ(channels::vedioRadioCaption(c.index, c.today, c.locale), c.name) << c.index;
    }
}

}  // namespace
