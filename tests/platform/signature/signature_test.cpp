// The publisher signature check of downloaded programs.
#include "platform/fake/fake_http.h"
#include "platform/signature/program_signature.h"
#include "tests/support/signing/test_signing.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

const QString kAddress = QStringLiteral("http://127.0.0.1:8765/toviktool/toviknew.exe");
const QString kSigAddress = kAddress + QStringLiteral(".sig");

class SignatureTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so program exists before settings is bound to its
    // folder; publisher is made before the constructor body reads its public key.
    SignatureTest() : settings(program.folder())
    {
        // Fills 5000 bytes with i * 7 cut to a char (byte 3 is 21, byte 40 is 280 - 256 = 24), so
        // the program is not uniform and the flipped byte at 2500 sits in varied content.
        for (int i = 0; i < 5000; ++i)
            programBytes.append(static_cast<char>(i * 7));
        // Every test starts with the matching public key set; WithoutAUsableKeyNothingPasses
        // replaces it case by case.
        settings.set(Setting::PublisherKey, QString::fromLatin1(publisher.publicPem));
    }

    // A new check is built on each call, so it sees whatever key the settings hold and whatever
    // the fake currently answers at that moment.
    bool verify(const QByteArray& bytes, QString* reason = nullptr)
    {
        return ProgramSignatureCheck(http, settings).verify(kAddress, bytes, reason);
    }

    TempProgramFolder program;
    Settings settings;
    FakeHttp http;
    TestKeyPair publisher = makeTestKeyPair();
    QByteArray programBytes;
};

TEST_F(SignatureTest, AGoodSignaturePassesAndFetchesTheSigFile)
{
    // The program bytes are handed in, so the only request expected is the one for the signature
    // file beside the program's address.
    http.answer(kSigAddress, signForTest(programBytes, publisher.privatePem));
    QString reason;
    EXPECT_TRUE(verify(programBytes, &reason)) << reason.toStdString();
    EXPECT_EQ(http.requestedUrls(), QStringList{kSigAddress});
}

TEST_F(SignatureTest, AnythingButTheSignedBytesAndTheirSignatureFails)
{
    const QByteArray signature = signForTest(programBytes, publisher.privatePem);
    QByteArray changedProgram = programBytes;
    // Flips the lowest bit of the middle byte of the 5000, leaving the length unchanged.
    changedProgram[2500] = static_cast<char>(changedProgram[2500] ^ 1);
    QByteArray changedSignature = signature;
    changedSignature[10] = static_cast<char>(changedSignature[10] ^ 1);
    const TestKeyPair stranger = makeTestKeyPair();

    // Each case alters the program or the signature, never both: a changed, shortened or
    // lengthened program, a damaged, shortened, base64-encoded or empty signature, or one made
    // with another key.
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray sig;
    } cases[] = {
        {"one byte of the program changed", changedProgram, signature},
        {"program cut short", programBytes.left(4999), signature},
        {"program with a byte added", programBytes + 'x', signature},
        {"one byte of the signature changed", programBytes, changedSignature},
        {"signature cut short", programBytes, signature.left(63)},
        {"signature in base64", programBytes, signature.toBase64()},
        {"signed by another key", programBytes, signForTest(programBytes, stranger.privatePem)},
        {"empty signature", programBytes, QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.answer(kSigAddress, c.sig);
        QString reason;
        // A refusal must always come with a reason for the user, not just a false result.
        EXPECT_FALSE(verify(c.bytes, &reason));
        EXPECT_FALSE(reason.isEmpty());
    }
}

TEST_F(SignatureTest, AMissingSigFileFails)
{
    // The fake answers the signature address with a 404 instead of bytes, and the check must then
    // refuse the program.
    http.fail(kSigAddress, 404, QStringLiteral("the server answered 404"));
    EXPECT_FALSE(verify(programBytes));
}

TEST_F(SignatureTest, WithoutAUsableKeyNothingPasses)
{
    const QByteArray signature = signForTest(programBytes, publisher.privatePem);
    http.answer(kSigAddress, signature);
    // An EC key in PEM is a key, but not an Ed25519 one.
    const QString ecKey = QStringLiteral(
        "-----BEGIN PUBLIC KEY-----\n"
        "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEfAHUTVsnVBBY1HIYTmafzh1bHp3K\n"
        "epguw3cASXNhM14+x3SVEwME5ccahkjBb8UusV+MSLWKN8aU1PYw2opuhg==\n"
        "-----END PUBLIC KEY-----\n");
    // Five unusable keys: none, whitespace only, plain text, a PEM key of the wrong type, and the
    // publisher's private key in place of the public one; each must refuse although the signature
    // itself is genuine.
    for (const QString& key : {QString(), QStringLiteral("   \n"), QStringLiteral("not a key"), ecKey,
                               QString::fromLatin1(publisher.privatePem)}) {
        SCOPED_TRACE(key.toStdString());
        settings.set(Setting::PublisherKey, key);
        // Requests are cleared each round so the fake's request list holds only what this round
        // asked for.
        http.clearRequests();
        EXPECT_FALSE(verify(programBytes));
    }
    // No key configured: nothing is even fetched.
    settings.set(Setting::PublisherKey, QString());
    http.clearRequests();
    EXPECT_FALSE(verify(programBytes));
    // With an empty key the check refuses before any request, which the loop above does not check.
    EXPECT_TRUE(http.requests().isEmpty());
}

}  // namespace
