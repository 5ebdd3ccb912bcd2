// The writers of the learner's files: whatever text is saved over a file of any form, or
// appended to it, reads back as the same text, and a UTF-8 file stays UTF-8.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/text_file.h"
#include "tests/fuzz/fuzz_input.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly));
    FUZZ_REQUIRE(file.write(bytes) == bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

}  // namespace

// Input: a byte for the old file's form, a byte for where the old text ends, then the old
// text and the new text as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("课文.txt"));
    const QByteArray rest = fuzz::bytesOf(data + 2, size - 2);
    const qsizetype split = std::min<qsizetype>(data[1], rest.size());
    const QString old = QString::fromUtf8(rest.left(split));
    const QString text = QString::fromUtf8(rest.mid(split));

    const int form = data[0] % 4;
    auto makeOld = [&] {
        switch (form) {
        case 0: QFile::remove(path); break;
        case 1: put(path, textfile::encode(old)); break;
        case 2: put(path, old.toUtf8()); break;
        case 3: put(path, "\xEF\xBB\xBF" + old.toUtf8()); break;
        }
    };
    makeOld();
    const QByteArray oldBytes = form == 0 ? QByteArray() : bytesOf(path);
    const QString before = textfile::decode(oldBytes);
    const bool utf8 = form != 0 && textfile::formOf(oldBytes) != textfile::TextForm::Gbk;

    for (auto* write : {&textfile::writeText, &textfile::writeTextUnsynced}) {
        makeOld();
        write(path, text);
        const QByteArray after = bytesOf(path);
        FUZZ_REQUIRE(textfile::decode(after) == text);
        FUZZ_REQUIRE(!utf8 || isAscii(after) || textfile::formOf(after) != textfile::TextForm::Gbk);
    }

    makeOld();
    textfile::appendText(path, text);
    const QByteArray after = bytesOf(path);
    FUZZ_REQUIRE(textfile::decode(after) == before + text);
    FUZZ_REQUIRE(!utf8 || textfile::formOf(after) != textfile::TextForm::Gbk);
    return 0;
}
