#include "classroom/lesson_server_files.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/vb_error.h"

#include <QStringView>
#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxDirectories = 499;
constexpr int kMaxLessons = 500;

// The tags of the files. None has "<" or ">" but at its ends, so occurrences never overlap
// and each "<" of a text opens at most one of them.
enum Tag { DirName, DirAddress, End, FileName, WaveAddress, Time, FileAddress, BackWave, EndBackWave, BackText,
           EndBackText, kTagCount };

constexpr std::array<QStringView, kTagCount> kTagText{
    u"<dirname>",  u"<diraddress>", u"<end>",         u"<filename>", u"<waveaddress>", u"<time>",
    u"<fileaddress>", u"<backwave>", u"<endbackwave>", u"<backtext>", u"<endbacktext>",
};

constexpr qsizetype lengthOf(Tag tag) { return kTagText[tag].size(); }

// A part of the text, [from, to).
struct Span {
    qsizetype from;
    qsizetype to;
};

// The positions of one tag's occurrences, in text order.
class Occurrences {
public:
    Occurrences(Tag tag, const qsizetype* begin, const qsizetype* end) : length_(lengthOf(tag)), begin_(begin), end_(end) {}

    qsizetype length() const { return length_; }  // of the tag
    const qsizetype* begin() const { return begin_; }
    const qsizetype* end() const { return end_; }

    // Those that lie wholly inside `span`.
    Occurrences in(Span span) const
    {
        const qsizetype* first = std::lower_bound(begin_, end_, span.from);
        return {first, std::lower_bound(first, end_, span.to - length_ + 1), length_};
    }

    // The first that starts at or after `from` and ends by `to`; -1 when there is none.
    qsizetype find(qsizetype from, qsizetype to) const
    {
        const qsizetype* it = std::lower_bound(begin_, end_, from);
        return it != end_ && *it + length_ <= to ? *it : -1;
    }

private:
    Occurrences(const qsizetype* begin, const qsizetype* end, qsizetype length) : length_(length), begin_(begin), end_(end) {}

    qsizetype length_;
    const qsizetype* begin_;
    const qsizetype* end_;
};

// Where each tag occurs in a text, found in one pass; every later search for a tag looks
// through its positions alone. Memory: one position per tag in the text.
class TagPositions {
public:
    explicit TagPositions(QStringView text)
    {
        for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
            if (at + 1 >= text.size())
                break;
            for (int t = 0; t < kTagCount; ++t) {
                const QStringView tag = kTagText[t];
                if (text[at + 1] == tag[1] && at + tag.size() <= text.size() &&
                    std::equal(tag.begin(), tag.end(), text.begin() + at)) {
                    positions_[t].push_back(at);
                    break;
                }
            }
        }
    }

    // The occurrences of `tag` that lie wholly inside `span`.
    Occurrences in(Tag tag, Span span) const
    {
        const std::vector<qsizetype>& at = positions_[tag];
        return Occurrences(tag, at.data(), at.data() + at.size()).in(span);
    }

private:
    std::array<std::vector<qsizetype>, kTagCount> positions_;
};

// The spans that start at the first `limit` of `starts`. Each runs up to and including the
// first character of the next start, the last one to the end of `within`.
template <typename Read>
void forEachPieceStartingWith(const Occurrences& starts, Span within, int limit, Read read)
{
    int n = 0;
    for (const qsizetype* at = starts.begin(); at != starts.end() && n < limit; ++at, ++n)
        read(Span{*at, at + 1 != starts.end() ? at[1] + 1 : within.to});
}

QString between(QStringView text, qsizetype from, qsizetype to) { return text.sliced(from, to - from).toString(); }

// A time in milliseconds. The plain digits the lists hold are read here; anything else
// goes through the conversion, with its rules and its error.
qint32 millisecondsOf(QStringView text)
{
    if (!text.isEmpty() && text.size() <= 9) {
        qint32 value = 0;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9')
                return vb::cLng(text.toString());
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    }
    return vb::cLng(text.toString());
}

// Up to ten entries "<open>" URL "<close>" with a URL that is not empty, of one record.
int readBackUps(QStringView text, const Occurrences& opens, const Occurrences& closes, Span record,
                std::array<QString, LessonRecord::kMaxBackUps>& out)
{
    int count = 0;
    for (const qsizetype* at = opens.begin(); at != opens.end() && count < LessonRecord::kMaxBackUps; ++at) {
        const qsizetype from = *at + opens.length();
        const qsizetype end = closes.find(from, record.to);
        if (end < 0)
            break;  // no later entry can be closed either
        if (end > from)
            out[static_cast<size_t>(count++)] = between(text, from, end);
    }
    return count;
}

// A time point segment; false when it is malformed and does not count. A time that is
// not a whole number of milliseconds raises the conversion's error.
bool readPoint(QStringView text, const Occurrences& addresses, const Occurrences& ends, Span segment, TimePoint* point)
{
    const qsizetype timeFrom = segment.from + lengthOf(Time);
    const qsizetype address = addresses.find(timeFrom, segment.to);
    const qsizetype end = ends.find(segment.from + 10, segment.to);
    if (address <= timeFrom || end <= address + addresses.length())
        return false;
    point->time = millisecondsOf(text.sliced(timeFrom, address - timeFrom));
    point->page = between(text, address + addresses.length(), end);
    return true;
}

bool readLesson(QStringView text, const TagPositions& tags, Span record, LessonRecord* lesson)
{
    const Occurrences ends = tags.in(End, record);
    const qsizetype nameFrom = record.from + lengthOf(FileName);
    const qsizetype audio = tags.in(WaveAddress, record).find(nameFrom, record.to);
    const qsizetype end = ends.find(nameFrom, record.to);
    if (audio <= nameFrom || end <= audio + lengthOf(WaveAddress))
        return false;
    lesson->name = between(text, nameFrom, audio);
    lesson->audio = between(text, audio + lengthOf(WaveAddress), end);

    const Span afterHeader{end + lengthOf(End), record.to};
    const Occurrences addresses = tags.in(FileAddress, record);
    forEachPieceStartingWith(tags.in(Time, afterHeader), afterHeader, LessonRecord::kMaxPoints, [&](Span segment) {
        TimePoint point;
        if (readPoint(text, addresses, ends, segment, &point))
            lesson->point(++lesson->timeCount) = std::move(point);
    });
    lesson->backWaveCount =
        readBackUps(text, tags.in(BackWave, record), tags.in(EndBackWave, record), record, lesson->backWave);
    lesson->backTextCount =
        readBackUps(text, tags.in(BackText, record), tags.in(EndBackText, record), record, lesson->backText);
    return true;
}

}  // namespace

ServerStatus serverStatusOf(const QString& text)
{
    const qsizetype quote = text.indexOf(u'"');
    const QStringView field = quote < 0 ? QStringView(text) : QStringView(text).first(quote);
    if (field.isEmpty() || field[0] < u'0' || field[0] > u'9')
        return ServerStatus::Unreachable;
    return field[0] == u'0' ? ServerStatus::Closed : ServerStatus::Open;
}

QVector<DirectoryRecord> parseDirectoryList(const QString& text)
{
    const TagPositions tags(text);
    QVector<DirectoryRecord> directories;
    const Span whole{0, text.size()};
    forEachPieceStartingWith(tags.in(DirName, whole), whole, kMaxDirectories, [&](Span record) {
        const qsizetype nameFrom = record.from + lengthOf(DirName);
        const qsizetype address = tags.in(DirAddress, record).find(nameFrom, record.to);
        if (address <= nameFrom)
            return;
        const qsizetype end = tags.in(End, record).find(address, record.to);
        if (end < 0)
            return;
        directories.append({between(text, nameFrom, address), between(text, address + lengthOf(DirAddress), end)});
    });
    return directories;
}

LessonListParse parseLessonList(const QString& text)
{
    const TagPositions tags(text);
    const Span whole{0, text.size()};
    const Occurrences records = tags.in(FileName, whole);
    LessonListParse result;
    result.lessons.reserve(std::min<qsizetype>(records.end() - records.begin(), kMaxLessons));
    try {
        forEachPieceStartingWith(records, whole, kMaxLessons, [&](Span record) {
            LessonRecord lesson;
            if (readLesson(text, tags, record, &lesson))
                result.lessons.append(std::move(lesson));
        });
    } catch (const vb::VbError&) {
        result.lessons.clear();
        return result;
    }
    result.ok = true;
    return result;
}
