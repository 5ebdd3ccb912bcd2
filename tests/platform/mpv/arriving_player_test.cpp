// The player that takes calls before its component has loaded, over the fake.
#include "platform/fake/fake_player.h"
#include "platform/mpv/arriving_player.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Calls = std::function<void(IPlayer&)>;

// The calls the real player gets on its arrival after `early` was made before it.
QStringList passedOn(const Calls& early)
{
    // No real player exists yet, so `early` only talks to the waiting player, and what it passes
    // on shows up later on the fake.
    ArrivingPlayer player;
    early(player);
    auto fake = std::make_unique<FakePlayer>();
    // The raw pointer is taken before the move, so the fake's recorded calls can still be read
    // once the player owns it.
    FakePlayer* real = fake.get();
    player.arrive(std::move(fake));
    return real->calls;
}

TEST(ArrivingPlayer, CallsMadeBeforeTheArrivalArePassedOnInTheirOrder)
{
    struct Case {
        const char* name;
        Calls early;
        QStringList expected;
    };
    // The cases expect held calls to be pruned, not replayed verbatim. A later setSource drops the
    // earlier source's seek and play, a repeated seek keeps only its last value, a repeated play
    // is sent once, and title text outlives a source change.
    const Case cases[] = {
        {"an open", [](IPlayer& p) { p.setSource("/l/1.mp3"); p.play(); }, {"setSource /l/1.mp3", "play"}},
        {"seek, play, pause", [](IPlayer& p) { p.setSource("/l/1.mp3"); p.setPosition(5000); p.play(); p.pause(); },
         {"setSource /l/1.mp3", "seek 5000", "play", "pause"}},
        {"a new source makes the old one's calls moot",
         [](IPlayer& p) { p.setSource("/l/1.mp3"); p.play(); p.setSource("/l/2.mp3"); p.play(); },
         {"setSource /l/2.mp3", "play"}},
        {"the same call twice ends as the later one",
         [](IPlayer& p) { p.setSource("/l/1.mp3"); p.setPosition(10); p.setPosition(20); p.play(); p.play(); },
         {"setSource /l/1.mp3", "seek 20", "play"}},
        {"texts are kept across sources",
         [](IPlayer& p) { p.setTitle("第一课"); p.setSource("/l/1.mp3"); p.setSource("/l/2.mp3"); },
         {"setTitle 第一课", "setSource /l/2.mp3"}},
        {"nothing asked", [](IPlayer&) {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passedOn(c.early), c.expected) << c.name;
}

TEST(ArrivingPlayer, AnswersFromWhatItWasToldUntilTheArrival)
{
    ArrivingPlayer player;
    QSignalSpy needed(&player, &ArrivingPlayer::needed);
    // Before arrival, nothing was set, so the source is empty and the state is stopped.
    EXPECT_EQ(player.source(), QString());
    EXPECT_EQ(player.playState(), kPlayStopped);

    player.setSource(QStringLiteral("/l/1.mp3"));
    EXPECT_EQ(player.source(), QStringLiteral("file:///l/1.mp3"));
    EXPECT_EQ(player.playState(), kPlayStopped);
    // A negative seek reads back as 0.
    player.setPosition(-5);
    EXPECT_EQ(player.position(), 0);
    player.setPosition(3000);
    player.play();
    // Playing before the component is there reports contacting, not playing. The position stays
    // where the seek put it, and the length is unknown (0).
    EXPECT_EQ(player.playState(), kPlayContacting);
    EXPECT_EQ(player.position(), 3000);
    EXPECT_EQ(player.length(), 0);
    player.stop();
    EXPECT_EQ(player.playState(), kPlayStopped);
    EXPECT_EQ(player.position(), 0);
    // setSource, play and stop together are expected to ask for the component only once.
    EXPECT_EQ(needed.count(), 1);

    auto fake = std::make_unique<FakePlayer>();
    FakePlayer* real = fake.get();
    player.arrive(std::move(fake));
    // After arrival, length and position come from the real player, so values set on the fake show
    // through at once.
    real->len = 9000;
    real->pos = 1234;
    EXPECT_EQ(player.length(), 9000);
    EXPECT_EQ(player.position(), 1234);
    player.play();
    EXPECT_EQ(real->calls.last(), QStringLiteral("play"));
}

TEST(ArrivingPlayer, ItsPlaceHoldsTheRealDisplayAndItsSignalsAreTheRealOnes)
{
    QWidget window;
    ArrivingPlayer player;
    // Before arrival, createDisplay hands out a placeholder parented to the given window, and
    // asking again gives the same widget.
    QWidget* place = player.createDisplay(&window);
    EXPECT_EQ(place->parent(), &window);
    EXPECT_EQ(player.createDisplay(&window), place);

    QSignalSpy arrived(&player, &ArrivingPlayer::arrived);
    QSignalSpy errors(&player, &IPlayer::errorOccurred);
    QSignalSpy links(&player, &IPlayer::goToUrl);
    auto fake = std::make_unique<FakePlayer>();
    FakePlayer* real = fake.get();
    player.arrive(std::move(fake));
    EXPECT_EQ(arrived.count(), 1);
    // The real player's display is expected to become the placeholder's child and the first item
    // in its layout.
    QWidget* display = real->createDisplay(nullptr);
    EXPECT_EQ(display->parent(), place);
    EXPECT_EQ(place->layout()->indexOf(display), 0);
    EXPECT_EQ(player.createDisplay(&window), place);

    // These signals are raised on the fake but spied on the waiting player, so they must be
    // forwarded. Argument 5 of errorOccurred is the description.
    real->setSource(QStringLiteral("/l/1.mp3"));
    real->play();
    real->failLoading(QStringLiteral("broken"));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(5).toString(), QStringLiteral("broken"));
    real->raiseGoToUrl(QStringLiteral("http://a/"), QStringLiteral("_blank"));
    EXPECT_EQ(links.count(), 1);
}

TEST(ArrivingPlayer, WhenPlayerArrivesWaitsOnlyForAPlayerStillLoading)
{
    QObject context;
    QStringList heard;
    // Each listen registers one arrival and one unavailability callback on `context`. Each
    // callback appends to `heard`, so the order and count of notifications can be compared.
    auto listen = [&](IPlayer& p) {
        whenPlayerArrives(p, &context, [&] { heard << "arrived"; },
                          [&](const QString& why) { heard << QStringLiteral("unavailable ") + why; });
    };

    FakePlayer plain;
    listen(plain);
    // A player that is not a waiting one counts as already there, and the callback runs during the
    // call.
    EXPECT_EQ(heard, QStringList{"arrived"});

    heard.clear();
    ArrivingPlayer coming;
    listen(coming);
    EXPECT_TRUE(heard.isEmpty());
    coming.arrive(std::make_unique<FakePlayer>());
    EXPECT_EQ(heard, QStringList{"arrived"});

    heard.clear();
    ArrivingPlayer missing;
    listen(missing);
    missing.setSource(QStringLiteral("/l/1.mp3"));
    missing.play();
    // Failing after play turns into the unavailability callback, which carries the failure's text.
    missing.fail(QStringLiteral("libmpv.so.2: cannot open"));
    EXPECT_EQ(heard, QStringList{"unavailable libmpv.so.2: cannot open"});
    heard.clear();
    listen(missing);  // asked after the failure: told at once
    EXPECT_EQ(heard, QStringList{"unavailable libmpv.so.2: cannot open"});
    // A failed player stays failed: a later arrive is expected to be ignored.
    missing.arrive(std::make_unique<FakePlayer>());
    EXPECT_FALSE(missing.hasArrived());
}

}  // namespace
