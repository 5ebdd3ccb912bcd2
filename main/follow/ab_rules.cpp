/*
 * Carries out the A and B point rules on the follow-along fields, each refusing when the clip is
 * 10000 ms or shorter. setStart makes the paragraph table [0, A, L - 400] with para_NUM 2, setEnd
 * needs para_NUM 2 and a position past vorezu_START and extends it to [0, A, B, L - 400] with
 * para_NUM 3, and carryOver needs para_NUM 3 and moves B into A. So the calls must come in that
 * order. Every success marks the table as edited sync times (para_SYNC 1, sync_EDIT true).
 */
#include "main/follow/ab_rules.h"

#include "main/follow/bar_layout.h"
#include "main/program/main_fields.h"

namespace ab {

QString message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: break;
    case Refusal::NoValidFile: return QStringLiteral("没有打开有效文件！");
    case Refusal::StartFirst: return QStringLiteral("先设置开始点！");
    case Refusal::BadEnd: return QStringLiteral("非法的结束点位置！");
    case Refusal::BothFirst: return QStringLiteral("先设置开始点和结束点！");
    }
    // Refusal::None gives an empty string.
    return QString();
}

namespace {

qint32 endMark(qint64 length) { return static_cast<qint32>(length - bar::kEndMargin); }

void edited(MainFields& f)
{
    f.para_SYNC = 1;
    f.sync_EDIT = true;
}

}  // namespace

Refusal setStart(MainFields& f, qint64 length, qint64 position)
{
    if (length <= kLongClip)
        return Refusal::NoValidFile;
    // Example: length 60000, position 12000 gives points 1..3 as 0, 12000, 59600 and para_NUM 2.
    f.para_POINT[1] = 0;
    f.para_POINT[2] = static_cast<qint32>(position);
    f.vorezu_START = static_cast<qint32>(position);
    f.para_NUM = 2;
    f.para_POINT[3] = endMark(length);
    edited(f);
    return Refusal::None;
}

Refusal setEnd(MainFields& f, qint64 length, qint64 position)
{
    if (length <= kLongClip)
        return Refusal::NoValidFile;
    if (f.para_NUM != 2)
        return Refusal::StartFirst;
    if (position <= f.vorezu_START)
        return Refusal::BadEnd;
    // Point 1 stays as setStart left it; point 4 becomes the clip end mark.
    f.para_POINT[3] = static_cast<qint32>(position);
    f.vorezu_END = static_cast<qint32>(position);
    f.para_NUM = 3;
    f.para_POINT[4] = endMark(length);
    edited(f);
    return Refusal::None;
}

Refusal carryOver(MainFields& f, qint64 length)
{
    if (length <= kLongClip)
        return Refusal::NoValidFile;
    if (f.para_NUM != 3)
        return Refusal::BothFirst;
    // Example: A 12000, B 30000 gives points 0, 30000, L - 400, and the next B must lie past
    // 30000.
    f.para_POINT[2] = f.para_POINT[3];
    f.vorezu_START = f.para_POINT[2];
    f.para_NUM = 2;
    f.para_POINT[3] = endMark(length);
    edited(f);
    return Refusal::None;
}

bool startSection(MainFields& f, qint32 start, qint32 end, qint64 length)
{
    const qint64 last = length - bar::kEndMargin;
    // Example: start 1000, end 70000, length 60000 gives b 59600 and a 58600 ms loop. A span of
    // 400 or less, or a negative one, leaves the fields untouched.
    const qint64 b = end > last ? last : end;
    if (b - start <= kShortestSection)
        return false;
    f.ab_START = start;
    f.ab_END = static_cast<qint32>(b);
    f.ab_REPEAT = true;
    f.para_COUNTER = 1;
    return true;
}

}  // namespace ab
