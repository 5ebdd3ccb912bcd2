/*
 * Resolves a player source into an address mpv can open. A plain source goes through
 * mpvAddressFor. A play list is read from disk or through the fetch function, then walked entry by
 * entry, descending into any lists it names. A Walk shared by one resolution records every list
 * already read and whether giveUp fired. Recursion stops at a repeated list, at kMaxPlayListDepth,
 * at limits_.maxReads, or at once on giving up. The first entry that yields an address wins;
 * otherwise the error and reason say why.
 */
#include "platform/mpv/player_source_resolver.h"

#include "platform/mpv/play_list.h"
#include "platform/mpv/player_address.h"
#include "platform/player.h"
#include "platform/runtime/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace {

// Every failure has an empty mpvAddress, which is how a ResolvedSource tells failure from success.
ResolvedSource refused(int error, const QString& reason)
{
    return ResolvedSource{QString(), error, reason};
}

// An entry as a full address: relative entries are taken from the list's own place.
QString entryAddress(const QString& entry, const QString& listAddress, bool localList)
{
    // An entry with a scheme is already absolute. For a local list, the entry is taken from the
    // list's folder. For a network list, it is resolved as a URL against the list's address.
    if (!playerAddressScheme(entry).isEmpty())
        return entry;
    if (localList)
        return QFileInfo(playerLocalPath(listAddress)).absoluteDir().absoluteFilePath(entry);
    return QUrl(listAddress).resolved(QUrl(entry)).toString();
}

// One name for every spelling of a list's place, so that it is read once.
QString listKey(const QString& address)
{
    // Local spellings collapse to one cleaned absolute path. Network ones drop the fragment and
    // normalize "." and ".." segments, so "a/./b.ram#x" and "a/b.ram" count as one list.
    if (isLocalPlayerSource(address))
        return QDir::cleanPath(QFileInfo(playerLocalPath(address)).absoluteFilePath());
    return QUrl(address).adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment).toString();
}

}  // namespace

// The lists one resolution has read, and whether it was told to give up.
struct PlayerSourceResolver::Walk {
    // Held by reference, so a Walk must not outlive the giveUp passed to resolve.
    const std::function<bool()>& giveUp;
    QSet<QString> read;
    bool gaveUp = false;
};

PlayerSourceResolver::PlayerSourceResolver(PlayListFetch fetch, PlayListLimits limits)
    : fetch_(std::move(fetch)), limits_(limits)
{
}

ResolvedSource PlayerSourceResolver::resolve(const QString& source, const std::function<bool()>& giveUp) const
{
    if (isPlayListAddress(source)) {
        // Each call makes its own Walk, so the lists read and the give-up state are never shared
        // between resolutions.
        Walk walk{giveUp, {}};
        return resolvePlayList(source.trimmed(), 0, walk);
    }
    if (const std::optional<QString> address = mpvAddressFor(source))
        return ResolvedSource{*address, 0, QString()};
    return refused(kPlayerErrorRefusedAddress, QStringLiteral("不支持的地址"));
}

std::optional<QByteArray> PlayerSourceResolver::readPlayList(const QString& address, const Walk& walk, QString* why) const
{
    std::optional<QByteArray> bytes;
    if (isLocalPlayerSource(address)) {
        QFile file(playerLocalPath(address));
        if (!file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("无法读取播放列表");
            return std::nullopt;
        }
        // Reads one byte past the limit so that an oversized file is caught by the size check
        // below instead of being cut silently.
        bytes = file.read(kMaxPlayListBytes + 1);
    } else if (fetch_) {
        FetchResult fetched = fetch_(address, walk.giveUp);
        if (!fetched.ok) {
            // A fetch that failed after giveUp is reported with the timeout text rather than with
            // the fetch's own error.
            if (walk.giveUp && walk.giveUp())
                *why = QStringLiteral("读取播放列表超时");
            else if (fetched.error.isEmpty())
                *why = QStringLiteral("无法下载播放列表");
            else
                *why = QStringLiteral("无法下载播放列表\r\n") + fetched.error;
            return std::nullopt;
        }
        bytes = std::move(fetched.body);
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

ResolvedSource PlayerSourceResolver::resolvePlayList(const QString& address, int depth, Walk& walk) const
{
    // Checked before every list, so giving up between nested lists ends the walk. Setting gaveUp
    // makes each level up the recursion return this same error.
    if (walk.giveUp && walk.giveUp()) {
        walk.gaveUp = true;
        return refused(kPlayerErrorPlayList, QStringLiteral("读取播放列表超时"));
    }
    // Marked read before its entries are walked, so a list that names itself is skipped.
    walk.read.insert(listKey(address));
    QString why;
    const std::optional<QByteArray> bytes = readPlayList(address, walk, &why);
    if (!bytes)
        return refused(kPlayerErrorPlayList, why);
    const bool localList = isLocalPlayerSource(address);
    // The format is judged by the whole address or by the URL path alone, so "list.asx?x=1" still
    // counts as .asx.
    const bool asx = address.endsWith(QLatin1String(".asx"), Qt::CaseInsensitive) ||
                     QUrl(address).path().endsWith(QLatin1String(".asx"), Qt::CaseInsensitive);
    for (const QString& entry : playListEntries(textfile::decode(*bytes), asx)) {
        const QString target = entryAddress(entry, address, localList);
        // A list from the network never opens files on this machine.
        if (!localList && isLocalPlayerSource(target))
            continue;
        if (isPlayListAddress(target)) {
            // With kMaxPlayListDepth 3, the top list (depth 0) may open lists at depth 1 and 2
            // only. A nested list is also skipped once maxReads lists are read, or when its key
            // was seen before.
            if (depth + 1 >= kMaxPlayListDepth || walk.read.size() >= limits_.maxReads ||
                walk.read.contains(listKey(target.trimmed())))
                continue;
            const ResolvedSource nested = resolvePlayList(target.trimmed(), depth + 1, walk);
            // A nested list that fails without giving up is only skipped, so a later entry of this
            // list can still play.
            if (!nested.mpvAddress.isEmpty() || walk.gaveUp)
                return nested;
            continue;
        }
        if (const std::optional<QString> mpvAddress = mpvAddressFor(target))
            return ResolvedSource{*mpvAddress, 0, QString()};
    }
    return refused(kPlayerErrorPlayList, QStringLiteral("播放列表中没有可播放的地址"));
}
