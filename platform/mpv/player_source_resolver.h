#pragma once
// Turns a player source into the address mpv is to open: plain addresses pass the address
// filter, play lists (.ram, .rpm, .asx) are read by our own code and give their first
// playable entry.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Fetches an http(s) address; nothing when the fetch failed.
using PlayListFetch = std::function<std::optional<QByteArray>(const QString& url)>;

struct ResolvedSource {
    QString mpvAddress;  // empty when the source cannot be played
    int error = 0;       // a PlayerError when mpvAddress is empty
    QString reason;      // what went wrong, for the error event
};

class PlayerSourceResolver {
public:
    // Play lists are a few lines; anything larger is not one.
    static constexpr qint64 kMaxPlayListBytes = 64 * 1024;
    // A list may name another list; chains longer than this are given up.
    static constexpr int kMaxPlayListDepth = 3;

    // Without a fetch function, http play lists cannot be played.
    explicit PlayerSourceResolver(PlayListFetch fetch = {});

    ResolvedSource resolve(const QString& source) const;

private:
    ResolvedSource resolvePlayList(const QString& address, int depth) const;
    std::optional<QByteArray> readPlayList(const QString& address, QString* why) const;

    PlayListFetch fetch_;
};
