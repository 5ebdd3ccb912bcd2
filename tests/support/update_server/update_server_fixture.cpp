/*
 * Builds an update tree in a temporary folder and serves it through a LoopbackServer on a free
 * port. The constructor writes the tool list, the two version files, and a program file with a
 * ".sig" for the main program, the updater and each tool. Each signature comes from a key pair
 * made in the initializer list, before any publish needs it. Tests then change the tree with
 * writeFile, removeFile and the publish variants, and ask requested() which paths were fetched.
 */
#include "tests/support/update_server/update_server_fixture.h"

#include "platform/runtime/gbk_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

UpdateServerFixture::UpdateServerFixture() : keys_(makeTestKeyPair()), server_(dir_.path())
{
    // These are only EXPECTs, so the files are still written when the folder or the server failed.
    EXPECT_TRUE(dir_.isValid());
    QString error;
    EXPECT_TRUE(server_.listen(0, &error)) << error.toStdString();
    writeToolList(defaultToolList());
    writeFile(QStringLiteral("toviktool/upver.txt"), QByteArray::number(kUpdaterVersion) + "\r\n");
    writeFile(QStringLiteral("toviktool/tovikver.txt"), QByteArray::number(kMainVersion) + "\r\n");
    publish(QStringLiteral("toviktool/toviknew.exe"), programBytes(QStringLiteral("Tovik"), kMainVersion));
    publish(QStringLiteral("toviktool/tovikup.exe"), programBytes(QStringLiteral("Upgrix"), kUpdaterVersion));
    for (const Tool& t : kTools) {
        const QString caption = QString::fromLatin1(t.caption);
        publish(QStringLiteral("toviktool/") + caption + QStringLiteral(".exe"), programBytes(caption, t.version));
    }
}

QString UpdateServerFixture::block(const QString& caption, const QString& version, const QString& file)
{
    // %3 appears twice: block("Fetchora", "105", "Fetchora.exe") gives the address
    // toviktool/Fetchora.exe and the path Fetchora.exe.
    return QStringLiteral("<tcaption>%1<endcaption>\r\n<saddress>toviktool/%3<endaddress>\r\n<ver>%2<endver>\r\n"
                          "<path>%3<endpath>\r\n\r\n")
        .arg(caption, version, file);
}

QString UpdateServerFixture::defaultToolList()
{
    QString text;
    for (const Tool& t : kTools) {
        const QString caption = QString::fromLatin1(t.caption);
        text += block(caption, QString::number(t.version), caption + QStringLiteral(".exe"));
    }
    return text;
}

QByteArray UpdateServerFixture::programBytes(const QString& name, int version)
{
    // A fixed prefix, the name and the version, then 4000 dots, so each program and version gives
    // different bytes.
    return "\x7f" "ELF program " + name.toLatin1() + " version " + QByteArray::number(version) + QByteArray(4000, '.');
}

QString UpdateServerFixture::local(const QString& path) const { return QDir(dir_.path()).filePath(path); }

void UpdateServerFixture::writeToolList(const QString& text)
{
    // The list is stored as GBK bytes, so a test's text is encoded the same way as the default
    // list.
    writeFile(QStringLiteral("toviktool/toviktool0.txt"), gbk::encode(text));
}

void UpdateServerFixture::writeFile(const QString& path, const QByteArray& bytes)
{
    const QString full = local(path);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    // ASSERT_TRUE here returns only from writeFile, not from the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    f.write(bytes);
}

void UpdateServerFixture::removeFile(const QString& path) { QFile::remove(local(path)); }

void UpdateServerFixture::publish(const QString& path, const QByteArray& program)
{
    writeFile(path, program);
    writeFile(path + QStringLiteral(".sig"), signForTest(program, keys_.privatePem));
}

void UpdateServerFixture::publishWithBadSignature(const QString& path, const QByteArray& program)
{
    writeFile(path, program);
    // The signature is made over different bytes (the program plus "!"), so it is well-formed but
    // does not match the file.
    writeFile(path + QStringLiteral(".sig"), signForTest(program + "!", keys_.privatePem));
}

void UpdateServerFixture::publishUnsigned(const QString& path, const QByteArray& program)
{
    writeFile(path, program);
    // Any ".sig" left by an earlier publish of the same path is removed, so the file really has no
    // signature.
    removeFile(path + QStringLiteral(".sig"));
}

bool UpdateServerFixture::requested(const QString& path) const
{
    // Recorded targets start with a slash, so "toviktool/upver.txt" matches
    // "/toviktool/upver.txt".
    return requests().contains(QStringLiteral("/") + path);
}
