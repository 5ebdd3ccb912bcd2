#pragma once
// What the text box's save command does in each play mode, and the file name its save
// dialog proposes.

#include <QString>

enum class TextSave {
    VorezuLesson,  // play mode 18: the lesson's marked text, beside its audio
    LinkedLesson,  // play modes 19 and 20
    NotSupported,  // every other mode: nothing is saved
};

TextSave textSaveFor(int play_mod);

// The path with the extension of its file name (from the first "." after the last
// separator) replaced by `extension`; a name without "." gets it appended.
QString withExtension(const QString& path, const QString& extension);

// Play mode 18 proposes the lesson's audio file with ".rtf"; only a local source (the
// player reads it back as "file://" and the path) names a file, so any other source
// proposes nothing.
QString vorezuSaveName(const QString& playerSource);

// Linked lessons propose the path last chosen in an open dialog of the window, with ".rtf".
QString linkedLessonSaveName(const QString& lastChosen);
