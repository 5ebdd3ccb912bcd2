#pragma once
// The updater's window: the main program or the server's tools with their server
// version, presence, run state and local version, and the download of a newer version
// of the program chosen in the grid. It never starts a program: a replaced program
// takes effect when it is next started.

#include "shared/tool_frame.h"
#include "shared/tool_list.h"
#include "shared/tool_window.h"

#include <array>

class FlexGrid;
class IHttp;
class IShell;
class ProgramSignatureCheck;
class QAction;
class QPushButton;
class QRadioButton;
class Settings;

class Frm_updata : public ToolWindow {
    Q_OBJECT
public:
    struct Services {
        IHttp& http;
        IShell& shell;
        const ProgramSignatureCheck& signature;
        const Settings& settings;  // the two hosts
    };

    static ToolIdentity toolIdentity();

    Frm_updata(ToolFrame& frame, IDialogs& dialogs, Services services, QWidget* parent = nullptr);

    // The window's own start steps, between the refusals and the handshake files. False
    // after a run-time error, which has been shown; the window opens all the same.
    bool Form_Load();

    void menu_up_exe_Click();
    void menu_up_tool_Click();
    void menu_up_data_Click();
    void menu_exit_Click();
    void menu_help_Click();
    void Option_tovik1_Click();
    void Option_tovik2_Click();
    void Grid_up_Click();
    void Cmd_new_Click();

    void load_tovik_tool();
    void check_tool();
    void net_download_tool(int row, const QString& url, const QString& target, const QString& fileName);
    qint16 check_web_tovikver(const QString& url);

    int up_MODE() const { return up_MODE_; }
    int tool_NUM() const { return tool_NUM_; }
    const tool_REC& tool(int row) const { return tool_LIST.at(row); }
    const QString& tool_HOST() const { return tool_HOST_; }

    FlexGrid* Grid_up;
    QRadioButton* Option_tovik1;
    QRadioButton* Option_tovik2;
    QPushButton* Cmd_new;
    QPushButton* Cmd_all;
    QAction* menu_up_exe;
    QAction* menu_up_tool;
    QAction* menu_up_data;
    QAction* menu_exit;
    QAction* menu_help;

private:
    QString tempFile() const;
    QString programPath(const QString& fileName) const;
    void showError(const QString& description);

    Services s_;
    QString tool_HOST_;
    QString site_HOST_;
    int up_MODE_ = 0;
    // Entry r belongs to grid row r (1..29 are used; entry 0 stays empty).
    std::array<tool_REC, 30> tool_LIST;
    int tool_NUM_ = 0;
    int highlightedRow_ = 0;
};
