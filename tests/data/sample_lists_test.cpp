// The net list shipped in "网站/下载文件列表": the sample list of the demo server's
// addresses.
#include "main/browse/list_rules.h"
#include "shared/list_entry.h"
#include "shared/net_list.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString source(const QString& relative) { return qEnvironmentVariable("TOVIK_SOURCE_DIR") + u'/' + relative; }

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
        if (!served.startsWith(QStringLiteral("_tone/"))) {
            EXPECT_TRUE(QFileInfo(source(QStringLiteral("data/content/") + served)).isFile()) << served.toStdString();
        }
    }
}

}  // namespace
