#pragma once
// Link marks of linked lessons: "<", a target and ">", in blue. A double-click on one plays
// its target in the player or, in the second linked-lesson mode, shows a page.

#include <QString>
#include <optional>

namespace links {

// A selection of fewer characters does not become a link.
inline constexpr int kShortestLinkText = 8;

// The target of the link around position `at` (0-based); none without both brackets or
// with a target of fewer than two characters.
std::optional<QString> targetAt(const QString& text, qsizetype at);

struct Destination {
    enum class Kind { Nothing, Player, Browser };
    Kind kind = Kind::Nothing;
    QString address;
};

// Where a target goes in play_mod 19 (media only, the target as written) or 20 (trimmed;
// media to the player, pages and texts to the browser, "app.path" at the start of a page
// standing for the program folder). "\" becomes "/"; a relative path is taken from the
// lesson's folder, as the lessons are written. The browser gets only http(s) addresses and
// local paths; the player keeps its own refusals.
Destination destination(int play_mod, const QString& target, const QString& programFolder,
                        const QString& lessonFolder);

}  // namespace links
