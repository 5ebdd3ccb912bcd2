#pragma once
// The speech-recognition test window: create a recognition context, load a command
// grammar, start and stop recognition in dictation or command mode, emulate a recognition
// from typed text, play back the last result's audio, and watch every event in a log and
// every recognition in a tree.
//
// Made and shown by its owner, modeless:
//   auto* w = new Frm_sr({recognizer, dialogs, shell, settings, folder, programTitle, recoCount});
//   w->setAttribute(Qt::WA_DeleteOnClose);
//   if (w->Form_Load()) w->show(); else delete w;   // false: the message has been shown
// Each opening builds everything afresh; `recoCount` outlives the window (the program's
// count of recognitions).

#include "main/aux/sr_session.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class Frm_sr : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        IRecognizer& recognizer;
        IDialogs& dialogs;
        IShell& shell;
        const Settings& settings;
        const ProgramFolder& folder;
        QString programTitle;
        qint32& sr_reco_count;
    };

    explicit Frm_sr(Services services, QWidget* parent = nullptr);
    ~Frm_sr() override;

    // Caption, place, then the recognizer: false when it could not be set up.
    bool Form_Load();
    void Exit_Click();

    SrSession& session() { return session_; }

    QGroupBox* Frame4;
    QRadioButton* SharedRC;
    QRadioButton* Inproc;
    QComboBox* SREngines;
    QGroupBox* Frame2;
    QRadioButton* Dict;
    QRadioButton* candc;
    QLabel* CCLabel;
    QPushButton* Recognition;
    QCheckBox* ActivateMic;
    QCheckBox* RetainAudio;
    QPushButton* PlayAudio;
    QGroupBox* Frame1;
    QPlainTextEdit* EmulateRecoTxt;
    QPushButton* Emulate;
    QPlainTextEdit* EventTextField;
    QPushButton* ClearEvents;
    QTreeWidget* TreeView1;
    QPushButton* ClearTree;
    QGroupBox* Frame3;
    QHash<int, QCheckBox*> eventBox;  // by event flag
    QCheckBox* ShowStreamInfo;
    QAction* Exit;
    QAction* LoadGrammar;
    QAction* About;
    QAction* USE;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showControls();
    void showLogLine(const QString& line);
    void showLog();
    void showNode(const RecoTree::Node& node);

    QString programTitle_;
    SrSession session_;
    QHash<QString, QTreeWidgetItem*> items_;
};
