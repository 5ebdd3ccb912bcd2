#pragma once
// What the speech-recognition test window does, without the window: the recognition
// context and its grammar, the commands, the state of the controls they read and change,
// the event log and the recognition tree. The window shows `ui` after every command and
// event, and routes its controls' signals to the handlers here.

#include "main/aux/reco_event_log.h"
#include "main/aux/reco_tree.h"
#include "main/aux/reco_tree_builder.h"
#include "platform/recognizer.h"
#include "shared/error_reporter.h"

#include <QStringList>
#include <functional>
#include <memory>

class IDialogs;
class IShell;
class ProgramFolder;
class Settings;

// The controls' state.
struct SrControls {
    bool SharedRC = true;  // "共享" selected, else "Inproc"
    bool contextChoiceEnabled = true;  // SharedRC and Inproc
    QStringList SREngines;
    int engineIndex = 0;
    bool SREnginesEnabled = false;
    bool Dict = false;  // dictation selected, else command and control (candc)
    bool modeChoiceEnabled = true;  // Dict and candc
    QString CCLabel;
    QString Recognition = QStringLiteral("开始识别");
    bool ActivateMic = true;
    bool ActivateMicEnabled = false;
    bool RetainAudio = false;
    bool PlayAudioEnabled = false;
    bool EmulateIsDefault = false;
    int eventBoxes = 0;  // the flags whose boxes are checked
};

class SrSession {
public:
    struct Services {
        IRecognizer& recognizer;
        IDialogs& dialogs;
        IShell& shell;
        const Settings& settings;      // the product site (help page)
        const ProgramFolder& folder;   // "配置/sol.xml" and the grammar dialog's folder
        qint32& sr_reco_count;         // counts recognitions for the program's life
    };

    explicit SrSession(Services services);
    ~SrSession();

    // The opening steps after caption and placement; false when the recognizer could not
    // be set up (the message has been shown and the window must close).
    bool Form_Load();

    void SharedRC_Click();
    void Inproc_Click();
    void SREngines_Click(int index);
    void setDict(bool dictation);  // the mode option buttons
    void LoadGrammar_Click();
    void Recognition_Click();
    // The check boxes act on every change of their state, the window's own included.
    void setActivateMic(bool checked);
    void setRetainAudio(bool checked);
    void Emulate_Click(const QString& text);
    void EmulateRecoTxt_Change();
    void PlayAudio_Click();
    void ClearEvents_Click();
    void ClearTree_Click();
    void About_Click();
    void USE_Click();
    void setEventBox(RecoEventFlag flag, bool checked);
    void setShowStreamInfo(bool checked);

    SrControls ui;
    RecoEventLog log;
    RecoTree tree;
    // Called after every change of `ui`.
    std::function<void()> controlsChanged;

    bool sr_running() const { return sr_running_; }
    bool sr_cc_loaded() const { return sr_cc_loaded_; }
    const RecoResultPtr& sr_last_result() const { return sr_last_result_; }
    IRecoContext* RC() const { return RC_.get(); }

private:
    void useContext(std::unique_ptr<IRecoContext> context);
    void sr_create_grammar();
    void sr_load_sol_grammar();
    void loadCommandGrammar(const QString& path, bool activateWhileRunning, std::function<void(bool loaded)> then);
    void sr_show_interests();
    void sr_set_interest(RecoEventFlag flag, bool checked);
    void activate();
    void deactivate();
    void ActivateMic_Click();
    void RetainAudio_Click();
    // A check box's state changed: its handler runs, its failure is reported.
    void toggle(bool& box, bool checked, void (SrSession::*handler)(), const QString& name);
    void onEvent(const RecoEvent& e);
    void changed();

    Services s_;
    ErrorReporter reporter_;
    RecoTreeBuilder builder_;
    std::unique_ptr<IRecoContext> RC_;
    bool sr_running_ = false;
    bool sr_cc_loaded_ = false;
    RecoResultPtr sr_last_result_;
};
