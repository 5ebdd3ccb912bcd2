/*
 * Turns the text between "<" and ">" around a double-click into a place to go: the player for
 * media, the browser for pages, or nowhere. targetAt finds the bracketed span through markAround,
 * and destination sorts it by play_mod and net_getFILEtype, anchoring relative paths at the lesson
 * folder.
 */
#include "main/follow/link_marks.h"

#include "main/follow/mark_finder.h"
#include "platform/player.h"
#include "platform/runtime/vb_strings.h"
#include "shared/file_names.h"

#include <QDir>

namespace links {

namespace {

// Local paths relative to the lesson; addresses as they are.
QString located(QString target, const QString& lessonFolder)
{
    target.replace(u'\\', u'/');
    // A target with an address scheme, an absolute path, or no lesson folder to anchor it keeps
    // its text apart from the slash swap.
    if (!playerAddressScheme(target).isEmpty() || QDir::isAbsolutePath(target) || lessonFolder.isEmpty())
        return target;
    return QDir::cleanPath(lessonFolder + u'/' + target);
}

}  // namespace

std::optional<QString> targetAt(const QString& text, qsizetype at)
{
    const std::optional<MarkSpan> span = markAround(text, at, u'<', u'>');
    // The span runs from bracket to bracket, so close - open - 1 is the target's length: "<a>"
    // gives 1 and is refused.
    if (!span || span->close - span->open - 1 < 2)
        return std::nullopt;
    return text.mid(span->open + 1, span->close - span->open - 1);
}

Destination destination(int play_mod, const QString& target, const QString& programFolder,
                        const QString& lessonFolder)
{
    using Kind = Destination::Kind;
    if (play_mod == 19)
        return {Kind::Player, located(target, lessonFolder)};
    if (play_mod != 20)
        return {};
    const QString trimmed = vb::trimSpaces(target);
    const int type = net_getFILEtype(trimmed);
    if (type >= 1 && type <= 99)
        return {Kind::Player, located(trimmed, lessonFolder)};
    if (type < 201 || type > 299)
        return {};
    // "app.path" is matched in any letter case, and its 8 characters are replaced by the program
    // folder before the path is located.
    const bool inProgram = trimmed.left(8).toLower() == QLatin1String("app.path");
    const QString page = located(inProgram ? programFolder + trimmed.mid(8) : trimmed, lessonFolder);
    const QString scheme = playerAddressScheme(page);
    if (!scheme.isEmpty() && scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("file"))
        return {};
    return {Kind::Browser, page};
}

}  // namespace links
