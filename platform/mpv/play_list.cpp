#include "platform/mpv/play_list.h"

#include <QRegularExpression>

#include <map>
#include <optional>

namespace {

QStringList realEntries(const QString& text)
{
    QStringList entries;
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line == QLatin1String("--stop--"))
            break;
        entries << line;
    }
    return entries;
}

QString decodeEntities(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// The white space of XML and of the reference form: ASCII only.
bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

qsizetype skipSpaces(QStringView text, qsizetype at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

bool startsWithAt(QStringView text, qsizetype at, QLatin1String word)
{
    return text.mid(at).startsWith(word, Qt::CaseInsensitive);
}

// The next place of one character at or after a position. The scans below only move
// forward, so an answer stays good until the position passes it, and every part of the
// text is searched at most once.
class NextChar {
public:
    NextChar(QStringView text, QChar c) : text_(text), c_(c) {}
    // -1 when the character does not come again.
    qsizetype from(qsizetype at)
    {
        if (!searched_ || at < searchedFrom_ || (found_ >= 0 && at > found_)) {
            searched_ = true;
            searchedFrom_ = at;
            found_ = text_.indexOf(c_, at);
        }
        return found_;
    }

private:
    QStringView text_;
    QChar c_;
    bool searched_ = false;
    qsizetype searchedFrom_ = 0;
    qsizetype found_ = -1;
};

// The text without its "<!--" ... "-->" comments. An opener without a closer is left as
// it is, and so is everything after it: no closer follows there either.
QString withoutComments(const QString& text)
{
    QString kept;
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1String("<!--"), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1String("-->"), open + 4);
        if (close < 0)
            break;
        kept += QStringView(text).mid(at, open - at);
        at = close + 3;
    }
    kept += QStringView(text).mid(at);
    return kept;
}

struct AttributeValue {
    QString text;
    qsizetype end = 0;  // just after the value (after its closing quote)
};

// The href of a <ref> or <entryref> tag whose name ends at nameEnd: the first "href" that
// starts a word before the tag's ">" (tagEnd) and is followed by "=" and a value. A quoted
// value ends at its closing quote, wherever that is; a value whose quote is never closed,
// or that has none, runs to a space or ">".
std::optional<AttributeValue> hrefValue(QStringView text, qsizetype nameEnd, qsizetype tagEnd, NextChar& nextDouble,
                                        NextChar& nextSingle)
{
    const QStringView tag = text.first(tagEnd);
    for (qsizetype at = tag.indexOf(QLatin1String("href"), nameEnd, Qt::CaseInsensitive); at >= 0;
         at = tag.indexOf(QLatin1String("href"), at + 1, Qt::CaseInsensitive)) {
        if (isWordChar(text[at - 1]))
            continue;
        const qsizetype equals = skipSpaces(text, at + 4);
        if (equals >= text.size() || text[equals] != u'=')
            continue;
        const qsizetype value = skipSpaces(text, equals + 1);
        if (value >= text.size())
            continue;
        NextChar* quote = text[value] == u'"' ? &nextDouble : text[value] == u'\'' ? &nextSingle : nullptr;
        if (const qsizetype close = quote ? quote->from(value + 1) : -1; close >= 0)
            return AttributeValue{text.mid(value + 1, close - value - 1).toString(), close + 1};
        qsizetype end = value;
        while (end < text.size() && !isSpace(text[end]) && text[end] != u'>')
            ++end;
        if (end > value)
            return AttributeValue{text.mid(value, end - value).toString(), end};
    }
    return std::nullopt;
}

// The end of "ref" or "entryref" at `at` when a word ends there, else -1.
qsizetype refNameEnd(QStringView text, qsizetype at)
{
    for (QLatin1String name : {QLatin1String("entryref"), QLatin1String("ref")}) {
        if (!startsWithAt(text, at, name))
            continue;
        const qsizetype end = at + name.size();
        return end == text.size() || !isWordChar(text[end]) ? end : -1;
    }
    return -1;
}

// The href of every <ref> and <entryref> tag, by the offset of its "<".
void addRefTags(QStringView text, std::map<qsizetype, QString>& byOffset)
{
    NextChar nextClose(text, u'>');
    NextChar nextDouble(text, u'"');
    NextChar nextSingle(text, u'\'');
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        const qsizetype nameEnd = refNameEnd(text, skipSpaces(text, at + 1));
        if (nameEnd < 0) {
            ++at;
            continue;
        }
        const qsizetype close = nextClose.from(nameEnd);
        const qsizetype tagEnd = close < 0 ? text.size() : close;
        if (const std::optional<AttributeValue> href = hrefValue(text, nameEnd, tagEnd, nextDouble, nextSingle)) {
            byOffset[at] = decodeEntities(href->text).trimmed();
            at = href->end;
        } else {
            // A later tag that opens before this ">" would look for its href in the
            // same stretch, and find none either.
            at = tagEnd;
        }
    }
}

// The "RefN=address" lines of the reference form, by the offset of their "Ref".
void addReferenceLines(QStringView text, std::map<qsizetype, QString>& byOffset)
{
    for (qsizetype lineStart = 0; lineStart <= text.size();) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = text.mid(lineStart, lineEnd - lineStart);
        const qsizetype ref = skipSpaces(line, 0);
        if (startsWithAt(line, ref, QLatin1String("ref"))) {
            const qsizetype digits = ref + 3;
            qsizetype at = digits;
            while (at < line.size() && line[at].unicode() >= '0' && line[at].unicode() <= '9')
                ++at;
            const qsizetype equals = skipSpaces(line, at);
            if (at > digits && equals < line.size() && line[equals] == u'=') {
                const qsizetype value = skipSpaces(line, equals + 1);
                qsizetype end = line.size();
                while (end > value && isSpace(line[end - 1]))
                    --end;
                if (end > value)
                    byOffset[lineStart + ref] = line.mid(value, end - value).toString();
            }
        }
        lineStart = lineEnd + 1;
    }
}

QStringList asxEntries(const QString& text)
{
    const QString content = withoutComments(text);
    std::map<qsizetype, QString> byOffset;
    addRefTags(content, byOffset);
    addReferenceLines(content, byOffset);
    QStringList entries;
    for (const auto& [offset, entry] : byOffset)
        if (!entry.isEmpty())
            entries << entry;
    return entries;
}

}  // namespace

QStringList playListEntries(const QString& text, bool asx)
{
    return asx ? asxEntries(text) : realEntries(text);
}
