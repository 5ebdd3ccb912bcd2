/*
 * Writes and reads vorezu time and mark texts, and scans sync texts for the times of their sync
 * marks. Time fields are checked character by character before they are converted, so a malformed
 * field raises error 13 and an oversized one raises error 6. readMark lets these errors reach its
 * caller. readTimeList and both sync-mark scans instead record the error next to the times already
 * read.
 */
#include "main/follow/vorezu_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorezu {

namespace {

const QString kSyncOpening = QStringLiteral("<同步点===");
constexpr qint64 kMostMs = std::numeric_limits<qint32>::max();

QString twoDigits(qint64 v) { return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v); }

// Digits with an optional "." and tenths, as the marks and the time list write seconds.
// Error 13 when the text is not such a number, 6 when it is too large.
double decimal(QStringView text)
{
    int digits = 0;
    int points = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else
            vb::raise(vb::kTypeMismatch);
    }
    // A lone "." or an empty text has no digits and is refused like a second point, while "12." is
    // accepted and reads as 12.
    if (digits == 0 || points > 1)
        vb::raise(vb::kTypeMismatch);
    // The limit counts digits, not value, so "0000000000000001" fails although it is 1.
    if (digits > 15)
        vb::raise(vb::kOverflow);
    return text.toString().toDouble();
}

// A time from its minutes and seconds texts, rounded to the nearest millisecond.
qint32 timeOf(QStringView minutes, QStringView seconds)
{
    // Example: "02" and "05.4" give 120000 + 5400 = 125400 ms, and the sum is checked before the
    // narrowing cast.
    const double ms = decimal(minutes) * 60000.0 + decimal(seconds) * 1000.0;
    if (ms > double(kMostMs))
        vb::raise(vb::kOverflow);
    return static_cast<qint32>(std::llround(ms));
}

// Plain digits, as our sync marks write a time.
qint32 wholeMs(QStringView field)
{
    if (field.isEmpty())
        vb::raise(vb::kTypeMismatch);
    qint64 value = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            vb::raise(vb::kTypeMismatch);
        value = value * 10 + (c.unicode() - u'0');
        if (value > kMostMs)
            vb::raise(vb::kOverflow);
    }
    return static_cast<qint32>(value);
}

// The text from `from` up to (not including) `stop`, or to the end; `next` is set after it.
QStringView upTo(QStringView text, qsizetype from, QChar stop, qsizetype& next)
{
    from = std::min(from, text.size());
    qsizetype at = text.indexOf(stop, from);
    if (at < 0)
        at = text.size();
    next = at + 1;
    return text.mid(from, at - from);
}

}  // namespace

QString time(qint64 ms)
{
    // Example: 125430 ms gives 2 minutes and a rest of 5430, so "02:05.4". The last 30 ms are
    // dropped, not rounded.
    const qint64 rest = ms % 60000;
    return twoDigits(ms / 60000) + u':' + twoDigits(rest / 1000) + u'.' + QString::number((rest % 1000) / 100);
}

QString pointMark(qint64 ms) { return QStringLiteral("[news:/p/") + time(ms) + u']'; }

QString sectionMark(qint64 startMs, qint64 endMs)
{
    return QStringLiteral("[news:/s/") + time(startMs) + u'_' + time(endMs) + u']';
}

Mark readMark(const QString& mark)
{
    Mark m;
    if (mark.size() < 8)
        return m;
    const QStringView body = QStringView(mark).left(mark.endsWith(u']') ? mark.size() - 1 : mark.size());
    // Index 7 is the letter after "[news:/", and the time fields start at index 9, after the next
    // "/".
    const QChar kind = mark.at(7);
    qsizetype next = 0;
    if (kind == u'p') {
        // Example: "[news:/p/02:05.4]" gives minutes "02" and seconds "05.4", so 125400 ms. A mark
        // of 8 or 9 characters leaves the fields empty and raises 13.
        const QStringView minutes = upTo(body, 9, u':', next);
        const QStringView seconds = body.mid(std::min(next, body.size()));
        m.start = timeOf(minutes, seconds);
        m.kind = Mark::Kind::Point;
    } else if (kind == u's') {
        // Example: "[news:/s/01:00.0_01:30.5]" gives start 60000 and end 90500. Any other letter
        // at index 7 leaves the kind Other with zero times.
        const QStringView aMinutes = upTo(body, 9, u':', next);
        const QStringView aSeconds = upTo(body, next, u'_', next);
        const QStringView bMinutes = upTo(body, next, u':', next);
        const QStringView bSeconds = body.mid(std::min(next, body.size()));
        m.start = timeOf(aMinutes, aSeconds);
        m.end = timeOf(bMinutes, bSeconds);
        m.kind = Mark::Kind::Section;
    }
    return m;
}

TimeList readTimeList(const QString& text)
{
    TimeList list;
    const qsizetype open = text.indexOf(QStringLiteral("<MP>"));
    const qsizetype close = text.indexOf(QStringLiteral("</MP>"));
    if (open < 0 || close < 0)
        return list;
    list.found = true;
    // From the ">" of the opening tag to the "/" of the closing one.
    const qsizetype from = open + 3;
    // Example: "<MP>" at 0 and "</MP>" at 20 give from 3 and length 19, ending at index 21. A
    // "</MP>" before the first "<MP>" makes the length negative, yet `found` stays set.
    const qsizetype length = close + 1 - from + 1;
    if (length < 0) {
        list.error = vb::VbError(vb::kInvalidCall);
        return list;
    }
    const QStringView block = QStringView(text).mid(from, length);
    try {
        for (qsizetype p = 0; p < block.size(); ++p) {
            // An entry is an "E" with ":" four places on: for "E1" followed by "02:05.4", the
            // minutes are the two characters after "E1" and the seconds the four after ":". Near
            // the block's end, mid shortens the entry instead of failing.
            if (block[p] != u'E' || p + 4 >= block.size() || block[p + 4] != u':')
                continue;
            if (list.points.size() == kMostTimeListEntries)
                vb::raise(vb::kSubscriptOutOfRange);
            const QStringView entry = block.mid(p + 2, 7);
            list.points.append(timeOf(entry.left(2), entry.mid(3, 4)));
        }
    } catch (const vb::VbError& e) {
        list.error = e;
    }
    return list;
}

SyncTimes scanSyncTimes(const QString& text)
{
    SyncTimes scan;
    const qsizetype n = text.size();
    if (n == 0)
        return scan;
    auto fail = [&scan](const vb::VbError& e) {
        scan.outcome = SyncTimes::Outcome::Failed;
        scan.error = e;
        return scan;
    };
    constexpr qsizetype kOpening = 7;
    constexpr qsizetype kLongestField = 7;
    qint32 previous = 0;
    qsizetype i = 0;
    // Openings in the last eight characters are not looked for, so a found opening always has at
    // least two characters after it.
    while (i < n - 8) {
        if (QStringView(text).mid(i, kOpening) != kSyncOpening) {
            ++i;
            continue;
        }
        // Positions are 16-bit in the scan: a longer text with a mark cannot be handled.
        if (n > 32767)
            return fail(vb::VbError(vb::kOverflow));
        // A mark cut off by the end of the text keeps this value: the previous mark's time, or 0
        // for the first mark.
        qint32 ms = previous;
        qsizetype j = i + kOpening;
        for (;; ++j) {
            // The length test runs before the end test, so eight field characters without ">" fail
            // even when the text ends right after them.
            if (j - i - kOpening > kLongestField)
                return fail(vb::VbError(0, QString()));
            if (j >= n)
                break;  // cut off by the end: the time before it
            if (text[j] == u'>') {
                try {
                    ms = wholeMs(QStringView(text).mid(i + kOpening, j - i - kOpening));
                } catch (const vb::VbError& e) {
                    return fail(e);
                }
                break;
            }
        }
        if (scan.points.size() == kMostTimeListEntries)
            return fail(vb::VbError(vb::kSubscriptOutOfRange));
        scan.points.append(ms);
        previous = ms;
        i = j + 1;
    }
    scan.outcome = scan.points.isEmpty() ? SyncTimes::Outcome::NoMarks : SyncTimes::Outcome::Read;
    return scan;
}

MarksToRewrite scanMarksToRewrite(const QString& text)
{
    MarksToRewrite scan;
    const qsizetype lastClose = text.lastIndexOf(u'>');
    qsizetype i = 0;
    while (i < text.size() - 1) {
        // No ">" is left for an opening from here on.
        if (lastClose < i + 7)
            break;
        if (QStringView(text).mid(i, 7) != kSyncOpening) {
            ++i;
            continue;
        }
        // Since the last ">" lies at i+7 or beyond, a ">" is always found here, and the field may
        // run across other text and marks up to it.
        const qsizetype close = text.indexOf(u'>', i + 7);
        SyncMarkSpan mark{i, close, 0};
        try {
            // Example: an opening at 10 with ">" at 21 gives the field at positions 17 to 20, such
            // as "1500". An empty field raises 13.
            mark.ms = wholeMs(QStringView(text).mid(i + 7, close - i - 7));
        } catch (const vb::VbError& e) {
            scan.error = e;
            return scan;
        }
        scan.marks.append(mark);
        i = close + 1;
    }
    return scan;
}

}  // namespace vorezu
