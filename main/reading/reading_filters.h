#pragma once
// The reading filters, which turn whatever a voice should not pronounce into spaces,
// with the two not-read lists they consult, and the four dispatchers the reading plans
// call with a filter number (only filter 0 exists; any other number gives "").

#include "main/reading/not_read_list.h"

#include "platform/runtime/program_folder.h"

#include <QString>

class ReadingFilters {
public:
    // The not-read list files below the program folder.
    static QString englishListPath(const ProgramFolder& folder);  // "配置/英文非读字符.txt"
    static QString chineseListPath(const ProgramFolder& folder);  // "配置/中文非读字符.txt"

    // Load the lists (once, when the main window loads); independent of each other.
    void opennot_readENGLISH(const ProgramFolder& folder);
    void opennot_readCHINESE(const ProgramFolder& folder);
    bool not_readENGLISH(QChar c) const { return notread_EN.contains(c); }
    bool not_readCHINESE(QChar c) const { return notread_CN.contains(c); }

    // English reading text: Chinese characters, control characters, codes 123-255, the
    // English not-read list and | ~ * ^ ; _ / < > [ ] ( ) become spaces; trimmed.
    // `cn_COUNT` receives the number of Chinese characters met (left as it was for a
    // text that is exactly "." or "。", which gives ""). Error 6 beyond 32,767 of them.
    QString EN_readflt_0(const QString& text, qint16& cn_COUNT) const;
    // Chinese reading text: single-byte characters other than [ ], the Chinese not-read
    // list and the Chinese punctuation become spaces; trimmed; a bracketed part at the
    // front (a phonetic transcription) is dropped up to its first "]".
    QString CN_readflt_0(const QString& text) const;

    QString en_READflter(int filter, const QString& text, qint16& cn_COUNT) const;
    QString cn_READflter(int filter, const QString& text) const;
    QString en_SHOWflter(int filter, const QString& text) const;
    QString cn_SHOWflter(int filter, const QString& text) const;

    NotReadList notread_EN;
    NotReadList notread_CN;
};
