#pragma once
// The rich text box: a QTextEdit that speaks in the positions the programs count with.
//
// Text and selected text come back with CR LF for every line break, and positions and
// lengths count a break as two characters. A start or end that falls between the CR and
// the LF of a break moves to after the LF. RTF goes through our own reader and writer.
// The selection getters report std::nullopt when the selected characters differ in that
// attribute; the setters act on the selection, or at the caret (the next inserted text
// takes them) when nothing is selected. "Visible" is !isHidden().

#include "platform/widgets/line_break_map.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextEdit>
#include <optional>

class RtfDocument;

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    enum class FileFormat { Rtf, PlainText };

    explicit RichTextBox(QWidget* parent = nullptr);

    // Plain text; CR LF, a lone CR and a lone LF all become line breaks. Hides
    // QTextEdit::setText, which would guess at HTML.
    QString text() const;
    void setText(const QString& text);
    int textLength() const;

    // RTF; data that does not start with "{\rtf" is shown as plain text.
    QString textRTF() const;
    void setTextRTF(const QString& data);

    // The file read whole in the system code page and given to setTextRTF (error 53 when
    // it is missing); saving replaces the file whole, in the system code page.
    void loadFile(const QString& path);
    void saveFile(const QString& path, FileFormat format) const;

    // Selection, in text positions. Setting the start puts the caret there with nothing
    // selected and scrolls it into view; setting the length selects from the start.
    // Negative values are error 380.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    void select(int start, int length);
    QString selText() const;
    // Replaces the selection, or inserts at the caret. The new text takes the attributes
    // of the first selected character (at the caret: those of the caret).
    void setSelText(const QString& text);

    std::optional<QColor> selColor() const;
    void setSelColor(const QColor& color);
    std::optional<double> selFontSize() const;  // points
    void setSelFontSize(double points);
    std::optional<bool> selBold() const;
    void setSelBold(bool on);
    std::optional<bool> selUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> selStrike() const;
    void setSelStrike(bool on);

signals:
    // The text changed, by the user or by a setter (once per load).
    void changed();
    // After the box has selected the word under the pointer; the text position clicked.
    void doubleClicked(int position);
    // The right mouse button went down: the owner pops up its menu at globalPos.
    void popupMenuRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    const LineBreakMap& map() const;
    void showDocument(const RtfDocument& document);
    RtfDocument toRtfDocument() const;
    QList<QTextCharFormat> selectedFormats() const;
    template <typename T, typename Get>
    std::optional<T> common(Get get) const;
    void setCaret(int documentStart, int documentEnd);
    void beginLoad();
    void endLoad();

    mutable std::optional<LineBreakMap> map_;  // dropped whenever the document changes
    bool loading_ = false;
};
