/*
 * Keeps the listed rows (entries 1 to tool_NUM_ of tool_LIST), the server host and the mode: 0 for
 * the main program, 1 for the tool list, 3 for data. Each fetch is built as a lambda that holds
 * its own copies of the catalogue object and the URL and captures no this, so the background uses
 * no member. Its result is applied afterwards by listMainProgram, listTools or downloaded on the
 * caller's side.
 */
#include "updater/update_list.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "shared/handshake.h"

#include <cmath>

namespace {

// The server version as the ver file will hold it. Anything but a whole number that
// fits the file's Integer is refused before a download, so nothing is written for it.
bool wholeVersion(const QString& text, qint16* version)
{
    try {
        // cDbl throws a VbError on text it cannot convert, which counts as refused. For example,
        // "12" gives 12, while "12.5" fails the floor test and "40000" fails the range test.
        const double v = vb::cDbl(text);
        if (v != std::floor(v) || v < -32768 || v > 32767)
            return false;
        *version = static_cast<qint16>(v);
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

}  // namespace

UpdateList::UpdateList(const ToolAdapters& adapters)
    : settings_(adapters.settings),
      folder_(adapters.folder),
      catalogue_(adapters.http, adapters.signature, adapters.folder),
      tool_HOST_(settings_.get(Setting::ToolHost))
{
}

void UpdateList::chooseServer(int server)
{
    // Server 1 selects SiteHost; 2 and any other value select ToolHost.
    tool_HOST_ = settings_.get(server == 1 ? Setting::SiteHost : Setting::ToolHost);
}

std::function<UpdateList::MainVersion(const FetchCancel&)> UpdateList::mainVersionFetch() const
{
    // The URL is fixed when the function is built, so choosing another server afterwards does not
    // change a fetch that is running.
    return [catalogue = catalogue_, url = tool_HOST_ + QStringLiteral("toviktool/tovikver.txt")](const FetchCancel& cancel) {
        MainVersion fetched;
        QString why;
        fetched.server = catalogue.serverVersion(url, cancel, &why);
        // A non-empty why marks the failure; server keeps whatever serverVersion returned.
        if (!why.isEmpty())
            fetched.failure = QStringLiteral("无法从升级服务器取得主程序的版本（%1）：").arg(why) + url;
        return fetched;
    };
}

void UpdateList::listMainProgram(qint16 server)
{
    up_MODE_ = 0;
    tool_NUM_ = 1;
    const QString main = QStringLiteral("Tovik");
    // Mode 0 has exactly one row. Its local version comes from the ver file through check_ver and
    // its run state from check_run.
    tool_LIST[1] = {main, QStringLiteral("toviktool/toviknew.exe"), QString::number(server), QStringLiteral("Tovik.exe"),
                    0, QString::number(check_ver(folder_.verFile(main))), check_run(folder_.runFile(main))};
}

std::function<UpdateList::ToolListAnswer(const FetchCancel&)> UpdateList::toolListFetch() const
{
    return [catalogue = catalogue_, host = tool_HOST_](const FetchCancel& cancel) {
        ToolListAnswer fetched;
        QString why;
        fetched.blocks = catalogue.fetchList(host, cancel, &why);
        // The message names the list file that could not be fetched, built from the same host.
        if (!fetched.blocks)
            fetched.failure = QStringLiteral("无法取得工具列表（%1）：").arg(why) + host +
                              QStringLiteral("toviktool/toviktool0.txt");
        return fetched;
    };
}

void UpdateList::listTools(const std::optional<QList<ToolBlock>>& blocks)
{
    up_MODE_ = 1;
    // Mode and count are reset before the test, so a list that could not be fetched leaves no
    // rows.
    tool_NUM_ = 0;
    if (!blocks)
        return;
    int n = 0;
    // n starts counting at 1 so that block k lands in row k.
    for (const ToolBlock& b : *blocks) {
        ++n;
        tool_LIST[n] = {b.caption, b.serverAddress, b.serverVersion, b.fileName, 0, {}, {}};
    }
    tool_NUM_ = n;
    check_tool();
}

void UpdateList::check_tool()
{
    for (int r = 1; r <= tool_NUM_; ++r)
        catalogue_.checkLocal(tool_LIST[r]);
}

UpdateList::Choice UpdateList::choose(int row) const
{
    // Bounds come first, so in mode 3 a row left over from an earlier listing passes this test and
    // is then ignored.
    if (row < 1 || row > tool_NUM_)
        return Choice::NotListed;
    if (up_MODE_ != 0 && up_MODE_ != 1)
        return Choice::Ignored;
    const tool_REC& t = tool_LIST[row];
    // Plain text comparison: "5" against "5" is Current, while any other text means a download.
    if (t.serverVersion == t.localVersion)
        return Choice::Current;
    // A run state of "1" only triggers a fresh check; the download is refused unless that check
    // gives "0".
    if (t.runState == QLatin1String("1") && check_run(folder_.runFile(t.caption)) != QLatin1String("0"))
        return Choice::Running;
    return Choice::Download;
}

std::function<bool(const FetchCancel&)> UpdateList::downloadFetch(int row) const
{
    // at() throws std::out_of_range for a row outside 0..29.
    const tool_REC& t = tool_LIST.at(row);
    qint16 version = 0;
    // The version is checked first, so a refused download fetches and writes nothing.
    if (!wholeVersion(t.serverVersion, &version))
        return [](const FetchCancel&) { return false; };
    return [catalogue = catalogue_, url = tool_HOST_ + t.serverAddress, fileName = t.fileName, caption = t.caption,
            version](const FetchCancel& cancel) {
        try {
            // Any std::exception from the install becomes a failed download.
            return catalogue.install(url, fileName, caption, version, cancel);
        } catch (const std::exception&) {
            return false;
        }
    };
}

void UpdateList::downloaded(int row)
{
    tool_REC& t = tool_LIST.at(row);
    t.localVersion = t.serverVersion;
}
