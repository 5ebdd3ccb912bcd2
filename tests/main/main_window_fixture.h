#pragma once
// A main window on fakes in a temporary program folder, with its own lock folder, a
// 1024 x 768 screen, and the program's waits and end recorded instead of run.

#include "platform/fake/fake_browser.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_http.h"
#include "platform/fake/fake_player.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_voice.h"
#include "main/window/frm_netplay.h"
#include "platform/runtime/settings.h"
#include "shared/handshake.h"
#include "tests/support/temp_program_folder.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

struct ProgramEndLog {
    std::vector<std::pair<int, std::function<void()>>> waits;
    int exits = 0;

    ProgramEnd end()
    {
        return {[this](int seconds, QObject*, std::function<void()> then) { waits.emplace_back(seconds, std::move(then)); },
                [this] { ++exits; }};
    }
    // Runs the continuation of the oldest wait, as its timer would.
    void finishWait()
    {
        ASSERT_FALSE(waits.empty());
        auto then = std::move(waits.front().second);
        waits.erase(waits.begin());
        then();
    }
};

struct MainWindowFixture {
    TempProgramFolder tmp;
    QTemporaryDir locks;
    FakeVoiceEngine voices;
    FakePlayer player;
    FakeBrowser browser;
    FakeHttp http;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeClock clock;
    FakeRandom random;
    Settings settings{tmp.folder()};
    ProgramEndLog ended;
    QSize screen{1024, 768};
    std::unique_ptr<Frm_netplay> w;  // last: goes before the fakes it uses

    MainServices services()
    {
        return {voices, player, browser, http,     dialogs,
                shell,  clock,  random,  settings, tmp.folder(),
                locks.path(), [this] { return screen; }, ended.end()};
    }
    Frm_netplay& make()
    {
        w = std::make_unique<Frm_netplay>(services());
        return *w;
    }
    Frm_netplay& load()
    {
        make();
        w->Form_Load();
        return *w;
    }

    MainContext& m() { return w->context(); }
    MainControls& ui() { return w->controls(); }
    Globals& g() { return w->globals(); }
    MainFields& f() { return w->fields(); }
    FakeVoice& eVoice() { return *voices.made.at(0); }
    FakeVoice& cnVoice() { return *voices.made.at(1); }

    QString homeAddress() const
    {
        QString site = settings.get(Setting::SiteHost);
        site.chop(1);
        return site;
    }
    QString installAddress() const { return settings.get(Setting::SiteHost) + QStringLiteral("ins/tovikinstall.html"); }
    QString runFile() const { return check_run(tmp.folder().runFile(QStringLiteral("Tovik"))); }
};
