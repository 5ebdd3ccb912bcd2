/*
 * Formats the player's state, position and length into one line, shown in a label that polls the
 * player every 500 ms.
 */
#include "platform/mpv/player_status_bar.h"

#include "platform/player.h"

namespace {

QString clock(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    // Minutes are not wrapped into hours: 3725000 ms is 3725 s, shown as "62:05".
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString playerStatusText(int playState, qint64 positionMs, qint64 lengthMs)
{
    QString state;
    switch (playState) {
    case kPlayContacting: state = QStringLiteral("正在连接"); break;
    case kPlayBuffering: state = QStringLiteral("正在缓冲"); break;
    case kPlayPlaying: state = QStringLiteral("正在播放"); break;
    case kPlayPaused: state = QStringLiteral("暂停"); break;
    case kPlaySeeking: state = QStringLiteral("正在定位"); break;
    // Stopped, and any state value not listed above, fall here.
    default: state = QStringLiteral("停止"); break;
    }
    QString text = state + QStringLiteral("  ") + clock(positionMs);
    if (lengthMs > 0)
        text += QStringLiteral(" / ") + clock(lengthMs);
    return text;
}

PlayerStatusBar::PlayerStatusBar(IPlayer& player, QWidget* parent) : QLabel(parent), player_(player)
{
    setContentsMargins(4, 1, 4, 1);
    connect(&timer_, &QTimer::timeout, this, &PlayerStatusBar::refresh);
    timer_.start(500);
    // Filled once now so the label is not blank until the first timer tick.
    refresh();
}

void PlayerStatusBar::refresh()
{
    setText(playerStatusText(player_.playState(), player_.position(), player_.length()));
}
