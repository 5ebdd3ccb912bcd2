#pragma once
// One subsystem of the main window without the window: the fakes (see MainFakes), bare
// controls in a plain top window, the program-wide values at their start values, the
// context, and the small owners every subsystem may be handed (the view switch, the
// navigation, the transport and the readers). A test makes the subsystem it drives on
// top of this.

#include "main/browse/address_bar.h"
#include "main/controls/main_controls.h"
#include "main/follow/transport_control.h"
#include "main/layout/main_layout.h"
#include "main/program/context.h"
#include "main/program/start_values.h"
#include "main/reading/readers.h"
#include "platform/fake/fake_browser.h"
#include "platform/fake/fake_player.h"
#include "shared/error_reporter.h"
#include "tests/main/main_fakes.h"

#include <QMainWindow>

struct SubsystemFixture : MainFakes {
    FakePlayer player;
    FakeBrowser browser;
    QMainWindow window;
    Globals g_;
    MainFields f_;
    MainControls ui_;
    ErrorReporter reporter{dialogs, [this](const QString& text) { window.setWindowTitle(text); }};
    MainContext m_{adapters(), player, browser, g_, f_, ui_, window, reporter};
    MainLayout layout{m_};
    AddressBar address{m_, layout};
    TransportControl transport{m_};
    Readers readers{m_, address};

    SubsystemFixture()
    {
        buildMainControls(ui_, window, player, browser);
        g_.app_TITLE = QStringLiteral("Tovik(Ver5.89)");
        window.setWindowTitle(g_.app_TITLE);
        g_.tool_HOST = settings.get(Setting::ToolHost);
        g_.site_HOST = settings.get(Setting::SiteHost);
        setStartValues(g_, f_);
        layout.applyScreenLayout(workArea.width(), workArea.height());
    }
    ~SubsystemFixture()
    {
        // The browser keeps its own view.
        ui_.WebIE->setParent(nullptr);
    }

    MainContext& m() { return m_; }
    MainControls& ui() { return ui_; }
    Globals& g() { return g_; }
    MainFields& f() { return f_; }
};
