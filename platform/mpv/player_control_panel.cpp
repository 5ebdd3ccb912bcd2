/*
 * Binds play, pause and stop buttons and a position slider to an IPlayer. The buttons call the
 * player's transport methods directly, and the slider seeks when released or moved by a non-drag
 * action. A 500 ms timer calls refresh, which copies the player's length and position into the
 * slider unless the user is holding it.
 */
#include "platform/mpv/player_control_panel.h"

#include "platform/player.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* transportButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

PlayerControlPanel::PlayerControlPanel(IPlayer& player, QWidget* parent)
    : QWidget(parent),
      player_(player),
      play_(transportButton(this, QStyle::SP_MediaPlay, QStringLiteral("播放"))),
      pause_(transportButton(this, QStyle::SP_MediaPause, QStringLiteral("暂停"))),
      stop_(transportButton(this, QStyle::SP_MediaStop, QStringLiteral("停止"))),
      position_(new QSlider(Qt::Horizontal, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(play_);
    layout->addWidget(pause_);
    layout->addWidget(stop_);
    layout->addWidget(position_, 1);

    connect(play_, &QToolButton::clicked, this, [this] { player_.play(); });
    connect(pause_, &QToolButton::clicked, this, [this] { player_.pause(); });
    connect(stop_, &QToolButton::clicked, this, [this] {
        // Refreshed at once so the slider shows the stop without waiting for the timer.
        player_.stop();
        refresh();
    });
    // Seek once the slider is let go (or moved by keys or clicks), not on every step of a drag.
    connect(position_, &QSlider::sliderReleased, this, [this] { player_.setPosition(position_->value()); });
    connect(position_, &QSlider::actionTriggered, this, [this](int action) {
        // A drag's steps arrive as SliderMove and are left to sliderReleased; for other actions
        // sliderPosition already holds the new spot while value has not yet been updated.
        if (action != QAbstractSlider::SliderMove)
            player_.setPosition(position_->sliderPosition());
    });

    connect(&timer_, &QTimer::timeout, this, &PlayerControlPanel::refresh);
    timer_.start(500);
    refresh();
}

void PlayerControlPanel::refresh()
{
    const qint64 length = player_.length();
    // A length of zero or less, unknown or live, leaves nothing to seek in.
    position_->setEnabled(length > 0);
    // The slider is not moved under the user's hand during a drag.
    if (position_->isSliderDown())
        return;
    const QSignalBlocker quiet(position_);
    // QSlider holds ints, so the range is capped at INT_MAX milliseconds, about 24.8 days.
    position_->setRange(0, static_cast<int>(qMin<qint64>(length, INT_MAX)));
    // A position outside the range is clamped: one past the length shows at the end, a negative
    // one at the start.
    position_->setValue(static_cast<int>(qBound<qint64>(0, player_.position(), qint64(position_->maximum()))));
}
