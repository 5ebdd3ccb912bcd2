#pragma once
// The player contract's harness over a real player and a 12-second tone: time passes by
// waiting, bounded, for the player to get there. A harness sets `played` to its player.

#include "platform/player.h"
#include "tests/support/tone_wav.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

class RealPlayerHarness {
public:
    RealPlayerHarness() { EXPECT_TRUE(writeFile(clip(), toneWav(12))); }

    IPlayer& player() { return *played; }
    QString clip() const { return dir.filePath(QStringLiteral("clip.wav")); }
    QString missingFile() const { return dir.filePath(QStringLiteral("missing.wav")); }
    bool waitLoaded() { return QTest::qWaitFor([this] { return played->length() > 0; }, 5000); }
    bool waitPosition(qint64 ms) { return QTest::qWaitFor([&] { return played->position() >= ms; }, 5000); }
    bool waitEnded() { return QTest::qWaitFor([this] { return played->playState() == kPlayStopped; }, 5000); }
    bool waitSettled(qint64 ms)
    {
        return QTest::qWaitFor(
            [&] { return qAbs(played->position() - ms) < 100 && played->playState() != kPlaySeeking; }, 5000);
    }
    void failLoading() {}
    void idle() { QTest::qWait(400); }

    QTemporaryDir dir;
    IPlayer* played = nullptr;
};
