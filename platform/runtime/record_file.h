#pragma once
// Sequential record files: records of fields, one record a line ending in CR LF,
// strings in double quotes and numbers bare. Lists, word files, dictionaries and the
// handshake files all use this form.

#include <QString>
#include <QStringList>

namespace records {

// Reads fields one after another from a decoded text.
class RecordReader {
public:
    explicit RecordReader(QString text);

    // True when nothing but the end of the text is left.
    bool atEnd() const;

    // One field as text: leading blanks are skipped; a quoted field runs to the next
    // double quote (across line ends too) and the reader then skips to the next comma
    // or line end; an unquoted field ends at a comma or a line end, trailing blanks
    // dropped. Reading past the end raises error 62.
    QString readString();
    // One field as a 16-bit Integer / 32-bit Long / Double: error 13 when the field is
    // not a number, error 6 when it is out of range. An empty field reads as 0.
    qint16 readInteger();
    qint32 readLong();
    double readDouble();
    // The rest of the current line, without its line end (error 62 at the end).
    QString readLine();

private:
    void skipBlanks();
    void skipLineEnd();
    QString readField();

    QString text_;
    qsizetype pos_ = 0;
};

// How a text value is protected when it holds a double quote, which would cut its
// record: addresses get "%22", other texts the full-width quote U+FF02.
enum class QuoteRule { Text, Address };

// Builds the text of records.
class RecordWriter {
public:
    void writeString(const QString& value, QuoteRule rule = QuoteRule::Text);
    void writeNumber(qint64 value);
    void writeDouble(double value);
    void endRecord();

    const QString& text() const { return text_; }

private:
    void separate();

    QString text_;
    bool fieldsInRecord_ = false;
};

// The value as it can be stored between double quotes.
QString quotable(const QString& value, QuoteRule rule = QuoteRule::Text);

}  // namespace records
