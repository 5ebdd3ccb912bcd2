/*
 * Turns the program's HTTP fetcher into a text fetch that stops when giveUp says so.
 */
#include "platform/mpv/play_list_fetch.h"

#include "platform/http.h"

PlayListFetch playListFetchOver(IHttp& http)
{
    return [&http](const QString& url, const std::function<bool()>& giveUp) {
        return http.get(url, FetchKind::Text, false, giveUp);
    };
}
