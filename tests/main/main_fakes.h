#pragma once
// The main program's adapters as fakes, in a temporary program folder with its own lock
// folder, a 1024 x 768 work area, and the program's waits and end recorded instead of run.

#include "main/program/adapters.h"
#include "platform/fake/fake_background_work.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_http.h"
#include "platform/fake/fake_recognizer.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_voice.h"
#include "platform/runtime/settings.h"
#include "shared/handshake.h"
#include "tests/support/temp_program_folder.h"

#include <QTemporaryDir>
#include <functional>
#include <utility>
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

struct MainFakes {
    TempProgramFolder tmp;
    QTemporaryDir locks;
    FakeVoiceEngine voices;
    FakeHttp http;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeClock clock;
    FakeRandom random;
    FakeBackgroundWork background;
    Settings settings{tmp.folder()};
    ProgramEndLog ended;
    QRect workArea{0, 0, 1024, 768};
    // The recognizer the recognition window gets, made when it first opens.
    FakeRecognizer* recognizer = nullptr;

    // Set before the program is made: another voice engine or dialogs in place of the
    // fakes above, or the program folder, settings and lock of another program.
    IVoiceEngine* voicesInUse = nullptr;
    IDialogs* dialogsInUse = nullptr;
    const MainFakes* folderOf = nullptr;

    MainAdapters adapters()
    {
        const MainFakes& home = folderOf ? *folderOf : *this;
        return {voicesInUse ? *voicesInUse : voices,
                http,
                dialogsInUse ? *dialogsInUse : dialogs,
                shell,
                clock,
                random,
                home.settings,
                background,
                home.tmp.folder(),
                home.locks.path(),
                [this] { return workArea; },
                ended.end(),
                [this] {
                    auto made = std::make_unique<FakeRecognizer>();
                    recognizer = made.get();
                    return made;
                }};
    }

    QString runFile() const { return check_run(tmp.folder().runFile(QStringLiteral("Tovik"))); }
};
