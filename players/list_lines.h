#pragma once
// The lines of Telvora's list box and what a double click on one does.

#include "platform/runtime/settings.h"
#include "players/channel_tables.h"

#include <QString>
#include <QStringList>

namespace listlines {

// Every filling of the list starts with the three command lines and three empty lines.
QStringList withCommands(const QStringList& items);

struct Action {
    enum class Kind {
        Nothing,      // an empty line or "双击本框打开项目"
        TopMost,      // "总在表面"
        NormalLayer,  // "正常位置"
        Channel,      // the exact name of a channel of either table: play it in its player
        Address,      // anything else (a path or a list entry): play its address, named by it
    };
    Kind kind = Kind::Nothing;
    Channel channel;  // Channel and Address: what to open (Address: player 0, the address as name)
};

// What a double click on the line with this text does. Error 6 for a text that is too
// long to be an entry.
Action doubleClicked(const Settings& settings, const QString& text);

}  // namespace listlines
