/*
 * Places the main window's controls from a design's sizes, working in twips and converting to
 * pixels only when widgets are set. Sizes are first computed as a plain ScreenLayout, from the
 * screen at start-up or from the client area on each resize, and placeControls then applies them.
 * The band under the view is arranged by net_setREAL and placeBand, and the last valid mode is
 * kept so a resize can reapply it. The same six toolbar buttons carry browser commands or
 * text-editing commands, depending on which of the two stacked views check_webTXT shows.
 */
#include "main/layout/main_layout.h"

#include "main/program/context.h"
#include "platform/browser.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QToolButton>

namespace {

// What the smallest window keeps of the song box's width and the central view's height.
constexpr int kLeastSongBoxWidth = 1500;
constexpr int kLeastViewHeight = 1500;
// cmd_111111 and the seven buttons right-aligned to its left.
constexpr int kRightAlignedButtons = 8;

// The controls for a window of l.windowWidth x l.windowHeight.
void layOutControls(ScreenLayout& l, const LayoutDesign& d)
{
    l.cboAddress_width = l.windowWidth - d.cboAddress_left - 150;
    l.WebIE_left = d.WebIE_left;
    l.WebIE_top = d.WebIE_top;
    // The view takes the height left by the band, the address bar, the bottom row and a fixed
    // 1200. Example: a window of 12000 with band 1500, address 300 and bottom row 400 leaves 8600.
    l.WebIE_height = l.windowHeight - d.RealAudio1_height - d.cboAddress_height - 1200 - d.Cmd_back_height;
    l.WebIE_width = l.windowWidth - 300;
    l.Label3_left = l.WebIE_left;
    l.Label3_top = d.RealAudio1_top;
    l.Label3_height = d.RealAudio1_height;
    l.Label_english_left = l.Label3_left + d.Label3_width;
    l.Label_chinese_left = l.Label_english_left;
    l.Label_english_top = d.RealAudio1_top;
    l.Label_english_width = l.WebIE_width - d.Label3_width;
    l.Label_chinese_width = l.Label_english_width;
    l.Label_chinese_top = l.Label_english_top + d.Label_english_height;
    l.Label_chinese_height = d.RealAudio1_height - d.Label_english_height;
    // The bottom row sits 50 twips below the view, so it moves with the window's height.
    l.bottomRow_top = l.WebIE_top + l.WebIE_height + 50;
    l.ProgressBar_file_height = d.cboAddress_height;
    // Buttons are stacked leftwards from 100 twips inside the right edge, each one cmd_111111's
    // width apart, so all eight are treated as having that width.
    l.cmd_111111_left = l.windowWidth - d.cmd_111111_width - 100;
    l.cmd_check_left = l.cmd_111111_left - d.cmd_111111_width;
    l.cmd_waveTOOL_left = l.cmd_check_left - d.cmd_111111_width;
    l.CMD_SHAKHAND_left = l.cmd_waveTOOL_left - d.cmd_111111_width;
    l.CMD_OPEN_left = l.CMD_SHAKHAND_left - d.cmd_111111_width;
    l.cmd_web_left = l.CMD_OPEN_left - d.cmd_111111_width;
    l.cmd_wave_left = l.cmd_web_left - d.cmd_111111_width;
    l.Cmd_searchWORD_left = l.cmd_wave_left - d.cmd_111111_width;
    l.text_song_width = l.Cmd_searchWORD_left - d.text_song_left;
}

}  // namespace

ScreenLayout computeScreenLayout(int screenWidth, int screenHeight, const LayoutDesign& d)
{
    ScreenLayout l;
    l.windowHeight = screenHeight - 600;
    l.windowWidth = screenWidth;
    l.windowTop = 0;
    l.windowLeft = 0;
    layOutControls(l, d);
    // This is added after layOutControls, so the controls keep the layout for the screen height
    // less 600 while the window's outer height becomes the screen height less 400.
    l.windowHeight += 200;
    return l;
}

ScreenLayout computeClientLayout(int clientWidth, int clientHeight, const LayoutDesign& d)
{
    ScreenLayout l;
    l.windowWidth = clientWidth;
    l.windowHeight = clientHeight;
    layOutControls(l, d);
    return l;
}

QSize minimumClientSize(const LayoutDesign& d)
{
    // Each sum undoes a formula of layOutControls. At this width text_song_width comes out as
    // kLeastSongBoxWidth, because Cmd_searchWORD_left is the width less eight buttons and 100. At
    // this height WebIE_height comes out as kLeastViewHeight.
    return {d.text_song_left + kRightAlignedButtons * d.cmd_111111_width + 100 + kLeastSongBoxWidth,
            d.RealAudio1_height + d.cboAddress_height + 1200 + d.Cmd_back_height + kLeastViewHeight};
}

MainLayout::MainLayout(MainContext& m) : m_(m) {}

void MainLayout::applyScreenLayout(int screenWidthPixels, int screenHeightPixels, QPoint origin)
{
    const ScreenLayout l = computeScreenLayout(twips::fromPixels(screenWidthPixels), twips::fromPixels(screenHeightPixels));
    const QSize least = minimumClientSize();
    // The least client size, in pixels, stops the client widget from being made smaller than the
    // smallest layout.
    m_.ui.client->setMinimumSize(twips::toPixels(least.width()), twips::toPixels(least.height()));

    // The layout gives the window's outer size; the frame, where the window system has
    // one, comes off the client area.
    QMainWindow& w = m_.window;
    // Example: a frame geometry of 1924x1070 and a geometry of 1920x1040 give a frame of 4x30
    // pixels to subtract.
    const QSize frame = w.frameGeometry().size() - w.geometry().size();
    w.resize(twips::toPixels(l.windowWidth) - frame.width(), twips::toPixels(l.windowHeight) - frame.height());
    w.move(origin + QPoint(twips::toPixels(l.windowLeft), twips::toPixels(l.windowTop)));
    placeControls(l);
    // The subtitle labels lie on the band and take its colour.
    MainControls& ui = m_.ui;
    // Label3's colour is read after placeControls and copied to both labels. Autofill is needed
    // for a label to paint its background.
    const QColor band = ui.Label3->palette().color(QPalette::Window);
    for (QLabel* label : {ui.Label_english, ui.Label_chinese}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, band);
        label->setPalette(colours);
        label->setAutoFillBackground(true);
    }
}

void MainLayout::applyClientLayout(QSize clientPixels)
{
    // A window system without a window manager can force the window below its minimum;
    // the controls then keep the smallest layout and the window shows what it can of it.
    const QSize client =
        QSize(twips::fromPixels(clientPixels.width()), twips::fromPixels(clientPixels.height())).expandedTo(minimumClientSize());
    // Controls get the layout of the clamped size, and then placeBand restores the band widths,
    // which placeControls does not set and which depend on formWidth.
    placeControls(computeClientLayout(client.width(), client.height()));
    placeBand(bandMode_);
}

void MainLayout::placeControls(const ScreenLayout& l)
{
    MainControls& ui = m_.ui;
    twips::setWidth(*ui.cboAddress, l.cboAddress_width);
    twips::place(*ui.WebIE, l.WebIE_left, l.WebIE_top, l.WebIE_width, l.WebIE_height);
    // The browser and the text box share one rectangle, and check_webTXT shows one of them.
    twips::place(*ui.rtfTEXT, l.WebIE_left, l.WebIE_top, l.WebIE_width, l.WebIE_height);

    twips::setLeft(*ui.Label3, l.Label3_left);
    twips::setTop(*ui.Label3, l.Label3_top);
    twips::setHeight(*ui.Label3, l.Label3_height);
    twips::setLeft(*ui.Label_english, l.Label_english_left);
    twips::setLeft(*ui.Label_chinese, l.Label_chinese_left);
    twips::setTop(*ui.Label_english, l.Label_english_top);
    twips::setWidth(*ui.Label_english, l.Label_english_width);
    twips::setWidth(*ui.Label_chinese, l.Label_chinese_width);
    twips::setTop(*ui.Label_chinese, l.Label_chinese_top);
    twips::setHeight(*ui.Label_chinese, l.Label_chinese_height);

    for (QWidget* c : std::initializer_list<QWidget*>{
             ui.Cmd_back, ui.cmd_go, ui.cmd_stop, ui.cmd_refrensh, ui.cmd_home, ui.cmd_search, ui.cmd_111111,
             ui.cmd_web, ui.cmd_waveTOOL, ui.cmd_check, ui.cmd_music, ui.CMD_OPEN, ui.text_song, ui.CMD_GETSONG,
             ui.Cmd_searchsong, ui.Cmd_searchWORD, ui.cmd_wave, ui.CMD_SHAKHAND})
        twips::setTop(*c, l.bottomRow_top);
    twips::setHeight(*ui.ProgressBar_file, l.ProgressBar_file_height);

    twips::setLeft(*ui.cmd_111111, l.cmd_111111_left);
    twips::setLeft(*ui.cmd_check, l.cmd_check_left);
    twips::setLeft(*ui.cmd_waveTOOL, l.cmd_waveTOOL_left);
    twips::setLeft(*ui.CMD_SHAKHAND, l.CMD_SHAKHAND_left);
    twips::setLeft(*ui.CMD_OPEN, l.CMD_OPEN_left);
    twips::setLeft(*ui.cmd_web, l.cmd_web_left);
    twips::setLeft(*ui.cmd_wave, l.cmd_wave_left);
    twips::setLeft(*ui.Cmd_searchWORD, l.Cmd_searchWORD_left);
    twips::setWidth(*ui.text_song, l.text_song_width);
}

int MainLayout::formWidth() const { return m_.formWidth(); }

void MainLayout::toolbarFace(bool browser)
{
    struct Face {
        QToolButton* button;
        int browserPicture;
        const char* browserTip;
        int textPicture;
        const char* textTip;
    };
    const MainControls& ui = m_.ui;
    const Face faces[] = {
        {ui.Cmd_back, picture::Back, "上一页", picture::Cut, "剪切"},
        {ui.cmd_go, picture::Forward, "下一页", picture::Copy, "复制"},
        {ui.cmd_stop, picture::StopLoading, "停止", picture::Paste, "粘贴"},
        {ui.cmd_refrensh, picture::Refresh, "刷新", picture::Save, "保存"},
        {ui.cmd_home, picture::Home, "主页", picture::SelectAll, "全选"},
        {ui.cmd_search, picture::Search, "搜索", picture::Dictionary, "字典"},
    };
    // This is remembered so textFaceReady can enable a button at once when the text face is
    // already showing.
    textFace_ = !browser;
    for (const Face& f : faces)
        setPicture(f.button, browser ? f.browserPicture : f.textPicture);
    for (const Face& f : faces) {
        f.button->setToolTip(QString::fromUtf8(browser ? f.browserTip : f.textTip));
        // A text face whose command has not been wired yet is shown disabled.
        f.button->setEnabled(browser || textFaceReady_.contains(f.button));
    }
}

void MainLayout::check_webTXT(int mode)
{
    // Mode 0 shows the browser and mode 1 the text box; any other mode changes nothing.
    if (mode == 0) {
        m_.f.web_VIEW = true;
        m_.browser.setVisible(true);
        m_.ui.rtfTEXT->hide();
        toolbarFace(true);
    } else if (mode == 1) {
        m_.f.web_VIEW = false;
        m_.browser.setVisible(false);
        m_.ui.rtfTEXT->show();
        toolbarFace(false);
    }
}

void MainLayout::textFaceReady(QToolButton* button)
{
    textFaceReady_.insert(button);
    // While the browser face shows, the button is only added to the set, and the set decides its
    // state at the next switch to text.
    if (textFace_)
        button->setEnabled(true);
}

void MainLayout::cmd_check_Click() { check_webTXT(m_.browser.visible() ? 1 : 0); }

void MainLayout::placeAboutButtons()
{
    MainControls& ui = m_.ui;
    const int player = twips::geometry(*ui.RealAudio1).width;
    const int about2 = twips::geometry(*ui.CMD_ABOUT2).width;
    const int about = twips::geometry(*ui.CMD_ABOUT).width;
    // CMD_ABOUT2 ends at the player's width and CMD_ABOUT ends where CMD_ABOUT2 begins, so this
    // must run after every change of the player's width.
    twips::setLeft(*ui.CMD_ABOUT2, player - about2);
    twips::setLeft(*ui.CMD_ABOUT, player - about2 - about);
}

void MainLayout::placeBand(int mode)
{
    MainControls& ui = m_.ui;
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Mode 0 gives the player the form width less 100. Modes 1 to 3 give it 4575, with
        // List_file taking the rest; for example, a form of 12000 leaves the list 7425.
        twips::setWidth(*ui.RealAudio1, mode == 0 ? formWidth() - 100 : 4575);
        placeAboutButtons();
        if (mode != 0)
            twips::setWidth(*ui.List_file, formWidth() - twips::geometry(*ui.RealAudio1).width);
        break;
    case 4:
    case 5:
        // In modes 4 and 5 the English label gets 885. In mode 6 it takes the whole band height,
        // since the Chinese label is then hidden.
        twips::setHeight(*ui.Label_english, 885);
        break;
    case 6:
        twips::setHeight(*ui.Label_english, twips::geometry(*ui.RealAudio1).height);
        break;
    default:
        break;
    }
}

void MainLayout::net_setREAL(int mode)
{
    MainControls& ui = m_.ui;
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 3:
        ui.RealAudio1->show();
        placeBand(mode);
        // Mode 3 shows the file list, modes 1 and 2 hide and empty it, and mode 0 only hides it.
        if (mode == 0) {
            ui.List_file->hide();
        } else if (mode == 3) {
            ui.List_file->show();
        } else {
            ui.List_file->hide();
            ui.List_file->clear();
        }
        ui.Label3->hide();
        ui.Label_english->hide();
        ui.Label_chinese->hide();
        ui.CMD_ABOUT2->show();
        ui.CMD_ABOUT->show();
        break;
    case 4:
    case 5:
    case 6:
        ui.CMD_ABOUT2->hide();
        ui.CMD_ABOUT->hide();
        ui.Label3->show();
        ui.Label_english->show();
        placeBand(mode);
        ui.Label_chinese->setVisible(mode != 6);
        ui.RealAudio1->hide();
        ui.List_file->hide();
        // Modes 5 and 6 also switch the view to the text box, while mode 4 leaves the view as it
        // is.
        if (mode != 4) {
            ui.rtfTEXT->show();
            check_webTXT(1);
            m_.browser.setVisible(false);
        }
        break;
    default:
        // An unknown mode returns before bandMode_ is set, so a resize reapplies the last valid
        // mode.
        return;
    }
    bandMode_ = mode;
}
