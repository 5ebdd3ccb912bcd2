/*
 * RichTextBox is a QTextEdit that reports text and selection positions in CR LF form, through a
 * LineBreakMap. The map is built on demand from the document's raw text and dropped on every
 * contents change. Every load runs between beginLoad and endLoad, so it is not undoable and emits
 * changed just once at its end. RTF is read by rtf::read into runs laid over the plain text, and
 * written back through toRtfDocument and rtf::write. Each selection attribute getter returns a
 * value only when all selected fragments agree on it, and each setter merges only its own
 * property.
 */
#include "platform/widgets/rich_text_box.h"

#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {

// Every break as "\n", which QTextCursor::insertText and setPlainText turn into blocks.
QString withLfBreaks(const QString& text)
{
    // CR LF is replaced first so each pair becomes one break rather than two. Then lone CRs and
    // the two Unicode separators are replaced. For example "a\r\nb\rc" becomes "a\nb\nc".
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    t.replace(QChar::ParagraphSeparator, u'\n');
    t.replace(QChar::LineSeparator, u'\n');
    return t;
}

QColor colorOf(const QTextCharFormat& f)
{
    // Text without a foreground brush counts as black, matching the palette. fromRgb(rgb()) makes
    // the colour opaque, so colours that differ only in alpha or colour spec compare equal.
    return f.hasProperty(QTextFormat::ForegroundBrush) ? QColor::fromRgb(f.foreground().color().rgb())
                                                       : QColor(Qt::black);
}

// Any weight above Normal, DemiBold for example, counts as bold.
bool boldOf(const QTextCharFormat& f) { return f.fontWeight() > QFont::Normal; }

QTextCharFormat toQt(const RtfCharFormat& f)
{
    QTextCharFormat q;
    q.setForeground(f.color);
    // RTF sizes are in half points: 25 becomes 12.5 points.
    q.setFontPointSize(f.halfPoints / 2.0);
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strike);
    return q;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    // Text without a colour of its own is black, as in the documents we read and write.
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    // Any edit makes the cached map stale. Clearing it here makes the next map() call rebuild it.
    connect(document(), &QTextDocument::contentsChange, this, [this] { map_.reset(); });
    // While a load runs, textChanged is swallowed; endLoad emits changed once in its place.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!loading_)
            emit changed();
    });
}

// --- text and RTF --------------------------------------------------------------------

const LineBreakMap& RichTextBox::map() const
{
    // The map is built on the first request after a change, so positions always refer to the
    // current text.
    if (!map_)
        map_.emplace(document()->toRawText());
    return *map_;
}

QString RichTextBox::text() const { return map().text(); }

int RichTextBox::textLength() const { return map().length(); }

void RichTextBox::beginLoad()
{
    loading_ = true;
    // Text loaded this way cannot be undone.
    document()->setUndoRedoEnabled(false);
}

void RichTextBox::endLoad()
{
    document()->setUndoRedoEnabled(true);
    // A fresh cursor: no attributes left at the caret from the previous text.
    setTextCursor(QTextCursor(document()));
    loading_ = false;
    emit changed();
}

void RichTextBox::setText(const QString& text)
{
    beginLoad();
    document()->setPlainText(withLfBreaks(text));
    endLoad();
}

void RichTextBox::setTextRTF(const QString& data)
{
    // Data that is not RTF is shown as plain text.
    if (!rtf::isRtf(data)) {
        setText(data);
        return;
    }
    showDocument(rtf::read(data).document);
}

void RichTextBox::showDocument(const RtfDocument& document)
{
    beginLoad();
    QTextDocument* doc = this->document();
    // The text in one piece, then the attributes run by run. A CR that the file wrote as
    // a byte (\'0d) becomes a break one for one, so the runs' positions stay right.
    QString plain = document.plainText();
    // Replacing each CR with LF keeps the text's length, so the run offsets counted below still
    // fall on the right characters.
    plain.replace(u'\r', u'\n');
    doc->setPlainText(plain);
    QTextCursor c(doc);
    c.beginEditBlock();
    int position = 0;
    // The runs follow one another: each starts where the previous one ended and spans the length
    // of its own text.
    for (const RtfRun& run : document.runs()) {
        c.setPosition(position);
        position += int(run.text.size());
        c.setPosition(position, QTextCursor::KeepAnchor);
        c.setCharFormat(toQt(run.format));
    }
    if (!document.runs().isEmpty()) {
        c.setPosition(0);
        c.setBlockCharFormat(toQt(document.runs().first().format));  // what an empty first line types with
    }
    c.endEditBlock();
    endLoad();
}

RtfDocument RichTextBox::toRtfDocument() const
{
    // Fragments without a size of their own use the document's default font size.
    const double defaultPoints = document()->defaultFont().pointSizeF();
    const auto convert = [defaultPoints](const QTextCharFormat& f) {
        RtfCharFormat r;
        r.color = colorOf(f);
        const double points = f.fontPointSize() > 0 ? f.fontPointSize() : defaultPoints;
        // Sizes are rounded to half points, never below 1. For example 12.3 points becomes 24.6,
        // which rounds to 25.
        r.halfPoints = std::max(1, int(std::lround(points * 2)));
        r.bold = boldOf(f);
        r.underline = f.fontUnderline();
        r.strike = f.fontStrikeOut();
        return r;
    };
    RtfDocument out;
    // Starting from the default format gives breaks that come before any fragment, such as those
    // after an empty first line, the default attributes.
    RtfCharFormat last = convert(QTextCharFormat());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            out.append(QStringLiteral("\n"), last);  // the break keeps the attributes before it
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            last = convert(fragment.charFormat());
            QString t = fragment.text();
            // A line break within a paragraph is written as "\n" too, the same as a paragraph
            // break.
            t.replace(QChar::LineSeparator, u'\n');
            out.append(t, last);
        }
    }
    return out;
}

QString RichTextBox::textRTF() const { return rtf::write(toRtfDocument()); }

void RichTextBox::loadFile(const QString& path) { setTextRTF(textfile::readText(path)); }

void RichTextBox::saveFile(const QString& path, FileFormat format) const
{
    // Any format other than Rtf saves the plain text, with CR LF breaks.
    textfile::writeText(path, format == FileFormat::Rtf ? textRTF() : text());
}

// --- selection -----------------------------------------------------------------------

void RichTextBox::setCaret(int documentStart, int documentEnd)
{
    QTextCursor c = textCursor();
    // setCaret takes document positions. The anchor goes at documentStart and the cursor at
    // documentEnd.
    c.setPosition(documentStart);
    c.setPosition(documentEnd, QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
}

// Positions are reported in CR LF text. In "ab", break, "cd", the 'c' is at document position 3
// and at text position 4.
int RichTextBox::selStart() const { return map().toTextPosition(textCursor().selectionStart()); }

int RichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    // Both ends are converted, so each break in the selection counts as two characters.
    return map().toTextPosition(c.selectionEnd()) - map().toTextPosition(c.selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    if (start < 0)
        vb::raise(vb::kInvalidProperty);
    // Positions past the end are clamped by the map. A position between a CR and its LF moves to
    // just after the break.
    const int d = map().toDocumentPosition(start);
    setCaret(d, d);
}

void RichTextBox::setSelLength(int length)
{
    if (length < 0)
        vb::raise(vb::kInvalidProperty);
    // Extends from the current start. In "ab\r\ncd", a start of 2 with a length of 1 maps to
    // document positions 2 and 3, which selects exactly the break.
    const int start = selStart();
    const int documentStart = map().toDocumentPosition(start);
    const int documentEnd = map().toDocumentPosition(start + length);
    setCaret(documentStart, documentEnd);
}

void RichTextBox::select(int start, int length)
{
    // The order matters: setSelLength reads the start that setSelStart has just set.
    setSelStart(start);
    setSelLength(length);
}

// The selected text is cut from the CR LF text, so a selected break comes out as CR LF.
QString RichTextBox::selText() const { return text().mid(selStart(), selLength()); }

void RichTextBox::setSelText(const QString& text)
{
    QTextCursor c = textCursor();
    const QString t = withLfBreaks(text);
    if (c.hasSelection()) {
        // The attributes of the first selected character, as the box always did.
        QTextCursor first(document());
        // A cursor's char format is that of the character before it, so one past the selection
        // start gives the first selected character's format.
        first.setPosition(c.selectionStart() + 1);
        c.insertText(t, first.charFormat());
    } else {
        // With no selection, the inserted text takes the caret's current format.
        c.insertText(t);
    }
    setTextCursor(c);
    ensureCursorVisible();
}

QList<QTextCharFormat> RichTextBox::selectedFormats() const
{
    const QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    QList<QTextCharFormat> formats;
    // Only fragments that overlap the half-open range [start, end) are taken, even when their
    // block begins before start.
    if (start < end) {
        for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.position() < end && f.position() + f.length() > start)
                    formats.append(f.charFormat());
            }
        }
    }
    if (formats.isEmpty())
        formats.append(c.charFormat());  // the caret, or a selection of line breaks only
    return formats;
}

// selectedFormats always returns at least one format, so first() has an element. A single
// difference gives nullopt; for example a selection that is half bold gives no common boldness.
template <typename T, typename Get>
std::optional<T> RichTextBox::common(Get get) const
{
    const QList<QTextCharFormat> formats = selectedFormats();
    const T first = get(formats.first());
    for (const QTextCharFormat& f : formats) {
        if (!(get(f) == first))
            return std::nullopt;
    }
    return first;
}

std::optional<QColor> RichTextBox::selColor() const { return common<QColor>(colorOf); }

void RichTextBox::setSelColor(const QColor& color)
{
    QTextCharFormat f;
    // The colour is stored opaque, so it compares equal to colours that colorOf reads back.
    f.setForeground(QColor::fromRgb(color.rgb()));
    // Only the foreground is merged, so the other attributes of the text stay as they were.
    mergeCurrentCharFormat(f);
}

std::optional<double> RichTextBox::selFontSize() const
{
    const double defaultPoints = document()->defaultFont().pointSizeF();
    return common<double>([defaultPoints](const QTextCharFormat& f) {
        // Fragments without a size of their own count at the default size, so they agree with text
        // set to that size explicitly.
        return f.fontPointSize() > 0 ? f.fontPointSize() : defaultPoints;
    });
}

void RichTextBox::setSelFontSize(double points)
{
    // The negated comparison also rejects NaN, since NaN > 0 is false.
    if (!(points > 0))
        vb::raise(vb::kInvalidProperty);
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeCurrentCharFormat(f);
}

std::optional<bool> RichTextBox::selBold() const { return common<bool>(boldOf); }

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeCurrentCharFormat(f);
}

std::optional<bool> RichTextBox::selUnderline() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeCurrentCharFormat(f);
}

std::optional<bool> RichTextBox::selStrike() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

void RichTextBox::setSelStrike(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeCurrentCharFormat(f);
}

// --- events --------------------------------------------------------------------------

void RichTextBox::mousePressEvent(QMouseEvent* event)
{
    // A right press is consumed rather than passed to QTextEdit, so the caret and selection stay
    // where they were while the owner shows its menu.
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit popupMenuRequested(event->globalPosition().toPoint());
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    // The base handler runs first; the signal then reports the CR LF text position of the
    // character under the double click.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(map().toTextPosition(cursorForPosition(event->position().toPoint()).position()));
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();  // the owner's menu comes from popupMenuRequested
}

// Only data that carries text is accepted, so data with images alone is refused.
bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    // Pasted and dropped content comes in as text only, like any typed text.
    if (source->hasText())
        setSelText(source->text());
}
