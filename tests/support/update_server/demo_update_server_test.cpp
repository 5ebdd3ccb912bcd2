// scripts/demo-update-server: the tree it serves holds what the programs fetch, its
// programs pass the check with the key it writes, and it cleans up when ended.
#include "platform/curl/curl_http.h"
#include "platform/signature/program_signature.h"
#include "shared/tool_list.h"
#include "tests/support/private_runtime.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(DemoUpdateServer, ServesSignedProgramsThatTheProgramFolderAccepts)
{
    TempProgramFolder program;
    // TOVIK_PROGRAM_DIR is the folder of built programs; all six are copied into the throw-away
    // program folder handed to the script.
    const QString built = QString::fromLocal8Bit(qgetenv("TOVIK_PROGRAM_DIR"));
    for (const char* name : {"Tovik", "Upgrix", "Fetchora", "Classura", "Telvora", "Vistora"})
        ASSERT_TRUE(QFile::copy(built + u'/' + QString::fromLatin1(name), program.path(QString::fromLatin1(name))));
    program.writeBytes(QStringLiteral("配置/settings.ini"),
                       "[hosts]\nsite=http://site.test/\n[update]\npublisher_key=old\n[contact]\nmail=a@b.test\n");

    const PrivateRuntime runtime;
    QProcess script;
    QProcessEnvironment env = runtime.environment();
    // TOVIK_BUILD_DIR is the parent of the programs folder.
    env.insert(QStringLiteral("TOVIK_BUILD_DIR"), QDir(built).absoluteFilePath(QStringLiteral("..")));
    script.setProcessEnvironment(env);
    // The script gets the program folder and the port argument "0"; the address it really uses is
    // read from its banner below.
    script.start(QStringLiteral("bash"), {qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/scripts/demo-update-server"),
                                          program.root(), QStringLiteral("0")});
    QString banner;
    // waitForReadyRead returns false after 30 s without output or once the script ends, which
    // stops the loop so the assertion below can print what arrived.
    while (!banner.contains(QStringLiteral("serving")) && script.waitForReadyRead(30000))
        banner += QString::fromLocal8Bit(script.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(serving (\S+) at (http://127\.0\.0\.1:\d+/))")).match(banner);
    ASSERT_TRUE(m.hasMatch()) << banner.toStdString() << script.readAllStandardError().toStdString();
    const QString tree = m.captured(1);
    const QString host = m.captured(2);

    // The settings are read back only after the banner, so they are the ones the script wrote.
    const Settings settings = Settings::load(program.folder());
    EXPECT_EQ(settings.get(Setting::SiteHost), QStringLiteral("http://site.test/"));
    EXPECT_EQ(settings.get(Setting::ContactAddress), QStringLiteral("a@b.test"));
    EXPECT_TRUE(settings.get(Setting::PublisherKey).startsWith(QStringLiteral("-----BEGIN PUBLIC KEY-----")));

    CurlHttp http(program.folder());
    const TextResult list = http.getText(host + QStringLiteral("toviktool/toviktool0.txt"));
    ASSERT_TRUE(list.ok) << list.error.toStdString();
    QStringList captions;
    for (const ToolBlock& b : parseToolList(list.text))
        captions << b.caption + u' ' + b.serverVersion + u' ' + b.serverAddress;
    // The tool list holds only the four tools; the main program and the updater are announced by
    // tovikver.txt and upver.txt instead.
    EXPECT_EQ(captions, (QStringList{"Fetchora 105 toviktool/Fetchora.exe", "Classura 107 toviktool/Classura.exe",
                                     "Telvora 102 toviktool/Telvora.exe", "Vistora 102 toviktool/Vistora.exe"}));
    EXPECT_EQ(http.getText(host + QStringLiteral("toviktool/tovikver.txt")).text, QStringLiteral("590\r\n"));
    EXPECT_EQ(http.getText(host + QStringLiteral("toviktool/upver.txt")).text, QStringLiteral("104\r\n"));

    // The check uses the publisher key the script wrote into the settings, so each file passes
    // only if it was signed with the matching private key.
    const ProgramSignatureCheck check(http, settings);
    for (const char* file : {"toviknew.exe", "tovikup.exe", "Fetchora.exe", "Vistora.exe"}) {
        const QString address = host + QStringLiteral("toviktool/") + QString::fromLatin1(file);
        const FetchResult program = http.getBytes(address);
        ASSERT_TRUE(program.ok) << file;
        QString reason;
        EXPECT_TRUE(check.verify(address, program.body, &reason)) << file << ": " << reason.toStdString();
    }
    EXPECT_FALSE(QFile::exists(tree + QStringLiteral("/keys/publisher.key")));  // the private key is gone

    // QProcess::terminate sends SIGTERM; once the script has ended, its tree must be gone and its
    // address must no longer answer.
    script.terminate();
    ASSERT_TRUE(script.waitForFinished(20000));
    EXPECT_FALSE(QDir(tree).exists());
    EXPECT_FALSE(http.getText(host + QStringLiteral("toviktool/upver.txt")).ok);
}

}  // namespace
