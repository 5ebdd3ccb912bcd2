#include "main/reading/whole_text_reading.h"

#include "platform/browser.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/widgets/image_list.h"
#include "main/reading/page_text_filter.h"
#include "main/reading/reading_voices.h"
#include "main/follow/record_face.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"
#include "shared/error_reporter.h"
#include "main/reading/speech_events.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QToolButton>

namespace {

// The page is read this long after the navigation started, loaded or not.
constexpr int kPageReadDelaySeconds = 2;

}  // namespace

WholeTextReading::WholeTextReading(MainContext& m) : m_(m) {}

void WholeTextReading::menu_readen_Click()
{
    if (!m_.g.tts_OK) {
        m_.procs.no_TTS();
        return;
    }
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("请选择你要打开的文件");
        request.startFolder = m_.dialogStartFolder(QStringLiteral("课文"));
        request.filter = QStringLiteral("文本文件*.txt|*.txt");
        request.defaultName = QStringLiteral("1.TXT");
        const QString path = m_.chooseExistingFile(request);
        open_FILEtxtTOtextbox(path);
        m_.procs.net_setREAL(0);
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void WholeTextReading::open_FILEtxtTOtextbox(const QString& path)
{
    try {
        // Read first: a file that cannot be read leaves the box as it was.
        const QString data = textfile::readText(path);
        RichTextBox* box = m_.ui.rtfTEXT;
        box->setTextRTF(data);
        if (box->textLength() == 0) {
            m_.dialogs.messageBox(QStringLiteral("无法读空文本！"));
            return;
        }
        m_.ui.Label_english->clear();
        m_.ui.Label_chinese->clear();
        m_.g.play_mod = 2;
        m_.f.bar_CLEAN = false;
        reading_voices::english(m_).purge();
        box->show();
        m_.procs.check_webTXT(1);
        m_.browser.setVisible(false);
        m_.procs.net_stop_play(4);
        reading_voices::english(m_).speak(box->text(), kSpeakAsync);
        showRecordFace(m_);
        m_.setCaption(m_.g.app_TITLE + QStringLiteral("   ") + path);
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

bool WholeTextReading::textBoxReadable()
{
    if (!m_.g.tts_OK) {
        m_.procs.no_TTS();
        return false;
    }
    if (m_.ui.rtfTEXT->isHidden()) {
        m_.dialogs.messageBox(QStringLiteral("文本框并未显示！"));
        return false;
    }
    if (m_.ui.rtfTEXT->textLength() == 0) {
        m_.dialogs.messageBox(QStringLiteral("文本框空如大海！"));
        return false;
    }
    return true;
}

// Reading of the text box's present text or selection; the views stay as they are.
void WholeTextReading::startTextReading(qint16 play_mod, const QString& text)
{
    m_.ui.Label_english->clear();
    m_.ui.Label_chinese->clear();
    m_.g.play_mod = play_mod;
    m_.f.bar_CLEAN = false;
    reading_voices::english(m_).purge();
    m_.procs.net_stop_play(4);
    reading_voices::english(m_).speak(text, kSpeakAsync);
    showRecordFace(m_);
    m_.procs.net_setREAL(0);
    m_.setCaption(m_.g.app_TITLE);
}

void WholeTextReading::pop_menu_Cmd_web_readtext2_Click()
{
    try {
        if (textBoxReadable())
            startTextReading(2, m_.ui.rtfTEXT->text());
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void WholeTextReading::pop_menu_Cmd_web_readtextselect_Click()
{
    try {
        if (!textBoxReadable())
            return;
        const QString selected = m_.ui.rtfTEXT->selText();
        if (vb::trimSpaces(selected).size() <= 2) {
            m_.dialogs.messageBox(QStringLiteral("没有选择文本！"));
            return;
        }
        startTextReading(7, selected);
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void WholeTextReading::pop_menu_Cmd_web_readpage_Click()
{
    try {
        if (!m_.browser.visible()) {
            m_.dialogs.messageBox(QStringLiteral("网页并没有显示！"));
            return;
        }
        if (!m_.g.tts_OK) {
            m_.procs.no_TTS();
            return;
        }
        // The browser answers a moment later with what the page holds, loaded or not.
        m_.browser.requestBodyText(&m_.window, [this](const QString& body) { readPageText(body); });
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void WholeTextReading::readPageText(const QString& bodyText)
{
    try {
        const QString english = net_EN_readflt_0(bodyText);
        if (english.isEmpty()) {
            m_.dialogs.messageBox(QStringLiteral("当前网页无可以读的英文！"));
            return;
        }
        m_.f.whole_TEXT = english;
        m_.procs.net_stop_play(4);
        m_.g.play_mod = 1;
        reading_voices::english(m_).purge();
        reading_voices::english(m_).speak(m_.f.whole_TEXT, kSpeakAsync);
        m_.procs.net_setREAL(0);
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void WholeTextReading::pop_menu_Cmd_web_readpage2_Click()
{
    if (!m_.g.tts_OK) {
        m_.procs.no_TTS();
        return;
    }
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("请选择你要打开的文件");
        request.startFolder = m_.dialogStartFolder(QStringLiteral("课文"));
        request.filter = QStringLiteral("网页文件*.html*.htm|*.html;*.htm");
        const QString path = m_.chooseExistingFile(request);
        m_.ui.cboAddress->setEditText(path);
        m_.procs.cboAddress_Click();
        // The window keeps working meanwhile; no event is pumped here.
        m_.end.wait(kPageReadDelaySeconds, &m_.window, [this] {
            pop_menu_Cmd_web_readpage_Click();
            m_.procs.net_setREAL(0);
        });
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void WholeTextReading::stopReading()
{
    if (!stop_items_act(m_.g.tts_OK, m_.g.play_mod))
        return;
    try {
        m_.g.tts_PAUSE = true;
        reading_voices::english(m_).purge();
        reading_voices::chinese(m_).purge();
        setPicture(m_.ui.cmd_web, kMouthAtRest);
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void WholeTextReading::pop_menu_Cmd_web_stop_Click() { stopReading(); }

void WholeTextReading::pop_menu_stop_tts_Click() { stopReading(); }

void WholeTextReading::eVoice_EndStream(int)
{
    try {
        QString again;
        switch (respeak_source(m_.g.tts_OK, m_.g.tts_PAUSE, m_.g.play_mod)) {
        case RespeakSource::WholeText: again = m_.f.whole_TEXT; break;
        case RespeakSource::BoxText: again = m_.ui.rtfTEXT->text(); break;
        case RespeakSource::Selection: again = m_.ui.rtfTEXT->selText(); break;
        case RespeakSource::Nothing: return;
        }
        if (!again.isEmpty())
            reading_voices::english(m_).speak(again, kSpeakAsync);
    } catch (const vb::VbError&) {
    }
}

void WholeTextReading::eVoice_Sentence(int, int position, int length)
{
    try {
        if (const auto sel = spoken_sentence_selection(m_.g.tts_OK, m_.g.play_mod, position, length))
            m_.ui.rtfTEXT->select(sel->start, sel->length);
    } catch (const vb::VbError&) {
    }
}

void WholeTextReading::eVoice_Viseme(int, int viseme)
{
    if (const auto picture = viseme_picture(m_.g.tts_OK, m_.g.play_mod, viseme))
        setPicture(m_.ui.cmd_web, *picture);
}
