// The player contract on the fake that every later test uses, and the fake's own script.
#include "platform/fake/fake_player.h"
#include "tests/platform/mpv/player_contract.h"

#include <QWidget>

namespace {

// Adapts the fake to the typed PlayerContract suite. Each wait drives the fake's own clock instead
// of waiting in real time, so the contract runs instantly and deterministically.
class FakeHarness {
public:
    IPlayer& player() { return fake; }
    QString clip() const { return QStringLiteral("/lessons/clip.wav"); }
    QString missingFile() const { return QStringLiteral("/lessons/missing.wav"); }
    bool waitLoaded()
    {
        // Loading only completes when play left the fake contacting and not yet loaded. It then
        // gets a 12000 ms length, and the result is false if nothing was played.
        if (!fake.loaded && fake.state == kPlayContacting)
            fake.finishLoading(12000);
        return fake.length() > 0;
    }
    bool waitPosition(qint64 ms)
    {
        // The fake is advanced by exactly the gap. For example, at 1000 ms asked for 4000, it
        // advances 3000.
        if (fake.position() < ms)
            fake.advance(ms - fake.position());
        return fake.position() >= ms;
    }
    bool waitEnded()
    {
        // Advancing by the remaining length lands on the end, which sets `ended`.
        fake.advance(fake.length() - fake.position());
        return fake.ended;
    }
    // No time passes in the fake, so settling only means the position already equals the target.
    bool waitSettled(qint64 ms) { return fake.position() == ms; }
    void failLoading() { fake.failLoading(); }
    // Half a second of fake time passes with no command.
    void idle() { fake.advance(500); }

    FakePlayer fake;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, PlayerContract, FakeHarness);

TEST(FakePlayer, RecordsEveryCommandInOrder)
{
    FakePlayer fake;
    fake.setSource(QStringLiteral("http://example.org/a.mp3"));
    fake.setPosition(1500);
    fake.play();
    fake.pause();
    fake.stop();
    fake.setTitle(QStringLiteral("t"));
    fake.setAuthor(QStringLiteral("a"));
    fake.setCopyright(QStringLiteral("c"));
    EXPECT_EQ(fake.calls, (QStringList{"setSource http://example.org/a.mp3", "seek 1500", "play", "pause", "stop",
                                       "setTitle t", "setAuthor a", "setCopyright c"}));
    EXPECT_EQ(fake.source(), QStringLiteral("http://example.org/a.mp3"));  // no prefix for network sources
}

TEST(FakePlayer, PauseOrStopWhileLoadingDecideTheStateOnceLoaded)
{
    FakePlayer paused;
    paused.setSource(QStringLiteral("/a.wav"));
    paused.play();
    paused.pause();
    paused.finishLoading(5000);
    // A pause given while loading is kept, so loading ends paused instead of playing.
    EXPECT_EQ(paused.playState(), kPlayPaused);

    FakePlayer stopped;
    stopped.setSource(QStringLiteral("/a.wav"));
    stopped.setPosition(3000);
    stopped.play();
    stopped.stop();
    stopped.finishLoading(5000);
    EXPECT_EQ(stopped.playState(), kPlayStopped);
    // A stop while loading also discards the earlier 3000 ms seek.
    EXPECT_EQ(stopped.position(), 0);
}

TEST(FakePlayerFactory, MakesPlayersOrFailsLikeAMissingComponent)
{
    FakePlayerFactory factory;
    QString why;
    // The factory records each panels request and remembers the last player it made, so tests can
    // reach it after ownership moves.
    std::unique_ptr<IPlayer> made = factory.function()(PlayerPanels::ImageWindow, &why);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(factory.lastMade, made.get());

    factory.fails = true;
    // With `fails` set, it returns null and writes its own `why` to the caller, like a missing
    // component.
    EXPECT_EQ(factory.function()(PlayerPanels::None, &why), nullptr);
    EXPECT_EQ(why, factory.why);
    EXPECT_EQ(factory.panelsAsked, (QList<PlayerPanels>{PlayerPanels::ImageWindow, PlayerPanels::None}));
}

TEST(PlayerSourceText, LocalSourcesReadBackWithTheSevenCharacterPrefix)
{
    struct Case {
        const char* source;
        const char* readBack;
        bool local;
    } cases[] = {
        {"/home/u/课文/a.mp3", "file:///home/u/课文/a.mp3", true},
        {"lesson.wav", "file://lesson.wav", true},
        {"C:\\music\\a.rm", "file://C:\\music\\a.rm", true},  // a drive letter is no scheme
        {"file:///x/a.wav", "file:///x/a.wav", true},
        {"rtsp://h/a.rm", "rtsp://h/a.rm", false},
        {"HTTP://h/a.mp3", "HTTP://h/a.mp3", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        EXPECT_EQ(playerSourceText(source), QString::fromUtf8(c.readBack)) << c.source;
        EXPECT_EQ(isLocalPlayerSource(source), c.local) << c.source;
    }
    // playerLocalPath strips that same prefix back off.
    EXPECT_EQ(playerLocalPath(QStringLiteral("file:///home/u/a.mp3")), QStringLiteral("/home/u/a.mp3"));
}

}  // namespace
