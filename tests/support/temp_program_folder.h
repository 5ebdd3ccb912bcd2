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
    // The program folder is one level down in a folder of its own, so that whatever a
    // wrong name might write beside it stays inside the test's own folder.
    TempProgramFolder() : root_(dir_.path() + QStringLiteral("/Tovik"))
    {
        EXPECT_TRUE(dir_.isValid());
        for (const char* sub : {"配置", "帮助", "网站", "字典", "课文", "文本", "录音", "我恨读英语", "我爱读英语",
                                "歌手列表", "歌曲列表"})
            QDir(root_).mkpath(QString::fromUtf8(sub));
    }

    ProgramFolder folder() const { return ProgramFolder(root_); }
    QString root() const { return root_; }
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
    QString root_;
};
