/*
 * Builds a main window over the MainFakes adapters plus a fake player and browser, and gives tests
 * shortcuts to the window's context, controls, globals and fields. make only constructs the
 * window, while load also runs Form_Load. The window is declared last so it is destroyed before
 * the player and browser it holds.
 */
#pragma once
// A main window on fakes (see MainFakes), with a fake player and browser.

#include "main/window/frm_netplay.h"
#include "platform/fake/fake_browser.h"
#include "platform/fake/fake_player.h"
#include "tests/main/main_fakes.h"

#include <memory>

struct MainWindowFixture : MainFakes {
    FakePlayer player;
    FakeBrowser browser;
    std::unique_ptr<Frm_netplay> w;  // last: goes before the fakes it uses

    Frm_netplay& make()
    {
        w = std::make_unique<Frm_netplay>(adapters(), player, browser);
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
    // Voices are taken in the order the engine made them, the first as eVoice and the second as
    // cnVoice; at throws if fewer were made.
    FakeVoice& eVoice() { return *voices.made.at(0); }
    FakeVoice& cnVoice() { return *voices.made.at(1); }

    QString homeAddress() const
    {
        QString site = settings.get(Setting::SiteHost);
        site.chop(1);
        return site;
    }
    QString installAddress() const { return settings.get(Setting::SiteHost) + QStringLiteral("ins/tovikinstall.html"); }
};
