#pragma once
// Playing a lesson: its audio in the hidden player, its first page, a 300 ms timer that
// stores the clip's end, paints the time bar once, moves the progress slider, shows the
// page of each time point once as the audio reaches it and repeats the clip at its end;
// and seeking by a click on the bar.

#include "classroom/classroom_views.h"
#include "classroom/lesson_table.h"
#include "classroom/time_bar.h"

#include <Qt>

class IBrowser;
class IPlayer;
class PositionBar;
class QSlider;

class LessonPlayback {
public:
    // web_WAVEstate once a lesson's audio is in the player.
    static constexpr int kAudioLoaded = 25;

    struct Controls {
        IPlayer* player;  // null when the player component did not start
        IBrowser& browser;
        PositionBar& bar;  // lies over the browser, from B to B + W
        QSlider& slider;
    };

    LessonPlayback(Controls controls, LessonTable& lessons, ClassroomWindow& window);

    // Opening lesson `row`, in two steps around the window's caption: the player stops
    // and takes the lesson's audio; then its first page. Both raise run-time errors.
    void startLesson(int row);
    void showFirstPage();

    // The player menus; each acts only once a lesson's audio is loaded.
    void menu_play_Click();
    void menu_pause_Click();
    void menu_resume_Click();
    void menu_stop_Click();

    void Timer1_Timer();
    // A press on the window's surface at (x, y) twips.
    void Form_MouseDown(Qt::MouseButton button, int x, int y);

    // After a restart or a seek to `pos`: the page of the latest time point at or before
    // it, for a lesson with more than one point, shown at once rather than at the next tick.
    void showPageReached(qint64 pos);

    // Paints the bar from xStart to xEnd (twips on the window) in colour index And 3.
    void web_paintpostion(int xStart, int xEnd, int colourIndex);
    // The whole bar in the neutral colour.
    void web_cleanpostion();

    // The player, or error 91 when its component did not start.
    IPlayer& player() const;
    // Its component turned out not to be had: from now on as if it had not started.
    void dropPlayer() { c_.player = nullptr; }

    int web_WAVEstate() const { return waveState_; }
    int web_FILEnow() const { return fileNow_; }
    bool web_ENDstored() const { return endStored_; }
    bool web_BARpainted() const { return barPainted_; }
    const QVector<timebar::Segment>& web_BARseg() const { return segments_; }

private:
    int barLeft() const;
    int barWidth() const;
    void showPage(const QString& page);
    // The page of time point k as the timer shows it: the text view for an empty page.
    void showPointPage(const LessonRecord& lesson, int k);

    Controls c_;
    LessonTable& lessons_;
    ClassroomWindow& window_;
    int waveState_ = 0;
    int fileNow_ = 0;
    bool endStored_ = false;
    bool barPainted_ = false;
    // The time point whose page was shown last, 0 when none of this lesson's was. A tick
    // shows a page only when the point reached differs, so a page the learner opened from
    // a link stays until the audio reaches the next point.
    int pointShown_ = 0;
    // Only the current lesson's segments: a lesson whose bar is not painted has none.
    QVector<timebar::Segment> segments_;
};
