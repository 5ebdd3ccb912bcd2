#include "main/shutdown/shutdown.h"

#include "main/program/context.h"
#include "main/program/farewell.h"
#include "main/reading/readers.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "platform/runtime/vb_error.h"
#include "platform/voice.h"
#include "shared/handshake.h"

#include <QMainWindow>

Shutdown::Shutdown(MainContext& m, Readers& readers, std::function<void()> endAtOnce)
    : m_(m), readers_(readers), endAtOnce_(std::move(endAtOnce))
{
}

void Shutdown::Form_QueryUnload()
{
    if (exiting_)
        return;
    exiting_ = true;
    try {
        const QString question = QStringLiteral("将要退出：\r\n") + m_.g.app_TITLE +
                                 QStringLiteral("\r\n你也许要做保存工作\r\n真的要退出么？");
        if (m_.dialogs.messageBox(question, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) {
            exiting_ = false;
            return;
        }
        // First, so that a program killed during the farewell already reads as ended.
        set_run(m_.folder.runFile(QStringLiteral("Tovik")), QStringLiteral("0"));
        // Nothing waits on a transfer through the farewell and the goodbye, and no window
        // work answers meanwhile.
        m_.ending.raise();
        m_.http.endTransfers();
        m_.dialogs.messageBox(netRNDsay_EXIT(m_.random), MsgButtons::Ok, MsgIcon::Exclamation);
        if (!m_.g.tts_OK) {
            endAtOnce_();
            return;
        }
        IVoice& english = readers_.english();
        english.purge();
        english.speak(drawPhrase(m_.random, goodbyePhrases()));
        // The goodbye is heard while the window goes on working for two seconds.
        m_.end.wait(2, &m_.window, [this] {
            readers_.releaseEnglish();
            endAtOnce_();
        });
    } catch (const vb::VbError& e) {
        m_.dialogs.messageBox(e.description());
        endAtOnce_();
    }
}

void Shutdown::Form_Unload() { set_run(m_.folder.runFile(QStringLiteral("Tovik")), QStringLiteral("0")); }

void Shutdown::menu_exit_Click() { m_.window.close(); }

void Shutdown::menu_outtovik_Click() { m_.window.close(); }
