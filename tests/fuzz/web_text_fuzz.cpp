// Text on its way into a local page or a search address: the escaped text holds no markup
// character and unescapes to the text; the percent-encoded text decodes (in GBK) to the
// text, but for what GBK cannot hold.
#include "platform/runtime/gbk_codec.h"
#include "shared/web_text.h"
#include "tests/fuzz/fuzz_input.h"

#include <QUrl>

namespace {

QString unescaped(QString html)
{
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::textOf(data, size);
    const QString html = htmlEscaped(text);
    for (const QChar c : {QChar(u'<'), QChar(u'>'), QChar(u'"'), QChar(u'\'')})
        FUZZ_REQUIRE(!html.contains(c));
    FUZZ_REQUIRE(unescaped(html) == text);

    const QString encoded = gbkPercentEncoded(text);
    for (const QChar c : encoded)
        FUZZ_REQUIRE(c.unicode() >= 0x20 && c.unicode() < 0x7f);
    QString expected = gbk::decode(gbk::encode(text));
    FUZZ_REQUIRE(gbk::decode(QByteArray::fromPercentEncoding(encoded.toLatin1())) == expected ||
                 text.contains(u'%'));
    return 0;
}
