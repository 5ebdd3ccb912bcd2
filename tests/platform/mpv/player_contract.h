#pragma once
// What every player promises, run against the fake and against the mpv player. A harness
// gives the player and a 12-second clip, and makes time pass: the fake's harness scripts
// it, the mpv harness waits (bounded) for mpv to get there.
//
// Harness:
//   IPlayer& player(); QString clip(); QString missingFile();
//   bool waitLoaded();            the clip's length is known
//   bool waitPosition(qint64 ms); playing has reached ms
//   bool waitEnded();             the clip played to its end
//   bool waitSettled(qint64 ms);  a seek to ms has finished
//   void failLoading();           the fake's script for a file it cannot open (mpv: nothing)
//   void idle();                  time passes in which nothing should happen

#include "platform/player.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

template <class Harness>
class PlayerContract : public ::testing::Test {
protected:
    Harness h;
    IPlayer& p = h.player();

    static constexpr qint64 kClipMs = 12000;
    static constexpr qint64 kLengthSlack = 50;
};

TYPED_TEST_SUITE_P(PlayerContract);

TYPED_TEST_P(PlayerContract, SourceAloneDoesNotPlayAndLengthIsZeroUntilLoaded)
{
    this->p.setSource(this->h.clip());
    EXPECT_EQ(this->p.source(), QStringLiteral("file://") + this->h.clip());
    EXPECT_EQ(playerLocalPath(this->p.source()), this->h.clip());
    this->h.idle();
    EXPECT_EQ(this->p.playState(), kPlayStopped);
    EXPECT_EQ(this->p.length(), 0);
    EXPECT_EQ(this->p.position(), 0);

    this->p.play();
    EXPECT_EQ(this->p.playState(), kPlayContacting);
    ASSERT_TRUE(this->h.waitLoaded());
    EXPECT_NEAR(this->p.length(), this->kClipMs, this->kLengthSlack);
}

TYPED_TEST_P(PlayerContract, PositionAdvancesWhilePlaying)
{
    this->p.setSource(this->h.clip());
    this->p.play();
    ASSERT_TRUE(this->h.waitLoaded());
    ASSERT_TRUE(this->h.waitPosition(500));
    EXPECT_EQ(this->p.playState(), kPlayPlaying);
    EXPECT_LT(this->p.position(), 6000);
}

TYPED_TEST_P(PlayerContract, SeekWhilePausedStaysPaused)
{
    this->p.setSource(this->h.clip());
    this->p.play();
    ASSERT_TRUE(this->h.waitLoaded());
    this->p.pause();
    this->p.setPosition(6000);
    ASSERT_TRUE(this->h.waitSettled(6000));
    EXPECT_EQ(this->p.playState(), kPlayPaused);
    this->h.idle();
    EXPECT_NEAR(this->p.position(), 6000, 100);
    EXPECT_EQ(this->p.playState(), kPlayPaused);

    this->p.play();  // resumes where it was
    ASSERT_TRUE(this->h.waitPosition(6300));
    EXPECT_EQ(this->p.playState(), kPlayPlaying);
}

TYPED_TEST_P(PlayerContract, SeekBeforeTheClipLoadsIsAppliedWhenItLoads)
{
    this->p.setSource(this->h.clip());
    this->p.setPosition(5000);
    this->p.play();
    ASSERT_TRUE(this->h.waitLoaded());
    ASSERT_TRUE(this->h.waitPosition(5200));
    EXPECT_LT(this->p.position(), 8000);
}

TYPED_TEST_P(PlayerContract, AtTheEndSeekToOneAndPlayRestartTheClip)
{
    this->p.setSource(this->h.clip());
    this->p.setPosition(11000);
    this->p.play();
    ASSERT_TRUE(this->h.waitLoaded());
    ASSERT_TRUE(this->h.waitEnded());
    EXPECT_EQ(this->p.playState(), kPlayStopped);
    EXPECT_NEAR(this->p.position(), this->kClipMs, 200);
    EXPECT_NEAR(this->p.length(), this->kClipMs, this->kLengthSlack);

    this->p.setPosition(1);
    this->p.play();
    ASSERT_TRUE(this->h.waitPosition(300));
    EXPECT_LT(this->p.position(), 4000);
    EXPECT_EQ(this->p.playState(), kPlayPlaying);
}

TYPED_TEST_P(PlayerContract, PlayAfterTheEndStartsFromTheBeginning)
{
    this->p.setSource(this->h.clip());
    this->p.setPosition(11000);
    this->p.play();
    ASSERT_TRUE(this->h.waitLoaded());
    ASSERT_TRUE(this->h.waitEnded());

    this->p.play();
    ASSERT_TRUE(this->h.waitPosition(300));
    EXPECT_LT(this->p.position(), 4000);
    EXPECT_EQ(this->p.playState(), kPlayPlaying);
}

TYPED_TEST_P(PlayerContract, StopReturnsToTheStartAndPlayStartsFromThere)
{
    this->p.setSource(this->h.clip());
    this->p.setPosition(6000);
    this->p.play();
    ASSERT_TRUE(this->h.waitLoaded());
    ASSERT_TRUE(this->h.waitPosition(6200));

    this->p.stop();
    EXPECT_EQ(this->p.playState(), kPlayStopped);
    EXPECT_EQ(this->p.position(), 0);
    this->h.idle();
    EXPECT_EQ(this->p.playState(), kPlayStopped);
    EXPECT_LT(this->p.position(), 100);
    EXPECT_NEAR(this->p.length(), this->kClipMs, this->kLengthSlack);
    EXPECT_EQ(this->p.source(), QStringLiteral("file://") + this->h.clip());

    this->p.play();
    ASSERT_TRUE(this->h.waitPosition(300));
    EXPECT_LT(this->p.position(), 4000);
    EXPECT_EQ(this->p.playState(), kPlayPlaying);
}

TYPED_TEST_P(PlayerContract, MissingFileRaisesTheErrorEvent)
{
    QSignalSpy errors(&this->p, &IPlayer::errorOccurred);
    this->p.setSource(this->h.missingFile());
    this->p.play();
    this->h.failLoading();
    ASSERT_TRUE(errors.count() > 0 || errors.wait(5000));
    EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorLoadFailed);
    EXPECT_EQ(errors.first().at(3).toString(), QStringLiteral("file://") + this->h.missingFile());
    EXPECT_EQ(this->p.playState(), kPlayStopped);
    EXPECT_EQ(this->p.length(), 0);

    // The player is usable again afterwards.
    this->p.setSource(this->h.clip());
    this->p.play();
    ASSERT_TRUE(this->h.waitLoaded());
    EXPECT_NEAR(this->p.length(), this->kClipMs, this->kLengthSlack);
}

REGISTER_TYPED_TEST_SUITE_P(PlayerContract, SourceAloneDoesNotPlayAndLengthIsZeroUntilLoaded,
                            PositionAdvancesWhilePlaying, SeekWhilePausedStaysPaused,
                            SeekBeforeTheClipLoadsIsAppliedWhenItLoads, AtTheEndSeekToOneAndPlayRestartTheClip,
                            PlayAfterTheEndStartsFromTheBeginning, StopReturnsToTheStartAndPlayStartsFromThere,
                            MissingFileRaisesTheErrorEvent);
