#pragma once
// The search side of the browser: the song box's lists, the web searches, the page-link
// fetch into the list panel and the link pages.

#include "main/browse/link_page.h"
#include "main/browse/page_links.h"
#include "main/browse/song_box.h"
#include "main/browse/web_search.h"

struct SearchPart {
    SearchPart(MainContext& m, Navigation& navigation, ViewSwitch& view)
        : songBox(m), web(m, navigation), links(m, view), linkPage(m)
    {
    }

    SongBox songBox;
    WebSearch web;
    PageLinks links;
    LinkPage linkPage;
};
