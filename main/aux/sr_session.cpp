/*
 * Drives one recognizer context for the test window. Form_Load makes a shared context and readies
 * it: dictation is loaded but inactive, and the command rules come from sol.xml. A switch to
 * another context repeats these steps on the new one. Command grammars load in the background, and
 * sr_cc_loaded_ records the outcome. Starting recognition activates either dictation or rule 0,
 * depending on the mode, and emulation activates briefly when recognition is stopped. Every event
 * from the context goes to the log; a recognition also adds a tree branch and becomes the result
 * for playback, and each change of ui ends with changed().
 */
#include "main/aux/sr_session.h"

#include "main/aux/event_boxes.h"
#include "platform/dialogs.h"
#include "platform/runtime/program_folder.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "shared/shell_open.h"

#include <QFileInfo>

namespace {

// Resolved against the program folder and loaded as the command grammar after each context is
// made.
const QString kGrammarFile = QStringLiteral("配置/sol.xml");

}  // namespace

// builder_ is bound to tree, a member declared before it, so it refers to an already constructed
// object.
SrSession::SrSession(Services services)
    : s_(services), reporter_(services.dialogs, {}, ErrorReporter::Modes::BoxOnly),
      builder_(tree, services.recognizer)
{
}

SrSession::~SrSession() = default;

// While controlsChanged is unset, changes are simply not reported.
void SrSession::changed()
{
    if (controlsChanged)
        controlsChanged();
}

bool SrSession::Form_Load()
{
    log.sr_indent = 0;
    sr_running_ = false;
    sr_cc_loaded_ = false;
    // A failure anywhere from making the context to requesting the grammar load shows the message
    // and ends the load; a grammar that is refused later only changes the label.
    try {
        RC_ = s_.recognizer.createSharedContext();
        RC_->setEventHandler([this](const RecoEvent& e) { onEvent(e); });
        ui.SREngines = s_.recognizer.engines();
        ui.engineIndex = 0;
        // Engines stay unselectable for the shared context; Inproc_Click makes them selectable.
        ui.SREnginesEnabled = false;
        ui.ActivateMicEnabled = false;
        ui.PlayAudioEnabled = false;
        sr_show_interests();
        sr_create_grammar();
        sr_load_sol_grammar();
    } catch (const vb::VbError&) {
        s_.dialogs.messageBox(QStringLiteral("装入识别引擎时发生错误！\r\n 请确认语音识别引擎已经正确安装！"),
                              MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    changed();
    return true;
}

void SrSession::sr_create_grammar()
{
    RC_->createGrammar(1);
    // Dictation is loaded but left inactive, so nothing is recognized until a command activates
    // it.
    RC_->dictationLoad();
    RC_->dictationSetState(false);
}

void SrSession::sr_load_sol_grammar()
{
    // The startup grammar is not activated here even while running (false); the label shows
    // whether it loaded.
    loadCommandGrammar(s_.folder.path(kGrammarFile), false, [this](bool loaded) {
        ui.CCLabel = loaded ? QStringLiteral("当前C&C语法: + sol.xml") : QStringLiteral("当前C&C语法:(没有)");
    });
}

// The recognizer takes the rules in the background: the window goes on answering, and the
// rest of the steps follow once the rules are in place or refused.
void SrSession::loadCommandGrammar(const QString& path, bool activateWhileRunning, std::function<void(bool)> then)
{
    RC_->cmdLoadFromFile(path, [this, activateWhileRunning, then](const QString& failure) {
        // An empty failure text means the rules were accepted.
        bool loaded = failure.isEmpty();
        if (loaded) {
            try {
                // Rule 0 is switched off first and back on only when the caller asked for it and
                // recognition is running, so a grammar loaded mid-run stays live.
                RC_->cmdSetRuleIdState(0, false);
                if (activateWhileRunning && sr_running_)
                    RC_->cmdSetRuleIdState(0, true);
            } catch (const vb::VbError&) {
                // A failure to set the rule state counts as a failed load: sr_cc_loaded_ becomes
                // false, and Emulate_Click and command-mode Recognition_Click then do nothing.
                loaded = false;
            }
        }
        sr_cc_loaded_ = loaded;
        then(loaded);
        changed();
    });
}

void SrSession::sr_show_interests()
{
    // The boxes start from the context's own interests: each box whose flag is in the mask is
    // checked, and boxes already checked are left checked.
    const int mask = RC_->eventInterests();
    for (const EventBox& box : eventBoxes()) {
        if (mask & box.flag)
            ui.eventBoxes |= box.flag;
    }
}

void SrSession::sr_set_interest(RecoEventFlag flag, bool checked)
{
    const int mask = RC_->eventInterests();
    // Only this flag is added or removed; the context's other interests are kept.
    RC_->setEventInterests(checked ? (mask | flag) : (mask & ~flag));
}

// The new context replaces the old one only once it is made, so that a failure leaves the
// window with a working context.
void SrSession::useContext(std::unique_ptr<IRecoContext> context)
{
    RC_ = std::move(context);
    // The new context gets the same handler. If a later grammar step throws, the new context stays
    // in place and the caller reports the failure.
    RC_->setEventHandler([this](const RecoEvent& e) { onEvent(e); });
    sr_show_interests();
    sr_create_grammar();
    sr_load_sol_grammar();
}

void SrSession::SharedRC_Click()
{
    try {
        // The context is made before any state changes, so if making it fails the old context
        // stays in use and the shared option is unchecked.
        auto context = s_.recognizer.createSharedContext();
        ui.SharedRC = true;
        useContext(std::move(context));
        ui.engineIndex = 0;
        ui.SREnginesEnabled = false;
    } catch (const vb::VbError& e) {
        ui.SharedRC = false;
        reporter_.report(1, e, QStringLiteral("SharedRC_Click"));
    }
    changed();
}

void SrSession::Inproc_Click()
{
    try {
        // Uses the engine at ui.engineIndex, the one SREngines_Click has just stored.
        auto context = s_.recognizer.createInprocContext(ui.engineIndex, 0);
        ui.SharedRC = false;
        useContext(std::move(context));
        ui.SREnginesEnabled = true;
    } catch (const vb::VbError& e) {
        reporter_.report(1, e, QStringLiteral("Inproc_Click"));
    }
    changed();
}

void SrSession::SREngines_Click(int index)
{
    const int before = ui.engineIndex;
    ui.engineIndex = index;
    // For a shared context only the index is stored. In-process, the engine change takes effect at
    // once.
    if (!ui.SharedRC) {
        const IRecoContext* old = RC_.get();
        Inproc_Click();
        // The pointer is unchanged when Inproc_Click failed before replacing the context, so the
        // selection goes back.
        if (RC_.get() == old)
            ui.engineIndex = before;  // the engine could not be used
    }
    changed();
}

void SrSession::setDict(bool dictation)
{
    ui.Dict = dictation;
    changed();
}

void SrSession::activate()
{
    // The mode decides what is switched: dictation, or command rule 0.
    if (ui.Dict)
        RC_->dictationSetState(true);
    else
        RC_->cmdSetRuleIdState(0, true);
}

void SrSession::deactivate()
{
    if (ui.Dict)
        RC_->dictationSetState(false);
    else
        RC_->cmdSetRuleIdState(0, false);
}

void SrSession::LoadGrammar_Click()
{
    QString path;
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("Open XML File");
        request.filter = QStringLiteral("All Files (*.*)|*.*|XML Files (*.xml)|*.xml");
        request.filterIndex = 2;
        request.startFolder = s_.folder.path(QStringLiteral("配置"));
        path = s_.dialogs.openFile(request);
    } catch (const vb::VbError&) {
        return;  // cancelled
    }
    // An empty path also means that no file was chosen.
    if (path.isEmpty())
        return;
    // The name is taken now because the label is set only when the load reports back; the true
    // argument activates the rules at once if recognition is running.
    loadCommandGrammar(path, true, [this, name = QFileInfo(path).fileName()](bool loaded) {
        if (loaded)
            ui.CCLabel = QStringLiteral("当前CandC语法: ") + name;
        else
            s_.dialogs.messageBox(QStringLiteral("错误的*.xml语法文件\r\n请装入正确的*.xml语法文件 "));
    });
    changed();
}

void SrSession::Recognition_Click()
{
    try {
        // The microphone box is checked and acted on first. In command mode without loaded rules,
        // nothing more happens.
        if (!ui.ActivateMic) {
            ui.ActivateMic = true;
            ActivateMic_Click();
        }
        if (!ui.Dict && !sr_cc_loaded_) {
            changed();
            return;
        }
        // Each click toggles between running and stopped. While running, the mode, context and
        // engine choices are locked.
        if (sr_running_) {
            deactivate();
            sr_running_ = false;
            ui.Recognition = QStringLiteral("开始识别");
            ui.ActivateMicEnabled = false;
            ui.modeChoiceEnabled = true;
            // Engines become selectable again only for an in-process context.
            ui.SREnginesEnabled = !ui.SharedRC;
            ui.contextChoiceEnabled = true;
        } else {
            activate();
            sr_running_ = true;
            ui.Recognition = QStringLiteral("停止识别");
            ui.ActivateMicEnabled = true;
            ui.modeChoiceEnabled = false;
            ui.SREnginesEnabled = false;
            ui.contextChoiceEnabled = false;
        }
    } catch (const vb::VbError&) {
        // A failed activate or deactivate leaves sr_running_ and the button text as they were.
        s_.dialogs.messageBox(QStringLiteral("激活语法时发生错误！\r\n 可能是你的声卡正被其他程序使用！"));
    }
    changed();
}

void SrSession::ActivateMic_Click()
{
    if (ui.ActivateMic)
        activate();
    else
        deactivate();
}

void SrSession::setActivateMic(bool checked)
{
    toggle(ui.ActivateMic, checked, &SrSession::ActivateMic_Click, QStringLiteral("ActivateMic_Click"));
}

void SrSession::RetainAudio_Click()
{
    // Playback needs retained audio, so the play button follows the box, and a result kept before
    // the change is dropped.
    RC_->setRetainedAudio(ui.RetainAudio);
    ui.PlayAudioEnabled = ui.RetainAudio;
    sr_last_result_.reset();
}

void SrSession::setRetainAudio(bool checked)
{
    toggle(ui.RetainAudio, checked, &SrSession::RetainAudio_Click, QStringLiteral("RetainAudio_Click"));
}

void SrSession::toggle(bool& box, bool checked, void (SrSession::*handler)(), const QString& name)
{
    // Repeating the current state is ignored; only a real change runs the handler and may report.
    if (checked == box)
        return;
    box = checked;
    try {
        (this->*handler)();
    } catch (const vb::VbError& e) {
        reporter_.report(1, e, name);
    }
    changed();
}

void SrSession::Emulate_Click(const QString& text)
{
    // Emulation needs loaded command rules, in either mode.
    if (!sr_cc_loaded_)
        return;
    try {
        // Retained audio is switched off first, which also disables playback and drops the last
        // result.
        if (ui.RetainAudio) {
            ui.RetainAudio = false;
            RetainAudio_Click();
        }
        if (!sr_running_) {
            // Emulation needs no sound: a missing audio input does not stop it.
            try {
                activate();
            } catch (const vb::VbError&) {
            }
        }
        if (!text.isEmpty())
            RC_->emulateRecognition(text);
        // If recognition was stopped it is deactivated again after the text; if it was running it
        // stays active. With an empty text this is only an activate and a deactivate.
        if (!sr_running_)
            deactivate();
    } catch (const vb::VbError& e) {
        reporter_.report(1, e, QStringLiteral("Emulate_Click"));
    }
    changed();
}

void SrSession::EmulateRecoTxt_Change()
{
    // Typing in the emulation text makes Emulate the default button.
    ui.EmulateIsDefault = true;
    changed();
}

void SrSession::PlayAudio_Click()
{
    // There is nothing to play until an event has supplied a result.
    if (!sr_last_result_)
        return;
    try {
        RC_->speakAudio(*sr_last_result_);
    } catch (const vb::VbError& e) {
        reporter_.report(1, e, QStringLiteral("PlayAudio_Click"));
    }
}

void SrSession::ClearEvents_Click() { log.clear(); }

void SrSession::ClearTree_Click() { tree.clear(); }

void SrSession::About_Click()
{
    s_.dialogs.messageBox(QStringLiteral("Tovik语音识别模块（Ver1.00）"), MsgButtons::Ok, MsgIcon::Exclamation);
}

void SrSession::USE_Click()
{
    // The help page is the configured site host followed by help/helpSR.htm.
    netnetopen_FILEpageIE(s_.shell, s_.dialogs, reporter_,
                          s_.settings.get(Setting::SiteHost) + QStringLiteral("help/helpSR.htm"));
}

void SrSession::setEventBox(RecoEventFlag flag, bool checked)
{
    // The box keeps its new state whether or not the context accepts the interest change; a
    // failure is only reported.
    if (checked)
        ui.eventBoxes |= flag;
    else
        ui.eventBoxes &= ~flag;
    try {
        sr_set_interest(flag, checked);
    } catch (const vb::VbError& e) {
        reporter_.report(1, e, QString());
    }
    changed();
}

void SrSession::setShowStreamInfo(bool checked) { log.ShowStreamInfo = checked; }

void SrSession::onEvent(const RecoEvent& e)
{
    // Every event is logged. Only a recognition that carries a result adds a branch and counts; a
    // false recognition only replaces the last result, possibly with null.
    log.logEvent(e);
    if (e.kind == kRecoRecognition && e.result) {
        builder_.addRecognition(*e.result, s_.sr_reco_count);
        sr_last_result_ = e.result;
    } else if (e.kind == kRecoFalseRecognition) {
        sr_last_result_ = e.result;
    }
}
