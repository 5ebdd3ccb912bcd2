#pragma once
// A tool program's adapters as fakes, in a program folder the test gives, with its own
// lock folder; `httpInUse` puts another fetcher (a real one against the loopback server)
// in place of the fake. Players come from `players` unless the test sets another factory.

#include "platform/fake/fake_background_work.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_http.h"
#include "platform/fake/fake_player.h"
#include "platform/fake/fake_shell.h"
#include "platform/runtime/settings.h"
#include "platform/signature/program_signature.h"
#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"

#include <QTemporaryDir>
#include <memory>

struct ToolFakes {
    explicit ToolFakes(const ProgramFolder& folder, IHttp* httpInUse = nullptr)
        : folder(folder), settings(folder), usedHttp(httpInUse ? *httpInUse : http)
    {
    }

    ProgramFolder folder;
    QTemporaryDir locks;
    FakeHttp http;
    FakeShell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeRandom random;
    FakePlayerFactory players;
    PlayerFactory makePlayer = players.function();
    Settings settings;
    FakeBackgroundWork background;
    IHttp& usedHttp;
    // Made with the first adapters, so that the test's settings (the publisher key) count.
    std::unique_ptr<ProgramSignatureCheck> signature;

    ToolAdapters adapters()
    {
        if (!signature)
            signature = std::make_unique<ProgramSignatureCheck>(usedHttp, settings);
        return {usedHttp, shell, dialogs, clock, random, *signature, settings, background, folder, makePlayer};
    }
    std::unique_ptr<ToolFrame> frame(const ToolIdentity& id)
    {
        return std::make_unique<ToolFrame>(id, folder, dialogs, locks.path());
    }
};
