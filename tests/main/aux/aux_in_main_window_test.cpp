// The whole main window opens the four windows from its Other menu, each once.
#include "main/aux/aux_windows.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Two rounds of the three menu items: the second round must bring back the windows the first round
// made rather than build new ones. That is why the pointers checked below are set, and why the
// single expected message appears once, not twice, across both rounds.
TEST(AuxWindowsInTheMainWindow, EachMenuItemOpensItsWindowOnce)
{
    MainWindowFixture f;
    f.load();
    const MainMenus& m = f.ui().menus;
    AuxWindows& aux = f.w->auxWindows();
    for (int round = 0; round < 2; ++round) {
        m.menu_tovik_set->trigger();
        m.MENU_FRIND->trigger();
        m.menu_stdy_bind->trigger();
    }
    ASSERT_TRUE(aux.settingsWindow() && aux.launcherWindow() && aux.binderWindow());
    EXPECT_FALSE(aux.settingsWindow()->isHidden());
    EXPECT_EQ(aux.launcherWindow()->windowTitle(), QStringLiteral("Tovik(Ver5.89)  向盟军求救 "));
    EXPECT_EQ(aux.binderWindow()->windowTitle(), QStringLiteral("学习资源绑定器"));
    EXPECT_EQ(f.dialogs.messages(), QStringList{QStringLiteral("盟军的编队有些混乱！")});
}

// The recognition item must be enabled after a full load. The recognizer is made on the first
// opening and kept after the window goes.
TEST(AuxWindowsInTheMainWindow, TheRecognitionWindowOpensOnceAndComesAgainAfterItWasClosed)
{
    MainWindowFixture f;
    f.load();
    QAction* item = f.ui().menus.menu_yuyin;
    ASSERT_TRUE(item->isEnabled());
    AuxWindows& aux = f.w->auxWindows();
    item->trigger();
    Frm_sr* first = aux.recognitionWindow();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(f.recognizer, nullptr);
    EXPECT_FALSE(first->isHidden());
    item->trigger();
    EXPECT_EQ(aux.recognitionWindow(), first);

    FakeRecognizer* recognizer = f.recognizer;
    // Closing only queues the window for deletion. Delivering the deferred-delete events right
    // after lets it be destroyed, so the next check sees the owner's pointer cleared before the
    // item is triggered again.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(aux.recognitionWindow(), nullptr);
    item->trigger();
    ASSERT_NE(aux.recognitionWindow(), nullptr);
    EXPECT_FALSE(aux.recognitionWindow()->isHidden());
    EXPECT_EQ(f.recognizer, recognizer);  // made once for the run
    EXPECT_TRUE(f.dialogs.messages().isEmpty());
}

}  // namespace
