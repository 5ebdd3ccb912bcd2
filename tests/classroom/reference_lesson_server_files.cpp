/*
 * Reads directory and lesson lists in the same way as the classroom's readers, so the comparison
 * tests have a second answer to check against. The text is cut into records at each opening tag,
 * and each record is searched for its fields by tag position. Malformed records are skipped but
 * still use up one of the 499 directory or 500 lesson slots. A time that the conversion rejects
 * throws vb::VbError through readPoint and readLesson, and referenceParseLessonList catches it and
 * drops every lesson read so far.
 */
#include "tests/classroom/reference_lesson_server_files.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/vb_error.h"

namespace {

constexpr int kMaxDirectories = 499;
constexpr int kMaxLessons = 500;

const QString kDirName = QStringLiteral("<dirname>");
const QString kDirAddress = QStringLiteral("<diraddress>");
const QString kEnd = QStringLiteral("<end>");
const QString kFileName = QStringLiteral("<filename>");
const QString kWaveAddress = QStringLiteral("<waveaddress>");
const QString kTime = QStringLiteral("<time>");
const QString kFileAddress = QStringLiteral("<fileaddress>");
const QString kBackWave = QStringLiteral("<backwave>");
const QString kEndBackWave = QStringLiteral("<endbackwave>");
const QString kBackText = QStringLiteral("<backtext>");
const QString kEndBackText = QStringLiteral("<endbacktext>");

// The pieces of `text` that start at the first `limit` occurrences of `tag`. Each runs up
// to and including the first character of the next occurrence, the last one to the end.
QVector<QStringView> piecesStartingWith(QStringView text, const QString& tag, int limit)
{
    QVector<QStringView> pieces;
    qsizetype at = text.indexOf(tag);
    // Records past the limit are never cut out, whether or not the earlier ones were valid.
    while (at >= 0 && pieces.size() < limit) {
        const qsizetype next = text.indexOf(tag, at + 1);
        // For example, "<filename>a<end><filename>b" gives the pieces "<filename>a<end><" and
        // "<filename>b".
        pieces.append(next < 0 ? text.sliced(at) : text.sliced(at, next + 1 - at));
        at = next;
    }
    return pieces;
}

QString between(QStringView text, qsizetype from, qsizetype to) { return text.sliced(from, to - from).toString(); }

// Up to ten entries "<open>" URL "<close>" with a URL that is not empty.
int readBackUps(QStringView record, const QString& open, const QString& close,
                std::array<QString, LessonRecord::kMaxBackUps>& out)
{
    int count = 0;
    // The loop ends after ten entries with a URL. Empty entries are passed over without using a
    // slot.
    for (qsizetype at = record.indexOf(open); at >= 0 && count < LessonRecord::kMaxBackUps;
         at = record.indexOf(open, at + 1)) {
        const qsizetype from = at + open.size();
        const qsizetype end = record.indexOf(close, from);
        if (end < 0)
            break;  // no later entry can be closed either
        // An entry with nothing between its tags, as in <backwave><endbackwave>, is skipped.
        if (end > from)
            out[static_cast<size_t>(count++)] = between(record, from, end);
    }
    return count;
}

// A time point segment; false when it is malformed and does not count. A time that is
// not a whole number of milliseconds raises the conversion's error.
bool readPoint(QStringView segment, TimePoint* point)
{
    // Searching from kTime.size() and then requiring address to lie past it rejects both a missing
    // <fileaddress> and an empty time.
    const qsizetype address = segment.indexOf(kFileAddress, kTime.size());
    const qsizetype end = segment.indexOf(kEnd, 10);
    // The shape is checked before the time is converted. So "<time>x<fileaddress><end>" is simply
    // skipped for its empty page and never raises the error.
    if (address <= kTime.size() || end <= address + kFileAddress.size())
        return false;
    // cLng may throw here. The exception passes through readLesson and the parse loop up to
    // referenceParseLessonList.
    point->time = vb::cLng(between(segment, kTime.size(), address));
    point->page = between(segment, address + kFileAddress.size(), end);
    return true;
}

bool readLesson(QStringView record, LessonRecord* lesson)
{
    const qsizetype audio = record.indexOf(kWaveAddress, kFileName.size());
    const qsizetype end = record.indexOf(kEnd, kFileName.size());
    // A missing or empty name, a missing or empty audio, or a missing <end> drops the record.
    if (audio <= kFileName.size() || end <= audio + kWaveAddress.size())
        return false;
    lesson->name = between(record, kFileName.size(), audio);
    lesson->audio = between(record, audio + kWaveAddress.size(), end);

    // Points are read only after the header's <end>, but back-ups are searched for in the whole
    // record.
    const QStringView afterHeader = record.sliced(end + kEnd.size());
    // The point limit counts pieces, not good points, so malformed points early in a record reduce
    // how many good ones can be kept.
    for (const QStringView segment : piecesStartingWith(afterHeader, kTime, LessonRecord::kMaxPoints)) {
        TimePoint point;
        if (readPoint(segment, &point))
            lesson->point(++lesson->timeCount) = point;
    }
    lesson->backWaveCount = readBackUps(record, kBackWave, kEndBackWave, lesson->backWave);
    lesson->backTextCount = readBackUps(record, kBackText, kEndBackText, lesson->backText);
    return true;
}

}  // namespace

QVector<DirectoryRecord> referenceParseDirectoryList(const QString& text)
{
    QVector<DirectoryRecord> directories;
    for (const QStringView record : piecesStartingWith(text, kDirName, kMaxDirectories)) {
        const qsizetype address = record.indexOf(kDirAddress, kDirName.size());
        // Skips a record with no <diraddress> or with an empty name. The address itself may be
        // empty.
        if (address <= kDirName.size())
            continue;
        const qsizetype end = record.indexOf(kEnd, address);
        if (end < 0)
            continue;
        directories.append({between(record, kDirName.size(), address),
                            between(record, address + kDirAddress.size(), end)});
    }
    return directories;
}

LessonListParse referenceParseLessonList(const QString& text)
{
    LessonListParse result;
    try {
        for (const QStringView record : piecesStartingWith(text, kFileName, kMaxLessons)) {
            LessonRecord lesson;
            if (readLesson(record, &lesson))
                result.lessons.append(std::move(lesson));
        }
    } catch (const vb::VbError&) {
        // One bad time anywhere discards every lesson, including those read before it, and ok is
        // never set to true.
        result.lessons.clear();
        return result;
    }
    result.ok = true;
    return result;
}
