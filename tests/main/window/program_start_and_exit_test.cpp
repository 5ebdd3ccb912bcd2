// The program's entry with its player-failure path, and the exit path with its
// question, farewell, goodbye and end.
#include "main/program/farewell.h"
#include "main/reading/readers.h"
#include "main/shutdown/shutdown.h"
#include "main/window/program_start.h"
#include "platform/fake/fake_player.h"
#include "platform/mpv/arriving_player.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// Dialogs that also note what the run file said when each box appeared.
class RunFileWatchingDialogs : public FakeDialogs {
public:
    QString runFile;
    QStringList runFileAtBox;

    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override
    {
        runFileAtBox << check_run(runFile);
        return FakeDialogs::messageBox(text, buttons, icon, title);
    }
};

// Fixture for the exit path: it installs the watching dialogs before `load()`, so boxes shown
// during loading pass through them too. It then clears the English voice's calls, so the tests see
// only the speech that exiting makes.
struct Exiting : MainWindowFixture {
    RunFileWatchingDialogs watching;

    Exiting()
    {
        watching.runFile = tmp.folder().runFile(QStringLiteral("Tovik"));
        // `dialogsInUse` has to point at `watching` before `load()` runs; after that, the window's
        // boxes would go to the fixture's default dialogs instead.
        dialogsInUse = &watching;
        load();
        eVoice().calls.clear();
    }
};

// The exact text of the exit question, with lines separated by "\r\n"; `NoKeepsEverything`
// compares the whole box text with it.
const QString kQuestion = QStringLiteral("将要退出：\r\nTovik(Ver5.89)\r\n你也许要做保存工作\r\n真的要退出么？");

// Answering No makes `close()` return false, and none of the exit steps happen: the run file still
// reads "1", nothing is spoken, no wait or exit is asked for, and transfers and the ending flag
// are left alone.
TEST(ExitPath, NoKeepsEverything)
{
    Exiting t;
    t.watching.answerMessage(MsgResult::No);
    EXPECT_FALSE(t.w->close());
    EXPECT_EQ(t.watching.messages(), QStringList{kQuestion});
    EXPECT_EQ(t.watching.calls().first().buttons, MsgButtons::YesNo);
    EXPECT_EQ(t.watching.calls().first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(t.runFile(), "1");
    EXPECT_TRUE(t.eVoice().calls.isEmpty());
    EXPECT_TRUE(t.ended.waits.empty());
    EXPECT_EQ(t.ended.exits, 0);
    EXPECT_FALSE(t.w->shutdown().exiting());
    EXPECT_FALSE(t.http.transfersEnded());
    EXPECT_FALSE(t.w->context().ending.raised());
}

// Answering Yes runs the exit steps in this order: question, run file set to "0", transfers ended,
// farewell box, voice purged and goodbye spoken, a two-second wait, and finally the exit.
TEST(ExitPath, YesWritesZeroShowsASayingSpeaksAGoodbyeAndEnds)
{
    Exiting t;
    t.watching.answerMessage(MsgResult::Yes);
    t.ui().menus.menu_exit->trigger();

    // The run file says "0" before the farewell box appears; no transfer, and no work of the
    // window, outlives the answer.
    EXPECT_EQ(t.watching.runFileAtBox, (QStringList{"1", "0"}));
    EXPECT_TRUE(t.http.transfersEnded());
    EXPECT_TRUE(t.w->context().ending.raised());
    ASSERT_EQ(t.watching.messages().size(), 2);
    // Index 0 is the exit question, so the farewell saying is the second call recorded.
    const FakeDialogs::Call& farewell = t.watching.calls().at(1);
    EXPECT_EQ(farewell.text, numberedSayings().first());
    EXPECT_TRUE(farewell.text.startsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(farewell.icon, MsgIcon::Exclamation);
    // The voice is purged before the goodbye is spoken, so the goodbye is the only thing still
    // queued on it.
    EXPECT_EQ(t.eVoice().calls, (QStringList{"purge", "speak " + goodbyePhrases().first()}));

    // The goodbye is heard for two seconds; another close request meanwhile is ignored.
    ASSERT_EQ(t.ended.waits.size(), 1u);
    // `waits.front().first` holds the length of the wait in seconds; the exit count stays 0 until
    // that wait finishes.
    EXPECT_EQ(t.ended.waits.front().first, 2);
    EXPECT_EQ(t.ended.exits, 0);
    // Triggering the other exit action while the goodbye is playing shows no new box: the message
    // count stays at 2.
    t.ui().menus.menu_outtovik->trigger();
    EXPECT_EQ(t.watching.messages().size(), 2);

    // A `QPointer` turns null when its object is destroyed, so `isNull()` after the wait shows
    // that finishing the wait deleted the English voice.
    QPointer<FakeVoice> english = &t.eVoice();
    t.ended.finishWait();
    EXPECT_TRUE(english.isNull());  // released
    EXPECT_EQ(t.ended.exits, 1);
    EXPECT_TRUE(t.w->endedAtOnce());
    EXPECT_EQ(t.runFile(), "0");
}

// Here the window is rebuilt with voices that fail to start. Loading then asks an install
// question, which is answered No. The box log is cleared so that only the exit's two boxes are
// counted, and the program ends with no wait.
TEST(ExitPath, WithoutSpeechItEndsRightAfterTheFarewell)
{
    Exiting t;
    // Destroying the loaded window first lets `load()` run again under `failToStart`.
    t.w.reset();
    t.voices.failToStart = true;
    t.watching.answerMessage(MsgResult::No);  // the load's install question
    t.load();
    t.watching.clear();
    t.watching.answerMessage(MsgResult::Yes);
    t.w->close();
    EXPECT_EQ(t.watching.messages().size(), 2);
    EXPECT_TRUE(t.ended.waits.empty());
    EXPECT_EQ(t.ended.exits, 1);
    EXPECT_EQ(t.runFile(), "0");
}

// With the English reader released, the goodbye fails. Its error becomes a third box with no icon,
// and the program still exits once and leaves the run file at "0".
TEST(ExitPath, AFailingGoodbyeIsShownAndTheProgramStillEnds)
{
    Exiting t;
    t.w->readers().releaseEnglish();  // a reader that is gone
    t.watching.answerMessage(MsgResult::Yes);
    t.w->close();
    ASSERT_EQ(t.watching.messages().size(), 3);
    EXPECT_EQ(t.watching.messages().last(), QStringLiteral("对象变量或 With 块变量未设置"));
    EXPECT_EQ(t.watching.calls().last().icon, MsgIcon::None);
    EXPECT_EQ(t.ended.exits, 1);
    EXPECT_EQ(t.runFile(), "0");
}

// Builds the program from a fake player factory, a browser factory, and the shared fakes'
// adapters; `make()` has to be called before `program` or `browser` is used.
struct Starting : MainFakes {
    FakePlayerFactory players;
    FakeBrowser* browser = nullptr;
    std::unique_ptr<TovikProgram> program;

    TovikProgram& make()
    {
        program = std::make_unique<TovikProgram>(TovikAdapters{players.function(),
                                                               [this] {
                                                                   auto b = std::make_unique<FakeBrowser>();
                                                                   browser = b.get();
                                                                   return b;
                                                               },
                                                               adapters()});
        return *program;
    }
};

// When the player factory fails, no window is built and no run file is written. The help page is
// opened, and the program exits only after a two-second wait.
TEST(ProgramStart, WithoutAPlayerTheProgramSaysSoOpensItsHelpAndEnds)
{
    Starting t;
    t.players.fails = true;
    t.make().Main();
    EXPECT_EQ(t.dialogs.messages(),
              QStringList{"你需要先安装realONEplay播放器。\r\n本程序要调用他的内核。本次运行将结束！"});
    EXPECT_EQ(t.dialogs.calls().first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(t.shell.opened, QStringList{t.tmp.path("帮助/no_realplay.htm")});
    EXPECT_EQ(t.program->window(), nullptr);
    EXPECT_FALSE(QFile::exists(t.tmp.folder().runFile("Tovik")));
    ASSERT_EQ(t.ended.waits.size(), 1u);
    EXPECT_EQ(t.ended.waits.front().first, 2);
    EXPECT_EQ(t.ended.exits, 0);
    t.ended.finishWait();
    EXPECT_EQ(t.ended.exits, 1);
}

// With a working player, the window shows and the run file reads "1". The player was asked for
// with no panels, the browser received exactly one call, and no box appeared.
TEST(ProgramStart, WithAPlayerTheWindowLoadsAndShows)
{
    Starting t;
    t.make().Main();
    ASSERT_NE(t.program->window(), nullptr);
    EXPECT_TRUE(t.program->window()->isVisible());
    EXPECT_EQ(t.players.panelsAsked, QList<PlayerPanels>{PlayerPanels::None});
    EXPECT_EQ(check_run(t.tmp.folder().runFile("Tovik")), "1");
    EXPECT_EQ(t.browser->calls.size(), 1);
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    EXPECT_EQ(t.ended.exits, 0);
}

// The player's library loads behind the window: the window shows at once, and a library
// that cannot be had ends the program as a missing player does.
TEST(ProgramStart, APlayerThatCannotArriveEndsTheProgramBehindItsWindow)
{
    // Both outcomes run with their own `Starting`, so fakes and counters from one pass never reach
    // the other.
    for (const bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "arrives" : "cannot arrive");
        Starting t;
        ArrivingPlayer* arriving = nullptr;
        // The factory returns an `ArrivingPlayer` straight away, and `arriving` keeps a pointer to
        // it so the test can decide the outcome after `Main()` has shown the window.
        auto program = std::make_unique<TovikProgram>(TovikAdapters{[&arriving](PlayerPanels, QString*) {
                                                                        auto p = std::make_unique<ArrivingPlayer>();
                                                                        arriving = p.get();
                                                                        return std::unique_ptr<IPlayer>(std::move(p));
                                                                    },
                                                                    [] { return std::make_unique<FakeBrowser>(); },
                                                                    t.adapters()});
        program->Main();
        ASSERT_NE(program->window(), nullptr);
        EXPECT_TRUE(program->window()->isVisible());
        EXPECT_TRUE(t.dialogs.calls().isEmpty());

        if (arrives)
            arriving->arrive(std::make_unique<FakePlayer>());
        else
            arriving->fail(QStringLiteral("libmpv.so.2: cannot open shared object file"));
        // After a successful arrival the window stays as it was, with no box and no wait, so the
        // rest of the loop body applies only to the failure.
        if (arrives) {
            EXPECT_TRUE(program->window()->isVisible());
            EXPECT_TRUE(t.dialogs.calls().isEmpty());
            EXPECT_TRUE(t.ended.waits.empty());
            continue;
        }
        // A library that fails to arrive hides the window, then follows the same path as a missing
        // player: the same box, the help page, a wait, then the exit.
        EXPECT_FALSE(program->window()->isVisible());
        EXPECT_EQ(t.dialogs.messages(),
                  QStringList{"你需要先安装realONEplay播放器。\r\n本程序要调用他的内核。本次运行将结束！"});
        EXPECT_EQ(t.shell.opened, QStringList{t.tmp.path("帮助/no_realplay.htm")});
        ASSERT_EQ(t.ended.waits.size(), 1u);
        t.ended.finishWait();
        EXPECT_EQ(t.ended.exits, 1);
    }
}

}  // namespace
