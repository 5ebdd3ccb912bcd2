/*
 * Gives tests a lesson server: a temporary folder served on a free loopback port, filled with the
 * lesson tree written for that port's address, plus helpers that write further files into the
 * served folder.
 */
#include "tests/support/lesson_server/lesson_server_fixture.h"

#include "platform/runtime/gbk_codec.h"
#include "tests/support/lesson_server/lesson_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// server_ is built from dir_.path(), so dir_ must stay declared before server_. Listening comes
// before writing the tree because the lists embed host(), which needs the chosen port.
LessonServerFixture::LessonServerFixture() : server_(dir_.path())
{
    EXPECT_TRUE(dir_.isValid());
    QString error;
    EXPECT_TRUE(server_.listen(0, &error)) << error.toStdString();
    EXPECT_TRUE(lessontree::write(dir_.path(), host()));
}

void LessonServerFixture::writeFile(const QString& path, const QByteArray& bytes)
{
    const QString full = QDir(dir_.path()).filePath(path);
    // Missing parent folders are made first, so nested paths can be written.
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    f.write(bytes);
}

void LessonServerFixture::writeGbk(const QString& path, const QString& text) { writeFile(path, gbk::encode(text)); }
