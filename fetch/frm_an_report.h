#pragma once
// The analysis report: the links the analyser found, or the entries of a net list, in a
// grid of 1000 rows with a tip for each. A row is executed in the window's hidden player
// when its address is playable, or shown in the browser window; rows are inserted,
// pasted, copied and cleared by hand; the rows are saved as a net list.

#include "fetch/link_scan.h"
#include "fetch/report_table.h"
#include "shared/tool_adapters.h"

#include <QMainWindow>
#include <memory>

class ErrorReporter;
class FetchoraWindows;
class FlexGrid;
class IPlayer;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class Frm_an_report : public QMainWindow {
    Q_OBJECT
public:
    Frm_an_report(FetchoraWindows& windows, const ToolAdapters& adapters, const ErrorReporter& reporter,
                  QString programTitle, QWidget* parent = nullptr);
    ~Frm_an_report() override;

    // An extraction's links from `firstRow` on (the window is shown and says its rows are
    // not saved); returns the last row filled.
    int showLinks(int firstRow, const QVector<linkscan::Link>& links);

    void Gridadd_Click();
    void Cmd_do_Click();
    void menu_insert_Click();
    void menu_clea_Click();
    void Cmd_clea_Click();
    void MENU_COPY_Click();
    void MENU_PASTE_Click();
    void menu_open_Click();
    void menu_save_Click();
    void Cmd_find_Click();
    void Cmd_find_type_Click();
    void menu_help_Click();
    void menu_exit_Click();

    const ReportTable& table() const { return table_; }
    int mark_ROW() const { return markRow_; }
    // The hidden player; null when it could not be made.
    IPlayer* RealAudio1() const { return player_.get(); }

    FlexGrid* Gridadd;
    QLineEdit* Text_sname;
    QPushButton* Cmd_do;
    QPushButton* Cmd_add;
    QPushButton* Cmd_delete;
    QPushButton* Cmd_clea;
    QPushButton* Cmd_find;
    QPushButton* Cmd_name;
    QPushButton* Cmd_download;
    QGroupBox* Frame_type;
    QList<QCheckBox*> typeChecks;  // Check_txt, Check_html, Check_htm, Check_ra, Check_rm, Check_ram, Check_mp3
    QPushButton* Cmd_find_type;
    QPushButton* Cmd_cancel;
    QAction* menu_open;
    QAction* menu_save;
    QAction* menu_save_select;
    QAction* menu_saveashtml;
    QAction* menu_exit;
    QAction* MENU_COPY;
    QAction* MENU_PASTE;
    QAction* menu_clea;
    QAction* menu_insert;
    QAction* menu_help;

private:
    void buildMenus();
    void buildControls();
    void showRow(int r);
    void showRows();
    // The current cell when it is an address cell (column 2 of a row from 1 on), else 0.
    int addressCellRow() const;
    QString listFolder() const;

    FetchoraWindows& windows_;
    ToolAdapters a_;
    const ErrorReporter& reporter_;
    QString programTitle_;
    std::unique_ptr<IPlayer> player_;
    ReportTable table_;
    int markRow_ = 0;
};
