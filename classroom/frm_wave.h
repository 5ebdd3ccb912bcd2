#pragma once
// The network classroom's start window: logon to lesson server 1 or 2, the server's
// directories and a directory's lessons in two grids, and the lesson pages in a browser
// beside a hidden player, with the time bar above the browser and the progress slider
// below it. The server files are fetched away from the window; a logon or a directory
// opening asked for while one runs does nothing, and one under way ends when the window
// is hidden or closed.

#include "classroom/classroom_views.h"
#include "classroom/lesson_server.h"
#include "classroom/lesson_table.h"
#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

#include <memory>

class BackUpFrame;
class ErrorReporter;
class FlexGrid;
class IBrowser;
class IPlayer;
class LessonPlayback;
class PositionBar;
class QAction;
class QSlider;
class RichTextBox;

class Frm_wave : public ToolWindow, public ClassroomWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();
    // web_BUSY at rest.
    static constexpr int kIdle = -1;

    Frm_wave(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
    ~Frm_wave() override;

    // The window's own start steps, between the refusals and the handshake files. False
    // after a run-time error, which has been shown; the window opens all the same.
    bool Form_Load();
    // Lays the window out for an outer size in twips (Form_Load: from the screen).
    void applyLayout(int formWidth, int formHeight);

    void menu_hide_Click();
    void menu_exit_Click();
    void menu_login1_Click();
    void menu_login2_Click();
    void menu_help_Click();

    // Logon to the lesson server at `serverBase`, shown as `displayName`.
    void WEB_link_host(const QString& serverBase, const QString& displayName);
    void webGrid_dir_Click();
    void webGrid_file_Click();
    void webGrid_dir_DblClick();
    void webGrid_file_DblClick();

    void showView(ClassroomView view) override;
    bool browserShown() const override;
    ClassroomView view() const { return view_; }

    int web_BUSY() const { return busy_; }
    const QString& web_hostPATH() const { return hostPath_; }
    const QString& web_sitePATH() const { return servers_.site; }
    const QVector<DirectoryRecord>& web_DIRrec() const { return directories_; }
    const LessonTable& web_FILErec() const { return lessons_; }
    LessonPlayback& playback() { return *playback_; }
    IBrowser& WeBIE() { return *browser_; }

    // Controls.
    RichTextBox* WEBtxt;
    FlexGrid* webGrid_dir;
    FlexGrid* webGrid_file;
    PositionBar* timeBar;
    QSlider* Slider1;
    QTimer* Timer1;
    BackUpFrame* Frame_BACK;
    QWidget* surface;  // the window's client area, where the bar is clicked
    QAction* menu_hide;
    QAction* menu_exit;
    QAction* menu_login1;
    QAction* menu_login2;
    QAction* menu_view_dir;
    QAction* menu_view_file;
    QAction* menu_view_text;
    QAction* menu_view_web;
    QAction* menu_play;
    QAction* menu_pause;
    QAction* menu_resume;
    QAction* menu_stop;
    QAction* menu_back;
    QAction* menu_help;

private:
    void buildMenus();
    void buildControls();
    QSize screenTwips() const;
    void logonAnswered(const QString& serverBase, const QString& displayName, const LogonAnswer& answer);
    void lessonListAnswered(const QString& directoryName, const LessonListAnswer& answer);
    void captionLogon(const QString& serverBase, const QString& displayName, const QString& state);
    ServerFileTemps temps() const;

    ToolAdapters a_;
    WindowWork work_;
    std::unique_ptr<ErrorReporter> reporter_;
    LessonServers servers_;
    std::unique_ptr<IPlayer> player_;
    QString noPlayerWhy_;  // why no player could be made
    std::unique_ptr<IBrowser> browser_;
    std::unique_ptr<LessonPlayback> playback_;

    QString hostPath_;
    int busy_ = kIdle;
    QVector<DirectoryRecord> directories_;
    LessonTable lessons_;
    int markedDir_ = 0;
    int markedFile_ = 0;
    ClassroomView view_ = ClassroomView::Directories;
};
