/*
 * Checks settings and file lookups in a program folder. Settings::load gives compiled defaults
 * overlaid by an optional ini file, which it neither writes nor creates. The shipped example file
 * must list every key with its default. ProgramFolder turns stored backslash paths into paths
 * under its root, and the files helpers answer existence and case-insensitive lookup questions.
 * Each test works in its own TempProgramFolder.
 */
#include "platform/runtime/file_queries.h"
#include "platform/runtime/settings.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Settings, DefaultsPointAtTheLocalProductSite)
{
    TempProgramFolder tmp;
    const Settings s = Settings::load(tmp.folder());
    const QString site = s.get(Setting::SiteHost);
    // The default site is a file URL, so it points into the program folder itself.
    EXPECT_TRUE(site.startsWith(QStringLiteral("file://"))) << site.toStdString();
    EXPECT_TRUE(site.endsWith(QStringLiteral("/帮助/site/"))) << site.toStdString();
    EXPECT_TRUE(s.get(Setting::ToolHost).endsWith(u'/'));
    EXPECT_EQ(s.get(Setting::VoiceChinese2), QStringLiteral("Chinese (Mandarin, latin as Pinyin)"));
    EXPECT_TRUE(s.get(Setting::PublisherKey).isEmpty());  // no key, no update
    // Every key from all() needs a name, since the example test below matches lines by that name.
    for (Setting key : Settings::all())
        EXPECT_FALSE(Settings::keyName(key).isEmpty());
}

TEST(Settings, TheShippedExampleListsEveryKeyWithItsDefault)
{
    // The example shows each key commented out with its compiled default, so that copying
    // it and removing a ";" changes nothing until a value is edited.
    QFile file(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/settings.ini.example"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines are split on '\n' alone, so a CR at a line's end would stay in its value.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    TempProgramFolder tmp;
    const Settings defaults(tmp.folder());
    const QString site = defaults.get(Setting::SiteHost);
    QString section;
    QHash<QString, QString> listed;
    // A section header sets the prefix for the lines after it. A line that starts with ';' and
    // holds '=' is a commented-out key, unless a blank follows the ';', which marks prose. Each
    // key is stored as section/key, with everything after its first '=' as the value.
    for (const QString& line : lines) {
        if (line.startsWith(u'['))
            section = line.mid(1, line.indexOf(u']') - 1);
        else if (line.startsWith(u';') && line.contains(u'=') && !line.startsWith(QStringLiteral("; ")))
            listed.insert(section + u'/' + line.mid(1).section(u'=', 0, 0), line.section(u'=', 1));
    }
    for (Setting key : Settings::all()) {
        const QString name = Settings::keyName(key);
        ASSERT_TRUE(listed.contains(name)) << name.toStdString();
        QString shown = listed.value(name);
        // The example writes {site} where the default holds the folder-dependent site, so this
        // folder's site is put in before comparing.
        shown.replace(QStringLiteral("{site}"), site);
        EXPECT_EQ(shown, defaults.get(key)) << name.toStdString();
    }
}

TEST(Settings, TheIniFileOverridesNamedValuesAndIsNeverWritten)
{
    TempProgramFolder tmp;
    const QString ini = tmp.writeBytes(QStringLiteral("配置/settings.ini"),
                                       "[hosts]\ntool=http://updates.example.net/\n[voices]\nchinese2=Other Voice\n");
    const QByteArray before = TempProgramFolder::readBytes(ini);
    {
        const Settings s = Settings::load(tmp.folder());
        EXPECT_EQ(s.get(Setting::ToolHost), QStringLiteral("http://updates.example.net/"));
        EXPECT_EQ(s.get(Setting::VoiceChinese2), QStringLiteral("Other Voice"));
        // Only tool and chinese2 are set in the ini, so every other key, english1 among them,
        // keeps its default.
        EXPECT_EQ(s.get(Setting::VoiceEnglish1), QStringLiteral("English (America)"));
    }
    // The bytes are compared after the Settings object has been destroyed, so a write made on
    // destruction would also be caught.
    EXPECT_EQ(TempProgramFolder::readBytes(ini), before);

    TempProgramFolder empty;
    Settings::load(empty.folder());
    // Loading a folder that has no ini file must not create one.
    EXPECT_FALSE(QFile::exists(empty.path(QStringLiteral("配置/settings.ini"))));
}

TEST(ProgramFolder, BuildsPathsFromStoredForms)
{
    const ProgramFolder f(QStringLiteral("/opt/tovik/"));
    // Backslash-separated stored paths are joined to the root with forward slashes, and no
    // separator is doubled although the root ends in '/'.
    EXPECT_EQ(f.path(QStringLiteral("\\配置\\Tovikver.txt")), QStringLiteral("/opt/tovik/配置/Tovikver.txt"));
    // verFile and runFile add "ver.txt" and "run.txt" to the given name, inside the same folder as
    // the path above.
    EXPECT_EQ(f.verFile(QStringLiteral("Upgrix")), QStringLiteral("/opt/tovik/配置/Upgrixver.txt"));
    EXPECT_EQ(f.runFile(QStringLiteral("Tovik")), QStringLiteral("/opt/tovik/配置/Tovikrun.txt"));
}

TEST(FileQueries, HiddenFilesAndFoldersAreNotFiles)
{
    TempProgramFolder tmp;
    tmp.writeBytes(QStringLiteral("文本/.hidden.txt"), "x");
    tmp.writeBytes(QStringLiteral("文本/shown.txt"), "x");
    // fileExists is false for a dot-file, a folder and an empty path, while folderExists accepts
    // the folder.
    EXPECT_TRUE(files::fileExists(tmp.path(QStringLiteral("文本/shown.txt"))));
    EXPECT_FALSE(files::fileExists(tmp.path(QStringLiteral("文本/.hidden.txt"))));
    EXPECT_FALSE(files::fileExists(tmp.path(QStringLiteral("文本"))));
    EXPECT_FALSE(files::fileExists(QString()));
    EXPECT_TRUE(files::folderExists(tmp.path(QStringLiteral("文本"))));
}

TEST(FileQueries, FindIgnoringCasePrefersAnExactMatchThenNameOrder)
{
    TempProgramFolder tmp;
    const QString dir = tmp.path(QStringLiteral("课文"));
    tmp.writeBytes(QStringLiteral("课文/unit1.TXT"), "a");
    tmp.writeBytes(QStringLiteral("课文/Unit1.txt"), "b");
    // The two names differ only in case. An exact match wins; otherwise the first name in name
    // order wins, which the test expects to be "Unit1.txt". No match at all gives an empty string.
    EXPECT_EQ(files::findIgnoringCase(dir, QStringLiteral("Unit1.txt")), dir + QStringLiteral("/Unit1.txt"));
    EXPECT_EQ(files::findIgnoringCase(dir, QStringLiteral("UNIT1.txt")), dir + QStringLiteral("/Unit1.txt"));
    EXPECT_EQ(files::findIgnoringCase(dir, QStringLiteral("unit2.txt")), QString());
}

}  // namespace
