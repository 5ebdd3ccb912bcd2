#pragma once
// The follow-along engine: every 300 ms it keeps playback and text in step for the audio
// modes 10 (one file with its sync text), 18 (a vorezu lesson), 13 (several local files)
// and 12 (one list entry). It lays the bar out once per clip, repeats paragraphs and A-B
// sections, loops clips, shows the sentence playing 150 ms ahead, follows the paragraph
// in the text box, restarts an idle list entry and moves a file list on.

struct MainContext;
class PositionDisplay;
class SyncTexts;

class FollowEngine {
public:
    FollowEngine(MainContext& m, SyncTexts& syncTexts, PositionDisplay& display);

    // A run-time error ends the tick silently; the next starts afresh.
    void Timer1_Timer();

private:
    void oneFile();
    void wholeClip(qint64 length, qint64 position);
    void vorezuLesson();
    void fileList();
    void listEntry();
    // Seek to 1 ms and play.
    void restart();
    // Shows `text` in the label unless it already shows it.
    void showSentence(const QString& text);

    MainContext& m_;
    SyncTexts& syncTexts_;
    PositionDisplay& display_;
};
