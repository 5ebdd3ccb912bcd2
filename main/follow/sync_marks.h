#pragma once
// Sync point marks in a lesson text: "<同步点===", the paragraph's start in whole
// milliseconds (at most 7 digits) and ">". One scanner finds them for the reader, the
// stripping command and the highlighter, so all three agree on where a mark stands.

#include <QString>
#include <QVector>

struct SyncMark {
    qint32 markStart = 0;  // 0-based offset of its "<"
    qint32 textStart = 0;  // 0-based offset of the character after its ">"
    qint32 time = 0;       // ms
};

struct SyncMarkScan {
    enum class Outcome {
        Complete,   // every mark read
        Malformed,  // no ">" among the 8 characters after an opening, or a time that is not a number
        TooMany,    // more marks than the caller's limit
        TooLong,    // a text over 32,767 characters that holds a mark
    };
    Outcome outcome = Outcome::Complete;
    QVector<SyncMark> marks;  // those read before the scan ended
};

inline constexpr qint32 kLongestMarkedText = 32767;

// Scans for marks; a mark that would begin among the last 8 characters is plain text.
// The scan ends at the first malformed mark or at mark `limit` + 1, so its work is
// bounded by the text's length.
SyncMarkScan scanSyncMarks(const QString& text, int limit);

// The mark for `ms`, as the insert command writes it.
QString syncMarkText(qint32 ms);
