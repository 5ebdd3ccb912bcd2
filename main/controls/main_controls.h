#pragma once
// The controls of the main window, made in their design places (twips). The window owns
// them; the subsystems reach them through the context. A command whose handler belongs
// to a subsystem still to come is created disabled, so it is never silently inert.

#include "main/controls/main_menus.h"

#include <QString>

class IBrowser;
class IPlayer;
class QAbstractButton;
class HistoryComboBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QProgressBar;
class QRadioButton;
class QSlider;
class QTimer;
class QToolButton;
class PositionBar;
class QWidget;
class RichTextBox;

struct MainControls {
    // The window's client area; every control below is placed in it.
    QWidget* client = nullptr;

    // The band: player strip, list panel, reading labels.
    QWidget* RealAudio1 = nullptr;
    QToolButton *CMD_ABOUT = nullptr, *CMD_ABOUT2 = nullptr;
    QListWidget* List_file = nullptr;
    QLabel *Label3 = nullptr, *Label_english = nullptr, *Label_chinese = nullptr;

    // Address row.
    QProgressBar* ProgressBar_file = nullptr;
    QToolButton* Image3 = nullptr;
    HistoryComboBox* cboAddress = nullptr;

    // Transport row.
    QToolButton *cmd_vorezustart = nullptr, *Cmd_vorezuend = nullptr, *Cmd_replay = nullptr,
                *Cmd_stopread = nullptr, *Cmd_paraplay = nullptr, *Cmd_pre = nullptr, *Cmd_next = nullptr,
                *Cmd_savepara = nullptr, *Cmd_deletepara = nullptr, *Cmd_insertpara = nullptr,
                *Cmd_setpara = nullptr;
    // The position bar right of the transport row, and its marker.
    PositionBar* positionBar = nullptr;
    QLabel* Label1 = nullptr;

    // The central views.
    QWidget* WebIE = nullptr;  // the browser's view
    RichTextBox* rtfTEXT = nullptr;

    // The reading-settings frame.
    QGroupBox* Frame_en_speker = nullptr;
    QComboBox* VoiceCB = nullptr;
    QRadioButton *Option_readerC = nullptr, *Option_readerE = nullptr;
    QGroupBox* Frame_r = nullptr;
    QLineEdit* Text_r = nullptr;
    QToolButton *UpDown_r_up = nullptr, *UpDown_r_down = nullptr;
    QGroupBox* Frameec = nullptr;
    QRadioButton *Option_e = nullptr, *Option_ec = nullptr;
    QLabel* Label_outmod = nullptr;
    QComboBox* FormatCB = nullptr;
    QLabel* Label_read_speed = nullptr;
    QSlider* RateSldr = nullptr;
    QAbstractButton* Cmd_en_speker_ok = nullptr;

    // Bottom row: the six toolbar buttons, the song search and the right-aligned buttons.
    QToolButton *Cmd_back = nullptr, *cmd_go = nullptr, *cmd_stop = nullptr, *cmd_refrensh = nullptr,
                *cmd_home = nullptr, *cmd_search = nullptr;
    QToolButton *cmd_music = nullptr, *CMD_GETSONG = nullptr, *Cmd_searchsong = nullptr;
    QComboBox* text_song = nullptr;
    QToolButton *Cmd_searchWORD = nullptr, *cmd_wave = nullptr, *cmd_web = nullptr, *CMD_OPEN = nullptr,
                *CMD_SHAKHAND = nullptr, *cmd_waveTOOL = nullptr, *cmd_check = nullptr, *cmd_111111 = nullptr;

    // The five work timers and the page-loading indicator; none runs until loading ends.
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr,
           *timTimer = nullptr;

    MainMenus menus;
};

// Makes the controls in `window`, which becomes their owner; the player's display and
// the browser's view take their places in the band and the central area.
void buildMainControls(MainControls& ui, QMainWindow& window, IPlayer& player, IBrowser& browser);

// A button's picture from the image list; the number stays readable as the "picture"
// property.
void setPicture(QAbstractButton* button, int number);
int pictureOf(const QAbstractButton* button);
