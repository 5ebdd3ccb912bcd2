#pragma once
// Rich text as the RTF reader produces it and the writer consumes it: runs of text with
// the character attributes the suite uses. Line breaks are "\n" inside run texts.

#include <QColor>
#include <QList>
#include <QString>

struct RtfCharFormat {
    QColor color = Qt::black;
    int halfPoints = 24;  // font size in half points, as RTF counts it (24 = 12 pt)
    bool bold = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const RtfCharFormat& o) const
    {
        return color.rgb() == o.color.rgb() && halfPoints == o.halfPoints && bold == o.bold &&
               underline == o.underline && strike == o.strike;
    }
    bool operator!=(const RtfCharFormat& o) const { return !(*this == o); }
};

struct RtfRun {
    QString text;
    RtfCharFormat format;
};

class RtfDocument {
public:
    // Appends text, joining it to the last run when the format is the same.
    void append(const QString& text, const RtfCharFormat& format);

    const QList<RtfRun>& runs() const { return runs_; }
    QString plainText() const;  // "\n" breaks
    bool isEmpty() const { return runs_.isEmpty(); }

private:
    QList<RtfRun> runs_;
};
