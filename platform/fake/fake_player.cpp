#include "fake_player.h"

void FakePlayer::setSource(const QString& source)
{
    calls << QStringLiteral("setSource ") + source;
    src = source.startsWith(u'/') ? QStringLiteral("file://") + source : source;
    pos = 0;
    state = kPlayStopped;
}

void FakePlayer::play()
{
    calls << QStringLiteral("play");
    state = kPlayPlaying;
}

void FakePlayer::pause()
{
    calls << QStringLiteral("pause");
    state = kPlayPaused;
}

void FakePlayer::stop()
{
    calls << QStringLiteral("stop");
    pos = 0;
    state = kPlayPaused;
}

void FakePlayer::setPosition(qint64 ms)
{
    calls << QStringLiteral("seek %1").arg(ms);
    pos = ms;
}
