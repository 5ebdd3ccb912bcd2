#pragma once
// A throw-away program folder with the data folders, and fixture files written as
// GBK bytes from literals in the test source.

#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TempProgramFolder {
public:
    TempProgramFolder()
    {
        EXPECT_TRUE(dir_.isValid());
        for (const char* sub : {"配置", "帮助", "网站", "字典", "课文", "文本", "录音", "我恨读英语", "我爱读英语",
                                "歌手列表", "歌曲列表"})
            QDir(dir_.path()).mkpath(QString::fromUtf8(sub));
    }

    ProgramFolder folder() const { return ProgramFolder(dir_.path()); }
    QString root() const { return dir_.path(); }
    QString path(const QString& relative) const { return folder().path(relative); }

    // Writes raw bytes below the folder, creating sub-folders; returns the full path.
    QString writeBytes(const QString& relative, const QByteArray& bytes) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return full;
    }
    QString writeGbk(const QString& relative, const QString& text) const { return writeBytes(relative, gbk::encode(text)); }

    static QByteArray readBytes(const QString& full)
    {
        QFile f(full);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};
