#pragma once
// What every fuzz target shares: the input as the programs get it (bytes decoded as a
// text file is), and a check that stops the run with the input that broke a rule.

#include "platform/runtime/text_encoding.h"
#include "tests/support/box_text.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The bytes as a text file of the programs reads them.
inline QString textOf(const uint8_t* data, size_t size) { return textfile::decode(bytesOf(data, size)); }

// The text as the text box gives it back: every line break as CR LF.
inline QString boxTextOf(const QString& loaded) { return boxText(loaded); }

#define FUZZ_REQUIRE(condition)                                                                 \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

}  // namespace fuzz
