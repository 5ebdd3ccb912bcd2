#pragma once
// The vorezu mark format: times written MM:SS.t, point marks "[news:/p/<time>]", section
// marks "[news:/s/<A>_<B>]", the time list "<MP>...</MP>" that vorezu writes into its
// texts, and the two scans of our own sync marks that the conversion to vorezu marks uses.

#include "platform/runtime/vb_error.h"

#include <QString>
#include <QVector>
#include <optional>

namespace vorezu {

// MM:SS.t: whole minutes (two digits below 100), seconds and the tenths cut, not rounded.
QString time(qint64 ms);
QString pointMark(qint64 ms);
QString sectionMark(qint64 startMs, qint64 endMs);

// What a bracketed mark says: its eighth character decides the kind.
struct Mark {
    enum class Kind { Point, Section, Other };
    Kind kind = Kind::Other;
    qint32 start = 0;  // ms; the point's time or the section's A
    qint32 end = 0;    // ms; the section's B
};
// Reads a mark from "[" to "]": the minutes up to ":" and the seconds with tenths up to "_"
// or "]", so times of 100 minutes and more read back. Error 13 when a time is not a number,
// 6 when it passes the 32-bit range.
Mark readMark(const QString& mark);

// The time list: entry k ("E", any character, then MM:SS.t at fixed places) is the start of
// paragraph k, read from the first "<MP>" to the first "</MP>".
struct TimeList {
    bool found = false;             // both tags are there
    QVector<qint32> points;         // the entries read (also those before a failure)
    std::optional<vb::VbError> error;  // 5 tags in the wrong order, 9 a 31st entry, 13 not a number
};
inline constexpr int kMostTimeListEntries = 30;
TimeList readTimeList(const QString& text);

// The times of the sync marks in a sync text, for the conversion: the time field may hold
// at most 7 characters, a mark cut off by the end of the text takes the time before it.
struct SyncTimes {
    enum class Outcome {
        EmptyText,
        NoMarks,
        Read,
        Failed,  // `error` says why; the times read before stay in `points`
    };
    Outcome outcome = Outcome::EmptyText;
    QVector<qint32> points;
    std::optional<vb::VbError> error;  // number 0 and no description for a field of 8 or more
};
SyncTimes scanSyncTimes(const QString& text);

// The sync marks to rewrite as point marks: each opening with the first ">" after it, however
// far. The scan stops at a time that is not a number (13) or passes the 32-bit range (6);
// the marks before it are kept.
struct SyncMarkSpan {
    qsizetype start = 0;  // the "<"
    qsizetype end = 0;    // the ">"
    qint32 ms = 0;
};
struct MarksToRewrite {
    QVector<SyncMarkSpan> marks;
    std::optional<vb::VbError> error;
};
MarksToRewrite scanMarksToRewrite(const QString& text);

}  // namespace vorezu
