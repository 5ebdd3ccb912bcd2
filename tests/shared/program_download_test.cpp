/*
 * Tests the signed program download and the text fetch against a fake HTTP server. Each Server
 * holds a temporary folder, fake answers, a generated key pair whose public half is stored as the
 * publisher key, and an existing 300000-byte program. publish serves a program together with a
 * signature made over bytes that may differ from it, and download runs a signature check and the
 * download into the target. A good signature must replace the target whole and executable, and
 * every failure must leave the old bytes and no extra file. A last test covers the fetch into a
 * temporary file and the server version check.
 */
#include "platform/fake/fake_http.h"
#include "platform/signature/program_signature.h"
#include "shared/program_download.h"
#include "shared/server_files.h"
#include "tests/support/signing/test_signing.h"
#include "tests/support/temp_program_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kUrl = QStringLiteral("http://updates.test/toviktool/Fetchora.exe");

// Members are built in declaration order, so tmp exists before settings and target use its folder,
// and keys exists before the constructor body stores its public half.
struct Server {
    TempProgramFolder tmp;
    FakeHttp http;
    TestKeyPair keys = makeTestKeyPair();
    Settings settings{tmp.folder()};
    // The old program is longer than the 200000-byte new one, so a download that wrote over it
    // without truncating would leave its tail behind.
    QString target = tmp.writeBytes(QStringLiteral("Fetchora"), QByteArray(300000, 'o'));

    Server() { settings.set(Setting::PublisherKey, QString::fromLatin1(keys.publicPem)); }
    void publish(const QByteArray& program, const QByteArray& signedBytes)
    {
        http.answer(kUrl, program);
        // The signature is served at the program address plus .sig and covers signedBytes, which a
        // case can make differ from the program to stand for a changed file.
        http.answer(kUrl + QStringLiteral(".sig"), signForTest(signedBytes, keys.privatePem));
    }
    ProgramDownload download()
    {
        // The check is built on every call, after any change a case has made to settings.
        ProgramSignatureCheck check(http, settings);
        return downloadProgram(http, check, kUrl, target);
    }
};

TEST(ProgramDownload, ASignedProgramReplacesTheOldOneWholeAndExecutable)
{
    Server s;
    const QByteArray program(200000, 'n');
    s.publish(program, program);
    const ProgramDownload result = s.download();
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(TempProgramFolder::readBytes(s.target), program);  // no tail of the longer old file
    EXPECT_TRUE(QFileInfo(s.target).isExecutable());
    EXPECT_EQ(QDir(s.tmp.root()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
}

TEST(ProgramDownload, AnythingUnsignedOrShortLeavesTheOldProgram)
{
    struct Case {
        const char* what;
        std::function<void(Server&)> serve;
    } cases[] = {
        {"ten bytes", [](Server& s) { s.publish("0123456789", "0123456789"); }},
        {"changed byte", [](Server& s) { s.publish("new program!", "new program?"); }},
        {"missing signature", [](Server& s) { s.http.answer(kUrl, "new program!"); }},
        {"no key configured", [](Server& s) {
             s.publish("new program!", "new program!");
             // Cleared after publish, so a valid signature is served but no key is set to verify
             // it.
             s.settings.set(Setting::PublisherKey, QString());
         }},
        {"server down", [](Server& s) { s.http.fail(kUrl, 0, QStringLiteral("connection refused")); }},
    };
    // A fresh Server per case keeps answers and settings from leaking between cases.
    for (const Case& c : cases) {
        Server s;
        const QByteArray before = TempProgramFolder::readBytes(s.target);
        c.serve(s);
        EXPECT_FALSE(s.download().ok) << c.what;
        EXPECT_EQ(TempProgramFolder::readBytes(s.target), before) << c.what;
        // Only the old program may remain, hidden files included, so a failed download leaves no
        // temporary behind.
        EXPECT_EQ(QDir(s.tmp.root()).entryList(QDir::Files | QDir::Hidden).size(), 1) << c.what;
    }
}

TEST(ServerFiles, FetchedTextIsKeptInTheTemporaryFileAndReturned)
{
    TempProgramFolder tmp;
    FakeHttp http;
    const QString temp = tmp.path(QStringLiteral("帮助/tempPAGE1.TXT"));
    http.answer(QStringLiteral("http://h/toviktool/upver.txt"), "104\r\n");
    QString text;
    // A return of 1 means fetched; the text comes back raw through the pointer, while the file
    // holds it in quotes followed by CR LF.
    EXPECT_EQ(tool_download_FILE(http, QStringLiteral("http://h/toviktool/upver.txt"), temp, &text), 1);
    EXPECT_EQ(text, QStringLiteral("104\r\n"));
    EXPECT_EQ(TempProgramFolder::readBytes(temp), QByteArray("\"104\r\n\"\r\n"));
    EXPECT_EQ(tool_download_FILE(http, QStringLiteral("http://h/missing.txt"), temp, &text), 0);

    // The version is read from the fetched file: 104 is returned, while 99 and a failed fetch both
    // give 0.
    EXPECT_EQ(check_web_upver(http, QStringLiteral("http://h/toviktool/upver.txt"), temp), 104);
    http.answer(QStringLiteral("http://h/v99.txt"), "99");
    EXPECT_EQ(check_web_upver(http, QStringLiteral("http://h/v99.txt"), temp), 0);
    EXPECT_EQ(check_web_upver(http, QStringLiteral("http://h/missing.txt"), temp), 0);
    EXPECT_TRUE(TempProgramFolder::readBytes(temp).isEmpty());  // emptied before the failed fetch
}

}  // namespace
