#pragma once
// The readers' settings: the voice set-up of the window's load, the reading-settings
// frame (voice list, output format, rate, English-only switch) and the read-aloud button.

#include <QString>

struct MainContext;
class Navigation;
class QPoint;
class Readers;
class ViewSwitch;

class VoiceSettings {
public:
    VoiceSettings(MainContext& m, Readers& readers, ViewSwitch& view, Navigation& navigation);

    // Creates both readers, lists the voices, chooses the English and the Chinese
    // reader, fills the output formats, sets the rate and the format. Raises the
    // engine's run-time error when speech cannot start (the caller's speech failure
    // branch takes over). `installShown` becomes true when the user chose to see the
    // install page (the load then does not show the home page).
    void setUpVoices(bool& installShown);
    // The load's speech failure branch: no speech for this run; offers the install page.
    void speechFailure(bool& installShown);

    // The known voices by their voice_INDEX entry (1..5); the names are settings.
    QString knownVoice(int entry) const;

    void load_SAFTformat();
    void add_SAFTformat(const QString& name, int value);

    void VoiceCB_Click();
    void FormatCB_Click();
    void RateSldr_Change(int value);
    void Option_e_Click();
    void Option_ec_Click();
    void pop_menu_Cmd_web_settts_Click();
    void pop_menu_set_tts_Click();
    void Cmd_en_speker_ok_Click();
    void cmd_web_Click();
    void cmd_web_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void Label_english_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void Label_chinese_MouseDown(Qt::MouseButton button, const QPoint& globalPos);

    // 1 when the browser was the central view as the frame opened, 0 for the text box.
    int speker_WEB = 0;

private:
    void openSettingsFrame();
    void showInstallPage(bool& installShown);

    MainContext& m_;
    Readers& readers_;
    ViewSwitch& view_;
    Navigation& navigation_;
};
