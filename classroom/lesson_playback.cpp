/*
 * Plays one lesson at a time from the shared lesson table, steering the classroom window's views.
 * startLesson loads the audio and showFirstPage resets the bar state. Each Timer1_Timer tick then
 * stores the clip's end as an extra time point, paints the bar's segments once, moves the slider
 * and shows each point's page. Clicks on the bar seek through the same segments, and pointShown_
 * keeps the timer from showing a page twice.
 */
#include "classroom/lesson_playback.h"

#include "platform/browser.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/twips.h"

#include <QSlider>

namespace {

constexpr int kNeutralColour = 1;
constexpr qint64 kRepeatBeforeEnd = 500;
constexpr qint64 kTooShortToFollow = 1000;
// Where the repeat starts the clip again.
constexpr qint64 kRestartAt = 1;

// Only the low two bits choose the colour, so index 5 (5 & 3 = 1) paints black like
// kNeutralColour.
QColor barColour(int index)
{
    switch (index & 3) {
    case 0: return QColor(255, 0, 0);
    case 1: return QColor(0, 0, 0);
    case 2: return QColor(0, 0, 255);
    default: return QColor(255, 255, 0);
    }
}

}  // namespace

LessonPlayback::LessonPlayback(Controls controls, LessonTable& lessons, ClassroomWindow& window)
    : c_(controls), lessons_(lessons), window_(window)
{
}

IPlayer& LessonPlayback::player() const
{
    // Every player use goes through here, so after dropPlayer the menus, ticks and clicks raise 91
    // instead of touching a null player.
    if (!c_.player)
        vb::raise(91);  // the player component could not be created
    return *c_.player;
}

int LessonPlayback::barLeft() const { return twips::geometry(*c_.browser.view()).left; }

int LessonPlayback::barWidth() const { return twips::geometry(*c_.browser.view()).width; }

void LessonPlayback::startLesson(int row)
{
    // The position is zeroed and playback stopped before the row changes; only a lesson with audio
    // sets waveState_ and starts playing from 0.
    IPlayer& p = player();
    p.setPosition(0);
    p.stop();
    fileNow_ = row;
    const LessonRecord& lesson = lessons_.at(row);
    if (lesson.hasAudio()) {
        waveState_ = kAudioLoaded;
        p.setSource(lesson.audio);
        p.setPosition(0);
        p.play();
    }
}

void LessonPlayback::showPage(const QString& page)
{
    window_.showView(ClassroomView::Browser);
    c_.browser.navigate(page);
}

void LessonPlayback::showFirstPage()
{
    const LessonRecord& lesson = lessons_.at(fileNow_);
    const int n = lesson.timeCount;
    pointShown_ = 0;
    // With no time points, only the text view. With one, its page if it has one, and a neutral bar
    // marked as painted, so the timer never paints segments for it. With more, the state is
    // cleared so the next ticks store the end and paint the segments afresh.
    if (n == 0) {
        window_.showView(ClassroomView::Text);
    } else if (n == 1) {
        if (!lesson.point(1).page.isEmpty())
            showPage(lesson.point(1).page);
        web_cleanpostion();
        barPainted_ = true;
    } else {
        barPainted_ = false;
        endStored_ = false;
        segments_.clear();
        if (!lesson.point(1).page.isEmpty()) {
            showPage(lesson.point(1).page);
            pointShown_ = 1;
        }
    }
}

void LessonPlayback::menu_play_Click()
{
    if (waveState_ != kAudioLoaded)
        return;
    player().setPosition(0);
    player().play();
    showPageReached(0);
}

void LessonPlayback::menu_pause_Click()
{
    if (waveState_ == kAudioLoaded)
        player().pause();
}

void LessonPlayback::menu_resume_Click()
{
    if (waveState_ == kAudioLoaded)
        player().play();
}

void LessonPlayback::menu_stop_Click()
{
    if (waveState_ != kAudioLoaded)
        return;
    player().stop();
    c_.slider.setValue(0);
}

void LessonPlayback::Timer1_Timer()
{
    if (waveState_ != kAudioLoaded)
        return;
    try {
        IPlayer& p = player();
        LessonRecord& lesson = lessons_.at(fileNow_);
        const int n = lesson.timeCount;
        const qint64 len = p.length();

        // Once the player reports more than a short clip, the clip's length, clamped to 32 bits,
        // becomes the time of point n+1, where the bar's last segment ends.
        if (!endStored_ && len > timebar::kShortClip) {
            lesson.point(n + 1).time = static_cast<qint32>(std::min<qint64>(len, INT32_MAX));
            endStored_ = true;
        }
        if (!barPainted_ && endStored_) {
            segments_ = timebar::segments(lesson, len, barLeft(), barWidth());
            for (const timebar::Segment& s : std::as_const(segments_)) {
                if (s.painted())
                    web_paintpostion(s.start, s.paintedEnd, s.colourIndex);
            }
            barPainted_ = true;
        }

        const qint64 pos = p.position();
        // The slider follows only clips over one second whose position has not run past the
        // reported length.
        const bool following = len > kTooShortToFollow && pos <= len;
        if (following)
            c_.slider.setValue(timebar::progressPercent(lesson, pos, len));
        // Each point's page once, whether the ticks come late or the position moves in
        // uneven steps; from the position alone while the clip's length is not known (a
        // server that sends no Content-Length).
        if (n > 1 && (following || len == 0)) {
            const int k = timebar::pointReached(lesson, pos);
            if (k != 0 && k != pointShown_)
                showPointPage(lesson, k);
        }

        // With len 60000, a position of 59500 or more restarts the clip at 1 ms and shows that
        // point's page at once.
        if (pos >= len - kRepeatBeforeEnd && len > timebar::kShortClip) {
            p.setPosition(kRestartAt);
            p.play();
            showPageReached(kRestartAt);
        }
    } catch (const vb::VbError&) {
        // A failed tick ends quietly; the next one tries again.
    }
}

void LessonPlayback::showPointPage(const LessonRecord& lesson, int k)
{
    const QString& page = lesson.point(k).page;
    if (page.isEmpty()) {
        window_.showView(ClassroomView::Text);
        pointShown_ = k;
        return;
    }
    // When the browser is already shown it navigates in place, so the window's view is not
    // switched again.
    if (!window_.browserShown())
        window_.showView(ClassroomView::Browser);
    c_.browser.navigate(page);
    pointShown_ = k;
}

void LessonPlayback::showPageReached(qint64 pos)
{
    const LessonRecord& lesson = lessons_.at(fileNow_);
    if (lesson.timeCount <= 1)
        return;
    if (const int k = timebar::pointReached(lesson, pos))
        showPointPage(lesson, k);
}

void LessonPlayback::Form_MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton || waveState_ != kAudioLoaded)
        return;
    const int left = barLeft();
    const int width = barWidth();
    if (!timebar::inSeekBand(x, y, left, width))
        return;
    try {
        const LessonRecord& lesson = lessons_.at(fileNow_);
        const int n = lesson.timeCount;
        if (n > 1) {
            if (segments_.isEmpty())
                return;  // no bar of this lesson to click on
            // When i is n+1, the clip's end stored by the timer, only the position moves.
            const int i = timebar::segmentAt(segments_, x);
            player().setPosition(lesson.point(i).time);
            // Past the last point lies the clip's end, which has no page.
            if (i <= n) {
                showPage(lesson.point(i).page);
                pointShown_ = i;
            }
            return;
        }
        // Lessons with one time point or none seek in proportion to x along the bar, and only
        // while the length is known and the position lies within it.
        const qint64 len = player().length();
        if (len > 0 && len >= player().position()) {
            player().setPosition(timebar::proportionalSeek(x, left, width, len));
            if (n == 1)
                showPage(lesson.point(1).page);
        }
    } catch (const vb::VbError&) {
        // A click that fails does nothing.
    }
}

void LessonPlayback::web_paintpostion(int xStart, int xEnd, int colourIndex)
{
    const int left = barLeft();
    // Window twips become bar-relative by subtracting the bar's left, which is the browser's left.
    c_.bar.paintSpan(barColour(colourIndex), xStart - left, xEnd - left);
}

void LessonPlayback::web_cleanpostion()
{
    const int left = barLeft();
    web_paintpostion(left, left + barWidth(), kNeutralColour);
}
