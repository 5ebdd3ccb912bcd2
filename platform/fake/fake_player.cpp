/*
 * Models a clip's life in public fields that the test drives. setSource resets them all; play,
 * stop and seek made before loading are remembered in wantPlay_ and pendingSeek_, and
 * finishLoading applies them. The interface commands log themselves in calls before acting, even
 * when they then change nothing.
 */
#include "platform/fake/fake_player.h"

#include <QWidget>

void FakePlayer::setSource(const QString& source)
{
    calls << QStringLiteral("setSource ") + source;
    src = playerSourceText(source);
    pos = 0;
    len = 0;
    state = kPlayStopped;
    loaded = false;
    ended = false;
    wantPlay_ = false;
    pendingSeek_ = -1;
}

void FakePlayer::play()
{
    calls << QStringLiteral("play");
    if (src.isEmpty())
        return;
    if (!loaded) {
        state = kPlayContacting;
        wantPlay_ = true;
        return;
    }
    // Playing again after the end restarts from 0.
    if (ended)
        pos = 0;
    ended = false;
    state = kPlayPlaying;
}

void FakePlayer::pause()
{
    calls << QStringLiteral("pause");
    wantPlay_ = false;
    // Pausing while loading keeps the contacting state; clearing wantPlay_ is what makes
    // finishLoading leave the clip paused.
    if (loaded && state != kPlayStopped)
        state = kPlayPaused;
}

void FakePlayer::stop()
{
    calls << QStringLiteral("stop");
    wantPlay_ = false;
    pos = 0;
    ended = false;
    // Stopping while loading queues a seek to 0, and finishLoading keeps the stopped state.
    if (!loaded && state == kPlayContacting)
        pendingSeek_ = 0;
    state = kPlayStopped;
}

void FakePlayer::setPosition(qint64 ms)
{
    calls << QStringLiteral("seek %1").arg(ms);
    pos = qMax<qint64>(ms, 0);
    if (!loaded) {
        pendingSeek_ = pos;
        return;
    }
    // A length of 0 means unknown, so the seek is not clamped.
    if (len > 0)
        pos = qMin(pos, len);
    if (ended) {  // leaving the end pauses there, as a kept-open clip does
        ended = false;
        state = kPlayPaused;
    }
}

void FakePlayer::setTitle(const QString& text)
{
    calls << QStringLiteral("setTitle ") + text;
    title = text;
}

void FakePlayer::setAuthor(const QString& text)
{
    calls << QStringLiteral("setAuthor ") + text;
    author = text;
}

void FakePlayer::setCopyright(const QString& text)
{
    calls << QStringLiteral("setCopyright ") + text;
    copyright = text;
}

QWidget* FakePlayer::createDisplay(QWidget* parent)
{
    // One widget is reused; the guarded pointer goes null if the parent deletes it, and the next
    // call makes a new one.
    if (!display_)
        display_ = new QWidget(parent);
    return display_;
}

void FakePlayer::finishLoading(qint64 length)
{
    loaded = true;
    len = length;
    // A seek made before loading is clamped to the length: seek 5000, then finishLoading(3000),
    // gives pos 3000.
    if (pendingSeek_ >= 0)
        pos = qMin(pendingSeek_, length);
    pendingSeek_ = -1;
    if (state == kPlayContacting)
        state = wantPlay_ ? kPlayPlaying : kPlayPaused;
    wantPlay_ = false;
}

void FakePlayer::failLoading(const QString& description)
{
    loaded = false;
    wantPlay_ = false;
    pendingSeek_ = -1;
    pos = 0;
    len = 0;
    state = kPlayStopped;
    emit errorOccurred(1, kPlayerErrorLoadFailed, 0, src, QString(), description);
}

void FakePlayer::advance(qint64 ms)
{
    if (state != kPlayPlaying)
        return;
    pos += ms;
    // With len 1000 and pos 900, advance(200) stops at 1000 with ended set; a clip of unknown
    // length keeps counting.
    if (len > 0 && pos >= len) {
        pos = len;
        ended = true;
        state = kPlayStopped;
    }
}

PlayerFactory FakePlayerFactory::function()
{
    return [this](PlayerPanels panels, QString* whyNot) -> std::unique_ptr<IPlayer> {
        panelsAsked << panels;
        if (fails) {
            if (whyNot)
                *whyNot = why;
            return nullptr;
        }
        auto player = std::make_unique<FakePlayer>();
        lastMade = player.get();
        made << lastMade;
        return player;
    };
}
