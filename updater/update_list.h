#pragma once
// What the updater lists and does, without its window: the server it asks, the main
// program or the server's tools with their server version, presence, run state and
// local version, and the download of a newer version of one of them. It never starts a
// program: a replaced program takes effect when it is next started. Each fetch is handed
// out as work for the background, which touches nothing of the list and ends when its
// cancel is raised; its result is taken in afterwards.

#include "shared/tool_adapters.h"
#include "shared/tool_catalogue.h"
#include "shared/tool_list.h"

#include <array>
#include <functional>
#include <optional>

class UpdateList {
public:
    // What the updater does with the chosen row (1-based).
    enum class Choice {
        Download,
        NotListed,  // no listed program in that row
        Current,    // the local version is the server's
        Running,    // the program runs: it cannot be replaced now
        Ignored,    // the data mode lists nothing to download
    };

    explicit UpdateList(const ToolAdapters& adapters);

    // 1: the product site's host; 2: the second host (the start).
    void chooseServer(int server);
    const QString& tool_HOST() const { return tool_HOST_; }

    // What the fetch of a listing brought; `failure` is the message that says which server
    // file could not be fetched and why, "" when it came.
    struct MainVersion {
        qint16 server = 0;  // the number in "toviktool/tovikver.txt", 0 when it cannot be had
        QString failure;
    };
    struct ToolListAnswer {
        std::optional<QList<ToolBlock>> blocks;  // nullopt when the list could not be fetched
        QString failure;
    };

    // Mode 0: the main program alone, with the server's "toviktool/tovikver.txt".
    std::function<MainVersion(const FetchCancel&)> mainVersionFetch() const;
    void listMainProgram(qint16 serverVersion);
    // Mode 1: the programs of the server's tool list (at most 29).
    std::function<ToolListAnswer(const FetchCancel&)> toolListFetch() const;
    void listTools(const std::optional<QList<ToolBlock>>& blocks);
    void setDataMode() { up_MODE_ = 3; }
    // Presence, local version and run state of the listed rows.
    void check_tool();

    Choice choose(int row) const;
    // Puts the row's newer version in place and writes its ver file. False, with nothing
    // written, when the names or the server version are unusable or the download fails
    // or is cancelled.
    std::function<bool(const FetchCancel&)> downloadFetch(int row) const;
    // The row's newer version is in place: its local version follows.
    void downloaded(int row);

    int up_MODE() const { return up_MODE_; }
    int tool_NUM() const { return tool_NUM_; }
    const tool_REC& tool(int row) const { return tool_LIST.at(row); }

private:
    const Settings& settings_;
    ProgramFolder folder_;
    ToolCatalogue catalogue_;
    QString tool_HOST_;
    int up_MODE_ = 0;
    // Entry r belongs to row r (1..29 are used; entry 0 stays empty).
    std::array<tool_REC, 30> tool_LIST;
    int tool_NUM_ = 0;
};
