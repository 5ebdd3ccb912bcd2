#pragma once
// The channel tables of the two players: the TV channels and radio stations with their
// names as shown, in their order, the player each TV channel plays in (Telvora), and the
// menus of the audio-visual player (Vistora) with its three dated radio programmes. Every
// stream address is a setting.

#include "platform/runtime/settings.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

struct Channel {
    QString name;
    QString address;
    int player = 0;  // Telvora: 0 the picture player, 1 the media player
};

namespace channels {

// Telvora's TV channels (20) and radio stations (13, all in player 0).
QList<Channel> tvChannels(const Settings& settings);
QList<Channel> radioChannels(const Settings& settings);
// The channel of either table whose name is exactly the text (case counts: "BBC" is not
// "bbc news").
std::optional<Channel> findChannel(const Settings& settings, const QString& name);

// One channel item of Vistora's TV menu: the item's name, its caption, and the Telvora TV
// channel it plays (address and name shown).
struct TvMenuItem {
    QString item;
    QString caption;
    Channel channel;
};
QList<TvMenuItem> vedioTvs(const Settings& settings);

// Vistora's radio menu, items 1 to 26.
constexpr int kVedioRadioCount = 26;
// The caption of item `index` as the menu shows it, made when the window loads from that
// day; the dated items show their day in the locale's short date format.
QString vedioRadioCaption(int index, QDate today, const QLocale& locale);
// What item `index` plays when chosen on `today`: its address and the name to show.
Channel vedioRadio(const Settings& settings, int index, QDate today, const QLocale& locale);

}  // namespace channels
