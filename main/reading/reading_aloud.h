#pragma once
// Reading aloud in the main window: the plans' state, the reading loop, the plan openers
// and whole-text reading, made once by the window. The pop-up items that lead to other
// commands forward to them here.

#include "main/reading/plan_openers.h"
#include "main/reading/reading_loop.h"
#include "main/reading/reading_state.h"
#include "main/reading/whole_text_reading.h"

class DictionaryStore;
struct MainContext;
class Navigation;
class Speech;
class Transport;
class ViewSwitch;

class ReadingAloud {
public:
    ReadingAloud(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation, Transport& transport,
                 DictionaryStore& dictionary);

    ReadingLoop& loop() { return loop_; }
    PlanOpeners& plans() { return plans_; }
    WholeTextReading& wholeText() { return wholeText_; }
    ReadingState& state() { return st_; }

    // The not-read lists, loaded once when the window loads.
    void opennot_readENGLISH();
    void opennot_readCHINESE();

    // Items of the read-aloud button's pop-up that run another command.
    void pop_menu_Cmd_web_readtext_Click() { wholeText_.menu_readen_Click(); }
    void pop_menu_Cmd_web_readcentence_Click() { plans_.menu_readen_concentence_Click(); }
    void pop_menu_Cmd_web_readcomplex_Click() { plans_.menu_readen_complex_Click(); }
    void pop_menu_Cmd_web_readselect_Click() { plans_.menu_readen_select_Click(); }

private:
    MainContext& m_;
    ReadingState st_;
    ReadingLoop loop_;
    PlanOpeners plans_;
    WholeTextReading wholeText_;
};
