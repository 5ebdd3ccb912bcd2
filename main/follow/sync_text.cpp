/*
 * Turns a sync text into paragraph start times and texts, hands a successful read to the window's
 * tables, and removes marks for the stripping command, all through scanSyncMarks. The reader
 * allows kMostSyncMarks marks and the stripper 30, so a text with 29 or 30 marks can be stripped
 * but not read.
 */
#include "main/follow/sync_text.h"

#include "main/follow/sync_marks.h"
#include "main/program/main_fields.h"

namespace {

// The stripping command notes at most this many marks.
constexpr int kMostStrippedMarks = 30;

}  // namespace

SyncText readSyncText(const QString& text)
{
    SyncText read;
    // An empty text returns the default value: no refusal, syncFlag 0 and textKind 0.
    if (text.isEmpty())
        return read;
    const SyncMarkScan scan = scanSyncMarks(text, kMostSyncMarks);
    switch (scan.outcome) {
    case SyncMarkScan::Outcome::Complete: break;
    case SyncMarkScan::Outcome::TooMany: read.refusal = SyncText::Refusal::TooManyMarks; return read;
    case SyncMarkScan::Outcome::Malformed:
    case SyncMarkScan::Outcome::TooLong: read.refusal = SyncText::Refusal::FormatError; return read;
    }
    if (scan.marks.isEmpty()) {
        read.textKind = 1;
        return read;
    }
    read.syncFlag = 1;
    read.textKind = 2;
    const qsizetype n = scan.marks.size();
    for (qsizetype k = 0; k < n; ++k) {
        const SyncMark& mark = scan.marks[k];
        // The run up to the next mark (or the end), without its last character.
        const qsizetype runEnd = k + 1 < n ? scan.marks[k + 1].markStart : text.size();
        // Example: a mark whose text starts at 14 with the next mark at 21 gives a run of 7 and a
        // paragraph of 6 characters; marks back to back give a negative length and fall into the
        // short case.
        const qsizetype length = runEnd - mark.textStart - 1;
        read.points.append(mark.time);
        if (length < 2) {
            read.texts.append(QString());
            // Once a short paragraph drops textKind to 1, no later paragraph raises it again,
            // though every point is kept.
            read.textKind = 1;
        } else {
            read.texts.append(text.mid(mark.textStart, length));
        }
    }
    return read;
}

void commitSyncText(const SyncText& read, MainFields& f)
{
    const int n = static_cast<int>(read.points.size());
    f.para_NUM = static_cast<qint16>(n);
    // Slot 0 is unused; slot n + 1 is left as it stands for the clip end mark, and points beyond
    // the table's last slot are not stored.
    for (int k = 1; k < static_cast<int>(f.para_POINT.size()); ++k) {
        if (k <= n) {
            f.para_POINT[k] = read.points[k - 1];
            f.para_TEXT[k] = read.texts[k - 1];
        } else if (k > n + 1) {
            f.para_POINT[k] = 0;
            f.para_TEXT[k].clear();
        }
    }
}

std::optional<QString> stripSyncMarks(const QString& text)
{
    const SyncMarkScan scan = scanSyncMarks(text, kMostStrippedMarks);
    if (scan.outcome != SyncMarkScan::Outcome::Complete)
        return std::nullopt;
    QString stripped;
    stripped.reserve(text.size());
    qsizetype from = 0;
    for (const SyncMark& mark : scan.marks) {
        // Each copy stops at a mark's "<" and the next resumes after its ">", so only the marks
        // go.
        stripped += QStringView(text).mid(from, mark.markStart - from);
        from = mark.textStart;
    }
    stripped += QStringView(text).mid(from);
    return stripped;
}

QString tooManyMarksMessage() { return QStringLiteral("错误，同步点超过30个！"); }

QString formatErrorMessage(const QString& advice)
{
    return QStringLiteral("不是完整的<同步点===time>格式!\r\n") + advice;
}
