#include "platform/mpv/play_list_fetch.h"

#include "platform/http.h"

PlayListFetch playListFetchOver(IHttp& http)
{
    return [&http](const QString& url, const std::function<bool()>& giveUp) -> std::optional<QByteArray> {
        FetchResult r = http.get(url, FetchKind::Text, false, giveUp);
        if (!r.ok)
            return std::nullopt;
        return r.body;
    };
}
