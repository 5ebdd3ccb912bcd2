/*
 * Opens the main window's auxiliary windows and carries their signals back into the main window.
 * The set, friend and bind windows are SingleWindow holders given a factory and, for set and bind,
 * a function connecting the window's signals to this object; open loads each on first use before
 * showing it. The speech window is handled apart: it is made anew whenever none is visible, shares
 * one recognizer made on first need, and deletes itself on close. The handlers write into the
 * shared MainContext: the label font, the rich text, the player and play mode, and the address
 * box.
 */
#include "main/aux/aux_windows.h"

#include "main/browse/navigation.h"
#include "main/program/context.h"
#include "platform/player.h"
#include "platform/recognizer.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>

AuxWindows::AuxWindows(MainContext& m, Navigation& navigation)
    : m_(m),
      navigation_(navigation),
      set_([this] { return std::make_unique<Frm_set>(m_.g, m_.window.windowIcon()); },
           [this](Frm_set& w) {
               // The window is the connection's context, so the connection ends when that window
               // is destroyed.
               QObject::connect(&w, &Frm_set::labelSizeApplied, &w, [this](qint16 points) { applyLabelSize(points); });
               QObject::connect(&w, &Frm_set::textSizeApplied, &w, [this](qint16 points) { applyTextSize(points); });
           }),
      friend_([this] {
          return std::make_unique<Frm_friend>(Frm_friend::Services{m_.dialogs, m_.shell,
                                                                   m_.folder.path(QStringLiteral("配置/盟军.mirbel")),
                                                                   m_.g.app_TITLE, m_.window.windowIcon()});
      }),
      bind_([this] {
          return std::make_unique<Frm_bind>(Frm_bind::Services{
              m_.dialogs, m_.shell, m_.reporter, m_.folder, m_.g.site_HOST,
              m_.settings.get(Setting::BinderSampleAudio), m_.settings.get(Setting::BinderSampleText)});
      },
            [this](Frm_bind& w) {
                QObject::connect(&w, &Frm_bind::audioRowExecuted, &w,
                                 [this](const QString& address) { playBoundAudio(address); });
                QObject::connect(&w, &Frm_bind::textRowExecuted, &w,
                                 [this](const QString& address) { showBoundText(address); });
            })
{
}

// The speech window has no parent here, so one still open is deleted with this object; the
// QPointer is null once it has closed itself.
AuxWindows::~AuxWindows() { delete sr_.data(); }

template <class Window>
void AuxWindows::open(SingleWindow<Window>& window)
{
    Window& w = window.instance();
    // Form_Load runs only once per instance; later opens just show the window again.
    if (!w.isLoaded())
        w.Form_Load();
    window.show();
}

void AuxWindows::menu_tovik_set_Click() { open(set_); }

void AuxWindows::MENU_FRIND_Click() { open(friend_); }

void AuxWindows::menu_stdy_bind_Click() { open(bind_); }

void AuxWindows::menu_yuyin_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        // A visible speech window is only brought forward; a hidden one is deleted below and
        // replaced.
        if (sr_ && sr_->isVisible()) {
            sr_->raise();
            sr_->activateWindow();
            return;
        }
        delete sr_.data();
        if (!recognizer_) {
            // Without a recognizer factory, the error raised here ends the call inside guarded,
            // and no window is made.
            if (!m_.makeRecognizer)
                vb::raise(429);  // the component cannot create its object
            recognizer_ = m_.makeRecognizer();
        }
        auto* window = new Frm_sr(Frm_sr::Services{*recognizer_, m_.dialogs, m_.shell, m_.settings, m_.folder,
                                                    m_.g.app_TITLE, m_.g.sr_reco_count});
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A failed load deletes the window at once and leaves sr_ null, so the next click tries
        // again from the start.
        if (!window->Form_Load()) {
            delete window;
            return;
        }
        sr_ = window;
        window->show();
    });
}

void AuxWindows::applyLabelSize(qint16 points)
{
    // Sizes below 1 leave the label as it is.
    if (points < 1)
        return;
    QLabel* label = m_.ui.Label_english;
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
}

// The whole text takes the size and turns black; the caret goes to the start.
void AuxWindows::applyTextSize(qint16 points)
{
    if (points < 1)
        return;
    RichTextBox& box = *m_.ui.rtfTEXT;
    box.select(0, box.text().size());
    box.setSelFontSize(points);
    box.setSelColor(Qt::black);
    box.setSelStart(0);
}

void AuxWindows::playBoundAudio(const QString& address)
{
    // An error from the player inside guarded stops the steps after the one that failed, so the
    // caption and play mode change only after play has succeeded.
    m_.reporter.guarded(1, {}, [&] {
        m_.player.setSource(address);
        m_.player.play();
        m_.setCaption(m_.g.app_TITLE + QStringLiteral("    ") + address);
        m_.g.play_mod = 21;
        // The clip loop of mode 21 runs only while the audio is not paused.
        m_.g.wave_PAUSE = false;
    });
}

void AuxWindows::showBoundText(const QString& address)
{
    m_.reporter.guarded(1, {}, [&] {
        m_.ui.cboAddress->setEditText(address);
        // The box gets the address before cboAddress_Click runs, so that handler finds it as the
        // current entry.
        navigation_.cboAddress_Click();
    });
}
