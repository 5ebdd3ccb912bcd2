// On a real (virtual) X display: the TV set covers the screen only inside its shapes, and
// the audio-visual player's picture goes black when a clip without pictures follows one
// with them (it kept the last picture of the video) or a channel has no address.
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
#include <functional>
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

// Vistora on the real player, its window shown, with a ten-second test video and tone.
struct VistoraOnMpv {
    explicit VistoraOnMpv(const std::function<void(ToolFakes&)>& prepare = {})
        : v([prepare](ToolFakes& f) {
              f.makePlayer = [](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
                  MpvPlayerOptions options;
                  options.panels = panels;
                  options.audioOutput = QStringLiteral("null");
                  return MpvPlayer::create(options, why);
              };
              if (prepare)
                  prepare(f);
          })
    {
        const PrivateRuntime runtime;
        QProcess ffmpeg;
        runtime.applyTo(ffmpeg);
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=10",
                                                "-c:v", "mpeg4", video});
        EXPECT_TRUE(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);
        EXPECT_TRUE(writeFile(sound, toneWav(10)));
        v.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.window.get()));
    }

    // The picture part of the player: its upper half.
    QImage picture()
    {
        const QWidget& display = *v.window->RealAudio1Display;
        const QRect area(display.mapToGlobal(QPoint(0, 0)), display.size());
        return screenArea(area.adjusted(10, 10, -10, -area.height() / 2));
    }
    // Waits until the picture is lit (or dark), as frames reach the screen a little after
    // the player moves (later on a busy machine).
    bool pictureBecomes(bool lit, double& share)
    {
        return QTest::qWaitFor(
            [&] {
                share = litShare(picture());
                return lit ? share > 0.5 : share < 0.02;
            },
            10000);
    }
    void playTyped(const QString& clip)
    {
        v.fakes.dialogs.answerInput(clip);
        v.window->open->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.window->RealAudio1().position() >= 800; }, 15000)) << clip.toStdString();
    }

    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("bars.avi"));
    const QString sound = dir.filePath(QStringLiteral("tone.wav"));
    PlayerRig<Frm_vedio> v;
};

TEST(PlayersScreen, SoundAfterAVideoLeavesThePictureBlack)
{
    VistoraOnMpv s;
    for (const QString& clip : {s.video, s.sound}) {
        s.playTyped(clip);
        double lit = 0;
        const bool video = clip == s.video;
        EXPECT_TRUE(s.pictureBecomes(video, lit)) << clip.toStdString() << " " << lit;
    }
}

TEST(PlayersScreen, AChannelWithoutAnAddressTakesThePictureAway)
{
    VistoraOnMpv s([](ToolFakes& f) { f.settings.set(Setting::StreamTvCn8, QString()); });
    s.playTyped(s.video);
    double lit = 0;
    ASSERT_TRUE(s.pictureBecomes(true, lit)) << lit;
    s.v.window->tvItems[6]->trigger();  // CN8
    EXPECT_EQ(s.v.fakes.dialogs.messages().last(), QStringLiteral("“CN8”没有播放地址，无法播放。"));
    EXPECT_TRUE(s.pictureBecomes(false, lit)) << lit;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // the platform of the environment: xcb on the virtual display
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
