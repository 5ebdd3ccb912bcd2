#pragma once
// The updater's window: the main program or the server's tools with their server
// version, presence, run state and local version, and the download of a newer version
// of the program chosen in the grid. It never starts a program: a replaced program
// takes effect when it is next started. Listings and downloads fetch in the background,
// one at a time: the command that started one stays disabled and the others are ignored
// until its result has been shown. A listing whose server file cannot be fetched says
// why; closing the window ends the fetch under way.

#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"
#include "updater/update_list.h"

class FlexGrid;
class IShell;
class QAction;
class QPushButton;
class QRadioButton;

class Frm_updata : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    Frm_updata(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);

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
    void net_download_tool(int row);

    int up_MODE() const { return list_.up_MODE(); }
    int tool_NUM() const { return list_.tool_NUM(); }
    const tool_REC& tool(int row) const { return list_.tool(row); }
    const QString& tool_HOST() const { return list_.tool_HOST(); }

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
    void showError(const QString& description);
    void showRow(int row);

    IShell& shell_;
    WindowWork work_;
    UpdateList list_;
    bool fetching_ = false;
    QString site_HOST_;
    int highlightedRow_ = 0;
};
