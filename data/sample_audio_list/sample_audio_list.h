#pragma once
// The list of the sample audio shipped with the program: a net list whose entries are the
// absolute paths the audio files have in the laid-out program folder, so the list panel
// plays them straight away.

#include <QString>
#include <QStringList>

// Where the list is written below the program folder.
inline const QString kSampleAudioList = QStringLiteral("网站/下载文件列表/示例音频列表.txt");

// Every file below `content` that the player plays (file type code 1 to 99), in the order
// of its path there, as the entry "<program>/<path>[<name without extension>]".
QStringList sampleAudioEntries(const QString& content, const QString& program);
