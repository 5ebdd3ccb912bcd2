// The player library as the programs load it from their folder: its players keep the player
// contract through the player that took the calls before they arrived.
#include "platform/mpv/player_library.h"
#include "tests/platform/mpv/player_contract.h"
#include "tests/platform/mpv/real_player_harness.h"
#include "tests/support/tone_wav.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QString programFolder() { return qEnvironmentVariable("TOVIK_PROGRAM_DIR"); }

class LibraryHarness : public RealPlayerHarness {
public:
    LibraryHarness()
    {
        played = made.get();
        library.load();
        auto& arriving = static_cast<ArrivingPlayer&>(*made);
        EXPECT_TRUE(QTest::qWaitFor([&] { return arriving.hasArrived(); }, 10000)) << arriving.failure().toStdString();
    }

    PlayerLibrary library{programFolder()};
    std::unique_ptr<IPlayer> made = library.factory({})(PlayerPanels::None, nullptr);
};

INSTANTIATE_TYPED_TEST_SUITE_P(Library, PlayerContract, LibraryHarness);

TEST(PlayerLibrary, AnOpenMadeBeforeTheLibraryLoadsPlays)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.wav"));
    ASSERT_TRUE(writeFile(clip, toneWav(3)));
    PlayerLibrary library(programFolder());
    std::unique_ptr<IPlayer> player = library.factory({})(PlayerPanels::None, nullptr);
    player->setSource(clip);
    player->play();  // no load() asked: the open itself starts the load
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->position() >= 500; }, 10000));
    EXPECT_EQ(player->playState(), kPlayPlaying);
}

TEST(PlayerLibrary, AMissingLibraryMakesItsPlayersUnavailableWithTheReason)
{
    QTemporaryDir empty;
    PlayerLibrary library(empty.path());
    std::unique_ptr<IPlayer> player = library.factory({})(PlayerPanels::None, nullptr);
    ASSERT_NE(player, nullptr);
    QString why;
    bool arrived = false;
    QObject context;
    whenPlayerArrives(*player, &context, [&] { arrived = true; }, [&](const QString& reason) { why = reason; });
    library.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !why.isEmpty(); }, 10000));
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(why.contains(QLatin1String("libtovik_player.so"))) << why.toStdString();

    // Known to be missing now: no player at all, with the same reason.
    QString whyNone;
    EXPECT_EQ(library.factory({})(PlayerPanels::None, &whyNone), nullptr);
    EXPECT_EQ(whyNone, why);
}

}  // namespace
