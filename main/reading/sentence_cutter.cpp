/*
 * Cuts a text into sentence records in one pass over its characters, each record taking the
 * sentence's start and the position just behind its last character.
 */
#include "main/reading/sentence_cutter.h"

#include "main/reading/reading_text.h"

std::vector<read_record> cut_sentences(const QString& boxText, bool* leftOut)
{
    reading_text::requireInt16Length(boxText);
    std::vector<read_record> sentences;
    const qint32 length = static_cast<qint32>(boxText.size());
    qint32 start = 0;
    for (qint32 p = 1; p <= length && static_cast<int>(sentences.size()) < kMaxSentences; ++p) {
        // For "Hi. Yo" (6 characters): at p 3 the dot closes (0, 3); p 6 is the text's end and
        // closes (3, 6), so the space belongs to the second sentence.
        if (reading_text::isSentenceTerminator(boxText[p - 1]) || p == length) {
            sentences.push_back({start, p});
            start = p;
        }
    }
    if (leftOut)
        *leftOut = !QStringView(boxText).mid(start).trimmed().isEmpty();
    return sentences;
}
