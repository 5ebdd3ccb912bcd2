#pragma once
// The commands that open audio for playback with its text: one file with its sync text,
// several local files as a list, a typed network address, and any file by its type
// (audio with its same-name page, or a text or page with its same-name audio). Each
// silences the readers, points the player at the audio, starts it and sets play_mod;
// the follow-along engine does the rest.

#include <QString>

struct MainContext;
class Navigation;
class PositionDisplay;
class Speech;
class SyncTexts;
class Transport;
class ViewSwitch;

class AudioOpeners {
public:
    AudioOpeners(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation, Transport& transport,
                 SyncTexts& syncTexts, PositionDisplay& display);

    // "打开音频文件"; CMD_ABOUT2 does the same with the dialog in the current folder.
    void menu_open_Click();
    void CMD_ABOUT2_Click();
    // "打开多个音频" (play_mod 13).
    void menu_open_manywave_Click();
    // "打开网路文件" (play_mod 15).
    void menu_opennet_Click();
    // The button cmd_wave: any file by its type.
    void cmd_wave_Click();

    void netopen_FILEwav(const QString& path);
    void net_open_FILErm(const QString& path);
    // Shows the audio's same-name page, or the no-text page written for its name.
    void netwave_addTXTHTM(const QString& audioPath);
    // Starts the first same-name audio of a text or page; found 1 when there was one.
    void nettxthtm_addWAVE(const QString& path, int& found);

private:
    void openWithSyncText(const QString& path);
    void loadSyncText(const QString& path);
    void refuse(const QString& path);
    // The menus "重复(&R)", "显示(&D)" and "同步(&C)".
    void enableFollowMenus(bool on);

    MainContext& m_;
    Speech& speech_;
    ViewSwitch& view_;
    Navigation& navigation_;
    Transport& transport_;
    SyncTexts& syncTexts_;
    PositionDisplay& display_;
};
