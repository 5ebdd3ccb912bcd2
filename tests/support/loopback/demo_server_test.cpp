// The standalone server serves a folder until it is told to end.
#include "platform/curl/curl_http.h"
#include "tests/support/private_runtime.h"
#include "tests/support/temp_program_folder.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(DemoServer, ServesAFolderUntilTerminated)
{
    TempProgramFolder program;
    TempProgramFolder site;
    // The list is stored as GBK; the check below expects the fetched text to equal the original
    // characters.
    site.writeGbk(QStringLiteral("toviktool/toviktool0.txt"), QStringLiteral("<tcaption>阅读器<endcaption>"));

    const PrivateRuntime runtime;
    QProcess server;
    runtime.applyTo(server);
    // Port 0 lets the system pick a free port; the banner's first line gives the real address.
    server.start(QStringLiteral(TOVIK_DEMO_SERVER), {site.root(), QStringLiteral("0")});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    const QString banner = QString::fromLocal8Bit(server.readLine());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"((http://127\.0\.0\.1:\d+/))")).match(banner);
    ASSERT_TRUE(m.hasMatch()) << banner.toStdString();

    CurlHttp http(program.folder());
    const TextResult list = http.getText(m.captured(1) + QStringLiteral("toviktool/toviktool0.txt"));
    EXPECT_TRUE(list.ok) << list.error.toStdString();
    EXPECT_EQ(list.text, QStringLiteral("<tcaption>阅读器<endcaption>"));
    // A file that is missing under the folder must come back as a failure.
    EXPECT_FALSE(http.getText(m.captured(1) + QStringLiteral("toviktool/absent.txt")).ok);
    // The tones that the sample net list plays.
    const FetchResult tone = http.getBytes(m.captured(1) + QStringLiteral("_tone/2.wav"));
    EXPECT_TRUE(tone.ok) << tone.error.toStdString();
    // A 2 s tone is a 44-byte header plus 2 s × 8000 samples × 2 bytes, which is 32044 bytes.
    EXPECT_EQ(tone.body.size(), 44 + 2 * 8000 * 2);
    EXPECT_TRUE(tone.body.startsWith("RIFF"));
    // 601 s is past the longest tone, so the request falls through to the folder, where no such
    // file exists.
    EXPECT_FALSE(http.getBytes(m.captured(1) + QStringLiteral("_tone/601.wav")).ok);

    // terminate() sends SIGTERM, which the server takes in its wait before stopping; a normal exit
    // with code 0 is expected.
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

TEST(DemoServer, RefusesAMissingFolder)
{
    const PrivateRuntime runtime;
    QProcess server;
    runtime.applyTo(server);
    // A missing folder is rejected before any socket is opened, with the usage-level code 2.
    server.start(QStringLiteral(TOVIK_DEMO_SERVER), {QStringLiteral("/nonexistent/folder")});
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitCode(), 2);
}

}  // namespace
