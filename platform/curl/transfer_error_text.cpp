/*
 * Turns a transfer's ending into the message the user sees. Common curl codes get a fixed Chinese
 * sentence, with related codes sharing one, and the endings the fetcher detects itself (over the
 * size cap, stalled, cancelled) each have their own builder.
 */
#include "platform/curl/transfer_error_text.h"

QString transferErrorText(CURLcode code, const QString& detail, bool allowFtp)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("连接超时：服务器没有在限定的时间内送完数据");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("无法连接到服务器（服务器没有开放或拒绝了连接）");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("找不到服务器（主机名无法解析）");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("找不到代理服务器");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("服务器没有回答就断开了连接");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QStringLiteral("连接中断，数据没有收全");
    case CURLE_TOO_MANY_REDIRECTS:
        return QStringLiteral("转向次数过多");
    case CURLE_UNSUPPORTED_PROTOCOL:
        // The wording follows allowFtp, so the message names exactly the schemes this transfer was
        // allowed to use.
        return allowFtp ? QStringLiteral("不支持这种地址（只能取得 http、https 和 ftp 地址）")
                        : QStringLiteral("不支持这种地址（只能取得 http 和 https 地址）");
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("无效的地址");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return QStringLiteral("无法建立安全连接（证书或加密出错）");
    default:
        // Any other code uses the text curl left in its error buffer, and falls back to
        // curl_easy_strerror only when that buffer stayed empty.
        return detail.isEmpty() ? QString::fromLatin1(curl_easy_strerror(code)) : detail;
    }
}

// The cap is printed as a plain byte count; the default text cap of 16 << 20 shows as 16777216.
QString tooLargeText(qint64 cap) { return QStringLiteral("文件太大（超过 %1 字节）").arg(cap); }

QString stalledText() { return QStringLiteral("传输停滞：很久没有收到数据"); }

QString cancelledText() { return QStringLiteral("传输已取消"); }
