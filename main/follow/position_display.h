#pragma once
// The position bar and the text box's place while a lesson plays: painting the bar, its
// layout once per clip, the marker that moves every second (with the animated about
// buttons), a click on the bar that jumps to a paragraph, and the sync marks' places in
// the text box with the scrolling to the paragraph playing.

#include <QtGlobal>

struct MainContext;
class SyncTexts;

class PositionDisplay {
public:
    PositionDisplay(MainContext& m, SyncTexts& syncTexts);

    // Paints the bar from x1 to x2 (window twips) in colour index `colour`.
    void paintpostion(qint32 x1, qint32 x2, int colour);
    // A clean black bar, one paragraph, no sync times, the marker at the left end.
    void cleanpostion();
    // Once per clip: the clip end mark after the last paragraph, the marker at the left
    // end and the paragraphs' coloured stretches (end_MARK then True).
    void layOutBar(qint64 length);
    // The paragraphs' stretches laid out and painted again after the table was edited by
    // hand (breakpoints, A and B points); the marker and the clip end mark stay.
    void repaintBar(qint64 length);
    // The window's width changed: the bar, its stretches and the marker follow it.
    void windowResized();

    // Every second: cleans the bar outside the audio modes, moves the marker, turns the
    // about buttons' record.
    void Timer2_Timer();
    // A press on the window at (x, y) twips; the left button inside the bar's click area
    // jumps to the paragraph under it.
    void Form_MouseDown(Qt::MouseButton button, qint32 x, qint32 y);

    void GET_txtPOSTION();
    void GOTO_txtPOSTION(int k);

private:
    // A clip with sync points plays and its stretches are on the bar: the marker follows it.
    bool barLaidOut(qint64 length) const;
    void moveMarker(qint32 left);
    // Lays the stretches out and paints them; the clip end mark for the table.
    qint32 paintParagraphs(qint64 length);

    MainContext& m_;
    SyncTexts& syncTexts_;
};
