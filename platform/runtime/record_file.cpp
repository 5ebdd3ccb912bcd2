/*
 * RecordReader walks one decoded text with a single cursor. Each read takes a field plus the one
 * comma or line end after it, and the typed reads parse that field through the vb conversions.
 * RecordWriter appends fields with a comma between fields of the same record and CR LF at each
 * endRecord(). Strings are quoted after quotable() replaces any double quote inside them, because
 * the reader has no escape for a quote within a quoted field.
 */
#include "platform/runtime/record_file.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/vb_error.h"

namespace records {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace

RecordReader::RecordReader(QString text) : text_(std::move(text)) {}

bool RecordReader::atEnd() const { return pos_ >= text_.size(); }

void RecordReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
}

void RecordReader::skipLineEnd()
{
    if (pos_ < text_.size() && text_[pos_] == u'\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\n')
        ++pos_;
}

QString RecordReader::readField()
{
    // The end check comes before any blanks are skipped. So the text "1," gives one field and then
    // raises error 62: the empty field after the last comma is never read.
    if (atEnd())
        vb::raise(vb::kInputPastEnd);
    skipBlanks();
    QString field;
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        const qsizetype start = pos_ + 1;
        qsizetype close = text_.indexOf(u'"', start);
        // An unclosed quote takes the rest of the text. pos_ then lands one past the end, which
        // atEnd() counts as the end.
        if (close < 0)
            close = text_.size();
        field = text_.mid(start, close - start);
        pos_ = close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of the field.
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
        field = text_.mid(start, pos_ - start);
        // Only unquoted fields lose trailing blanks; a quoted field keeps every blank between its
        // quotes.
        qsizetype end = field.size();
        while (end > 0 && isBlank(field[end - 1]))
            --end;
        field.truncate(end);
    }
    // At most one delimiter is consumed. In "a\r\n\r\nb", reading "a" uses the first CR LF, the
    // next read returns an empty field for the blank line, and only the third read gives "b".
    if (pos_ < text_.size()) {
        if (text_[pos_] == u',')
            ++pos_;
        else
            skipLineEnd();
    }
    return field;
}

QString RecordReader::readString() { return readField(); }

qint16 RecordReader::readInteger()
{
    const QString field = readField();
    // The field is parsed as a Double first and then narrowed, so range and type errors come from
    // those conversions. A field of only blanks reads as 0.
    return field.trimmed().isEmpty() ? 0 : vb::cInt(vb::cDbl(field));
}

qint32 RecordReader::readLong()
{
    const QString field = readField();
    return field.trimmed().isEmpty() ? 0 : vb::cLng(vb::cDbl(field));
}

double RecordReader::readDouble()
{
    const QString field = readField();
    return field.trimmed().isEmpty() ? 0.0 : vb::cDbl(field);
}

// This starts at the cursor, so after fields have been read it returns the rest of that line, not
// the whole line.
QString RecordReader::readLine()
{
    if (atEnd())
        vb::raise(vb::kInputPastEnd);
    const qsizetype start = pos_;
    while (pos_ < text_.size() && !isLineEnd(text_[pos_]))
        ++pos_;
    const QString line = text_.mid(start, pos_ - start);
    skipLineEnd();
    return line;
}

QString quotable(const QString& value, QuoteRule rule)
{
    if (!value.contains(u'"'))
        return value;
    QString out = value;
    // A value without a double quote is returned unchanged; otherwise each quote is replaced,
    // never escaped.
    out.replace(u'"', rule == QuoteRule::Address ? QStringLiteral("%22") : QStringLiteral("\uFF02"));
    return out;
}

void RecordWriter::separate()
{
    // The first field of a record gets no comma; every later one is preceded by one.
    if (fieldsInRecord_)
        text_ += u',';
    fieldsInRecord_ = true;
}

void RecordWriter::writeString(const QString& value, QuoteRule rule)
{
    separate();
    text_ += u'"';
    text_ += quotable(value, rule);
    text_ += u'"';
}

void RecordWriter::writeNumber(qint64 value)
{
    separate();
    text_ += QString::number(value);
}

void RecordWriter::writeDouble(double value)
{
    separate();
    text_ += vb::numberText(value);
}

void RecordWriter::endRecord()
{
    // An endRecord() with no fields written since the last one produces an empty line. Clearing
    // the flag makes the next record start without a comma.
    text_ += QStringLiteral("\r\n");
    fieldsInRecord_ = false;
}

}  // namespace records
