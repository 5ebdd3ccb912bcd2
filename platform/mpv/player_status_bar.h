#pragma once
// The status line under a player's picture: what the player is doing, position and length.

#include <QLabel>
#include <QTimer>

class IPlayer;

class PlayerStatusBar : public QLabel {
    Q_OBJECT
public:
    explicit PlayerStatusBar(IPlayer& player, QWidget* parent = nullptr);

    // Shows the player's state; its timer calls it twice a second.
    void refresh();

private:
    IPlayer& player_;
    QTimer timer_;
};

// "正在播放  01:05 / 03:20"; the length is left out while it is unknown.
QString playerStatusText(int playState, qint64 positionMs, qint64 lengthMs);
