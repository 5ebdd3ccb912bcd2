#include "platform/mpv/player_source_resolver.h"

#include "platform/mpv/play_list.h"
#include "platform/mpv/player_address.h"
#include "platform/player.h"
#include "platform/runtime/gbk_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

ResolvedSource refused(int error, const QString& reason)
{
    return ResolvedSource{QString(), error, reason};
}

// An entry as a full address: relative entries are taken from the list's own place.
QString entryAddress(const QString& entry, const QString& listAddress, bool localList)
{
    if (!playerAddressScheme(entry).isEmpty())
        return entry;
    if (localList)
        return QFileInfo(playerLocalPath(listAddress)).absoluteDir().absoluteFilePath(entry);
    return QUrl(listAddress).resolved(QUrl(entry)).toString();
}

}  // namespace

PlayerSourceResolver::PlayerSourceResolver(PlayListFetch fetch) : fetch_(std::move(fetch)) {}

ResolvedSource PlayerSourceResolver::resolve(const QString& source) const
{
    if (isPlayListAddress(source))
        return resolvePlayList(source.trimmed(), 0);
    if (const std::optional<QString> address = mpvAddressFor(source))
        return ResolvedSource{*address, 0, QString()};
    return refused(kPlayerErrorRefusedAddress, QStringLiteral("不支持的地址"));
}

std::optional<QByteArray> PlayerSourceResolver::readPlayList(const QString& address, QString* why) const
{
    std::optional<QByteArray> bytes;
    if (isLocalPlayerSource(address)) {
        QFile file(playerLocalPath(address));
        if (!file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("无法读取播放列表");
            return std::nullopt;
        }
        bytes = file.read(kMaxPlayListBytes + 1);
    } else if (fetch_) {
        bytes = fetch_(address);
        if (!bytes) {
            *why = QStringLiteral("无法下载播放列表");
            return std::nullopt;
        }
    } else {
        *why = QStringLiteral("无法下载播放列表");
        return std::nullopt;
    }
    if (bytes->size() > kMaxPlayListBytes) {
        *why = QStringLiteral("播放列表过大");
        return std::nullopt;
    }
    return bytes;
}

ResolvedSource PlayerSourceResolver::resolvePlayList(const QString& address, int depth) const
{
    QString why;
    const std::optional<QByteArray> bytes = readPlayList(address, &why);
    if (!bytes)
        return refused(kPlayerErrorPlayList, why);
    const bool localList = isLocalPlayerSource(address);
    const bool asx = address.endsWith(QLatin1String(".asx"), Qt::CaseInsensitive) ||
                     QUrl(address).path().endsWith(QLatin1String(".asx"), Qt::CaseInsensitive);
    for (const QString& entry : playListEntries(gbk::decodeText(*bytes), asx)) {
        const QString target = entryAddress(entry, address, localList);
        // A list from the network never opens files on this machine.
        if (!localList && isLocalPlayerSource(target))
            continue;
        if (isPlayListAddress(target)) {
            if (depth + 1 >= kMaxPlayListDepth)
                continue;
            const ResolvedSource nested = resolvePlayList(target.trimmed(), depth + 1);
            if (!nested.mpvAddress.isEmpty())
                return nested;
            continue;
        }
        if (const std::optional<QString> mpvAddress = mpvAddressFor(target))
            return ResolvedSource{*mpvAddress, 0, QString()};
    }
    return refused(kPlayerErrorPlayList, QStringLiteral("播放列表中没有可播放的地址"));
}
