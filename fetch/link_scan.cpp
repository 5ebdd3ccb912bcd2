#include "fetch/link_scan.h"

#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/vb_strings.h"
#include "shared/file_names.h"

namespace linkscan {

namespace {

struct Rule {
    QString prefix;
    qsizetype quoteFrom;      // where the closing quote is looked for, from the prefix's start
    qsizetype valueFrom = 0;  // href: where the value starts (behind `href="`)
};

Rule ruleOf(Kind kind)
{
    switch (kind) {
    case Kind::Http: return {QStringLiteral("http://"), 7};
    case Kind::Ftp: return {QStringLiteral("ftp://"), 6};
    case Kind::Href: return {QStringLiteral("href="), 8, 6};
    }
    return {};
}

struct Span {
    qsizetype start;  // the prefix's first character
    qsizetype end;    // the character before the closing quote
    QString address;
};

bool keptInTip(QChar c) { return c == u' ' || gbk::isDoubleByte(c); }

// The tip of span k: the source from the character before the span to three characters
// before the next span (or to 47 characters past the span's end for the last one),
// filtered, trimmed and cut to kTipLength. Once that many characters are kept after the
// leading spaces, the rest cannot change the tip, so the filter stops there.
QString tipOf(const QString& source, const QVector<Span>& spans, qsizetype k)
{
    const Span& span = spans[k];
    const qsizetype from = span.start == 0 ? 0 : span.start - 1;
    const qsizetype next = k + 1 < spans.size() ? spans[k + 1].start : span.end + 50;
    const qsizetype last = std::min(next - 3, source.size() - 1);
    QString tip;
    for (qsizetype p = from; p <= last && tip.size() < kTipLength; ++p) {
        const QChar c = source[p];
        if (keptInTip(c) && !(c == u' ' && tip.isEmpty()))
            tip.append(c);
    }
    return vb::trimSpaces(tip);
}

// The length of a scheme at the start of `value` (letters, then letters, digits, "+",
// "-" or ".", then ":"), 0 when it has none.
qsizetype schemeLength(const QString& value)
{
    if (value.isEmpty() || !(value[0].isLetter() && value[0].unicode() < 128))
        return 0;
    for (qsizetype k = 1; k < value.size(); ++k) {
        const QChar c = value[k];
        if (c == u':')
            return k;
        if (c.unicode() >= 128 || !(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.'))
            return 0;
    }
    return 0;
}

}  // namespace

bool qualifies(const QString& linkText)
{
    const int code = net_getFILEtype(linkText, FileTypeTable::WithMpga);
    return (code >= 1 && code <= 99) || (code >= 201 && code <= 299);
}

Found scan(const QString& source, Kind kind, const QString& base)
{
    const Rule rule = ruleOf(kind);
    Found found;
    QVector<Span> spans;
    const qsizetype size = source.size();
    // Each position from i on is looked at in turn; the prefix search jumps over those
    // that cannot start one (no character folds to a letter of the prefixes but the
    // letter itself in either case).
    qsizetype i = 0;
    while (i < size) {
        if (spans.size() == kMaxLinks) {
            found.limitReached = true;
            break;
        }
        const qsizetype at = source.indexOf(rule.prefix, i, Qt::CaseInsensitive);
        if (at < 0)
            break;
        const qsizetype quote = source.indexOf(u'"', at + rule.quoteFrom);
        // No quote from here on: no later prefix can find one either.
        if (quote < 0)
            break;
        const QString link = source.mid(at, quote - at);
        if (qualifies(link)) {
            if (kind != Kind::Href) {
                spans.append({at, quote - 1, link});
            } else if (const auto address = hrefAddress(base, link.mid(rule.valueFrom))) {
                spans.append({at, quote - 1, *address});
            }
        }
        // Links inside this one's span are not looked at again.
        i = quote + 1;
    }
    found.links.reserve(spans.size());
    for (qsizetype k = 0; k < spans.size(); ++k)
        found.links.append({spans[k].address, tipOf(source, spans, k)});
    return found;
}

QString hrefBase(const QString& address)
{
    const qsizetype slash = address.lastIndexOf(u'/');
    // Positions counted from 1: the slash must stand after the 10th character.
    if (slash + 1 > 10)
        return address.left(slash + 1);
    return address;
}

std::optional<QString> hrefAddress(const QString& base, const QString& value)
{
    if (const qsizetype length = schemeLength(value)) {
        const QString scheme = value.left(length).toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
            return value;
        return std::nullopt;
    }
    const qsizetype schemeEnd = base.indexOf(QStringLiteral("://"));
    if (value.startsWith(QStringLiteral("//")) && schemeEnd > 0)
        return base.left(schemeEnd + 1) + value;
    if (value.startsWith(u'/')) {
        const qsizetype hostEnd = base.indexOf(u'/', schemeEnd < 0 ? 0 : schemeEnd + 3);
        return (hostEnd < 0 ? base : base.left(hostEnd)) + value;
    }
    return base + value;
}

QString netCN_showflt_1(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (keptInTip(c))
            kept.append(c);
    }
    return vb::trimSpaces(kept);
}

}  // namespace linkscan
