#pragma once
// The resource browser's start window: a browser with its address history and loading
// indicator, the search panel with four engines and the keyword history (read from the
// keyword list file at start, written back at exit), and the menus that open the link
// analyser, the analysis report and the course download table, each created on first use
// and shown modeless.

#include "fetch/fetchora_windows.h"
#include "fetch/keyword_history.h"
#include "fetch/search_engines.h"
#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

#include <QPointer>
#include <memory>

class ErrorReporter;
class Frm_an;
class Frm_down_data;
class HistoryComboBox;
class IBrowser;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

class Frm_down : public ToolWindow, public FetchoraWindows {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    Frm_down(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
    ~Frm_down() override;

    // The window is laid out from the screen when it is made; its start, once it is
    // shown: the ver and run files, the start page, the keyword history. Failures have
    // been shown; the window stays open all the same.
    void Form_Load();
    // Lays the window out for an outer size in twips.
    void applyLayout(int formWidth, int formHeight);

    void txt_Add_CLICK();
    void WebIE_NavigateComplete2(const QString& url);
    void WebIE_DownloadComplete();
    void timTimer_Timer();

    void Cmd_goback_Click();
    void Cmd_GoForward_Click();
    void Cmd_Stop_Click();
    void Cmd_Refresh_Click();
    void Cmd_GoHome_Click();
    void Cmd_search_Click();
    void Cmd_exit_Click();
    void Cmd_ok_Click();

    void menu_exit_Click();
    void menu_an_Click();
    void menu_report_Click();
    void MENU_DOWN_DATA_Click();
    void menu_help_Click();

    void open_key_word();
    void save_key_word();

    // FetchoraWindows.
    Frm_an_report& report() override;
    QString addressText() const override;
    bool pageViewShown() const override;
    void browseTo(const QString& address) override;

    // The other windows while they are loaded; null before their first use and after
    // they were closed.
    Frm_an* analyser() const;
    Frm_an_report* loadedReport() const;
    Frm_down_data* courseTable() const;

    IBrowser& WebIE() { return *browser_; }
    const QString& net_HOMEpage() const { return homePage_; }
    const KeywordHistory& keywords() const { return keywords_; }
    bool history_UPDATING() const { return historyUpdating_; }

    // Controls.
    QWidget* surface;
    HistoryComboBox* txt_add;
    QTimer* timTimer;
    QToolButton* Cmd_goback;
    QToolButton* Cmd_GoForward;
    QToolButton* Cmd_Stop;
    QToolButton* Cmd_Refresh;
    QToolButton* Cmd_GoHome;
    QToolButton* Cmd_search;
    QGroupBox* Frame_search;
    QLabel* Label_key;
    HistoryComboBox* Cob_key;
    QGroupBox* Frame_engin;
    QRadioButton* Option_baidu;
    QRadioButton* Option_google;
    QRadioButton* Option_sohu;
    QRadioButton* Option_net;
    QPushButton* Cmd_ok;
    QPushButton* Cmd_exit;
    QAction* menu_exit;
    QAction* menu_an;
    QAction* menu_report;
    QAction* MENU_DOWN_DATA;
    QAction* menu_help;

protected:
    void afterExitConfirmed() override;

private:
    void buildMenus();
    void buildControls();
    void buildSearchPanel();
    SearchEngine engine() const;
    QString siteAddress() const;
    QString titled(const QString& state) const;
    // Shows a window of the program modeless, in front.
    static void showModeless(QWidget& window);

    ToolAdapters a_;
    std::unique_ptr<ErrorReporter> reporter_;
    std::unique_ptr<IBrowser> browser_;
    QString homePage_;
    KeywordHistory keywords_;
    bool historyUpdating_ = false;
    bool keywordsSaved_ = false;

    QPointer<Frm_an> an_;
    QPointer<Frm_an_report> report_;
    QPointer<Frm_down_data> data_;
};
