#include "platform/http.h"

#include "platform/runtime/gbk_codec.h"

#include <QRegularExpression>

#include <atomic>

namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> everyTransferEnds{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// A charset named in a Content-Type value, lower case; "" when none.
QString headerCharset(const QString& contentType)
{
    static const QRegularExpression re(QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9._:-]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(contentType);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

bool isUtf8Name(const QString& charset) { return charset == QLatin1String("utf-8") || charset == QLatin1String("utf8"); }

// Browsers look for a meta charset in the first 1024 bytes; so do we. The XML
// declaration of an XHTML page counts as well.
bool metaDeclaresUtf8(const QByteArray& bytes)
{
    static const QRegularExpression re(
        QStringLiteral(R"(<meta[^>]*charset\s*=\s*["']?\s*utf-?8\b|<\?xml[^>]*encoding\s*=\s*["']utf-?8["'])"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(QString::fromLatin1(bytes.left(1024))).hasMatch();
}

}  // namespace

void endEveryTransfer() { everyTransferEnds.store(true); }

bool everyTransferEnded() { return everyTransferEnds.load(); }

TextResult IHttp::getText(const QString& url, const FetchCancel& cancel)
{
    FetchResult r = get(url, FetchKind::Text, false, cancel);
    TextResult t;
    t.ok = r.ok;
    t.error = r.error;
    if (r.ok)
        t.text = decodeFetchedText(r.body, r.contentType);
    return t;
}

QString decodeFetchedText(const QByteArray& bytes, const QString& contentType)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return isUtf8Text(bytes, contentType) ? QString::fromUtf8(bytes) : gbk::decode(bytes);
}

bool isUtf8Text(const QByteArray& bytes, const QString& contentType)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    const QString declared = headerCharset(contentType);
    return declared.isEmpty() ? metaDeclaresUtf8(bytes) : isUtf8Name(declared);
}
