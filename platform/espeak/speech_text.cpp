/*
 * Turns a caller's text into espeak-ng's code-point input and records each code point's UTF-16
 * index, so positions espeak-ng reports can be mapped back. Each blanked character becomes exactly
 * one space, which keeps both vectors aligned; position() and sentence() only read them.
 */
#include "platform/espeak/speech_text.h"

#include <algorithm>

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isLatinOrShared(char32_t c)
{
    const QChar::Script s = QChar::script(c);
    return s == QChar::Script_Latin || s == QChar::Script_Common || s == QChar::Script_Inherited;
}

bool isBlank(QChar c)
{
    return c.isSpace() || c.unicode() < 0x20;
}

}  // namespace

SpeechText::SpeechText(const QString& text, bool latinOnly) : original_(text)
{
    static_assert(sizeof(wchar_t) == 4, "espeakCHARS_WCHAR input is UTF-32 here");
    codePoints_.reserve(size_t(text.size()) + 1);
    utf16Index_.reserve(size_t(text.size()) + 1);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        utf16Index_.push_back(int(i));
        const QChar c = text.at(i);
        char32_t cp = c.unicode();
        qsizetype units = 1;
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, text.at(i + 1));
            units = 2;
        } else if (c.isSurrogate()) {
            cp = u' ';  // a lone half of a pair is no character
        }
        if (isControl(cp) || (latinOnly && !isLatinOrShared(cp)))
            cp = u' ';
        codePoints_.push_back(wchar_t(cp));
        i += units;
    }
    utf16Index_.push_back(int(n));
    codePoints_.push_back(0);
}

int SpeechText::position(int espeakPosition) const
{
    const int last = int(utf16Index_.size()) - 1;
    // Position 1 is code point 0, and out-of-range positions clamp: for "A😀" the indices are 0, 1,
    // 3, so position 2 gives 1 and position 9 gives 3, the text's end.
    return utf16Index_[size_t(std::clamp(espeakPosition - 1, 0, last))];
}

SentenceSpan SpeechText::sentence(int start, int next) const
{
    SentenceSpan span;
    span.position = position(start);
    int end = next > 0 ? position(next) : int(original_.size());
    while (end > span.position && isBlank(original_.at(end - 1)))
        --end;
    // A span that trims to nothing, such as one that starts at the text's end, still gets length
    // 1.
    span.length = std::max(1, end - span.position);
    return span;
}
