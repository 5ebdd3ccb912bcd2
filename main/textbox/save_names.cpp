/*
 * Chooses the save behaviour from the play mode and builds proposed ".rtf" names from a player
 * source or a chosen path.
 */
#include "main/textbox/save_names.h"

#include <algorithm>

TextSave textSaveFor(int play_mod)
{
    switch (play_mod) {
    case 18: return TextSave::VorezuLesson;
    case 19:
    case 20: return TextSave::LinkedLesson;
    default: return TextSave::NotSupported;
    }
}

QString withExtension(const QString& path, const QString& extension)
{
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // The dot is searched only after the last '/' or '\', so "C:/a.b/lesson.part.mp3" gives
    // "C:/a.b/lesson.rtf" and a dotted folder is left alone; with no separator the search starts
    // at 0.
    const qsizetype dot = path.indexOf(u'.', separator + 1);
    return (dot < 0 ? path : path.left(dot)) + u'.' + extension;
}

QString vorezuSaveName(const QString& playerSource)
{
    static const QString kLocal = QStringLiteral("file://");
    if (!playerSource.startsWith(kLocal) || playerSource.size() == kLocal.size())
        return {};
    return withExtension(playerSource.mid(kLocal.size()), QStringLiteral("rtf"));
}

QString linkedLessonSaveName(const QString& lastChosen)
{
    return lastChosen.isEmpty() ? QString() : withExtension(lastChosen, QStringLiteral("rtf"));
}
