#pragma once
// A caller's text as espeak-ng is given it, and the way back from espeak-ng's character
// positions to the caller's UTF-16 positions.
//
// Texts are data: control characters become spaces, one for one, so that nothing in a text
// can act as a command or a break the caller did not see. For an English voice, characters
// of other scripts (Chinese in a page, for one) become spaces too: the voice passes over them
// in silence instead of naming each one.

#include <QString>
#include <vector>

struct SentenceSpan {
    int position = 0;  // 0-based, UTF-16
    int length = 1;    // at least 1
};

class SpeechText {
public:
    SpeechText() = default;
    SpeechText(const QString& text, bool latinOnly);

    // Code points, 0-terminated, as espeakCHARS_WCHAR input.
    const std::vector<wchar_t>& codePoints() const { return codePoints_; }

    // The UTF-16 position of espeak-ng's 1-based character position (clamped to the text).
    int position(int espeakPosition) const;
    // The sentence that starts at espeak-ng position `start` and runs up to the next
    // sentence's start `next` (0: to the end of the text), without the blanks and line
    // breaks that follow it.
    SentenceSpan sentence(int start, int next) const;

private:
    QString original_;
    std::vector<wchar_t> codePoints_;
    std::vector<int> utf16Index_;  // for each code point, and one past the last
};
