// The net lists shipped in "网站/下载文件列表": the sample list of the demo server's
// addresses, and the list of the shipped sample audio that the build writes.
#include "data/sample_audio_list/sample_audio_list.h"
#include "main/browse/list_rules.h"
#include "shared/list_entry.h"
#include "shared/net_list.h"
#include "tests/support/temp_program_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString source(const QString& relative) { return qEnvironmentVariable("TOVIK_SOURCE_DIR") + u'/' + relative; }

TEST(SampleAudioList, EveryPlayableFileWithItsPathInTheProgramFolder)
{
    TempProgramFolder content;
    content.writeBytes(QStringLiteral("录音/第一课.mp3"), "mp3");
    content.writeBytes(QStringLiteral("录音/第一课.txt"), "text");
    content.writeBytes(QStringLiteral("录音/more/B.WAV"), "wav");
    content.writeBytes(QStringLiteral("歌曲列表/a.b.rm"), "rm");
    content.writeBytes(QStringLiteral("网站/英语网站.html"), "page");
    EXPECT_EQ(sampleAudioEntries(content.root(), QStringLiteral("/opt/Tovik")),
              (QStringList{"/opt/Tovik/录音/more/B.WAV[B]", "/opt/Tovik/录音/第一课.mp3[第一课]",
                           "/opt/Tovik/歌曲列表/a.b.rm[a.b]"}));
}

TEST(SampleAudioList, TheBuildWritesItForTheShippedAudio)
{
    const QString program = qEnvironmentVariable("TOVIK_PROGRAM_DIR");
    const QString list = program + u'/' + kSampleAudioList;
    ASSERT_TRUE(QFileInfo(list).isFile()) << list.toStdString();
    const QStringList listed = netlist::readFile(list, netlist::kMainWindowLimit).entries;
    EXPECT_EQ(listed, sampleAudioEntries(source(QStringLiteral("data/content")), program));
    for (const QString& entry : listed)
        EXPECT_TRUE(QFileInfo(net_getsongADDRESS(entry)).isFile()) << entry.toStdString();
}

TEST(SampleNetList, AddressesOfTheDemoServerServingTheProgramFolder)
{
    const QString path = source(QStringLiteral("data/content/网站/下载文件列表/示例网络列表.txt"));
    const QStringList entries = netlist::readFile(path, netlist::kMainWindowLimit).entries;
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(playableRows(entries, {0, 1, 2, 3, 4}), (QList<int>{0, 1, 4}));
    const QString server = QStringLiteral("http://127.0.0.1:8766/");
    for (const QString& entry : entries) {
        const QString address = net_getsongADDRESS(entry);
        ASSERT_TRUE(address.startsWith(server)) << entry.toStdString();
        const QString served = address.mid(server.size());
        // The server's own tones, or files of the program folder it serves.
        if (!served.startsWith(QStringLiteral("_tone/")))
            EXPECT_TRUE(QFileInfo(source(QStringLiteral("data/content/") + served)).isFile()) << served.toStdString();
    }
}

}  // namespace
