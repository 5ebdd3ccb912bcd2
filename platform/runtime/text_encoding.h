#pragma once
// How the learner's text files are decoded and encoded: the one place that decides.
// Files a peer serves in a fixed form (lesson server files, update lists) are GBK and do
// not come through here.

#include <QByteArray>
#include <QString>

namespace textfile {

// A file's bytes as text. UTF-8 when the file starts with a byte order mark (dropped), or
// when it is valid UTF-8 and holds a three- or four-byte sequence; anything else is GBK,
// with the GB18030 codes encode() writes read back. Chinese in UTF-8 always has
// three-byte sequences, while short GBK texts such as 学习 (D1 A7 CF B0) can be valid
// two-byte UTF-8 by chance and stay GBK. Every two-byte UTF-8 sequence is a GBK pair, so
// valid UTF-8 without longer sequences is always valid GBK too, and reads as GBK. A file whose last sequence is cut
// off is not valid UTF-8 and reads as GBK: short GBK texts would too often look like
// UTF-8 cut off.
QString decode(const QByteArray& bytes);
// True when decode() reads the bytes as UTF-8.
bool isUtf8(const QByteArray& bytes);

// The encoding a file's bytes are read in, which a save that replaces the file keeps.
enum class TextForm {
    Gbk,
    Utf8,
    Utf8WithMark,  // UTF-8 behind a byte order mark
};
TextForm formOf(const QByteArray& bytes);

// Text as the programs write it: GBK for every character GBK holds, so that such a text
// gives the bytes it always gave, and GB18030's code for every other character.
QByteArray encode(const QString& text);
// Text in the given form: encode() for GBK.
QByteArray encode(const QString& text, TextForm form);

}  // namespace textfile
