#pragma once
// Telvora's local play list: the full paths chosen in the open dialog, the current one,
// and whether the list is what plays (next, previous and the automatic advance act only
// then).

#include <QString>
#include <QStringList>

#include <optional>

class TvPlayList {
public:
    // The most paths a list holds (tv_LIST).
    static constexpr int kMaxPaths = 500;

    // Takes the paths (the first 500 of more) and makes the list what plays, from its first
    // path. True when paths were left out.
    bool load(const QStringList& paths);
    // Something else plays: next, previous and the advance stop acting.
    void leave() { localMode_ = false; }

    // The path to play now, after a step forward (wrapping to the first) or back (wrapping
    // to the last); nothing while the list is not what plays.
    std::optional<QString> next();
    std::optional<QString> previous();
    // Timer: whether the clip playing has come to where the next one starts: only clips
    // longer than 10 s advance, 400 ms before their end; a clip of unknown length never.
    bool shouldAdvance(qint64 lengthMs, qint64 positionMs) const;

    bool isPlaying() const { return localMode_; }  // tv_LOCALmode = 1
    const QStringList& paths() const { return paths_; }
    int count() const { return static_cast<int>(paths_.size()); }  // tv_NUM
    int now() const { return now_; }                                // tv_NOW, 1-based
    QString current() const { return paths_.value(now_ - 1); }

private:
    QStringList paths_;
    int now_ = 0;
    bool localMode_ = false;
};
