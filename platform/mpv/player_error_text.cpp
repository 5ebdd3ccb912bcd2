/*
 * Turns an mpv error code into a message for the user: the program's own wording for the codes it
 * knows, mpv's text for the rest.
 */
#include "platform/mpv/player_error_text.h"

#include <QFileInfo>

#include <mpv/client.h>

QString playerErrorText(int mpvError, const QString& mpvAddress)
{
    switch (mpvError) {
    case MPV_ERROR_UNKNOWN_FORMAT:
        return QStringLiteral("无法识别的文件格式");
    case MPV_ERROR_LOADING_FAILED:
        // Only an absolute path that does not exist counts as a missing file; network and other
        // failures get the general message.
        if (mpvAddress.startsWith(u'/') && !QFileInfo::exists(mpvAddress))
            return QStringLiteral("找不到文件");
        return QStringLiteral("无法打开文件或网络地址");
    case MPV_ERROR_NOTHING_TO_PLAY:
        return QStringLiteral("没有可以播放的声音或图像");
    case MPV_ERROR_UNSUPPORTED:
        return QStringLiteral("不支持的格式");
    case MPV_ERROR_AO_INIT_FAILED:
        return QStringLiteral("无法打开声音输出");
    case MPV_ERROR_VO_INIT_FAILED:
        return QStringLiteral("无法打开图像输出");
    default:
        return QString::fromUtf8(mpv_error_string(mpvError));
    }
}
