// Which code page a fetched text is read in.
#include "platform/http.h"
#include "platform/runtime/gbk_codec.h"

#include <gtest/gtest.h>

namespace {

// Everything in the text is non-ASCII, so decoding the bytes in the wrong code page changes the
// result.
const QString kChinese = QStringLiteral("英语课文：你好");

TEST(FetchedText, Utf8OnlyWhereDeclaredOtherwiseGbk)
{
    const QByteArray utf8 = kChinese.toUtf8();
    const QByteArray gbk = gbk::encode(kChinese);
    const QByteArray metaUtf8 = "<html><head><meta charset=\"UTF-8\"></head><body>" + utf8 + "</body></html>";
    const QByteArray httpEquivUtf8 =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>" + utf8 +
        "</body></html>";
    const QByteArray metaGb2312 = "<html><head><meta charset=gb2312></head><body>" + gbk + "</body></html>";
    // A declaration beyond the first 1024 bytes is not looked at.
    const QByteArray lateMeta = QByteArray(1100, ' ') + "<meta charset=\"utf-8\">" + gbk;

    // `expected` is what decoding the whole byte string in the chosen code page gives, with any
    // markup included.
    const struct {
        const char* name;
        QByteArray bytes;
        QString contentType;
        QString expected;
    } cases[] = {
        {"no declaration", gbk, QString(), kChinese},
        {"byte order mark", "\xEF\xBB\xBF" + utf8, QString(), kChinese},
        {"header says utf-8", utf8, QStringLiteral("text/plain; charset=UTF-8"), kChinese},
        {"header says utf8, quoted", utf8, QStringLiteral("text/html; charset=\"utf8\""), kChinese},
        {"header says gbk", gbk, QStringLiteral("text/html; charset=GBK"), kChinese},
        {"header without charset", gbk, QStringLiteral("text/html"), kChinese},
        {"meta charset", metaUtf8, QString(), QString::fromUtf8(metaUtf8)},
        {"meta http-equiv", httpEquivUtf8, QString(), QString::fromUtf8(httpEquivUtf8)},
        {"meta gb2312", metaGb2312, QString(), gbk::decode(metaGb2312)},
        {"header wins over meta", metaGb2312 + metaUtf8, QStringLiteral("text/html; charset=gbk"),
         gbk::decode(metaGb2312 + metaUtf8)},
        {"late meta", lateMeta, QString(), gbk::decode(lateMeta)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeFetchedText(c.bytes, c.contentType), c.expected);
    }
}

}  // namespace
