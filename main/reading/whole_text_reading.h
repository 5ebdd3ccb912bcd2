#pragma once
// Whole-text reading with the English reader: a chosen file, the text box's text, its
// selection or the text of the page shown in the browser is handed to the reader in one
// piece, and the reader's events carry the reading on: the end of the stream speaks the
// same text again until reading is stopped, the sentence being spoken is selected in the
// text box, and the read-aloud button shows a mouth that follows the sounds. The two
// "TTS停止读" items stop any reading.

#include <QString>

struct MainContext;
class Navigation;
class Speech;
class Transport;
class ViewSwitch;

class WholeTextReading {
public:
    WholeTextReading(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation, Transport& transport);

    // "阅读英语文本" (also the read-aloud button and "TTS读文本").
    void menu_readen_Click();
    // Loads a file into the text box (RTF shown formatted) and reads it (play_mod 2).
    void open_FILEtxtTOtextbox(const QString& path);
    // "TTS读当前文本": the text box's text as it is (play_mod 2).
    void pop_menu_Cmd_web_readtext2_Click();
    // "TTS读当前选择的文本": the selection (play_mod 7).
    void pop_menu_Cmd_web_readtextselect_Click();
    // "TTS读当前网页": the English of the page shown (play_mod 1). The page's text
    // arrives from the browser later; reading starts then.
    void pop_menu_Cmd_web_readpage_Click();
    // "TTS读网页": shows a chosen local page and, 2 seconds later, reads what it holds.
    void pop_menu_Cmd_web_readpage2_Click();
    // "TTS停止读" of both pop-ups.
    void pop_menu_Cmd_web_stop_Click();
    void pop_menu_stop_tts_Click();

    // Events of the English reader.
    void eVoice_EndStream(int stream);
    void eVoice_Sentence(int stream, int position, int length);
    void eVoice_Viseme(int stream, int viseme);

private:
    bool textBoxReadable();
    void startTextReading(qint16 play_mod, const QString& text);
    void readPageText(const QString& bodyText);
    void stopReading();

    MainContext& m_;
    Speech& speech_;
    ViewSwitch& view_;
    Navigation& navigation_;
    Transport& transport_;
};
