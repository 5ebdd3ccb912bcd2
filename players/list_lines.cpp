/*
 * Builds the list box's lines and turns a double-clicked line into an Action. The fixed command
 * texts are matched first, then exact channel names, and any other text is resolved to an address.
 */
#include "players/list_lines.h"

#include "shared/list_entry.h"

namespace listlines {

namespace {

const QString kOpenHint = QStringLiteral("双击本框打开项目");
const QString kTopMost = QStringLiteral("总在表面");
const QString kNormalLayer = QStringLiteral("正常位置");

}  // namespace

QStringList withCommands(const QStringList& items)
{
    // The three empty strings place the caller's items after six fixed lines in every filling,
    // starting at index 6.
    return QStringList{kOpenHint, kTopMost, kNormalLayer, QString(), QString(), QString()} + items;
}

Action doubleClicked(const Settings& settings, const QString& text)
{
    if (text.isEmpty() || text == kOpenHint)
        return {};
    if (text == kTopMost)
        return {Action::Kind::TopMost, {}};
    if (text == kNormalLayer)
        return {Action::Kind::NormalLayer, {}};
    if (const std::optional<Channel> channel = channels::findChannel(settings, text))
        return {Action::Kind::Channel, *channel};
    const QString address = net_getsongADDRESS(text);
    return {Action::Kind::Address, {address, address, 0}};
}

}  // namespace listlines
