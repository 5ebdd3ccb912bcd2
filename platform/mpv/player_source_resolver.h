#pragma once
// Turns a player source into the address mpv is to open: plain addresses pass the address
// filter, play lists (.ram, .rpm, .asx) are read by our own code and give their first
// playable entry.

#include "platform/http.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Fetches an http(s) address; a failed fetch says why in its error text. Called on worker
// threads, at times on two at once (a given-up resolution may still be fetching). Once
// `giveUp` (when given) says so, the fetch ends at once and closes its connection.
using PlayListFetch = std::function<FetchResult(const QString& url, const std::function<bool()>& giveUp)>;

// What one resolution may take. Lists come from anywhere, and a list that names lists
// (itself, too) would otherwise make work that grows with the cube of its length.
struct PlayListLimits {
    int maxReads = 4;                            // lists opened or fetched, each one once
    std::chrono::milliseconds timeLimit{15000};  // from play to the address mpv opens
};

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
    explicit PlayerSourceResolver(PlayListFetch fetch = {}, PlayListLimits limits = {});

    // Reads as many lists as it takes, within the limits; once giveUp says so, the fetch in
    // progress ends, no further list is read and the answer is an error. Only the time
    // limit is left to the caller.
    ResolvedSource resolve(const QString& source, const std::function<bool()>& giveUp = {}) const;
    const PlayListLimits& limits() const { return limits_; }

private:
    struct Walk;
    ResolvedSource resolvePlayList(const QString& address, int depth, Walk& walk) const;
    std::optional<QByteArray> readPlayList(const QString& address, const Walk& walk, QString* why) const;

    PlayListFetch fetch_;
    PlayListLimits limits_;
};
