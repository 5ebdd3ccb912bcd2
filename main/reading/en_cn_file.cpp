/*
 * Turns a file's text into English-Chinese pairs by reading fields in turn from a record reader:
 * one English field, then one Chinese field.
 */
#include "main/reading/en_cn_file.h"

#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"

std::vector<en_cn_RECORD> parse_en_cn_records(const QString& fileText)
{
    std::vector<en_cn_RECORD> records;
    records::RecordReader reader(fileText);
    while (!reader.atEnd() && static_cast<int>(records.size()) < kEnCnMaxRecords) {
        en_cn_RECORD record;
        record.english = reader.readString();
        // An empty English field is dropped without taking a Chinese field, so the next field is
        // again read as English.
        if (record.english.isEmpty())
            continue;
        if (!reader.atEnd())
            record.chinese = reader.readString();
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<en_cn_RECORD> read_en_cn_file(const QString& path)
{
    return parse_en_cn_records(textfile::readText(path));
}
