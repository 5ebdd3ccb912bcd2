#pragma once
// The Tools menu: the updater, the tools of the server's tool list and the reload entry;
// choosing one starts it, offering first to download a newer or missing program. Every
// fetch runs in the background while the menu's entries are disabled; what follows it
// runs on the windows' thread when it arrives, unless the exit has been answered since
// (which ends the fetch).

#include "platform/background_work.h"
#include "platform/runtime/program_folder.h"
#include "shared/tool_catalogue.h"
#include "shared/tool_list.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class ErrorReporter;
class IDialogs;
class IHttp;
class IShell;
class ProgramSignatureCheck;
class QAction;
class QMenu;

class ToolsMenu {
public:
    struct Services {
        IHttp& http;
        IBackgroundWork& background;
        IDialogs& dialogs;
        IShell& shell;
        const ProgramSignatureCheck& signature;
        const ErrorReporter& reporter;
        ProgramFolder folder;
        const QString& toolHost;  // tool_HOST
        // Raised once the exit has been answered Yes.
        WorkCancel programEnding;
    };

    // `menu` is "工具(&T)"; its first entry, the updater, is added here.
    ToolsMenu(QMenu* menu, Services services);

    // Starts fetching the list; the menu is rebuilt when it arrives.
    void load_tovik_tool();
    void check_tool();
    // Ignored while a fetch of this menu runs.
    void menu_toviktool0_Click(int index);
    void menu_rowcell_Click();

    int tool_NUM() const { return static_cast<int>(tool_LIST.size()); }
    const QList<tool_REC>& tools() const { return tool_LIST; }
    bool up_CHECKED = false;
    QList<QAction*> entries() const { return entries_; }

private:
    template <class R, class Work, class Then>
    void fetch(Work work, Then then);
    void setFetching(bool fetching);
    // The error trap of a choice, around each of its steps; the temporary file is emptied
    // when the choice ends.
    void handled(int index, const std::function<void()>& step);

    void listArrived(const std::optional<QList<ToolBlock>>& blocks);
    void chooseUpdater();
    void updaterVersionArrived(qint16 server, qint16 local, const QString& running);
    void chooseTool(int k);
    // Fetches the program; `installed` follows on the windows' thread once it is in place.
    void net_download_tool(int index, const QString& url, const QString& fileName,
                           std::function<void()> installed = {});
    void downloadEnded(int index, const QString& fileName, bool ok);
    void start(const QString& path);
    bool ask(const QString& question);
    QAction* entry(int index);

    QMenu* menu_;
    Services s_;
    ToolCatalogue catalogue_;
    QList<tool_REC> tool_LIST;  // row k of the menu is tool_LIST[k - 1]
    QList<QAction*> entries_;
    bool fetching_ = false;
    QObject receiver_;  // what arrives after the menu is gone goes nowhere
};
