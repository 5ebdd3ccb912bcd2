/*
 * Holds a 1-based current index that next and previous wrap around; they and shouldAdvance act
 * only after a load of a non-empty list.
 */
#include "players/tv_play_list.h"

namespace {

constexpr qint64 kShortestAdvancing = 10000;
constexpr qint64 kAdvanceBeforeEnd = 400;

}  // namespace

bool TvPlayList::load(const QStringList& paths)
{
    paths_ = paths.mid(0, kMaxPaths);
    now_ = 1;
    localMode_ = !paths_.isEmpty();
    return paths.size() > kMaxPaths;
}

std::optional<QString> TvPlayList::next()
{
    if (!localMode_)
        return std::nullopt;
    now_ = now_ >= count() ? 1 : now_ + 1;
    return current();
}

std::optional<QString> TvPlayList::previous()
{
    if (!localMode_)
        return std::nullopt;
    now_ = now_ <= 1 ? count() : now_ - 1;
    return current();
}

bool TvPlayList::shouldAdvance(qint64 lengthMs, qint64 positionMs) const
{
    // Example: a 60000 ms clip advances from position 59600, and a clip of 10000 ms or less never
    // advances.
    return localMode_ && lengthMs > kShortestAdvancing && positionMs >= lengthMs - kAdvanceBeforeEnd;
}
