#pragma once
// Positions in a text box's text, where every line break is the two characters CR LF,
// beside positions in the editor's document, where a break is one character. Built from
// the document's raw text, in which U+2029 (paragraph) and U+2028 (line) are breaks.

#include <QString>
#include <QVector>

class LineBreakMap {
public:
    LineBreakMap() = default;
    explicit LineBreakMap(const QString& rawText);

    // The text with CR LF for every break.
    const QString& text() const { return text_; }
    int length() const { return int(text_.size()); }

    int toTextPosition(int documentPosition) const;
    // Clamped to the text; a position between CR and LF moves to after the LF.
    int toDocumentPosition(int textPosition) const;
    // The same snapping and clamping, in text positions.
    int snap(int textPosition) const;

private:
    QString text_;
    QVector<int> breaks_;  // document positions of the breaks, ascending
};
