// The lines of mpv's log that tell of a clip's transfer.
#include "platform/mpv/transfer_log.h"

#include <gtest/gtest.h>

namespace {

TEST(TransferLog, ReadsTheServersAnswerAndATransferEndedShortOfItsSize)
{
    // Each row gives a log line and what the two readers should get from it: the status, where 0
    // means none, and the short transfer's end and announced size, which are 0 and -1 when no
    // short transfer is found.
    const struct {
        const char* prefix;
        const char* text;
        int status;
        qint64 endedAt;
        qint64 announced;
    } lines[] = {
        {"ffmpeg", "http: HTTP error 404 Not Found\n", 404, 0, -1},
        {"ffmpeg", "https: HTTP error 503 Service Unavailable\n", 503, 0, -1},
        {"ffmpeg", "http: Stream ends prematurely at 82949, should be 165899\n", 0, 82949, 165899},
        // No size announced: the end of the stream, not a cut.
        {"ffmpeg", "http: Stream ends prematurely at 165899, should be 18446744073709551615\n", 0, 0, -1},
        {"ffmpeg", "http: Stream ends prematurely at 165899, should be 165899\n", 0, 0, -1},
        // Other readers and other lines.
        {"ffmpeg/demuxer", "mp3: Estimating duration from bitrate, this may be inaccurate\n", 0, 0, -1},
        {"ffmpeg", "tcp: HTTP error 404 Not Found\n", 0, 0, -1},
        {"stream", "http: HTTP error 404 Not Found\n", 0, 0, -1},
        {"ffmpeg", "http: HTTP error 40 Short\n", 0, 0, -1},
        {"ffmpeg", "", 0, 0, -1},
    };
    // The trace names the failing line, so a broken row shows which prefix and text it was.
    for (const auto& l : lines) {
        SCOPED_TRACE(std::string(l.prefix) + " " + l.text);
        EXPECT_EQ(transferlog::httpErrorStatus(l.prefix, l.text), l.status);
        const std::optional<transferlog::ShortTransfer> t = transferlog::shortTransfer(l.prefix, l.text);
        // A missing result maps to 0 and -1, matching rows that expect nothing. Only the ffmpeg
        // prefix with an http or https reader gives results. A stream that ends at its announced
        // size, or that gives the no-size value, counts as no cut.
        EXPECT_EQ(t ? t->endedAt : 0, l.endedAt);
        EXPECT_EQ(t ? t->announcedSize : -1, l.announced);
    }
}

}  // namespace
