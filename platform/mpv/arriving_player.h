#pragma once
// A player whose component is still loading: it takes every call at once, answers from what
// it was told, and passes the calls on, in their order, when the real player arrives; from
// then on it only forwards. Its display is a place that the real player's display fills.

#include "platform/player.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

class ArrivingPlayer : public IPlayer {
    Q_OBJECT
public:
    using IPlayer::IPlayer;
    ~ArrivingPlayer() override;

    // Hands over the real player (once): the held calls run on it and its signals become this
    // player's. `arrived` follows.
    void arrive(std::unique_ptr<IPlayer> player);
    // The component could not be loaded or made its player: `unavailable` follows and the
    // held calls are dropped.
    void fail(const QString& why);
    bool hasArrived() const { return real_ != nullptr; }
    bool hasFailed() const { return failed_; }
    const QString& failure() const { return why_; }

    void setSource(const QString& source) override;
    QString source() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;
    qint64 length() const override;
    int playState() const override;
    void setTitle(const QString& text) override;
    void setAuthor(const QString& text) override;
    void setCopyright(const QString& text) override;
    QWidget* createDisplay(QWidget* parent) override;

signals:
    // The first call that must wait for the real player.
    void needed();
    void arrived();
    void unavailable(const QString& why);

private:
    enum class Call { Play, Pause, Stop, Seek };
    void hold(Call call, qint64 ms = 0);
    void announceNeed();

    std::unique_ptr<IPlayer> real_;
    bool failed_ = false;
    bool needed_ = false;
    QString why_;
    QPointer<QWidget> place_;

    // What was said before the arrival. A new source makes the calls about the old one moot.
    QString source_;
    bool sourceSet_ = false;
    QString title_, author_, copyright_;
    bool titleSet_ = false, authorSet_ = false, copyrightSet_ = false;
    std::vector<std::pair<Call, qint64>> calls_;
};

// Runs `arrived` once the player can play: at once for any player but an ArrivingPlayer that
// is still waiting; `unavailable` with the reason when its component cannot be had. Both run
// on the UI thread while `context` lives.
void whenPlayerArrives(IPlayer& player, QObject* context, std::function<void()> arrived,
                       std::function<void(const QString& why)> unavailable);
