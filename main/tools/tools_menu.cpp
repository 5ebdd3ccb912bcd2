/*
 * Runs the Tools menu: entry 0 starts or updates the updater program, entries 1 to n start or
 * update the tools the server lists, and entry n+1 reloads the list. Server work (the list, the
 * updater's version, a download) runs in the background through fetch, which disables every entry
 * until its result returns, and a click meanwhile is ignored. Results pass through handled, which
 * reports run-time errors, clears up_CHECKED when entry 0 fails, and empties the temporary
 * download file once no fetch is pending.
 */
#include "main/tools/tools_menu.h"

#include "platform/background_work.h"
#include "platform/dialogs.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"
#include "platform/shell.h"
#include "platform/signature/program_signature.h"
#include "shared/error_reporter.h"
#include "shared/handshake.h"
#include "shared/program_download.h"
#include "shared/server_files.h"
#include "shared/tool_catalogue.h"
#include "shared/tool_list.h"

#include <QAction>
#include <QMenu>

namespace {

const QString kUpdaterFile = QStringLiteral("Upgrix.exe");
const QString kUpdater = QStringLiteral("Upgrix");

// A version text as an Integer: empty counts as 0; anything else must be a number.
qint16 versionNumber(const QString& text) { return text.isEmpty() ? 0 : vb::cInt(text); }

}  // namespace

ToolsMenu::ToolsMenu(QMenu* menu, Services services)
    : menu_(menu), s_(std::move(services)), catalogue_(s_.http, s_.signature, s_.folder)
{
    // Entry 0 exists before any list arrives, so the updater can be chosen even when loading
    // fails.
    entry(0)->setText(kUpdater);
}

QAction* ToolsMenu::entry(int index)
{
    // Entries are made on demand up to index, each capturing its own position; entries are only
    // ever removed from the end, which keeps those captured indices right.
    while (entries_.size() <= index) {
        const int i = static_cast<int>(entries_.size());
        QAction* action = menu_->addAction(QString());
        QObject::connect(action, &QAction::triggered, menu_, [this, i] { menu_toviktool0_Click(i); });
        entries_.append(action);
    }
    return entries_[index];
}

template <class R, class Work, class Then>
void ToolsMenu::fetch(Work work, Then then)
{
    setFetching(true);
    // The farewell is followed by no box of this menu and no program started: once the exit
    // is answered, nothing comes back here.
    runInBackground<R>(s_.background, &receiver_, s_.programEnding, std::move(work),
                       [this, then = std::move(then)](R result) mutable {
                           // Entries are enabled again before then runs, so then may start the
                           // next fetch, as the updater's version check does with its download.
                           setFetching(false);
                           then(std::move(result));
                       });
}

void ToolsMenu::setFetching(bool fetching)
{
    fetching_ = fetching;
    for (QAction* action : entries_)
        action->setEnabled(!fetching);
}

void ToolsMenu::load_tovik_tool()
{
    if (fetching_)
        return;
    using Blocks = std::optional<QList<ToolBlock>>;
    // The catalogue and host are copied into the work because it runs in the background, apart
    // from this object.
    fetch<Blocks>([catalogue = catalogue_, host = s_.toolHost](const FetchCancel& cancel) {
                      return catalogue.fetchList(host, cancel);
                  },
                  [this](const Blocks& blocks) { listArrived(blocks); });
}

void ToolsMenu::listArrived(const std::optional<QList<ToolBlock>>& blocks)
{
    try {
        // A failed fetch leaves the rows and entries as they were.
        if (!blocks)
            return;
        QList<tool_REC> rows;
        for (const ToolBlock& b : *blocks) {
            if (!b.bareNames)
                continue;
            rows.append({b.caption, b.serverAddress, b.serverVersion, b.fileName, 0, {}, {}});
            // Row k (counting from 1) goes to entry k, matching the k - 1 index that chooseTool
            // and downloads use.
            entry(static_cast<int>(rows.size()))->setText(b.caption);
        }
        tool_LIST = rows;
        const int n = tool_NUM();
        if (n == 0)
            s_.dialogs.messageBox(QStringLiteral("装人Tovik工具失败!\r\n请确保已经连网\r\n然后点<工具><重新装人工具>菜单"),
                                  MsgButtons::Ok, MsgIcon::Critical);
        // With n tools the reload entry sits at n + 1, and entries left from a longer list are
        // deleted; a list shrinking from 5 to 3 deletes entries 6 and 5 and keeps 0 to 4.
        entry(n + 1)->setText(QStringLiteral("重新装人工具"));
        while (entries_.size() > n + 2)
            delete entries_.takeLast();
        check_tool();
    } catch (const std::exception&) {
        // The load ends quietly; the menu keeps what it had.
    }
}

void ToolsMenu::check_tool()
{
    for (tool_REC& t : tool_LIST)
        catalogue_.checkLocal(t);
}

bool ToolsMenu::ask(const QString& question)
{
    return s_.dialogs.messageBox(question, MsgButtons::YesNo) == MsgResult::Yes;
}

void ToolsMenu::start(const QString& path) { s_.shell.startProgram(path); }

void ToolsMenu::menu_toviktool0_Click(int index)
{
    if (fetching_)
        return;
    // The reload entry is recognised only by position, so it must stay at tool_NUM() + 1.
    if (index == tool_NUM() + 1) {
        load_tovik_tool();
        return;
    }
    handled(index, [this, index] {
        if (index == 0)
            chooseUpdater();
        else if (index >= 1 && index <= tool_NUM())
            chooseTool(index);
    });
}

void ToolsMenu::handled(int index, const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::VbError& e) {
        if (index == 0)
            up_CHECKED = false;
        // On an error the temporary file is emptied at once, whether or not a fetch was running.
        emptyFileIfPresent(catalogue_.tempFile());
        s_.reporter.report(1, e, QString());
        return;
    }
    // A step that started a fetch goes on when it arrives.
    if (!fetching_)
        emptyFileIfPresent(catalogue_.tempFile());
}

void ToolsMenu::chooseUpdater()
{
    const QString exe = catalogue_.programPath(kUpdaterFile);
    if (!files::fileExists(exe)) {
        if (ask(QStringLiteral("Upgrix.exe 并不存在！\r\n要到Tovik服务器下载么?")))
            net_download_tool(0, s_.toolHost + QStringLiteral("toviktool/tovikup.exe"), kUpdaterFile,
                              [this] { up_CHECKED = true; });
        return;
    }
    // Once checked in this run, the updater starts without asking the server again.
    if (up_CHECKED) {
        start(exe);
        return;
    }
    // The local version and run state are read before the fetch, and the result is compared
    // against these values.
    const qint16 local = check_ver(s_.folder.verFile(kUpdater));
    const QString running = check_run(s_.folder.runFile(kUpdater));
    fetch<qint16>([catalogue = catalogue_, url = s_.toolHost + QStringLiteral("toviktool/upver.txt")](
                      const FetchCancel& cancel) { return catalogue.serverVersion(url, cancel); },
                  [this, local, running](qint16 server) {
                      handled(0, [&] { updaterVersionArrived(server, local, running); });
                  });
}

void ToolsMenu::updaterVersionArrived(qint16 server, qint16 local, const QString& running)
{
    const QString exe = catalogue_.programPath(kUpdaterFile);
    // With server 0 and local 0 the updater starts, but up_CHECKED stays false, so the next click
    // asks the server again.
    if (server <= local) {
        if (server != 0)
            up_CHECKED = true;
        start(exe);
        return;
    }
    if (!ask(QStringLiteral("对于程序<Upgrix.exe>\r\nTovik网站上有更新的版本\r\n要下载最新的版本么？"))) {
        start(exe);
        return;
    }
    // The updater is refused only when its run file reads exactly "1", while a tool is refused by
    // any run file text other than "0".
    if (running == QLatin1String("1")) {
        s_.dialogs.messageBox(QStringLiteral("Upgrix.exe\r\n已经运行\r\n关闭后才能更新"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // Only a program that is in place counts as checked and gets its version recorded.
    net_download_tool(0, s_.toolHost + QStringLiteral("toviktool/tovikup.exe"), kUpdaterFile, [this, server] {
        up_CHECKED = true;
        set_ver(s_.folder.verFile(kUpdater), server);
    });
}

void ToolsMenu::chooseTool(int k)
{
    // k counts from 1 while tool_LIST counts from 0.
    const tool_REC& t = tool_LIST[k - 1];
    const QString exe = catalogue_.programPath(t.fileName);
    const QString url = s_.toolHost + t.serverAddress;
    if (files::fileExists(exe)) {
        // An empty local version counts as 0, so server "3" against local "" compares 3 > 0 and
        // offers the download.
        if (versionNumber(t.serverVersion) <= versionNumber(t.localVersion)) {
            start(exe);
            return;
        }
        if (!ask(QStringLiteral("对于程序<") + t.fileName + QStringLiteral(">\r\nTovik网站上有更新的版本\r\n要下载最新的版本么？"))) {
            start(exe);
            return;
        }
        if (check_run(s_.folder.runFile(t.caption)) != QLatin1String("0")) {
            s_.dialogs.messageBox(t.fileName + QStringLiteral("\r\n已经运行\r\n关闭后才能更新"), MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
        net_download_tool(k, url, t.fileName);
        return;
    }
    if (ask(QStringLiteral("<") + t.fileName + QStringLiteral(">并不存在！\r\n要到Tovik服务器下载么?")))
        net_download_tool(k, url, t.fileName);
}

void ToolsMenu::net_download_tool(int index, const QString& url, const QString& fileName,
                                  std::function<void()> installed)
{
    // A server version that is no number is reported before anything is fetched, so a
    // program is never put in place without its version.
    std::optional<qint16> newVersion;
    QString caption = kUpdater;
    // Index 0 passes no version to install; the updater's version is recorded by the installed
    // callback instead.
    if (index >= 1) {
        newVersion = versionNumber(tool_LIST[index - 1].serverVersion);
        caption = tool_LIST[index - 1].caption;
    }
    fetch<bool>([catalogue = catalogue_, url, fileName, caption, newVersion](const FetchCancel& cancel) {
                    return catalogue.install(url, fileName, caption, newVersion, cancel);
                },
                [this, index, fileName, installed = std::move(installed)](bool ok) {
                    // installed runs only after a successful download and after downloadEnded's
                    // message.
                    handled(index, [&] {
                        downloadEnded(index, fileName, ok);
                        if (ok && installed)
                            installed();
                    });
                });
}

void ToolsMenu::downloadEnded(int index, const QString& fileName, bool ok)
{
    if (!ok) {
        // A failed download marks the tool as not installed; the updater has no row to change.
        if (index >= 1)
            tool_LIST[index - 1].installed = 0;
        s_.dialogs.messageBox(QStringLiteral("升级失败!"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    s_.dialogs.messageBox(fileName + QStringLiteral("\r\n升级成功！"));
    if (index >= 1) {
        tool_REC& t = tool_LIST[index - 1];
        t.installed = 1;
        // Taking the server version means the next click starts the program without offering the
        // update again.
        t.localVersion = t.serverVersion;
    }
}

void ToolsMenu::menu_rowcell_Click()
{
    const QString viewer = s_.folder.path(QStringLiteral("Rowcell"));
    // A missing program and a start that fails are both reported as file not found.
    if (!files::fileExists(viewer) || !s_.shell.startProgram(viewer))
        s_.reporter.report(1, vb::VbError(vb::kFileNotFound), QString());
}
