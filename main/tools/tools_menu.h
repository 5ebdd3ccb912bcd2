#pragma once
// The Tools menu: the updater, the tools of the server's tool list and the reload entry;
// choosing one starts it, offering first to download a newer or missing program.

#include "platform/runtime/program_folder.h"
#include "shared/tool_catalogue.h"
#include "shared/tool_list.h"

#include <QList>
#include <QString>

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
        IDialogs& dialogs;
        IShell& shell;
        const ProgramSignatureCheck& signature;
        const ErrorReporter& reporter;
        ProgramFolder folder;
        const QString& toolHost;  // tool_HOST
    };

    // `menu` is "工具(&T)"; its first entry, the updater, is added here.
    ToolsMenu(QMenu* menu, Services services);

    void load_tovik_tool();
    void check_tool();
    void menu_toviktool0_Click(int index);
    // Returns whether the new program is in place.
    bool net_download_tool(int index, const QString& url, const QString& fileName);
    void menu_rowcell_Click();

    int tool_NUM() const { return static_cast<int>(tool_LIST.size()); }
    const QList<tool_REC>& tools() const { return tool_LIST; }
    bool up_CHECKED = false;
    QList<QAction*> entries() const { return entries_; }

private:
    void chooseUpdater();
    void chooseTool(int k);
    void start(const QString& path);
    bool ask(const QString& question);
    QAction* entry(int index);

    QMenu* menu_;
    Services s_;
    ToolCatalogue catalogue_;
    QList<tool_REC> tool_LIST;  // row k of the menu is tool_LIST[k - 1]
    QList<QAction*> entries_;
};
