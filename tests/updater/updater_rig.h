#pragma once
// The updater's window built as its entry builds it, but with scripted boxes and shell:
// a program folder holding the main program, and either the real fetches against a
// loopback update server or scripted ones. The fetches wait for the test unless it gives
// background work of its own.

#include "platform/http.h"
#include "platform/signature/program_signature.h"
#include "platform/widgets/flex_grid.h"
#include "shared/handshake.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/tool_fakes.h"
#include "updater/frm_updata.h"

#include <QTemporaryDir>
#include <memory>

struct UpdaterRig {
    // The window works in `folder`; `http` fetches for it; the settings name `toolHost`
    // as the second host and `publisherKey` as the key.
    UpdaterRig(TempProgramFolder& folder, IHttp& http, const QString& toolHost, const QString& publisherKey,
               IBackgroundWork* background = nullptr)
        : tmp(folder), fakes(tmp.folder(), &http), dialogs(fakes.dialogs), shell(fakes.shell), settings(fakes.settings)
    {
        tmp.writeBytes(QStringLiteral("Tovik"), "main program");
        fakes.settings.set(Setting::ToolHost, toolHost);
        fakes.settings.set(Setting::PublisherKey, publisherKey);
        frame = fakes.frame(Frm_updata::toolIdentity());
        const ToolAdapters a = fakes.adapters();
        window = std::make_unique<Frm_updata>(
            *frame, ToolAdapters{a.http, a.shell, a.dialogs, a.clock, a.random, a.signature, a.settings,
                                 background ? *background : a.background, a.folder});
        EXPECT_TRUE(window->Form_Load());
    }

    // The fetch under way arrives, and the window shows it.
    void settle() { fakes.background.finishAll(); }
    // A click on the caption cell of a row.
    void choose(int row)
    {
        window->Grid_up->setRow(row);
        window->Grid_up->setCol(2);
        window->Grid_up_Click();
    }
    QString cell(int row, int col) const { return window->Grid_up->textMatrix(row, col); }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << cell(r, c);
        return cells;
    }

    // A tool in the program folder with its handshake files.
    QString install(const QString& name, const QByteArray& bytes, int version, const QString& run = QStringLiteral("0"))
    {
        set_ver(tmp.folder().verFile(name), static_cast<qint16>(version));
        set_run(tmp.folder().runFile(name), run);
        return tmp.writeBytes(name, bytes);
    }

    TempProgramFolder& tmp;
    ToolFakes fakes;
    FakeDialogs& dialogs;
    FakeShell& shell;
    Settings& settings;
    std::unique_ptr<ToolFrame> frame;
    std::unique_ptr<Frm_updata> window;
};
