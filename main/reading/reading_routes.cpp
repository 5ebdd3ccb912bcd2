/*
 * Connects the reading widgets, menu items and reader events to their handlers, with `owner` as
 * the context of every connection. Voice settings get the lists, the slider, the radio buttons and
 * the mouse presses on the two labels. The loop gets Timer5 and the repeat buttons. The plan
 * openers and whole-text reading get the menu items, and whole-text reading also gets the three
 * events that Readers forwards from the English voice. The handlers capture plain pointers to the
 * objects passed in, so those objects must outlive owner's connections.
 */
#include "main/reading/reading_routes.h"

#include "main/controls/main_controls.h"
#include "main/controls/wiring.h"
#include "main/reading/readers.h"
#include "main/reading/reading_aloud.h"
#include "main/reading/voice_settings.h"
#include "platform/widgets/mouse_press.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

void connectVoiceSettings(QObject* owner, const MainControls& ui, VoiceSettings& voice)
{
    VoiceSettings* v = &voice;
    // activated is sent only when the user picks an entry, so filling or setting the lists in code
    // does not run these handlers.
    QObject::connect(ui.VoiceCB, qOverload<int>(&QComboBox::activated), owner, [v] { v->VoiceCB_Click(); });
    QObject::connect(ui.FormatCB, qOverload<int>(&QComboBox::activated), owner, [v] { v->FormatCB_Click(); });
    // valueChanged is sent both for changes made in code and for dragging, so setting the slider
    // from code also runs RateSldr_Change.
    QObject::connect(ui.RateSldr, &QSlider::valueChanged, owner, [v](int value) { v->RateSldr_Change(value); });
    // clicked, unlike toggled, is not sent when the button is checked from code.
    QObject::connect(ui.Option_e, &QRadioButton::clicked, owner, [v] { v->Option_e_Click(); });
    QObject::connect(ui.Option_ec, &QRadioButton::clicked, owner, [v] { v->Option_ec_Click(); });
    QObject::connect(ui.Cmd_en_speker_ok, &QAbstractButton::clicked, owner, [v] { v->Cmd_en_speker_ok_Click(); });
    QObject::connect(ui.cmd_web, &QToolButton::clicked, owner, [v] { v->cmd_web_Click(); });
    // A press on cmd_web reaches cmd_web_MouseDown as well as its click handler.
    onMousePress(ui.cmd_web, [v](Qt::MouseButton b, const QPoint& at) { v->cmd_web_MouseDown(b, at); });
    onMousePress(ui.Label_english, [v](Qt::MouseButton b, const QPoint& at) { v->Label_english_MouseDown(b, at); });
    onMousePress(ui.Label_chinese, [v](Qt::MouseButton b, const QPoint& at) { v->Label_chinese_MouseDown(b, at); });
    wire(owner, ui.menus.pop_menu_Cmd_web_settts, [v] { v->pop_menu_Cmd_web_settts_Click(); });
    wire(owner, ui.menus.pop_menu_set_tts, [v] { v->pop_menu_set_tts_Click(); });
}

}  // namespace

void connectReading(QObject* owner, const MainControls& ui, ReadingAloud& reading, Readers& readers,
                    VoiceSettings& voice)
{
    connectVoiceSettings(owner, ui, voice);

    const MainMenus& m = ui.menus;
    ReadingAloud* r = &reading;
    ReadingLoop* loop = &r->loop();
    PlanOpeners* plans = &r->plans();
    WholeTextReading* whole = &r->wholeText();

    QObject::connect(ui.Timer5, &QTimer::timeout, owner, [loop] { loop->Timer5_Timer(); });
    // The repeat buttons are enabled here, together with the wiring of their clicks.
    for (QToolButton* b : {ui.UpDown_r_up, ui.UpDown_r_down})
        b->setEnabled(true);
    QObject::connect(ui.UpDown_r_up, &QToolButton::clicked, owner, [loop] { loop->UpDown_r_UpClick(); });
    QObject::connect(ui.UpDown_r_down, &QToolButton::clicked, owner, [loop] { loop->UpDown_r_DownClick(); });

    wire(owner, m.menu_openEC, [plans] { plans->menu_openEC_Click(); });
    wire(owner, m.menu_readen, [whole] { whole->menu_readen_Click(); });
    wire(owner, m.menu_readen_concentence, [plans] { plans->menu_readen_concentence_Click(); });
    wire(owner, m.menu_readen_complex, [plans] { plans->menu_readen_complex_Click(); });
    wire(owner, m.menu_readen_select, [plans] { plans->menu_readen_select_Click(); });

    wire(owner, m.pop_menu_Cmd_web_readpage2, [whole] { whole->pop_menu_Cmd_web_readpage2_Click(); });
    wire(owner, m.pop_menu_Cmd_web_readpage, [whole] { whole->pop_menu_Cmd_web_readpage_Click(); });
    // These four pop-up items go through ReadingAloud, which forwards them to the plan openers or
    // to whole-text reading.
    wire(owner, m.pop_menu_Cmd_web_readtext, [r] { r->pop_menu_Cmd_web_readtext_Click(); });
    wire(owner, m.pop_menu_Cmd_web_readcentence, [r] { r->pop_menu_Cmd_web_readcentence_Click(); });
    wire(owner, m.pop_menu_Cmd_web_readcomplex, [r] { r->pop_menu_Cmd_web_readcomplex_Click(); });
    wire(owner, m.pop_menu_Cmd_web_readselect, [r] { r->pop_menu_Cmd_web_readselect_Click(); });
    wire(owner, m.pop_menu_Cmd_web_stop, [whole] { whole->pop_menu_Cmd_web_stop_Click(); });
    wire(owner, m.pop_menu_stop_tts, [whole] { whole->pop_menu_stop_tts_Click(); });
    wire(owner, m.pop_menu_Cmd_web_readtext2, [whole] { whole->pop_menu_Cmd_web_readtext2_Click(); });
    wire(owner, m.pop_menu_Cmd_web_readtextselect, [whole] { whole->pop_menu_Cmd_web_readtextselect_Click(); });

    // Only whole-text reading listens to the voice events; the loop instead polls the voices'
    // running state at each tick.
    QObject::connect(&readers, &Readers::endStream, owner, [whole](int stream) { whole->eVoice_EndStream(stream); });
    QObject::connect(&readers, &Readers::sentence, owner,
                     [whole](int stream, int position, int length) { whole->eVoice_Sentence(stream, position, length); });
    QObject::connect(&readers, &Readers::viseme, owner,
                     [whole](int stream, int shape) { whole->eVoice_Viseme(stream, shape); });
}
