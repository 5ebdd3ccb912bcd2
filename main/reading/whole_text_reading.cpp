/*
 * Starts reading a whole text from four sources and keeps it going through the English reader's
 * events. Each command first checks speech and its source. startPlayMode then sets play_mod and
 * the transport, and the text goes to the reader in one asynchronous speak. The event handlers
 * read play_mod later to decide which source to speak again and whether to select sentences or
 * move the mouth. Stopping sets tts_PAUSE, after which the end-of-stream handler speaks nothing
 * more.
 */
#include "main/reading/whole_text_reading.h"

#include "main/browse/navigation.h"
#include "main/follow/transport.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/program/play_mode_start.h"
#include "main/reading/page_text_filter.h"
#include "main/reading/speech.h"
#include "main/reading/speech_events.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QToolButton>

namespace {

// The page is read this long after the navigation started, loaded or not.
constexpr int kPageReadDelaySeconds = 2;

}  // namespace

WholeTextReading::WholeTextReading(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation,
                                   Transport& transport)
    : m_(m), speech_(speech), view_(view), navigation_(navigation), transport_(transport)
{
}

void WholeTextReading::menu_readen_Click()
{
    // Speech is checked before the file dialog, so without speech no dialog opens.
    if (!speech_.ready())
        return;
    const FileDialogRequest request = m_.openRequest(QStringLiteral("请选择你要打开的文件"), QStringLiteral("课文"),
                                                     QStringLiteral("文本文件*.txt|*.txt"), QStringLiteral("1.TXT"));
    m_.withChosenFile(request, [this](const QString& path) {
        open_FILEtxtTOtextbox(path);
        view_.net_setREAL(0);
    });
}

void WholeTextReading::open_FILEtxtTOtextbox(const QString& path)
{
    m_.reporter.guarded(1, QString(), [&] {
        // Read first: a file that cannot be read leaves the box as it was.
        const QString data = textfile::readText(path);
        RichTextBox* box = m_.ui.rtfTEXT;
        box->setTextRTF(data);
        // The emptiness check is made on the box's text after loading, not on the file's data. An
        // empty text returns before the labels, the views and the play mode change.
        if (box->textLength() == 0) {
            m_.dialogs.messageBox(QStringLiteral("无法读空文本！"));
            return;
        }
        m_.ui.Label_english->clear();
        m_.ui.Label_chinese->clear();
        box->show();
        view_.check_webTXT(1);
        m_.browser.setVisible(false);
        // With play_mod 2, each end of stream speaks the box's current text again, and the
        // sentence events select text in the box.
        startPlayMode(m_, speech_, transport_, {2, Silence::English, 4, CaptionRun::ThreeSpaces, path});
        // The box's text is spoken, not the file data, so the positions the sentence events report
        // are positions in the box.
        speech_.english().speak(box->text(), kSpeakAsync);
    });
}

bool WholeTextReading::textBoxReadable()
{
    // Checks run in order: speech, a shown box, a non-empty box. Each check except the first shows
    // its own message before returning false.
    if (!speech_.ready())
        return false;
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
    // Uses TitleOnly and no path, unlike the file opener's ThreeSpaces with the file's path.
    startPlayMode(m_, speech_, transport_, {play_mod, Silence::English, 4, CaptionRun::TitleOnly, {}});
    speech_.english().speak(text, kSpeakAsync);
    view_.net_setREAL(0);
}

void WholeTextReading::pop_menu_Cmd_web_readtext2_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        if (textBoxReadable())
            startTextReading(2, m_.ui.rtfTEXT->text());
    });
}

void WholeTextReading::pop_menu_Cmd_web_readtextselect_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        if (!textBoxReadable())
            return;
        const QString selected = m_.ui.rtfTEXT->selText();
        // Selections that trim to 0 to 2 characters count as none. A selected " ab " trims to 2
        // characters and is refused, while "abc" is read.
        if (vb::trimSpaces(selected).size() <= 2) {
            m_.dialogs.messageBox(QStringLiteral("没有选择文本！"));
            return;
        }
        // With play_mod 7, each end of stream speaks the selection as it is at that moment, so
        // changing the selection changes what is read next.
        startTextReading(7, selected);
    });
}

void WholeTextReading::pop_menu_Cmd_web_readpage_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        // Visibility is checked before speech, so a hidden page gets its own message even when
        // speech is not working.
        if (!m_.browser.visible()) {
            m_.dialogs.messageBox(QStringLiteral("网页并没有显示！"));
            return;
        }
        if (!speech_.ready())
            return;
        // The browser answers a moment later with what the page holds, loaded or not.
        m_.browser.requestBodyText(&m_.window, [this](const QString& body) { readPageText(body); });
    });
}

void WholeTextReading::readPageText(const QString& bodyText)
{
    m_.reporter.guarded(1, QString(), [&] {
        const QString english = net_EN_readflt_0(bodyText);
        // An empty filtered text stops here with a message, and whole_TEXT keeps its previous
        // text.
        if (english.isEmpty()) {
            m_.dialogs.messageBox(QStringLiteral("当前网页无可以读的英文！"));
            return;
        }
        // Kept program-wide because, in play_mod 1, each end of stream speaks whole_TEXT again.
        m_.f.whole_TEXT = english;
        // Page reading leaves the position bar, the transport buttons and the caption alone.
        PlayModeStart start{1, Silence::English, 4, CaptionRun::Keep, {}};
        start.recordFace = false;
        start.cleanBar = false;
        startPlayMode(m_, speech_, transport_, start);
        speech_.english().speak(m_.f.whole_TEXT, kSpeakAsync);
        view_.net_setREAL(0);
    });
}

void WholeTextReading::pop_menu_Cmd_web_readpage2_Click()
{
    if (!speech_.ready())
        return;
    const FileDialogRequest request = m_.openRequest(QStringLiteral("请选择你要打开的文件"), QStringLiteral("课文"),
                                                     QStringLiteral("网页文件*.html*.htm|*.html;*.htm"));
    m_.withChosenFile(request, [this](const QString& path) {
        // Shows the chosen file by putting its path into the address box and running the address
        // handler.
        m_.ui.cboAddress->setEditText(path);
        navigation_.cboAddress_Click();
        // The window keeps working meanwhile; no event is pumped here.
        m_.end.wait(kPageReadDelaySeconds, &m_.window, [this] {
            // After the delay, page reading runs all its checks again on whatever the page holds
            // at that moment. net_setREAL(0) follows even when page reading refused.
            pop_menu_Cmd_web_readpage_Click();
            view_.net_setREAL(0);
        });
    });
}

void WholeTextReading::stopReading()
{
    // Outside a reading mode, or without speech, the stop items do nothing at all, and nothing is
    // purged.
    if (!stop_items_act(m_.g.tts_OK, m_.g.play_mod))
        return;
    m_.reporter.guarded(1, QString(), [this] {
        // tts_PAUSE is set before the purges, so an end of stream reported after them finds
        // reading stopped and speaks nothing again.
        m_.g.tts_PAUSE = true;
        speech_.english().purge();
        speech_.chinese().purge();
        setPicture(m_.ui.cmd_web, kMouthAtRest);
    });
}

void WholeTextReading::pop_menu_Cmd_web_stop_Click() { stopReading(); }

void WholeTextReading::pop_menu_stop_tts_Click() { stopReading(); }

// The reader's events tick silently: a failure ends the event, the next one tries again.

void WholeTextReading::eVoice_EndStream(int)
{
    // Errors end only this event. For RespeakSource::Nothing the handler returns without speaking.
    try {
        QString again;
        switch (respeak_source(m_.g.tts_OK, m_.g.tts_PAUSE, m_.g.play_mod)) {
        case RespeakSource::WholeText: again = m_.f.whole_TEXT; break;
        // The box's text and selection are read when the stream ends, so edits made during reading
        // are spoken on the next pass.
        case RespeakSource::BoxText: again = m_.ui.rtfTEXT->text(); break;
        case RespeakSource::Selection: again = m_.ui.rtfTEXT->selText(); break;
        case RespeakSource::Nothing: return;
        }
        // An empty source, such as a selection cleared while reading in play_mod 7, is not spoken,
        // so no new stream starts from here.
        if (!again.isEmpty())
            speech_.english().speak(again, kSpeakAsync);
    } catch (const vb::VbError&) {
    }
}

void WholeTextReading::eVoice_Sentence(int, int position, int length)
{
    try {
        // Only play_mod 2 selects text; the position and length refer to the box's text as it was
        // given to the reader.
        if (const auto sel = spoken_sentence_selection(m_.g.tts_OK, m_.g.play_mod, position, length))
            m_.ui.rtfTEXT->select(sel->start, sel->length);
    } catch (const vb::VbError&) {
    }
}

void WholeTextReading::eVoice_Viseme(int, int viseme)
{
    // Modes outside 0 to 4, 6 and 7 leave the button's picture as it is.
    if (const auto picture = viseme_picture(m_.g.tts_OK, m_.g.play_mod, viseme))
        setPicture(m_.ui.cmd_web, *picture);
}
