#pragma once
// A player that follows the player contract on a clip the test scripts: the test says when
// the clip has loaded (and how long it is), when it fails, and how much playing time passes.
// Every command is recorded in order; the fields may also be set directly.

#include "platform/player.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class FakePlayer : public IPlayer {
    Q_OBJECT
public:
    // "setSource x", "play", "pause", "stop", "seek n", "setTitle x", "setAuthor x",
    // "setCopyright x" (reads are not recorded).
    QStringList calls;
    QString src;
    qint64 pos = 0;
    qint64 len = 0;
    int state = kPlayStopped;
    QString title, author, copyright;
    bool loaded = false;  // the clip has loaded (finishLoading)
    bool ended = false;   // played to its end

    // Script: the clip has loaded with this length. A seek made before applies now; a clip
    // asked to play plays, one paused while loading is paused, a stopped one stays stopped.
    void finishLoading(qint64 length);
    // Script: the clip could not be opened: the error event, state 0, nothing loaded.
    void failLoading(const QString& description = QStringLiteral("loading failed"));
    // Script: playing time passes (only while playing); a clip of known length ends there.
    void advance(qint64 ms);
    void raiseGoToUrl(const QString& url, const QString& target) { emit goToUrl(url, target); }

    void setSource(const QString& source) override;
    QString source() const override { return src; }
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override { return pos; }
    qint64 length() const override { return len; }
    int playState() const override { return state; }
    void setTitle(const QString& text) override;
    void setAuthor(const QString& text) override;
    void setCopyright(const QString& text) override;
    // A plain widget: the fake shows no picture.
    QWidget* createDisplay(QWidget* parent) override;

private:
    bool wantPlay_ = false;  // play was asked while the clip was loading
    qint64 pendingSeek_ = -1;
    QPointer<QWidget> display_;
};

// Makes FakePlayers for code that creates its player through a PlayerFactory, or fails the
// way a player component that cannot start does.
class FakePlayerFactory {
public:
    bool fails = false;
    QString why = QStringLiteral("player component missing");
    QList<PlayerPanels> panelsAsked;  // one entry for every player asked for
    FakePlayer* lastMade = nullptr;   // owned by whoever asked for it
    QList<FakePlayer*> made;          // every player made, in order (owned likewise)

    // Refers to this object, which must outlive the function.
    PlayerFactory function();
};
