/*
 * Applies the breakpoint buttons' rules to the paragraph table in MainFields. para_POINT holds
 * paragraph starts in ms at indexes 1..para_NUM, and the entry after the last start holds the clip
 * end mark. set and insert add a start and rewrite that end mark, and clear drops the table back
 * to one paragraph. syncHeader and withHeader turn the table into header lines put in front of a
 * text. Each path that changes the table also sets sync_EDIT.
 */
#include "main/follow/breakpoint_rules.h"

#include "main/follow/bar_layout.h"
#include "main/follow/sync_marks.h"
#include "main/program/main_fields.h"

namespace breakpoints {

namespace {

// para_NUM at this count refuses a further breakpoint: entry 30 holds the clip end mark.
constexpr int kMostParagraphs = 29;
// A first breakpoint before this moves the start of paragraph 1.
constexpr qint64 kFirstParagraph = 2000;
// Where paragraph 1 starts once a first breakpoint is added.
constexpr qint32 kFirstStart = 6;
// An insert needs clip and position of at least this.
constexpr qint64 kInsertMinimum = 101;

// para_POINT stores qint32; this is a plain cast with no clamping.
qint32 ms(qint64 v) { return static_cast<qint32>(v); }

// Steps 4 and 5 of a set: the first breakpoint, or one appended.
void append(MainFields& f, qint64 p)
{
    // A position under 2000 ms changes paragraph 1's start, and only while the table has one
    // paragraph: p = 1500 gives para_POINT[1] = 1500 with para_NUM still 1. With more paragraphs
    // nothing changes.
    if (p < kFirstParagraph) {
        if (f.para_NUM <= 1)
            f.para_POINT[1] = ms(p);
        return;
    }
    // A first breakpoint at 45000 gives para_POINT[1] = 6, [2] = 45000 and para_NUM = 2. Later
    // ones go after the last start with no check of order.
    if (f.para_NUM <= 1) {
        f.para_POINT[1] = kFirstStart;
        f.para_POINT[2] = ms(p);
        f.para_NUM = 2;
    } else {
        ++f.para_NUM;
        f.para_POINT[f.para_NUM] = ms(p);
    }
}

void closeTable(MainFields& f, qint64 length)
{
    // This overwrites whatever the entry after the last start held, and marks the table as holding
    // sync times (para_SYNC 1).
    f.para_POINT[f.para_NUM + 1] = ms(length - bar::kEndMargin);
    f.para_SYNC = 1;
}

}  // namespace

QString message(Refusal refusal)
{
    // Refusal::None falls through to the empty string.
    switch (refusal) {
    case Refusal::None: break;
    case Refusal::TooMany: return QStringLiteral("最多30个断点！");
    case Refusal::NoFile: return QStringLiteral("没有阅读文件");
    case Refusal::NothingToClear: return QStringLiteral("没有可清除的断点");
    case Refusal::NothingToSave: return QStringLiteral("没有可保存的断点");
    }
    return QString();
}

Outcome set(MainFields& f, qint64 length, qint64 position)
{
    // A clip no longer than the end margin changes nothing and is not refused.
    if (length - bar::kEndMargin < 1)
        return {};
    if (f.para_NUM >= kMostParagraphs)
        return {Refusal::TooMany, false};
    f.text_KIND = 0;
    append(f, position);
    closeTable(f, length);
    f.sync_EDIT = true;
    return {Refusal::None, true};
}

Outcome insert(MainFields& f, qint64 length, qint64 position)
{
    // Both the clip length and the position must be at least 101 ms.
    if (length < kInsertMinimum || position < kInsertMinimum)
        return {Refusal::NoFile, false};
    Outcome outcome;
    // A clip no longer than the end margin leaves the table alone but still sets sync_EDIT, with
    // no refusal and no repaint.
    if (length - bar::kEndMargin >= 1) {
        if (f.para_NUM >= kMostParagraphs)
            return {Refusal::TooMany, false};
        // With fewer than two paragraphs, or a position under 2000 ms, this is the same append as
        // set.
        if (position >= kFirstParagraph && f.para_NUM >= 2) {
            // The last gap closes at the clip end mark of the clip as it is now.
            auto after = [&](int k) {
                return k == f.para_NUM ? length - bar::kEndMargin : qint64(f.para_POINT[k + 1]);
            };
            // This finds the gap k that lies strictly around the position. Example: starts 6,
            // 30000 and 60000 with para_NUM 3 and position 45000 give k = 2. Entry 3 then moves to
            // 4, 45000 becomes entry 3, and para_NUM becomes 4.
            int k = 1;
            while (k <= f.para_NUM && !(f.para_POINT[k] < position && position < after(k)))
                ++k;
            // A position equal to a start, or outside every gap, returns an empty Outcome with
            // sync_EDIT untouched.
            if (k > f.para_NUM)
                return {};
            // The starts are shifted from the top down so that none is overwritten before it has
            // moved.
            for (int j = f.para_NUM; j >= k + 1; --j)
                f.para_POINT[j + 1] = f.para_POINT[j];
            f.para_POINT[k + 1] = ms(position);
            ++f.para_NUM;
        } else {
            append(f, position);
        }
        f.text_KIND = 0;
        closeTable(f, length);
        outcome.repaint = true;
    }
    f.sync_EDIT = true;
    return outcome;
}

Refusal clear(MainFields& f)
{
    // Only para_NUM drops. The old times stay in para_POINT until they are overwritten.
    if (f.para_NUM <= 1)
        return Refusal::NothingToClear;
    f.para_NUM = 1;
    f.para_SYNC = 0;
    f.text_KIND = 0;
    f.para_NOW = 1;
    f.sync_EDIT = true;
    return Refusal::None;
}

QString syncHeader(const MainFields& f)
{
    QString header;
    // This stops at para_NUM or at the array's end, whichever comes first; the end mark at
    // para_NUM + 1 is never written.
    for (int k = 1; k <= f.para_NUM && k < static_cast<int>(f.para_POINT.size()); ++k)
        header += syncMarkText(f.para_POINT[k]) + QStringLiteral("\r\n");
    return header;
}

QString withHeader(const QString& header, const QString& content)
{
    static const QString opening = QStringLiteral("<同步点===");
    qsizetype at = 0;
    // Each leading line must be the opening, one or more digits, then ">\r\n". For
    // "<同步点===12>\r\n<同步点===40>\r\nHello" only "Hello" is kept. A line with no digits, or with
    // another ending, stops the skipping.
    for (;;) {
        if (QStringView(content).mid(at, opening.size()) != opening)
            break;
        qsizetype j = at + opening.size();
        while (j < content.size() && content[j] >= u'0' && content[j] <= u'9')
            ++j;
        if (j == at + opening.size() || QStringView(content).mid(j, 3) != QStringLiteral(">\r\n"))
            break;
        at = j + 3;
    }
    return header + content.mid(at);
}

}  // namespace breakpoints
