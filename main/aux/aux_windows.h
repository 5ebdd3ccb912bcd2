#pragma once
// The settings window, the launcher list and the resource binder of the main window:
// each made on first use and kept, loaded again when it is opened after it was closed,
// its signals wired once to what they change in the main window.

#include "main/aux/frm_bind.h"
#include "main/aux/frm_friend.h"
#include "main/aux/frm_set.h"
#include "main/aux/frm_sr.h"
#include "main/window/single_window.h"

#include <QPointer>
#include <memory>

struct MainContext;
class Navigation;

class AuxWindows {
public:
    AuxWindows(MainContext& m, Navigation& navigation);
    ~AuxWindows();

    void menu_tovik_set_Click();
    void MENU_FRIND_Click();
    void menu_stdy_bind_Click();
    // "语音识别": the recognition test window, made afresh at each opening while none is
    // shown; the recognizer is made at the first.
    void menu_yuyin_Click();

    // The windows, once made (nullptr before their first use).
    Frm_set* settingsWindow() const { return set_.existing(); }
    Frm_friend* launcherWindow() const { return friend_.existing(); }
    Frm_bind* binderWindow() const { return bind_.existing(); }
    Frm_sr* recognitionWindow() const { return sr_.data(); }

private:
    // What the windows change in the main window.
    void applyLabelSize(qint16 points);
    void applyTextSize(qint16 points);
    void playBoundAudio(const QString& address);
    void showBoundText(const QString& address);

    template <class Window>
    static void open(SingleWindow<Window>& window);

    MainContext& m_;
    Navigation& navigation_;
    SingleWindow<Frm_set> set_;
    SingleWindow<Frm_friend> friend_;
    SingleWindow<Frm_bind> bind_;
    std::unique_ptr<IRecognizer> recognizer_;
    // Deleted when it is closed, and in any case before the recognizer it uses.
    QPointer<Frm_sr> sr_;
};
