// The resource binder's sample, its file and the rows it shows after a load, points at what
// the demo server serves from the program folder: row 1 plays.
#include "main/aux/binder_list.h"
#include "platform/curl/curl_http.h"
#include "platform/mpv/mpv_player.h"
#include "platform/runtime/settings.h"
#include "tests/support/loopback/loopback_server.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kDemoServer = QStringLiteral("http://127.0.0.1:8766/");

TEST(BinderSample, RowOnePlaysFromTheDemoServerServingTheProgramFolder)
{
    const ProgramFolder folder(qEnvironmentVariable("TOVIK_PROGRAM_DIR"));
    const binder::BinderList sample = binder::readBinderList(folder.path(QStringLiteral("网站/学习资源绑定器/dixie.txt")));
    ASSERT_FALSE(sample.audio.isEmpty());
    ASSERT_FALSE(sample.text.isEmpty());
    // The rows the window shows after a load are the file's first rows.
    const Settings defaults(folder);
    EXPECT_EQ(defaults.get(Setting::BinderSampleAudio), sample.audio.first());
    EXPECT_EQ(defaults.get(Setting::BinderSampleText), sample.text.first());

    LoopbackServer server(qEnvironmentVariable("TOVIK_PROGRAM_DIR"));
    QString error;
    ASSERT_TRUE(server.listen(0, &error)) << error.toStdString();
    auto served = [&](const QString& address) {
        EXPECT_TRUE(address.startsWith(kDemoServer)) << address.toStdString();
        return server.url(address.mid(kDemoServer.size()));
    };
    for (const QString& address : sample.audio + sample.text) {
        const FetchResult got = CurlHttp(folder).getBytes(served(address));
        EXPECT_TRUE(got.ok) << address.toStdString() << ": " << got.error.toStdString();
    }

    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options, &error);
    ASSERT_NE(player, nullptr) << error.toStdString();
    player->setSource(served(sample.audio.first()));
    player->play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->length() > 0 && player->position() > 200; }, 20000))
        << player->position();
}

}  // namespace
