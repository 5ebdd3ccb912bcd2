// scripts/demo-lesson-server: the lesson server it starts answers as an open server whose
// directories and lesson lists name addresses on itself, and it ends when told to.
#include "classroom/lesson_server_files.h"
#include "platform/curl/curl_http.h"
#include "tests/support/private_runtime.h"
#include "tests/support/temp_program_folder.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The script is given port 0, so the server takes a free port, and the address is read from its
// banner instead of assuming 8765.
TEST(DemoLessonServer, ServesAnOpenServerWhoseListsNameItsOwnAddresses)
{
    TempProgramFolder program;
    const PrivateRuntime runtime;
    QProcess script;
    runtime.applyTo(script);
    script.start(QStringLiteral("bash"),
                 {qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/scripts/demo-lesson-server"), QStringLiteral("0")});
    QString banner;
    // Output can arrive in pieces, so reading goes on until the word "serving" has come, or until
    // 30 s pass with nothing to read.
    while (!banner.contains(QStringLiteral("serving")) && script.waitForReadyRead(30000))
        banner += QString::fromLocal8Bit(script.readAllStandardOutput());
    // The first "at " in the banner is followed by the host base address; the "tovikhost/" base is
    // then built from it.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(at (http://127\.0\.0\.1:\d+/))")).match(banner);
    ASSERT_TRUE(m.hasMatch()) << banner.toStdString() << script.readAllStandardError().toStdString();
    const QString base = m.captured(1) + QStringLiteral("tovikhost/");

    CurlHttp http(program.folder());
    EXPECT_EQ(serverStatusOf(http.getText(base + QStringLiteral("webopen.txt")).text), ServerStatus::Open);
    const QVector<DirectoryRecord> dirs = parseDirectoryList(http.getText(base + QStringLiteral("webdir0.txt")).text);
    ASSERT_EQ(dirs.size(), 2);
    for (const DirectoryRecord& d : dirs) {
        // Directory addresses are relative to the "tovikhost/" base, so they are joined to it
        // before fetching.
        const LessonListParse list = parseLessonList(http.getText(base + d.address).text);
        ASSERT_TRUE(list.ok);
        ASSERT_FALSE(list.lessons.isEmpty()) << d.address.toStdString();
        for (const LessonRecord& lesson : list.lessons) {
            if (lesson.hasAudio()) {
                // The tree is written for the server's own address, so every audio address must
                // start with this base and be fetchable.
                EXPECT_TRUE(lesson.audio.startsWith(base)) << lesson.audio.toStdString();
                EXPECT_TRUE(http.getBytes(lesson.audio).ok) << lesson.audio.toStdString();
            }
            // Points are numbered from 1 to timeCount, and the page of each one must be fetchable.
            for (int k = 1; k <= lesson.timeCount; ++k)
                EXPECT_TRUE(http.getText(lesson.point(k).page).ok) << lesson.point(k).page.toStdString();
        }
    }

    // The script has to end on a termination request and report success.
    script.terminate();
    ASSERT_TRUE(script.waitForFinished(10000));
    EXPECT_EQ(script.exitCode(), 0);
}

}  // namespace
