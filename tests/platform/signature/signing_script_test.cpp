// The publisher's way through: keys and signatures made by scripts/sign-programs, the key
// line it prints put into settings.ini, and a download checked over the network.
#include "platform/curl/curl_http.h"
#include "platform/signature/program_signature.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/private_runtime.h"
#include "tests/support/temp_program_folder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs scripts/sign-programs from the TOVIK_SOURCE_DIR tree under bash, with the private runtime
// applied to the process; waits up to 30 seconds, expects exit code 0 (printing stderr otherwise)
// and returns what the script wrote to stdout.
QByteArray runScript(const QStringList& arguments)
{
    const PrivateRuntime runtime;
    QProcess script;
    runtime.applyTo(script);
    script.start(QStringLiteral("bash"),
                 QStringList{qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/scripts/sign-programs")} + arguments);
    EXPECT_TRUE(script.waitForFinished(30000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    return script.readAllStandardOutput();
}

TEST(SigningScript, SignsWhatTheProgramsAccept)
{
    TempProgramFolder program;
    TempProgramFolder keys;
    TempProgramFolder site;
    // A 300,000-byte program whose first byte differs from the rest, large enough that the
    // download goes over the network in more than a token amount.
    QByteArray exe(300000, 'x');
    exe[0] = 0x7f;
    const QString exePath = site.writeBytes(QStringLiteral("toviktool/toviknew.exe"), exe);

    // keygen prints settings lines; written verbatim as settings.ini, they must yield a publisher
    // key equal byte for byte to publisher.pub.
    const QByteArray iniLines = runScript({QStringLiteral("keygen"), keys.root()});
    program.writeBytes(QStringLiteral("配置/settings.ini"), iniLines);
    const Settings settings = Settings::load(program.folder());
    ASSERT_EQ(settings.get(Setting::PublisherKey).toLatin1(),
              TempProgramFolder::readBytes(keys.path(QStringLiteral("publisher.pub"))));
    // Signing leaves exePath plus ".sig" next to the program, which the server then serves and
    // which the last step deletes.
    runScript({QStringLiteral("sign"), keys.path(QStringLiteral("publisher.key")), exePath});

    LoopbackServer server(site.root());
    ASSERT_TRUE(server.listen());
    CurlHttp http(program.folder());
    const ProgramSignatureCheck check(http, settings);
    const QString address = server.url(QStringLiteral("toviktool/toviknew.exe"));
    // Downloads through the real HTTP client from the loopback server, expects the fetch to
    // succeed and returns only whether the signature check accepted the body.
    auto downloadAndCheck = [&] {
        const FetchResult r = http.getBytes(address);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        QString reason;
        const bool valid = check.verify(address, r.body, &reason);
        return valid;
    };

    EXPECT_TRUE(downloadAndCheck());

    // Changing one byte after signing must be refused; signing again makes the same bytes pass;
    // removing the signature file makes them fail.
    exe[150000] = 'y';
    site.writeBytes(QStringLiteral("toviktool/toviknew.exe"), exe);
    EXPECT_FALSE(downloadAndCheck());

    runScript({QStringLiteral("sign"), keys.path(QStringLiteral("publisher.key")), exePath});
    EXPECT_TRUE(downloadAndCheck());
    ASSERT_TRUE(QFile::remove(exePath + QStringLiteral(".sig")));
    EXPECT_FALSE(downloadAndCheck());
}

}  // namespace
