#include "main/browse/link_extraction.h"

#include "main/reading/word_tests.h"
#include "platform/runtime/gbk_codec.h"
#include "shared/file_names.h"
#include "shared/link_names.h"

#include <QList>

namespace links {

namespace {

// Characters between two looks at the clock during a Media scan.
constexpr qsizetype kClockStride = 4096;

struct Span {
    qsizetype start;  // first character of the link
    qsizetype quote;  // the double quote that closes it
};

QChar lowerAscii(QChar c) { return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c; }

// Whether `token` (lower case ASCII) starts at `at`, ignoring the case of the text.
bool tokenAt(QStringView text, qsizetype at, QLatin1StringView token)
{
    if (at + token.size() > text.size())
        return false;
    for (qsizetype i = 0; i < token.size(); ++i) {
        if (lowerAscii(text[at + i]) != QLatin1Char(token[i]))
            return false;
    }
    return true;
}

bool linkStartsAt(QStringView page, qsizetype at, Extractor kind)
{
    switch (kind) {
    case Extractor::Media: return tokenAt(page, at, QLatin1StringView("http://"));
    case Extractor::Href: return tokenAt(page, at, QLatin1StringView("href="));
    case Extractor::Address:
        return tokenAt(page, at, QLatin1StringView("http")) || tokenAt(page, at, QLatin1StringView("rtsp")) ||
               tokenAt(page, at, QLatin1StringView("pnm:"));
    }
    return false;
}

// Where the link starts and where its closing quote is looked for, after the token.
qsizetype linkOffset(Extractor kind) { return kind == Extractor::Href ? 6 : 0; }
qsizetype quoteOffset(Extractor kind) { return kind == Extractor::Address ? 1 : 7; }

// A second "http" or "rtsp" inside a link, from its 5th to its 5th-last character: the
// position of the first, -1 when there is none.
qsizetype secondAddress(QStringView link)
{
    for (qsizetype i = 4; i <= link.size() - 5; ++i) {
        if (tokenAt(link, i, QLatin1StringView("http")) || tokenAt(link, i, QLatin1StringView("rtsp")))
            return i;
    }
    return -1;
}

QString trimSpaces(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from).toString();
}

// The text around the k-th link that its name is made from: for Media from the character
// before the link to 3 before the next link (47 after the quote for the last link), for
// the others from the link to 2 before the next (48 after the quote).
QString nameWindow(QStringView page, const QList<Span>& spans, qsizetype k, Extractor kind)
{
    const bool media = kind == Extractor::Media;
    const Span& s = spans.at(k);
    const qsizetype from = media ? std::max<qsizetype>(0, s.start - 1) : s.start;
    qsizetype to = k + 1 < spans.size() ? spans.at(k + 1).start - (media ? 3 : 2) : s.quote + (media ? 47 : 48);
    to = std::min(to, page.size() - 1);
    return to >= from ? page.mid(from, to - from + 1).toString() : QString();
}

QString linkName(const QString& window, Extractor kind)
{
    if (kind != Extractor::Media)
        return netCN_showflt_0(window).left(15);
    QString name = net_cut_english(window);
    if (name.size() >= 20) {
        name.truncate(20);
        const qsizetype space = name.lastIndexOf(u' ');
        if (space >= 0)
            name.truncate(space + 1);
    }
    return name;
}

}  // namespace

Extraction extractLinks(const QString& page, Extractor kind, const std::function<bool()>& overTime)
{
    const QStringView text(page);
    const bool timed = kind == Extractor::Media && overTime;
    Extraction out;
    QList<Span> spans;
    qsizetype nextLook = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        if (timed && at >= nextLook) {
            nextLook = at + kClockStride;
            if (overTime()) {
                out.timedOut = true;
                return out;
            }
        }
        if (spans.size() == kMostLinks) {
            out.capped = true;
            break;
        }
        if (!linkStartsAt(text, at, kind)) {
            ++at;
            continue;
        }
        if (timed && overTime()) {
            out.timedOut = true;
            return out;
        }
        const qsizetype start = at + linkOffset(kind);
        const qsizetype quote = text.indexOf(u'"', at + quoteOffset(kind));
        if (quote < 0)
            break;
        const QStringView link = text.mid(start, quote - start);
        const bool kept = kind != Extractor::Media || [&] {
            const int type = net_getFILEtype(link.toString());
            return type >= 1 && type <= 99;
        }();
        if (link.size() >= 2 && kept)
            spans.append({start, quote});
        at = quote + 1;
    }

    for (qsizetype k = 0; k < spans.size(); ++k) {
        QStringView link = text.mid(spans.at(k).start, spans.at(k).quote - spans.at(k).start);
        if (link.size() < 5)
            continue;
        const qsizetype second = secondAddress(link);
        if (second >= 0) {
            if (kind != Extractor::Media)
                continue;
            link = link.mid(second);
        }
        const QString name = linkName(nameWindow(text, spans, k, kind), kind);
        if (link.size() > 10)
            out.entries << link.toString() + u'[' + name + u']';
    }
    return out;
}

QString netCN_showflt_0(const QString& text)
{
    QString bracketed;
    QString rest = text;
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
    if (close >= 0) {
        bracketed = text.mid(open, close - open + 1);
        rest = text.left(open) + text.mid(close + 1);
    }
    QString out;
    out.reserve(rest.size());
    for (const QChar c : rest) {
        const int code = gbk::charClass(c);
        if (code >= 1 && code <= 127 && c != u'[' && c != u']') {
            if (!out.endsWith(u' '))
                out += u' ';
        } else {
            out += c;
        }
    }
    out = trimSpaces(out);
    if (!out.isEmpty() && isAIDED_WORD(out.front()))
        out.remove(0, 1);
    return trimSpaces(out) + bracketed;
}

}  // namespace links
