#pragma once
// The main window's layout: the places computed from the screen size at load and again
// from the client area whenever the window's size changes, the browser/text view switch
// with the toolbar's two faces, and the seven band layouts.

#include "main/layout/view_switch.h"

#include <QPoint>
#include <QSet>
#include <QSize>

struct MainContext;

// The design values that the load-time layout reads (twips).
struct LayoutDesign {
    int RealAudio1_top = 120;
    int RealAudio1_height = 1575;
    int cboAddress_left = 4560;
    int cboAddress_height = 300;
    int WebIE_left = 120;
    int WebIE_top = 2280;
    int Cmd_back_height = 495;
    int Label3_width = 1095;
    int Label_english_height = 855;
    int cmd_111111_width = 495;
    int text_song_left = 4440;
};

// Everything the load-time layout sets, in twips.
struct ScreenLayout {
    int windowLeft = 0, windowTop = 0, windowWidth = 0, windowHeight = 0;
    int cboAddress_width = 0;
    int WebIE_left = 0, WebIE_top = 0, WebIE_width = 0, WebIE_height = 0;  // also rtfTEXT
    int Label3_left = 0, Label3_top = 0, Label3_height = 0;
    int Label_english_left = 0, Label_english_top = 0, Label_english_width = 0;
    int Label_chinese_left = 0, Label_chinese_top = 0, Label_chinese_width = 0, Label_chinese_height = 0;
    int bottomRow_top = 0;  // Cmd_back and the rest of the bottom row
    int ProgressBar_file_height = 0;
    // Right-aligned buttons, right to left: cmd_111111, cmd_check, cmd_waveTOOL,
    // CMD_SHAKHAND, CMD_OPEN, cmd_web, cmd_wave, Cmd_searchWORD.
    int cmd_111111_left = 0, cmd_check_left = 0, cmd_waveTOOL_left = 0, CMD_SHAKHAND_left = 0,
        CMD_OPEN_left = 0, cmd_web_left = 0, cmd_wave_left = 0, Cmd_searchWORD_left = 0;
    int text_song_width = 0;
};

// The window covers the screen's width and its height less 400 twips at the top-left
// corner; the rest follows from the design values.
ScreenLayout computeScreenLayout(int screenWidthTwips, int screenHeightTwips, const LayoutDesign& design = {});
// The controls for a client area of the given size: the same rules with the client's width
// and height as the window's, the window itself left as it is.
ScreenLayout computeClientLayout(int clientWidthTwips, int clientHeightTwips, const LayoutDesign& design = {});
// The smallest client area (twips) in which the song box and the central view keep a
// usable size; below it the bottom row would run into the left-hand buttons.
QSize minimumClientSize(const LayoutDesign& design = {});

class MainLayout : public ViewSwitch {
public:
    explicit MainLayout(MainContext& m);

    // Places the window and its controls for the screen, or the work area at `origin`
    // (pixels).
    void applyScreenLayout(int screenWidthPixels, int screenHeightPixels, QPoint origin = {});
    // Places the controls for the client area the window has now (pixels), then the band
    // for the last band layout.
    void applyClientLayout(QSize clientPixels);

    void check_webTXT(int mode) override;
    // Toggles the central view, deciding by whether the browser is shown.
    void cmd_check_Click();
    void net_setREAL(int mode) override;
    void textFaceReady(QToolButton* button) override;

    // The window's outer width (twips).
    int formWidth() const;

private:
    void toolbarFace(bool browser);
    void placeControls(const ScreenLayout& l);
    // The sizes and places a band layout gives, without what it shows, hides or empties.
    void placeBand(int mode);
    void placeAboutButtons();

    MainContext& m_;
    bool textFace_ = false;  // the toolbar shows its text face
    int bandMode_ = -1;      // the last band layout, -1 before the first
    QSet<const QToolButton*> textFaceReady_;
};
