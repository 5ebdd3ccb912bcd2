/*
 * Sets up the two readers when the window loads and answers the controls of the reading-settings
 * frame. setUpVoices fills the voice list and records in voice_INDEX where each of the five voices
 * named in the settings sits in that list. It then picks the English and Chinese voices from those
 * entries. VoiceCB_Click hands the chosen list entry to whichever readers the two reader options
 * select. openSettingsFrame stores in speker_WEB which central view it hid, so that
 * Cmd_en_speker_ok_Click can show that view again.
 */
#include "main/reading/voice_settings.h"

#include "main/browse/navigation.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/reading/readers.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/voice.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>

namespace {

// A voice that names itself so but cannot speak; refused for both readers.
const QString kSampleVoice = QStringLiteral("Sample TTS Voice");

// Appended to every refusal message in VoiceCB_Click; after such a message the reader keeps its
// present voice.
const QString kKeepVoice = QStringLiteral("，读者声音将不变！");

}  // namespace

VoiceSettings::VoiceSettings(MainContext& m, Readers& readers, ViewSwitch& view, Navigation& navigation)
    : m_(m), readers_(readers), view_(view), navigation_(navigation)
{
}

QString VoiceSettings::knownVoice(int entry) const
{
    switch (entry) {
    case 1: return m_.settings.get(Setting::VoiceEnglish1);
    case 2: return m_.settings.get(Setting::VoiceEnglish2);
    case 3: return m_.settings.get(Setting::VoiceEnglish3);
    case 4: return m_.settings.get(Setting::VoiceChinese1);
    case 5: return m_.settings.get(Setting::VoiceChinese2);
    default: return {};
    }
}

void VoiceSettings::setUpVoices(bool& installShown)
{
    Globals& g = m_.g;
    MainControls& ui = m_.ui;
    g.tts_CNread = true;
    // These flags are set before the readers are made. When anything below raises, the load's
    // failure branch, speechFailure, sets tts_OK back to false.
    g.tts_OK = true;
    readers_.make();
    // An entry of -1 marks a known voice that is not installed; all entries start that way.
    g.voice_INDEX.fill(-1);

    // The English reader's voice list fills the combo box, so list position i is also the token
    // that setVoice receives for that voice.
    const QStringList voices = readers_.english().voices();
    for (int i = 0; i < voices.size(); ++i) {
        ui.VoiceCB->addItem(voices[i]);
        // A name that matches several entries records i in each of them. A name that appears twice
        // in the list leaves its later position.
        for (int entry = 1; entry <= 5; ++entry) {
            if (voices[i] == knownVoice(entry))
                g.voice_INDEX[entry] = static_cast<qint16>(i);
        }
    }

    // English: the first known English voice installed, else the first voice.
    int choice = 0;
    // Entries 1 to 3 are tried in order. For example, with entry 1 at -1 and entry 2 at position
    // 4, choice becomes 4.
    for (int entry = 1; entry <= 3; ++entry) {
        if (g.voice_INDEX[entry] != -1) {
            choice = g.voice_INDEX[entry];
            break;
        }
    }
    // With an empty voice list, choice stays 0 while count is 0, so this raises. A recorded
    // position is always below count.
    if (choice >= ui.VoiceCB->count())
        vb::raise(vb::kInvalidProperty);  // no voice at all
    ui.VoiceCB->setCurrentIndex(choice);
    // Applies the choice through the list's own click handler, so only the readers whose option is
    // checked take it.
    VoiceCB_Click();

    // Chinese: the first choice, then the second; without either, offer the install page.
    if (g.voice_INDEX[5] != -1) {
        readers_.chinese().setVoice(g.voice_INDEX[5]);
        g.tts_CNok = true;
    } else if (g.voice_INDEX[4] != -1) {
        readers_.chinese().setVoice(g.voice_INDEX[4]);
        g.tts_CNok = true;
    } else if (m_.dialogs.messageBox(QStringLiteral("Tovik程序检测到你的系统上msTTS系统功能不足\r\n"
                                                    "强烈建议你到Tovik主页升级msTTS驱动器\r\n"
                                                    "这样你的系统将会有更多的英语语音\r\n"
                                                    "并且能阅读中文\r\n\r\n"
                                                    "现在就去下载么?"),
                                     MsgButtons::YesNo) == MsgResult::Yes) {
        showInstallPage(installShown);
    }

    // The list is filled before a format is chosen by name. On an empty list findText gives -1,
    // and FormatCB_Click returns at once for -1.
    load_SAFTformat();
    readers_.english().setRate(-1);
    // The slider shows the rate the reader reports back, not the -1 that was set.
    ui.RateSldr->setValue(readers_.english().rate());
    ui.FormatCB->setCurrentIndex(ui.FormatCB->findText(QStringLiteral("SAFT22kHz16BitMono")));
    FormatCB_Click();
}

void VoiceSettings::speechFailure(bool& installShown)
{
    m_.g.tts_OK = false;
    if (m_.dialogs.messageBox(QStringLiteral("Tovik程序检测到你的系统上msTTS系统没有安装\r\n"
                                             "强烈建议你到Tovik主页下载msTTS驱动器\r\n"
                                             "这样你的系统将会阅读英语文本\r\n"
                                             "并且能阅读中文\r\n\r\n"
                                             "重新启动Tovik后设置生效\r\n"
                                             "现在就去下载么?"),
                              MsgButtons::YesNo) == MsgResult::Yes)
        showInstallPage(installShown);
}

// Puts the install page's address into the address box and runs the handler that a click on that
// box runs.
void VoiceSettings::showInstallPage(bool& installShown)
{
    m_.ui.cboAddress->setEditText(m_.g.site_HOST + QStringLiteral("ins/tovikinstall.html"));
    navigation_.cboAddress_Click();
    installShown = true;
}

void VoiceSettings::load_SAFTformat()
{
    // 9 rates × 2 bit depths × 2 channel layouts give 36 names, in rate, then bits, then channels
    // order. kFirstVoiceFormat is SAFT8kHz8BitMono and +1 is SAFT8kHz8BitStereo.
    // SAFT22kHz16BitMono, which setUpVoices chooses, is +18.
    const int rates[] = {8, 11, 12, 16, 22, 24, 32, 44, 48};
    int value = kFirstVoiceFormat;
    for (const int rate : rates) {
        for (const int bits : {8, 16}) {
            for (const char* channels : {"Mono", "Stereo"}) {
                add_SAFTformat(QStringLiteral("SAFT%1kHz%2Bit%3").arg(rate).arg(bits).arg(QLatin1String(channels)),
                               value++);
            }
        }
    }
}

// FormatCB_Click hands this item data to setFormat, not the list position.
void VoiceSettings::add_SAFTformat(const QString& name, int value) { m_.ui.FormatCB->addItem(name, value); }

// Both reader options may be checked. Each checked option is then handled in turn with the same
// chosen name t.
void VoiceSettings::VoiceCB_Click()
{
    Globals& g = m_.g;
    MainControls& ui = m_.ui;
    const int p = ui.VoiceCB->currentIndex();
    if (p < 0)
        return;
    const QString t = ui.VoiceCB->itemText(p);
    m_.reporter.guarded(1, QString(), [&] {
        if (ui.Option_readerE->isChecked()) {
            // The English reader refuses the two Chinese voices and the sample voice.
            if (t == knownVoice(4) || t == knownVoice(5)) {
                m_.dialogs.messageBox(QStringLiteral("这是读中文用的驱动器") + kKeepVoice);
            } else if (t == kSampleVoice) {
                m_.dialogs.messageBox(QStringLiteral("这个驱动器实际不可用") + kKeepVoice);
            } else {
                // A known English voice is set by its recorded position, and any other name by its
                // list position p. The two are the same unless the name occurs twice in the list.
                int token = p;
                for (int entry = 1; entry <= 3; ++entry) {
                    if (t == knownVoice(entry)) {
                        token = g.voice_INDEX[entry];
                        break;
                    }
                }
                readers_.english().setVoice(token);
            }
        }
        if (ui.Option_readerC->isChecked()) {
            // -1 means refused: the sample voice and the three English voices leave the Chinese
            // reader as it was. Any other name, unknown ones included, is taken.
            int token = -1;
            if (t == knownVoice(4)) {
                token = g.voice_INDEX[4];
            } else if (t == knownVoice(5)) {
                token = g.voice_INDEX[5];
            } else if (t == kSampleVoice) {
                m_.dialogs.messageBox(QStringLiteral("这个驱动器实际不可用") + kKeepVoice);
            } else if (t == knownVoice(1) || t == knownVoice(2) || t == knownVoice(3)) {
                m_.dialogs.messageBox(QStringLiteral("这是读英文用的驱动器") + kKeepVoice);
            } else {
                token = p;
            }
            // Taking a voice here also turns Chinese reading on and marks a Chinese reader as
            // present, even for a voice that is not among the known names.
            if (token != -1) {
                readers_.chinese().setVoice(token);
                g.tts_CNread = true;
                g.tts_CNok = true;
            }
        }
    });
}

void VoiceSettings::FormatCB_Click()
{
    const int p = m_.ui.FormatCB->currentIndex();
    if (p < 0)
        return;
    m_.reporter.guarded(1, QStringLiteral("Set format error:"),
                        [&] { readers_.english().setFormat(m_.ui.FormatCB->itemData(p).toInt()); });
}

void VoiceSettings::RateSldr_Change(int value)
{
    m_.reporter.guarded(1, QString(), [&] { readers_.english().setRate(value); });
}

// Option_e and Option_ec both set tts_CNread from their own checked state: English-only turns
// Chinese reading off, and the other turns it on. When no Chinese voice was found, the flag is
// left as it is and a message is shown.
void VoiceSettings::Option_e_Click()
{
    if (m_.g.tts_CNok)
        m_.g.tts_CNread = !m_.ui.Option_e->isChecked();
    else
        m_.dialogs.messageBox(QStringLiteral("根本就没有中文驱动器！"));
}

void VoiceSettings::Option_ec_Click()
{
    if (m_.g.tts_CNok)
        m_.g.tts_CNread = m_.ui.Option_ec->isChecked();
    else
        m_.dialogs.messageBox(QStringLiteral("根本就没有中文驱动器！"));
}

// Both pop-up items open the same frame.
void VoiceSettings::pop_menu_Cmd_web_settts_Click() { openSettingsFrame(); }

void VoiceSettings::pop_menu_set_tts_Click() { openSettingsFrame(); }

void VoiceSettings::openSettingsFrame()
{
    // Without speech, the readers' no_TTS notice is shown instead of the frame.
    if (!m_.g.tts_OK) {
        readers_.no_TTS();
        return;
    }
    MainControls& ui = m_.ui;
    // This must be read before the box is hidden below: a box that is already hidden means the
    // browser was the central view.
    speker_WEB = ui.rtfTEXT->isHidden() ? 1 : 0;
    ui.Text_r->setText(QString::number(m_.g.read_times));
    ui.Frame_en_speker->show();
    ui.rtfTEXT->hide();
    m_.browser.setVisible(false);
}

// Closes the frame and shows again the view that speker_WEB recorded. check_webTXT gets 0 for the
// browser and 1 for the text box.
void VoiceSettings::Cmd_en_speker_ok_Click()
{
    m_.ui.Frame_en_speker->hide();
    if (speker_WEB == 1) {
        m_.browser.setVisible(true);
        view_.check_webTXT(0);
    } else {
        m_.ui.rtfTEXT->show();
        view_.check_webTXT(1);
    }
}

void VoiceSettings::cmd_web_Click()
{
    if (!m_.g.tts_OK) {
        readers_.no_TTS();
        return;
    }
    // Whole-text reading of a chosen file: the File menu's "阅读英语文本", which the
    // reading subsystem connects and enables.
    m_.ui.menus.menu_readen->trigger();
}

void VoiceSettings::cmd_web_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    // Only a right press opens the pop-up, placed at the press's screen position.
    if (button == Qt::RightButton)
        m_.ui.menus.pop_menu_Cmd_web->popup(globalPos);
}

void VoiceSettings::Label_english_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button == Qt::RightButton)
        m_.ui.menus.settts->popup(globalPos);
}

// The Chinese label offers the same pop-up as the English label.
void VoiceSettings::Label_chinese_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    Label_english_MouseDown(button, globalPos);
}

