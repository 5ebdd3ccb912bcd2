// On a real (virtual) X display: the TV set covers the screen only inside its shapes, and
// the audio-visual player's picture goes black when a clip without pictures follows one
// with them (it kept the last picture of the video).
#include "platform/mpv/mpv_player.h"
#include "players/frm_shaper.h"
#include "players/frm_vedio.h"
#include "tests/players/players_rig.h"
#include "tests/support/private_runtime.h"
#include "tests/support/tone_wav.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage screenArea(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

QColor screenPixel(QPoint at) { return screenArea(QRect(at, QSize(1, 1))).pixelColor(0, 0); }

// The share of pixels that are not (nearly) black.
double litShare(const QImage& image)
{
    qint64 lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += qGray(image.pixel(x, y)) > 24;
    return static_cast<double>(lit) / (image.width() * image.height());
}

TEST(PlayersScreen, TheScreenShowsTheBackgroundOutsideTheTvSetsShapes)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    PlayerRig<frm_shaper> t;
    frm_shaper& w = *t.window;
    const QPoint corner = w.pos();  // Form_Load centred the window
    const QPoint body = corner + QPoint(180, 200);
    const QColor behindCorner = screenPixel(corner);
    const QColor behindBody = screenPixel(body);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Painting reaches the screen after the exposure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenPixel(body) != behindBody; }, 5000));
    EXPECT_EQ(w.pos(), corner);
    EXPECT_EQ(screenPixel(corner), behindCorner);
    EXPECT_EQ(screenPixel(body), QColor(0x33, 0x3d, 0x4a));
}

TEST(PlayersScreen, SoundAfterAVideoLeavesThePictureBlack)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("bars.avi"));
    const PrivateRuntime runtime;
    QProcess ffmpeg;
    runtime.applyTo(ffmpeg);
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=10",
                                            "-c:v", "mpeg4", video});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);
    const QString sound = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeFile(sound, toneWav(10)));

    PlayerRig<Frm_vedio> v([](ToolFakes& f) {
        f.makePlayer = [](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
            MpvPlayerOptions options;
            options.panels = panels;
            options.audioOutput = QStringLiteral("null");
            return MpvPlayer::create(options, why);
        };
    });
    Frm_vedio& w = *v.window;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    IPlayer& player = w.RealAudio1();
    // The picture part of the player: its upper half.
    auto picture = [&] {
        const QRect display(w.RealAudio1Display->mapToGlobal(QPoint(0, 0)), w.RealAudio1Display->size());
        return screenArea(display.adjusted(10, 10, -10, -display.height() / 2));
    };

    for (const QString& clip : {video, sound}) {
        v.fakes.dialogs.answerInput(clip);
        w.open->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() >= 800; }, 15000)) << clip.toStdString();
        // Frames reach the screen a little after the position moves (later on a busy machine).
        const bool video = clip.endsWith(QLatin1String(".avi"));
        double lit = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                lit = litShare(picture());
                return video ? lit > 0.5 : lit < 0.02;
            },
            10000))
            << clip.toStdString() << " " << lit;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // the platform of the environment: xcb on the virtual display
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
