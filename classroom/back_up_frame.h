#pragma once
// The back-up sources of the current lesson: a frame on the classroom window with a grid
// of its back-up audio (played in the lesson player) and one of its text pages (shown in
// the text-page window). The grids show numbered labels; the addresses stay in the lesson
// table.

#include "shared/tool_adapters.h"

#include <QGroupBox>
#include <QPointer>

class FlexGrid;
class Frm_wave_web;
class IDialogs;
class LessonPlayback;
class LessonTable;
struct LessonRecord;
class QPushButton;

class ErrorReporter;

class BackUpFrame : public QGroupBox {
    Q_OBJECT
public:
    struct Services {
        const LessonTable& lessons;
        LessonPlayback& playback;
        IDialogs& dialogs;
        const ErrorReporter& reporter;
        BrowserFactory makeBrowser;
        QString programTitle;
        std::function<QSize()> screenSize;  // twips
    };

    BackUpFrame(Services services, QWidget* parent);

    // The frame's own layout for its size in twips; column 1 takes the rest of each grid.
    void placeControls(int width, int height);

    void MENU_BACK_Click();
    void Gridbackwave_Click();
    void gridbacktxt_Click();
    void Gridbackwave_DblClick();
    void gridbacktxt_DblClick();
    void Cmd_close_back_Click();

    // The text-page window while it is open.
    Frm_wave_web* textPageWindow() const { return textPage_; }

    FlexGrid* Gridbackwave;
    FlexGrid* gridbacktxt;
    QPushButton* Cmd_close_back;

private:
    void fill(FlexGrid& grid, int count, const QString& label);
    // The back-up row chosen by a double click on column 1, 0 when none; `countOf` gives
    // the current lesson's number of such back-ups.
    int chosenRow(FlexGrid& grid, int (*countOf)(const LessonRecord&));

    Services s_;
    int markedWave_ = 0;
    int markedText_ = 0;
    QPointer<Frm_wave_web> textPage_;
};
