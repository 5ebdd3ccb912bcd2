/*
 * Holds the fixed channel tables and turns rows into Channel values, reading each stream address
 * from the settings on every call, so nothing is cached. The TV and radio lists follow their rows
 * in order. The TV menu items point into the TV list by 1-based row. The 26 radio menu items are
 * looked up by 1-based index. A dated item gets its day appended to the address and shown in its
 * caption.
 */
#include "players/channel_tables.h"

namespace channels {

namespace {

// name is the UTF-8 text shown and matched by findChannel. address is the setting that holds the
// stream. player selects which of the two players opens it.
struct Row {
    const char* name;
    Setting address;
    int player;
};

// Row order is the list order and also the 1-based numbering that kVedioTv uses. Rows 1 to 11 play
// in player 0 and rows 12 to 20 in player 1.
const Row kTv[] = {
    {"台湾好消息", Setting::StreamTvTaiwanGoodNews, 0},
    {"伤感MTV台", Setting::StreamTvSadMtv, 0},
    {"日本新闻录像", Setting::StreamTvJapanNewsVideo, 0},
    {"委内瑞拉娱乐", Setting::StreamTvVenezuelaEntertainment, 0},
    {"智利国家台", Setting::StreamTvChileNational, 0},
    {"BBC", Setting::StreamTvBbc, 0},
    {"ABC NEWS", Setting::StreamTvAbcNews, 0},
    {"broadcast", Setting::StreamTvBroadcast, 0},
    {"city TV5", Setting::StreamTvCityTv5, 0},
    {"CN8", Setting::StreamTvCn8, 0},
    {"JAPAN ONLINE", Setting::StreamTvJapanOnline, 0},
    {"丽水一台", Setting::StreamTvLishui1, 1},
    {"丽水二台", Setting::StreamTvLishui2, 1},
    {"阳光卫视", Setting::StreamTvSunshine, 1},
    {"星空卫视", Setting::StreamTvStar, 1},
    {"星空体育", Setting::StreamTvStarSports, 1},
    {"凤凰卫视", Setting::StreamTvPhoenix, 1},
    {"南阳卫视", Setting::StreamTvNanyang, 1},
    {"音乐MTV", Setting::StreamTvMusicMtv, 1},
    {"悉尼MTV", Setting::StreamTvSydneyMtv, 1},
};

// The last two rows reuse TV settings: "bbc news" plays the BBC TV address and "nhk live" plays
// the JAPAN ONLINE address.
const Row kRadio[] = {
    {"bbc summary", Setting::StreamRadioBbcSummary, 0},
    {"bloomberg", Setting::StreamRadioBloomberg, 0},
    {"bbc worldservice", Setting::StreamRadioBbcWorldService, 0},
    {"FAN590", Setting::StreamRadioFan590, 0},
    {"bbc radio2", Setting::StreamRadioBbcRadio2, 0},
    {"abc streaming", Setting::StreamRadioAbcStreaming, 0},
    {"bbc radio3", Setting::StreamRadioBbcRadio3, 0},
    {"cbc", Setting::StreamRadioCbc, 0},
    {"bbc radio4", Setting::StreamRadioBbcRadio4, 0},
    {"bbc radio5live", Setting::StreamRadioBbcRadio5Live, 0},
    {"nhk english", Setting::StreamRadioNhkEnglish, 0},
    {"bbc news", Setting::StreamTvBbc, 0},
    {"nhk live", Setting::StreamTvJapanOnline, 0},
};

// Vistora's TV items: the item, its caption, and the 1-based row of kTv it plays.
const struct {
    const char* item;
    const char* caption;
    // A 1-based row of kTv, so 2 means the second row. The entries here are in menu order, not
    // kTv's order. The Channel keeps kTv's name even where the caption differs, for example "BBC "
    // with its trailing space.
    int tv;
} kVedioTv[] = {
    {"MENU_SHANGGAI", "伤感MTV台", 2},   {"MENU_TAIWAN", "台湾好消息", 1}, {"MENU_REBEN", "日本新闻录像", 3},
    {"MENU_WEINUIREILA", "委内瑞拉娱乐", 4}, {"MENU_ZHILI", "智利国家台", 5}, {"MENU_BBC", "BBC ", 6},
    {"MENU_CN8", "CN8", 10},            {"MENU_ABCNEWS", "ABC NEWS", 7},   {"MENU_cityTV5", "CITY TV5", 9},
    {"MENU_broadcast", "BROADCAST", 8}, {"MENU_JAPAN", "JAPAN ONLINE", 11},
};

// How a dated programme is made from its day.
enum class Dated { No, Yesterday, Today };

struct RadioRow {
    const char* name;
    Setting address;  // the base of a dated programme
    Dated dated;
    // Appended after the eight-digit day for dated rows. Empty and unused for undated ones.
    const char* suffix;
};

// Index 1 to 26.
const RadioRow kVedioRadio[kVedioRadioCount] = {
    {"ABC NEWS", Setting::StreamRadioAbcNews, Dated::No, ""},
    {"NPR NEWS", Setting::StreamRadioNprNews, Dated::No, ""},
    {"NUR NEWS", Setting::StreamRadioNurNews, Dated::No, ""},
    {"VOA NEWS", Setting::StreamRadioVoaNews, Dated::No, ""},
    {"RNZ NEWS", Setting::StreamRadioRnzNews, Dated::No, ""},
    {"CNN NEWS", Setting::StreamRadioCnnNews, Dated::No, ""},
    {"BBC NEWS", Setting::StreamRadioBbcWorldService, Dated::No, ""},
    {"CBC NEWS", Setting::StreamRadioCbcNews, Dated::No, ""},
    {"太平洋广播电台", Setting::StreamRadioPacificBase, Dated::Yesterday, ".ra"},
    {"国际广播电台", Setting::StreamRadioInternational, Dated::No, ""},
    {"香港1台", Setting::StreamRadioHongKong1, Dated::No, ""},
    {"香港2台", Setting::StreamRadioHongKong2, Dated::No, ""},
    {"香港3台", Setting::StreamRadioHongKong3, Dated::No, ""},
    {"香港4台", Setting::StreamRadioHongKong4, Dated::No, ""},
    {"香港5台", Setting::StreamRadioHongKong5, Dated::No, ""},
    {"香港6台", Setting::StreamRadioHongKong6, Dated::No, ""},
    {"中央人民广播电台一套节目", Setting::StreamRadioCnr1, Dated::No, ""},
    {"中央人民广播电台二套节目", Setting::StreamRadioCnr2, Dated::No, ""},
    {"中央人民广播电台三套节目", Setting::StreamRadioCnr3, Dated::No, ""},
    {"中央人民广播电台四套节目", Setting::StreamRadioCnr4, Dated::No, ""},
    {"中央人民广播电台五套节目", Setting::StreamRadioCnr5, Dated::No, ""},
    {"中央人民广播电台六套节目", Setting::StreamRadioCnr6, Dated::No, ""},
    {"中央人民广播电台七套节目", Setting::StreamRadioCnr7, Dated::No, ""},
    {"中央人民广播电台八套节目", Setting::StreamRadioCnr8, Dated::No, ""},
    {"英语夜话", Setting::StreamRadioEnglishBase, Dated::Today, "_2100.rm"},
    {"阳光英语", Setting::StreamRadioEnglishBase, Dated::Today, "_0630.rm"},
};

// N is deduced from the array, so the list has exactly one Channel per row, and each address is
// the setting's value at this call.
template <std::size_t N>
QList<Channel> channelsOf(const Row (&rows)[N], const Settings& settings)
{
    QList<Channel> list;
    for (const Row& r : rows)
        list.append({QString::fromUtf8(r.name), settings.get(r.address), r.player});
    return list;
}

const RadioRow& radioRow(int index)
{
    Q_ASSERT(index >= 1 && index <= kVedioRadioCount);
    // index is 1-based, so 1 gives the first row.
    return kVedioRadio[index - 1];
}

// addDays crosses month and year ends, so on the first of a month a Yesterday row gives the last
// day of the month before.
QDate dayOf(const RadioRow& row, QDate today) { return row.dated == Dated::Yesterday ? today.addDays(-1) : today; }

QString nameOn(const RadioRow& row, QDate today, const QLocale& locale)
{
    const QString name = QString::fromUtf8(row.name);
    if (row.dated == Dated::No)
        return name;
    // Undated rows show the bare name. Dated rows add the day in the locale's short format inside
    // full-width brackets, so the caption depends on both the day and the locale passed in.
    return name + QStringLiteral("（日期：") + locale.toString(dayOf(row, today), QLocale::ShortFormat) + QStringLiteral("）");
}

}  // namespace

QList<Channel> tvChannels(const Settings& settings) { return channelsOf(kTv, settings); }

QList<Channel> radioChannels(const Settings& settings) { return channelsOf(kRadio, settings); }

std::optional<Channel> findChannel(const Settings& settings, const QString& name)
{
    // The TV table is searched before the radio table, and the comparison is exact and
    // case-sensitive. Both tables are rebuilt from the settings on each call.
    for (const QList<Channel>& table : {tvChannels(settings), radioChannels(settings)}) {
        for (const Channel& c : table) {
            if (c.name == name)
                return c;
        }
    }
    return std::nullopt;
}

QList<TvMenuItem> vedioTvs(const Settings& settings)
{
    const QList<Channel> tv = tvChannels(settings);
    QList<TvMenuItem> items;
    for (const auto& i : kVedioTv)
        items.append({QString::fromLatin1(i.item), QString::fromUtf8(i.caption), tv.at(i.tv - 1)});
    return items;
}

QString vedioRadioCaption(int index, QDate today, const QLocale& locale) { return nameOn(radioRow(index), today, locale); }

Channel vedioRadio(const Settings& settings, int index, QDate today, const QLocale& locale)
{
    const RadioRow& row = radioRow(index);
    QString address = settings.get(row.address);
    if (row.dated != Dated::No)
        address += dayOf(row, today).toString(QStringLiteral("yyyyMMdd")) + QString::fromLatin1(row.suffix);
    // Player is always 0 here. The name carries the same dated caption the menu shows for that
    // day.
    return {nameOn(row, today, locale), address, 0};
}

}  // namespace channels
