#pragma once
// The page-link fetch: the page in the address box is fetched into "帮助/tempPAGE.TXT" on a
// worker thread, and its links become the list panel's entries by one of three
// extractors. The list is changed in one step with no events handled in between; while a
// fetch runs, the two buttons that start one are disabled.

#include "main/browse/link_extraction.h"
#include "main/browse/page_fetch.h"

#include <QString>

struct MainContext;
class ViewSwitch;

class PageLinks {
public:
    PageLinks(MainContext& m, ViewSwitch& view);

    // "取得歌曲地址": every quoted http, rtsp and pnm: address of the page.
    void CMD_GETSONG_Click();
    // "播放当前歌曲网页": every href link of the page.
    void cmd_music_Click();

    // The extractors on a page file: 1 when the list panel holds entries afterwards, 0
    // otherwise (then its old entries are back). net_getDOWNloadFILEname keeps only the
    // links the player plays and gives up after 20 seconds.
    int net_getDOWNloadFILEname(const QString& pageFile);
    int net_getDOWNloadFILEname2(const QString& pageFile);
    int net_getDOWNloadFILEname3(const QString& pageFile);

    QString pageFile() const;

private:
    void net_getPAGElinks(links::Extractor kind);
    void pageFetched(links::Extractor kind, bool ok, const QString& contentType);
    int extract(const QString& pageFile, links::Extractor kind, const QString& contentType = {});
    void enableButtons(bool enabled);

    MainContext& m_;
    ViewSwitch& view_;
    PageFetch fetch_;
};
