#pragma once
// A player whose length, position and state the test sets, recording every call.

#include "player.h"

#include <QStringList>

class FakePlayer : public IPlayer {
    Q_OBJECT
public:
    QStringList calls;  // "setSource x", "play", "pause", "stop", "seek n", ...
    QString src;
    qint64 pos = 0;
    qint64 len = 0;
    int state = kPlayStopped;
    QString title, author, copyright;

    void setSource(const QString& source) override;
    QString source() const override { return src; }
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override { return pos; }
    qint64 length() const override { return len; }
    int playState() const override { return state; }
    void setTitle(const QString& text) override { title = text; }
    void setAuthor(const QString& text) override { author = text; }
    void setCopyright(const QString& text) override { copyright = text; }
};
