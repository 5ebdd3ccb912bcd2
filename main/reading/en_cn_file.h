#pragma once
// English-Chinese files: word-list lessons of fields read one at a time, English and
// Chinese in turn, normally one quoted pair a line ("apple","苹果").

#include <QString>
#include <array>
#include <vector>

struct en_cn_RECORD {
    QString english;
    QString chinese;
};

// The plan's table: entries 1..600, slot 0 unused.
constexpr int kEnCnMaxRecords = 600;
using en_cn_TABLE = std::array<en_cn_RECORD, kEnCnMaxRecords + 1>;

// The records of a file's text, at most 600. Empty fields and blank lines are passed
// over and the next field is again an English text; a last English field without a
// Chinese one gets "".
std::vector<en_cn_RECORD> parse_en_cn_records(const QString& fileText);

// The file read whole in the system code page and parsed (error 53 when it is missing).
std::vector<en_cn_RECORD> read_en_cn_file(const QString& path);
