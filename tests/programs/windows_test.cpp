// The start windows of the tools and of the row-cell viewer carry their titles (the main
// window's tests check its own), and each tool refuses to start in its own words.
#include "classroom/frm_wave.h"
#include "fetch/frm_down.h"
#include "platform/fake/fake_browser.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_http.h"
#include "platform/fake/fake_player.h"
#include "platform/fake/fake_shell.h"
#include "platform/signature/program_signature.h"
#include "players/frm_shaper.h"
#include "players/frm_vedio.h"
#include "rowcell/form1.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/tool_fakes.h"
#include "updater/frm_updata.h"

#include <QFile>
#include <gtest/gtest.h>
#include <list>
#include <memory>

namespace {

// The order is the one the refusal test relies on: entry i here is paired with expected[i] there
// (Fetchora, Classura, Telvora, Upgrix, Vistora), so adding or moving a tool means changing both
// tables together.
const ToolIdentity kTools[] = {Frm_down::toolIdentity(), Frm_wave::toolIdentity(), frm_shaper::toolIdentity(),
                               Frm_updata::toolIdentity(), Frm_vedio::toolIdentity()};

TEST(ProgramWindows, TitlesAsTheProgramsShowThem)
{
    TempProgramFolder tmp;
    ToolFakes t(tmp.folder());
    // A std::list does not move its elements as it grows, so the reference that frame() returns
    // stays valid after later frames are added. The list is declared before cases, so it is
    // destroyed after the windows that hold those references.
    std::list<std::unique_ptr<ToolFrame>> frames;
    // Takes ownership of the frame built for the identity and returns a reference to it, for one
    // window's constructor.
    auto frame = [&](const ToolIdentity& id) -> ToolFrame& { return *frames.emplace_back(t.frame(id)); };
    // The resource browser and the classroom play and browse.
    FakePlayerFactory players;
    // Only Frm_down and Frm_wave get these adapters, with fake players and browsers in place of
    // the defaults. The other tools take plain t.adapters().
    ToolAdapters browsing = t.adapters();
    browsing.makePlayer = players.function();
    browsing.makeBrowser = [] { return std::make_unique<FakeBrowser>(); };

    struct Case {
        std::unique_ptr<QWidget> window;
        const char* title;
    };
    // A tool's title is its name and its version read as hundredths, for example 104 giving
    // "VER1.04". The row-cell viewer takes no frame and has a fixed title.
    Case cases[] = {
        {std::make_unique<Frm_updata>(frame(Frm_updata::toolIdentity()), t.adapters()), "Upgrix(VER1.03)"},
        {std::make_unique<Frm_down>(frame(Frm_down::toolIdentity()), browsing), "Fetchora(VER1.04)"},
        {std::make_unique<Frm_wave>(frame(Frm_wave::toolIdentity()), browsing), "Classura(VER1.06)"},
        {std::make_unique<frm_shaper>(frame(frm_shaper::toolIdentity()), t.adapters()), "Telvora(VER1.01)"},
        {std::make_unique<Frm_vedio>(frame(Frm_vedio::toolIdentity()), t.adapters()), "Vistora(VER1.01)"},
        {std::make_unique<Form1>(t.dialogs, t.random), "Tovik之区位码查看器"},
    };
    for (Case& c : cases) {
        c.window->show();
        EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.title));
    }
    // Showing any of the six windows raises no dialog.
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

TEST(ProgramWindows, EachToolRefusesAFolderWithoutTheMainProgramInItsOwnWords)
{
    const struct {
        const char* name;
        int version;
        const char* firstLine;
    } expected[] = {
        {"Fetchora", 104, "Fetchora程序必须在Tovik.exe主程序位置运行！"},
        {"Classura", 106, "Classura程序必须在Tovik.exe主程序位置运行！"},
        {"Telvora", 101, "<Telvora>程序必须在Tovik.exe主程序位置运行！"},
        {"Upgrix", 103, "Upgrix程序必须在Tovik.exe主程序位置运行！"},
        {"Vistora", 101, "<Vistora>必须在Tovik.exe主程序位置运行！"},
    };
    // Each tool's frame gets a fresh program folder with nothing written in it, so the main
    // program is missing. It also gets its own lock folder, so locks left by other cases are never
    // met.
    for (int i = 0; i < 5; ++i) {
        const ToolIdentity& id = kTools[i];
        EXPECT_EQ(id.name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(id.version, expected[i].version);
        TempProgramFolder tmp;
        QTemporaryDir locks;
        FakeDialogs dialogs;
        ToolFrame frame(id, tmp.folder(), dialogs, locks.path());
        EXPECT_FALSE(frame.checkStart()) << expected[i].name;
        // Exactly one message is shown: the tool's own first line, then CRLF, then the same
        // closing line for every tool.
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(expected[i].firstLine) + "\r\n本次运行将被取消！"});
        // A refused start writes neither the version file nor the run file.
        EXPECT_FALSE(QFile::exists(tmp.folder().verFile(id.name)));
        EXPECT_FALSE(QFile::exists(tmp.folder().runFile(id.name)));
    }
}

}  // namespace
