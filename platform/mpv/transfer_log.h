#pragma once
// What mpv's log says of a clip's transfer that its events do not: the server's answer to an
// address that could not be opened, and a transfer that ended before the size its server
// announced. Both come from ffmpeg's http reader, whose lines mpv passes on with the prefix
// "ffmpeg".

#include <QtGlobal>

#include <optional>

namespace transferlog {

// The status of "http: HTTP error 404 Not Found"; 0 for any other line.
int httpErrorStatus(const char* prefix, const char* text);

// A transfer that ended short of the size its server announced: "http: Stream ends
// prematurely at 82949, should be 165899". Nothing for any other line. A transfer that
// announced no size ends with the same line, naming the largest 64-bit number: that is its
// natural end, and nothing too.
struct ShortTransfer {
    qint64 endedAt = 0;  // the bytes that came
    qint64 announcedSize = 0;
};
std::optional<ShortTransfer> shortTransfer(const char* prefix, const char* text);

}  // namespace transferlog
