// The sample lesson shipped in "录音": its sync text reads as the openers will read it,
// and the audio beside it is small.
#include "main/follow/sync_text.h"
#include "platform/runtime/text_file.h"
#include "shared/file_names.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString shipped(const QString& relative)
{
    return qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/") + relative;
}

TEST(ShippedSample, TheFirstLessonReadsWithFiveParagraphsInTimeOrder)
{
    const QString mp3 = shipped(QStringLiteral("录音/第一课.mp3"));
    ASSERT_EQ(net_getFILEtype(mp3), 5);
    EXPECT_LT(QFileInfo(mp3).size(), 400 * 1024);
    const QString text = findSameNameFile(mp3, QStringLiteral(".txt"));
    ASSERT_FALSE(text.isEmpty());
    const SyncText read = readSyncText(textfile::readText(text));
    EXPECT_EQ(read.syncFlag, 1);
    EXPECT_EQ(read.textKind, 2);
    ASSERT_EQ(read.points.size(), 5);
    EXPECT_EQ(read.points.first(), 0);
    for (int k = 1; k < read.points.size(); ++k)
        EXPECT_GT(read.points[k], read.points[k - 1] + 2000) << k;
    EXPECT_LT(read.points.last(), 60000);
}

}  // namespace
