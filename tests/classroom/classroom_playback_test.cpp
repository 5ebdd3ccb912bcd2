// Playing a lesson: opening it, the player menus, the playback timer with its time bar,
// progress, pages and repeat, and seeking by a click on the bar.
#include "platform/widgets/position_bar.h"
#include "platform/widgets/twips.h"
#include "tests/classroom/classroom_rig.h"

#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const QString kAudio = QStringLiteral("http://a.test/lesson.mp3");

// A rig with one directory "Unit 1" whose list is `list`, opened.
struct PlaybackRig : ClassroomRig {
    explicit PlaybackRig(const QString& list) { openList(list); }

    // Opens lesson `row` and lets its clip load with this length.
    void play(int row, qint64 length)
    {
        openLesson(row);
        player().finishLoading(length);
    }
    void tickAt(qint64 position)
    {
        player().pos = position;
        playback().Timer1_Timer();
    }
    // A real left click on the bar, `px` pixels right of its left end.
    void clickBar(int px)
    {
        QTest::mouseClick(window->timeBar, Qt::LeftButton, {}, QPoint(px, 5));
    }
    QStringList navigations() const
    {
        QStringList out;
        for (const QString& call : browsers.at(0)->calls) {
            if (call.startsWith(QStringLiteral("navigate ")))
                out << call.mid(9);
        }
        return out;
    }
};

// The bar example: points at 0, 10000 and 20000 ms.
QString timedLesson(const QString& name = QStringLiteral("Timed"), const QString& audio = kAudio)
{
    return ClassroomRig::lesson(name, audio,
                                ClassroomRig::point(0, QStringLiteral("p1.htm")) + ClassroomRig::point(10000, QStringLiteral("p2.htm")) +
                                    ClassroomRig::point(20000, QStringLiteral("p3.htm")));
}

TEST(LessonPlayback, OpeningALessonPlaysItsAudioAndShowsItsFirstPage)
{
    PlaybackRig r(timedLesson());
    r.window->showView(ClassroomView::Lessons);
    r.openLesson(1);
    EXPECT_EQ(r.player().calls, (QStringList{"seek 0", "stop", "setSource " + kAudio, "seek 0", "play"}));
    EXPECT_EQ(r.playback().web_WAVEstate(), LessonPlayback::kAudioLoaded);
    EXPECT_EQ(r.playback().web_FILEnow(), 1);
    EXPECT_FALSE(r.playback().web_ENDstored());
    EXPECT_FALSE(r.playback().web_BARpainted());
    EXPECT_EQ(r.window->windowTitle(), QStringLiteral("Classura(VER1.06)----Unit 1----Timed"));
    EXPECT_EQ(r.window->view(), ClassroomView::Browser);
    EXPECT_EQ(r.navigations(), QStringList{"p1.htm"});
}

TEST(LessonPlayback, ALessonWithoutAudioLeavesThePlayerStoppedOnItsOldClip)
{
    PlaybackRig r(timedLesson() + ClassroomRig::lesson(QStringLiteral("Silent"), QStringLiteral("no")));
    r.play(1, 40000);
    r.player().calls.clear();
    r.openLesson(2);
    EXPECT_EQ(r.player().calls, (QStringList{"seek 0", "stop"}));
    EXPECT_EQ(r.player().src, kAudio);
    EXPECT_EQ(r.playback().web_FILEnow(), 2);
    EXPECT_EQ(r.playback().web_WAVEstate(), LessonPlayback::kAudioLoaded);
    EXPECT_EQ(r.window->view(), ClassroomView::Text);  // no time points
}

TEST(LessonPlayback, ABlankNameCellOpensNothing)
{
    PlaybackRig r(timedLesson());
    r.openLesson(2);
    EXPECT_EQ(r.dialogs().messages(), QStringList{"没有选择文件!"});
    EXPECT_TRUE(r.player().calls.isEmpty());
    r.window->webGrid_file->setRow(1);
    r.window->webGrid_file->setCol(1);
    r.window->webGrid_file_DblClick();  // not the name column
    EXPECT_TRUE(r.player().calls.isEmpty());
}

TEST(LessonPlayback, PlayerMenusActOnlyOnceALessonsAudioIsLoaded)
{
    PlaybackRig r(ClassroomRig::lesson(QStringLiteral("Silent"), QStringLiteral("no")) + timedLesson());
    r.openLesson(1);
    r.player().calls.clear();
    for (QAction* item : {r.window->menu_play, r.window->menu_pause, r.window->menu_resume, r.window->menu_stop})
        item->trigger();
    EXPECT_TRUE(r.player().calls.isEmpty());

    r.play(2, 40000);
    r.tickAt(20000);
    EXPECT_EQ(r.window->Slider1->value(), 50);
    r.player().calls.clear();
    r.window->menu_pause->trigger();
    r.window->menu_resume->trigger();
    r.window->menu_play->trigger();
    r.window->menu_stop->trigger();
    EXPECT_EQ(r.player().calls, (QStringList{"pause", "play", "seek 0", "play", "stop"}));
    EXPECT_EQ(r.window->Slider1->value(), 0);
}

TEST(LessonPlayback, TheBarIsPaintedOnceTheClipsLengthIsKnown)
{
    PlaybackRig r(timedLesson());
    r.openLesson(1);
    r.tickAt(0);  // length unknown: nothing yet
    EXPECT_FALSE(r.playback().web_ENDstored());
    EXPECT_FALSE(r.playback().web_BARpainted());

    r.player().finishLoading(40000);
    r.tickAt(0);
    EXPECT_TRUE(r.playback().web_ENDstored());
    EXPECT_TRUE(r.playback().web_BARpainted());
    EXPECT_EQ(r.window->web_FILErec().at(1).point(4).time, 40000);

    // 150, 150 and 300 pixels: black, blue, yellow.
    const QVector<PositionBar::Span> spans = r.window->timeBar->spans();
    ASSERT_GE(spans.size(), 3);
    const QVector<PositionBar::Span> bar = spans.mid(spans.size() - 3);
    EXPECT_EQ(bar[0].color, QColor(0, 0, 0));
    EXPECT_EQ(bar[1].color, QColor(0, 0, 255));
    EXPECT_EQ(bar[2].color, QColor(255, 255, 0));
    const int widths[] = {150, 150, 300};
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(twips::toPixels(bar[i].fromX), left) << i;
        EXPECT_EQ(twips::toPixels(bar[i].toX) - twips::toPixels(bar[i].fromX), widths[i]) << i;
        left += widths[i];
    }
    const QImage image = r.window->timeBar->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(75, 5)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(225, 5)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(450, 5)), QColor(255, 255, 0));

    // Painted once: later ticks add nothing.
    const qsizetype painted = r.window->timeBar->spans().size();
    r.tickAt(5000);
    EXPECT_EQ(r.window->timeBar->spans().size(), painted);
}

TEST(LessonPlayback, APageShowsOnceTheAudioReachesItsPointAndStaysUntilTheNext)
{
    PlaybackRig r(timedLesson());
    r.play(1, 40000);
    r.window->showView(ClassroomView::Lessons);
    r.browsers.at(0)->calls.clear();

    r.tickAt(9990);  // just before point 2: the first page was shown when the lesson opened
    EXPECT_TRUE(r.navigations().isEmpty());
    EXPECT_EQ(r.window->view(), ClassroomView::Lessons);
    r.tickAt(10000);
    EXPECT_EQ(r.navigations(), QStringList{"p2.htm"});
    EXPECT_EQ(r.window->view(), ClassroomView::Browser);
    // The learner follows a link on the page: later ticks before point 3 leave it.
    r.tickAt(10300);
    r.tickAt(19990);
    EXPECT_EQ(r.navigations(), QStringList{"p2.htm"});
    r.tickAt(20600);
    EXPECT_EQ(r.navigations(), (QStringList{"p2.htm", "p3.htm"}));
    EXPECT_EQ(r.window->Slider1->value(), 52);
}

TEST(LessonPlayback, AShortClipGetsNoBarAndNoRepeatButFollowsItsPages)
{
    PlaybackRig r(timedLesson() + ClassroomRig::lesson(QStringLiteral("Short"), kAudio,
                                                       ClassroomRig::point(0, QStringLiteral("s1.htm")) +
                                                           ClassroomRig::point(4000, QStringLiteral("s2.htm"))));
    // The first lesson's bar is painted; the short one must not use it.
    r.play(1, 40000);
    r.tickAt(0);
    ASSERT_FALSE(r.playback().web_BARseg().isEmpty());

    r.play(2, 8000);
    r.tickAt(4100);
    EXPECT_FALSE(r.playback().web_ENDstored());
    EXPECT_FALSE(r.playback().web_BARpainted());
    EXPECT_TRUE(r.playback().web_BARseg().isEmpty());
    EXPECT_EQ(r.navigations().last(), QStringLiteral("s2.htm"));
    EXPECT_EQ(r.window->Slider1->value(), 51);

    r.player().calls.clear();
    r.tickAt(7900);  // near the end: no repeat
    r.clickBar(100);  // no bar of this lesson: no seek
    EXPECT_TRUE(r.player().calls.isEmpty());
}

TEST(LessonPlayback, ALongClipStartsAgainHalfASecondBeforeItsEnd)
{
    PlaybackRig r(ClassroomRig::lesson(QStringLiteral("Plain"), kAudio));
    r.play(1, 60000);
    r.player().calls.clear();
    r.tickAt(59499);
    EXPECT_TRUE(r.player().calls.isEmpty());
    r.tickAt(59500);
    EXPECT_EQ(r.player().calls, (QStringList{"seek 1", "play"}));
}

// The demo lesson: pages at 0, 3 and 6 s of a 12 s clip.
QString helloLesson()
{
    return ClassroomRig::lesson(QStringLiteral("Lesson 1 Hello"), kAudio,
                                ClassroomRig::point(0, QStringLiteral("p1.htm")) + ClassroomRig::point(3000, QStringLiteral("p2.htm")) +
                                    ClassroomRig::point(6000, QStringLiteral("p3.htm")));
}

TEST(LessonPlayback, EveryRepeatStartsOnTheFirstPage)
{
    PlaybackRig r(helloLesson());
    r.play(1, 12000);
    // Two and a half passes, ticking every 300 ms of playing time as the timer does. After
    // each tick the page shown is that of the latest point at or before the position: the
    // restart seeks to 1 ms, where the next tick is already past the window around 0.
    int restarts = 0;
    for (int tick = 1; tick <= 100; ++tick) {
        r.player().advance(300);
        r.player().calls.clear();
        r.playback().Timer1_Timer();
        const qint64 pos = r.player().pos;
        if (r.player().calls.contains(QStringLiteral("seek 1")))
            ++restarts;
        const QString expected = pos < 3000 ? "p1.htm" : pos < 6000 ? "p2.htm" : "p3.htm";
        ASSERT_EQ(r.navigations().last(), expected) << "tick " << tick << " at " << pos << " ms";
        EXPECT_EQ(r.window->view(), ClassroomView::Browser);
    }
    EXPECT_EQ(restarts, 2);
}

// Ticks as a loaded machine delivers them: 300 ms apart and late by 0 to 150 ms, with a
// position that trails the audio by a changing amount, so that it moves in uneven steps
// (and now and then not at all) and the restart's seek shows up late.
TEST(LessonPlayback, EveryPointsPageShowsOncePerPassHoweverTheTicksFall)
{
    const struct {
        const char* name;
        std::vector<int> late;  // ms after the 300 ms the timer asks for, tick by tick, repeated
        std::vector<int> lag;   // ms the reported position trails the audio, repeated
    } cases[] = {
        {"on time", {0}, {0}},
        {"late", {150, 0, 90, 150, 30, 120, 60}, {0}},
        {"uneven steps", {0}, {0, 240, 60, 200, 0, 150}},
        {"late and uneven", {120, 0, 150, 40}, {200, 0, 100, 250, 30}},
        {"standing still, then a jump", {0, 150}, {0, 300, 0, 280, 0}},
        {"late by 150 every time", {150}, {0, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaybackRig r(helloLesson());
        r.play(1, 12000);
        qint64 audio = 0;  // where the audio is in the clip
        int restarts = 0;
        QStringList misplaced;  // ticks after which the page shown was not the position's
        for (size_t tick = 0; restarts < 3 && tick < 200; ++tick) {
            audio = std::min<qint64>(audio + 300 + c.late[tick % c.late.size()], 12000);
            const qint64 pos = std::max<qint64>(0, audio - c.lag[tick % c.lag.size()]);
            r.player().calls.clear();
            r.tickAt(pos);
            if (r.player().calls.contains(QStringLiteral("seek 1"))) {
                ++restarts;
                audio = 1;
                continue;
            }
            // Never early, never left behind.
            const QString expected = pos < 3000 ? "p1.htm" : pos < 6000 ? "p2.htm" : "p3.htm";
            if (r.navigations().last() != expected)
                misplaced << QStringLiteral("%1 at %2 ms").arg(r.navigations().last()).arg(pos);
        }
        EXPECT_EQ(restarts, 3);
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u' ').toStdString();
        const QStringList pass{"p1.htm", "p2.htm", "p3.htm"};
        EXPECT_EQ(r.navigations().join(u' ').toStdString(), (pass + pass + pass + QStringList{"p1.htm"}).join(u' ').toStdString());
    }
}

TEST(LessonPlayback, PlayingAgainFromTheMenuShowsTheFirstPageOnce)
{
    PlaybackRig r(helloLesson());
    r.play(1, 12000);
    r.tickAt(6100);
    ASSERT_EQ(r.navigations().last(), QStringLiteral("p3.htm"));
    r.window->menu_play->trigger();
    EXPECT_EQ(r.navigations(), (QStringList{"p1.htm", "p3.htm", "p1.htm"}));
    r.tickAt(0);
    r.tickAt(300);
    EXPECT_EQ(r.navigations(), (QStringList{"p1.htm", "p3.htm", "p1.htm"}));
    r.tickAt(3000);
    EXPECT_EQ(r.navigations().last(), QStringLiteral("p2.htm"));
}

TEST(LessonPlayback, TheLessonsOwnAudioFailingWhileItPlaysSaysWhy)
{
    PlaybackRig r(helloLesson());
    r.play(1, 12000);
    r.tickAt(4000);
    // Its server is gone: the player's error is said, as for a back-up audio.
    r.player().failLoading(QStringLiteral("网络连接中断，文件没有全部收到"));
    EXPECT_EQ(r.dialogs().messages(), QStringList{"无法播放：" + kAudio + "\r\n网络连接中断，文件没有全部收到"});
    EXPECT_EQ(r.dialogs().calls().last().icon, MsgIcon::Exclamation);
}

TEST(LessonPlayback, AClickOnTheBarOfALessonWithoutPointsSeeksInProportion)
{
    PlaybackRig r(ClassroomRig::lesson(QStringLiteral("Plain"), kAudio));
    r.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.window.get()));
    r.play(1, 90000);
    r.player().calls.clear();
    r.clickBar(10);  // 150 twips right of B on a 9000-twip browser
    EXPECT_EQ(r.player().calls, QStringList{"seek 1500"});

    // The right button, and a click before a lesson's audio, do nothing.
    r.player().calls.clear();
    QTest::mouseClick(r.window->timeBar, Qt::RightButton, {}, QPoint(10, 5));
    EXPECT_TRUE(r.player().calls.isEmpty());
}

TEST(LessonPlayback, AClickInsideASegmentSeeksToItsPointAndShowsItsPage)
{
    PlaybackRig r(timedLesson());
    r.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.window.get()));
    r.play(1, 40000);
    r.tickAt(0);
    r.window->showView(ClassroomView::Lessons);
    r.player().calls.clear();
    r.browsers.at(0)->calls.clear();

    r.clickBar(200);  // segment 2 lies from 150 to 300 pixels
    EXPECT_EQ(r.player().calls, QStringList{"seek 10000"});
    EXPECT_EQ(r.navigations(), QStringList{"p2.htm"});
    EXPECT_EQ(r.window->view(), ClassroomView::Browser);
    r.tickAt(10000);  // the page the click showed is not shown again
    r.tickAt(10300);
    EXPECT_EQ(r.navigations(), QStringList{"p2.htm"});

    // On a boundary no segment holds the click: the clip's end, with no page to show.
    r.player().calls.clear();
    r.clickBar(150);
    EXPECT_EQ(r.player().calls, QStringList{"seek 40000"});
    EXPECT_EQ(r.navigations(), QStringList{"p2.htm"});
}

TEST(LessonPlayback, NoSeekWithoutABrowserWidth)
{
    PlaybackRig r(ClassroomRig::lesson(QStringLiteral("Plain"), kAudio));
    r.play(1, 90000);
    r.window->applyLayout(400, 9000);  // the browser is 0 twips wide
    r.player().calls.clear();
    r.playback().Form_MouseDown(Qt::LeftButton, 200, 400);
    EXPECT_TRUE(r.player().calls.isEmpty());
}

}  // namespace
