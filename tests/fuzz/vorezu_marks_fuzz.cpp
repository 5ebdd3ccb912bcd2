// The vorezu mark format: a time list and the sync-mark scans take any text; a time written
// as a mark reads back as itself, cut to tenths.
#include "main/follow/mark_finder.h"
#include "main/follow/vorezu_marks.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::textOf(data, size);
    const vorezu::TimeList list = vorezu::readTimeList(text);
    FUZZ_REQUIRE(list.points.size() <= vorezu::kMostTimeListEntries);
    (void)vorezu::scanSyncTimes(text);
    const vorezu::MarksToRewrite marks = vorezu::scanMarksToRewrite(text);
    for (const vorezu::SyncMarkSpan& m : marks.marks)
        FUZZ_REQUIRE(m.start >= 0 && m.start < m.end && m.end < text.size());
    try {
        (void)vorezu::readMark(text.left(64));
    } catch (const vb::VbError&) {
    }
    if (size >= 4) {
        const qint64 ms = (qint64(data[0]) << 24 | qint64(data[1]) << 16 | qint64(data[2]) << 8 | data[3]) % 6000000;
        const vorezu::Mark back = vorezu::readMark(vorezu::pointMark(ms));
        FUZZ_REQUIRE(back.kind == vorezu::Mark::Kind::Point && back.start == ms / 100 * 100);
    }
    for (qsizetype at : {qsizetype(0), text.size() / 2, text.size()})
        (void)markAround(text, at, u'[', u']');
    return 0;
}
