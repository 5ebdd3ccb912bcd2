#pragma once
// The resource binder: two grids of ten rows, audio addresses and text addresses (say a
// lesson's sound and its text), edited by hand or through the clipboard, opened from and
// saved to binder list files in "网站/学习资源绑定器". An executed audio row goes to the
// main window's player, a text row to its browser, through the two signals. Closing the
// window unloads it; the next use loads it again with the sample rows.

#include "main/aux/binder_list.h"
#include "platform/runtime/program_folder.h"

#include <QMainWindow>

class ErrorReporter;
class FlexGrid;
class IDialogs;
class IShell;
class QAction;
class QLineEdit;
class QPushButton;

class Frm_bind : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        IDialogs& dialogs;
        IShell& shell;
        const ErrorReporter& reporter;
        ProgramFolder folder;
        QString site_HOST;
        QString sampleAudio;  // row 1 of each grid after a load
        QString sampleText;
    };

    explicit Frm_bind(Services services, QWidget* parent = nullptr);

    // Column widths, headings, the sample first rows, nothing highlighted.
    void Form_Load();
    bool isLoaded() const { return loaded_; }

    void Cmd_add_wave_Click();
    void Cmd_add_txt_Click();
    void cmd_clea_wave_Click();
    void cmd_clea_txt_Click();
    void Cmd_delete_wave_Click();
    void Cmd_delete_txt_Click();
    void Cmd_dowave_Click();
    void Cmd_dotxt_Click();
    void Gridwave_Click();
    void Gridtxt_Click();
    void menu_copy_Click();
    void menu_copy_txt_Click();
    void menu_paste_Click();
    void menu_paste_txt_Click();
    void menu_open_Click();
    void menu_save_Click();
    void menu_exit_Click();
    void menu_help_Click();

    FlexGrid* Gridwave;
    QLineEdit* Text_wave;
    QPushButton *Cmd_dowave, *Cmd_add_wave, *Cmd_delete_wave, *cmd_clea_wave, *Cmd_downoad_wave;
    FlexGrid* Gridtxt;
    QLineEdit* Text_txt;
    QPushButton *Cmd_dotxt, *Cmd_add_txt, *Cmd_delete_txt, *cmd_clea_txt, *Cmd_downoad_txt;
    QAction *menu_open, *menu_save, *menu_exit;
    QAction *menu_copy, *menu_paste, *menu_copy_txt, *menu_paste_txt;
    QAction* menu_help;

signals:
    // The address of an executed row: an audio row is to play in the main window's
    // player, a text row to show in its browser.
    void audioRowExecuted(const QString& address);
    void textRowExecuted(const QString& address);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The audio and the text operations differ only in these.
    struct Side {
        binder::Kind kind;
        FlexGrid* grid;
        QLineEdit* box;
        binder::BinderColumn rows;
        int highlighted = 0;  // the row whose address cell was highlighted last
    };

    void add(Side& side);
    void clear(Side& side);
    void erase(Side& side);
    // The address of the grid's selected row, or empty when there is none to execute
    // (said so).
    QString rowToExecute(Side& side);
    void highlight(Side& side);
    void copy(Side& side);
    void paste(Side& side);
    // Columns 1 and 2 of a row from the list.
    void showRow(Side& side, int row);
    void showAll(Side& side);
    // The grid's current cell is an address cell of rows 1..10.
    static bool onAddressCell(const Side& side);
    QString binderFolder() const;
    void setFileCaption(const QString& path);

    Services s_;
    Side wave_;
    Side txt_;
    bool loaded_ = false;
};
