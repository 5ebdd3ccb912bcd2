#pragma once
// The system code page of the target users: GBK as Windows code page 936 has it.
// One precomputed table serves decoding, encoding and the character class.

#include <QByteArray>
#include <QString>

namespace gbk {

// Bytes to text. An invalid byte becomes U+FFFD and the conversion goes on with the
// next byte, so a damaged file still reads whole.
QString decode(const QByteArray& bytes);

// Text to bytes. A character GBK cannot hold is written as "?".
QByteArray encode(const QString& text);

// The same for text files, losing nothing: a character GBK cannot hold is written in its
// GB18030 code, and decoding reads those codes back. Text that GBK holds gives the bytes
// of encode(); bytes that are GBK give the text of decode().
QString decodeExtended(const QByteArray& bytes);
QByteArray encodeExtended(const QString& text);

// The character class of one character as the program's code tests it: a single-byte
// code 1..255 (0 for U+0000), or the two-byte code read as a negative 16-bit number.
// A character outside GBK (a lone surrogate included) counts as "?", 63.
int charClass(QChar c);

// True when the character is a double-byte character of the code page.
inline bool isDoubleByte(QChar c) { return charClass(c) < 0; }

// The character whose class is `code` (single byte 0..255, or a negative double-byte
// code); U+FFFD when the code page has none.
QChar fromCharClass(int code);

// The end mark that some files append: the single byte 0xFF, class 255.
inline constexpr char16_t kEndMark = 0xF8F5;

}  // namespace gbk
