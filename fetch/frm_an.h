#pragma once
// The link analyser: a page's source, fetched from the browser window's address, from
// an address typed here, or pasted from the clipboard, and the three scans that list its
// links in the analysis report. The fetch runs away from the window, with both fetch
// buttons disabled and the busy cursor showing, and ends with the window; a scan runs at
// once, with its button disabled, and the report shows what it found.

#include "fetch/link_scan.h"
#include "shared/tool_adapters.h"

#include <QMainWindow>

class ErrorReporter;
class FetchoraWindows;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm_an : public QMainWindow {
    Q_OBJECT
public:
    Frm_an(FetchoraWindows& windows, const ToolAdapters& adapters, const ErrorReporter& reporter,
           QWidget* parent = nullptr);
    ~Frm_an() override;

    void Cmd_download_Click();
    void Cmd_get_from_link_Click();
    void Cmd_paste_Click();
    void Cmd_an_Click();
    void Cmd_in_Click();
    void menu_exit_Click();
    void menu_help_Click();

    // The three extractions of a source; each sets `result` to 1 when it filled report
    // rows and to 0 otherwise.
    void an_getDOWNloadFILEname_http(const QString& source, int& result);
    void an_getDOWNloadFILEname_FTP(const QString& source, int& result);
    void an_getDOWNloadFILEname_BUFEN(const QString& source, int& result);

    int report_ROWS() const { return reportRows_; }
    const QString& base_ADDRESS() const { return baseAddress_; }
    // The page-source cache file.
    QString cacheFile() const;

    QLabel* Label1;
    QLineEdit* Text_link;
    QPushButton* Cmd_get_from_link;
    QPushButton* Cmd_download;
    QPushButton* Cmd_paste;
    QPushButton* Cmd_an;
    QPushButton* Cmd_in;
    QPlainTextEdit* Text_s;
    QAction* menu_exit;
    QAction* menu_help;

private:
    void buildControls();
    // an_download_FILE: the source of an address that passed the checks.
    void an_download_FILE(const QString& address);
    void setFetching(bool fetching);
    // One scan of the source into the report from `firstRow` on.
    int extract(const QString& source, linkscan::Kind kind, int firstRow, const QString& base);

    FetchoraWindows& windows_;
    ToolAdapters a_;
    const ErrorReporter& reporter_;
    WindowWork work_;
    int reportRows_ = 0;
    QString baseAddress_;
    bool fetching_ = false;
};
