/*
 * Scans text for sync marks "<同步点===digits>" and writes them. scanSyncMarks records where each
 * mark starts and where the text after it starts. It stops with an outcome at the first malformed
 * mark, at a text that is too long, or at one mark beyond `limit`. syncMarkText writes a mark in
 * the form the scanner reads back.
 */
#include "main/follow/sync_marks.h"

namespace {

const QString kOpening = QStringLiteral("<同步点===");
constexpr int kLongestTime = 7;

// The time field: plain decimal digits, as the insert command writes them.
bool readTime(QStringView field, qint32& ms)
{
    // At most 7 digits keeps the value within qint32 without any overflow check.
    if (field.isEmpty() || field.size() > kLongestTime)
        return false;
    qint32 value = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    ms = value;
    return true;
}

}  // namespace

SyncMarkScan scanSyncMarks(const QString& text, int limit)
{
    SyncMarkScan scan;
    const qsizetype length = text.size();
    qsizetype i = 0;
    // A mark is looked for only where at least 8 characters follow its "<".
    while (i < length - 8) {
        if (QStringView(text).mid(i, kOpening.size()) != kOpening) {
            ++i;
            continue;
        }
        const qsizetype field = i + kOpening.size();
        qsizetype close = -1;
        // The ">" must come within the 7 digits allowed. A missing or longer field makes the whole
        // scan malformed, rather than being skipped.
        for (qsizetype j = field; j <= field + kLongestTime && j < length; ++j) {
            if (text[j] == u'>') {
                close = j;
                break;
            }
        }
        SyncMark mark;
        if (close < 0 || !readTime(QStringView(text).mid(field, close - field), mark.time)) {
            scan.outcome = SyncMarkScan::Outcome::Malformed;
            return scan;
        }
        // Length is checked only once a mark is found, so a long text without marks still scans
        // without error.
        if (length > kLongestMarkedText) {
            scan.outcome = SyncMarkScan::Outcome::TooLong;
            return scan;
        }
        if (scan.marks.size() == limit) {
            scan.outcome = SyncMarkScan::Outcome::TooMany;
            return scan;
        }
        mark.markStart = static_cast<qint32>(i);
        mark.textStart = static_cast<qint32>(close + 1);
        scan.marks.append(mark);
        // Scanning resumes after the ">", so the mark's own field is not searched again.
        i = close + 1;
    }
    return scan;
}

QString syncMarkText(qint32 ms) { return kOpening + QString::number(ms) + u'>'; }
