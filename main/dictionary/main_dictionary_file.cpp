#include "main/dictionary/main_dictionary_file.h"

#include "platform/runtime/record_file.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"

#include <QStringView>
#include <algorithm>

namespace {

constexpr QStringView kWordTag = u"[英文]";
constexpr QStringView kMeaningTag = u"[意义]";
constexpr qsizetype kTagLength = 4;
// The fewest characters an entry takes per tag: quote, tag and CR LF quote CR LF.
constexpr qsizetype kLeastCharsPerTag = 1 + kTagLength + 5;

struct Tag {
    qsizetype at;  // 1-based position of its "["
    bool meaning;
};

// Every tag in text order. Tags cannot overlap: "[" is only their first character.
std::vector<Tag> tagsOf(const QString& text)
{
    std::vector<Tag> tags;
    tags.reserve(static_cast<size_t>(text.size() / kLeastCharsPerTag));
    for (qsizetype k = text.indexOf(u'['); k >= 0 && k + kTagLength <= text.size(); k = text.indexOf(u'[', k + 1)) {
        const auto at = text.begin() + k;
        if (std::equal(kWordTag.begin(), kWordTag.end(), at))
            tags.push_back({k + 1, false});
        else if (std::equal(kMeaningTag.begin(), kMeaningTag.end(), at))
            tags.push_back({k + 1, true});
    }
    return tags;
}

// Characters `from`..`to` of the text, counted from 1; a run that ends before it starts
// is a malformed record (error 5).
void requireRun(qsizetype from, qsizetype to)
{
    if (from < 1 || to < from - 1)
        vb::raise(vb::kInvalidCall);
}

QString charsFromTo(const QString& text, qsizetype from, qsizetype to)
{
    return to < from ? QString() : text.mid(from - 1, to - from + 1);
}

}  // namespace

// Positions count from 1. The word of the meaning tag at i runs from the word start s
// (6 for the first entry, behind the opening quote and the tag) to i-7, dropping CR LF
// quote CR LF quote; the meaning keeps its CR LF and ends before quote CR LF quote of the
// next word tag at j (i+4..j-5), or before the file's final quote CR LF (i+4..L-3); the
// next word starts at j+4. Both are then cut to the text between this tag and its
// neighbours, so a file without further word tags cannot make every later entry copy
// the rest of the file.
void readMainDictionaryBytes(const QByteArray& bytes, std::vector<dic_ENTRY>& list, qint16& count)
{
    const QString text = textfile::decode(bytes);
    const qsizetype length = text.size();
    const std::vector<Tag> tags = tagsOf(text);
    const qsizetype lastSlot = static_cast<qsizetype>(list.size()) - 1;
    qsizetype wordStart = 6;
    size_t nextWord = 0;  // index of the first word tag behind the current meaning tag
    for (size_t t = 0; t < tags.size() && count < lastSlot; ++t) {
        const qsizetype i = tags[t].at;
        if (!tags[t].meaning || i < 6)
            continue;
        nextWord = std::max(nextWord, t + 1);
        while (nextWord < tags.size() && tags[nextWord].meaning)
            ++nextWord;
        const bool wordFollows = nextWord < tags.size();

        qsizetype wordFrom = wordStart;
        requireRun(wordFrom, i - 7);
        qsizetype meaningTo = wordFollows ? tags[nextWord].at - 5 : length - 3;
        requireRun(i + 4, meaningTo);

        bool noWord = false;
        if (t > 0 && tags[t - 1].at + kTagLength > wordFrom) {
            // Another tag stands between the word start and this one: a later word record
            // gives the word, another meaning record leaves this one without a word.
            noWord = tags[t - 1].meaning;
            wordFrom = tags[t - 1].at + kTagLength;
        }
        if (t + 1 < tags.size() && tags[t + 1].meaning)
            meaningTo = std::min(meaningTo, tags[t + 1].at - 5);

        ++count;
        list[count] = {noWord ? QString() : vb::trimSpaces(charsFromTo(text, wordFrom, i - 7)),
                        charsFromTo(text, i + 4, meaningTo)};
        if (wordFollows)
            wordStart = tags[nextWord].at + kTagLength;
    }
}

void readWordListText(const QString& text, std::vector<dic_ENTRY>& list, qint16& count, int pairs)
{
    records::RecordReader reader(text);
    while (!reader.atEnd() && count < pairs) {
        ++count;
        list[count].word = reader.readString();
        if (!reader.atEnd())
            list[count].meaning = reader.readString();
    }
}
