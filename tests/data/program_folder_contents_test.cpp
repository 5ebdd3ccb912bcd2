// What the laid-out program folder holds: every file the README tells the learner to
// choose, nothing that knows where the folder was built, and no list of the learner's own.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString programDir() { return qEnvironmentVariable("TOVIK_PROGRAM_DIR"); }
QString sourceDir() { return qEnvironmentVariable("TOVIK_SOURCE_DIR"); }

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST(ProgramFolder, EveryFileTheReadmeNamesIsThere)
{
    QFile readme(sourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // A path of the program folder in backquotes: one of its data folders first.
    const QRegularExpression path(
        QStringLiteral("`((?:配置|帮助|网站|字典|课文|文本|录音|我恨读英语|我爱读英语|歌手列表|歌曲列表)(?:/[^`/]+)*/?)`"));
    // The learner's own settings: only their example is shipped.
    const QStringList writtenByTheLearner = {QStringLiteral("配置/settings.ini")};
    int named = 0;
    for (auto m = path.globalMatch(text); m.hasNext();) {
        const QString relative = m.next().captured(1);
        if (writtenByTheLearner.contains(relative))
            continue;
        ++named;
        EXPECT_TRUE(QFileInfo::exists(programDir() + u'/' + relative)) << relative.toStdString();
    }
    EXPECT_GT(named, 10);
}

// The data and texts only: a sanitized build's programs and player library record the paths
// of their sources, which says nothing of what the learner's folder holds.
TEST(ProgramFolder, NoDataFileHoldsThePathOfTheBuildFolder)
{
    const QByteArray build = QDir(programDir() + QStringLiteral("/..")).absolutePath().toUtf8();
    int data = 0;
    for (const QString& path : filesBelow(programDir())) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray content = file.readAll();
        if (content.startsWith("\x7f" "ELF"))
            continue;
        ++data;
        EXPECT_FALSE(content.contains(build)) << path.toStdString();
    }
    EXPECT_GT(data, 10);
}

TEST(ShippedContent, NoFavouritesListThatAReinstallWouldOverwrite)
{
    for (const QString& path : filesBelow(sourceDir() + QStringLiteral("/data/content")))
        EXPECT_NE(QFileInfo(path).fileName(), QStringLiteral("我喜欢听的歌.txt")) << path.toStdString();
}

}  // namespace
