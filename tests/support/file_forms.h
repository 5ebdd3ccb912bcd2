#pragma once
// A learner's text file as other producers write it (an editor's UTF-8, with and without a
// byte order mark, and GBK), beside the bytes of a saved text in the same form: a save that
// replaces such a file keeps its form.

#include "platform/runtime/gbk_codec.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct FileForm {
    const char* what;
    QByteArray file;   // `text` as the producer wrote it
    QByteArray saved;  // `saved` in the same form
};

inline std::vector<FileForm> fileForms(const QString& text, const QString& saved)
{
    const QByteArray mark("\xEF\xBB\xBF");
    return {
        {"UTF-8 behind a byte order mark", mark + text.toUtf8(), mark + saved.toUtf8()},
        {"UTF-8 without a mark", text.toUtf8(), saved.toUtf8()},
        {"GBK", gbk::encode(text), gbk::encode(saved)},
    };
}
