#pragma once
// The transport controls under a player's picture: play, pause, stop and a position slider.

#include <QTimer>
#include <QWidget>

class IPlayer;
class QSlider;
class QToolButton;

class PlayerControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlayerControlPanel(IPlayer& player, QWidget* parent = nullptr);

    // Follows the player: the slider spans the clip and shows the position (it is disabled
    // while the length is unknown, as for live streams). Its timer calls it twice a second.
    void refresh();

    QToolButton* playButton() const { return play_; }
    QToolButton* pauseButton() const { return pause_; }
    QToolButton* stopButton() const { return stop_; }
    QSlider* positionSlider() const { return position_; }

private:
    IPlayer& player_;
    QToolButton* play_;
    QToolButton* pause_;
    QToolButton* stop_;
    QSlider* position_;
    QTimer timer_;
};
