// The two readers: the voice set-up of the load with its questions and failures, the
// voice choice with its refusals, the output formats, and the reading-settings frame.
#include "main/layout/main_layout.h"
#include "main/reading/voice_settings.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// These are the exact names the set-up matches. The cases show America preferred over Great
// Britain, Great Britain over Received Pronunciation, and Pinyin over the English-latin Chinese
// voice.
const QString kAmerica = QStringLiteral("English (America)");
const QString kBritain = QStringLiteral("English (Great Britain)");
const QString kRp = QStringLiteral("English (Received Pronunciation)");
const QString kZhEnglish = QStringLiteral("Chinese (Mandarin, latin as English)");
const QString kZhPinyin = QStringLiteral("Chinese (Mandarin, latin as Pinyin)");

// The messages are compared whole, with their \r\n breaks, so any change to the wording fails
// these tests.
const QString kChineseMissing = QStringLiteral("Tovik程序检测到你的系统上msTTS系统功能不足\r\n强烈建议你到Tovik主页升级msTTS驱动器\r\n"
                                               "这样你的系统将会有更多的英语语音\r\n并且能阅读中文\r\n\r\n现在就去下载么?");
const QString kNoEngine = QStringLiteral("Tovik程序检测到你的系统上msTTS系统没有安装\r\n强烈建议你到Tovik主页下载msTTS驱动器\r\n"
                                         "这样你的系统将会阅读英语文本\r\n并且能阅读中文\r\n\r\n重新启动Tovik后设置生效\r\n"
                                         "现在就去下载么?");
const QString kChineseVoice = QStringLiteral("这是读中文用的驱动器，读者声音将不变！");

TEST(VoiceSetUp, ChoosesTheReadersAndAsksWhenSpeechIsShort)
{
    enum class Page { Home, Install };
    struct Case {
        const char* name;
        QStringList voices;
        bool engineFails;
        std::optional<MsgResult> answer;  // to the one question asked, if any
        QStringList messages;
        int english;  // the English reader's voice; -1: not assigned
        int chinese;  // -1: not assigned
        bool ttsOk, cnOk;
        Page page;
    } cases[] = {
        {"all five", {kAmerica, kBritain, kRp, kZhEnglish, kZhPinyin}, false, {}, {}, 0, 4, true, true, Page::Home},
        {"second English choice, second Chinese choice", {kRp, kBritain, kZhEnglish}, false, {}, {}, 1, 2, true, true,
         Page::Home},
        {"no known English voice: the first voice", {QStringLiteral("english (america)"), kZhPinyin}, false, {}, {}, 0,
         1, true, true, Page::Home},
        {"a Chinese voice first and no English one", {kZhEnglish}, false, {}, {kChineseVoice}, -1, 0, true, true,
         Page::Home},
        {"no Chinese voice, No", {kAmerica}, false, MsgResult::No, {kChineseMissing}, 0, -1, true, false, Page::Home},
        {"no Chinese voice, Yes", {kAmerica}, false, MsgResult::Yes, {kChineseMissing}, 0, -1, true, false,
         Page::Install},
        {"no voice at all", {}, false, MsgResult::No, {kNoEngine}, -1, -1, false, false, Page::Home},
        {"no speech engine, No", {kAmerica}, true, MsgResult::No, {kNoEngine}, -1, -1, false, false, Page::Home},
        {"no speech engine, Yes", {kAmerica}, true, MsgResult::Yes, {kNoEngine}, -1, -1, false, false, Page::Install},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture t;
        t.voices.voiceList = c.voices;
        t.voices.failToStart = c.engineFails;
        // The answer is queued before loading because the question comes up during the load
        // itself.
        if (c.answer)
            t.dialogs.answerMessage(*c.answer);
        t.load();
        EXPECT_EQ(t.dialogs.messages(), c.messages);
        EXPECT_EQ(t.g().tts_OK, c.ttsOk);
        EXPECT_EQ(t.g().tts_CNok, c.cnOk);
        if (c.english >= 0) {
            // A -1 in the case means the reader's voice is not checked, because no voice was
            // assigned to it.
            EXPECT_EQ(t.eVoice().voiceIndex, c.english);
        }
        if (c.chinese >= 0) {
            EXPECT_EQ(t.cnVoice().voiceIndex, c.chinese);
        }
        const QString page = c.page == Page::Home ? t.homeAddress() : t.installAddress();
        // The load navigates exactly once: to the home page, or to the install page when the
        // question was answered Yes.
        EXPECT_EQ(t.browser.calls, QStringList{"navigate " + page});
        if (c.ttsOk) {
            // On success the repeat count is set to 3 and one greeting is spoken.
            EXPECT_EQ(t.g().read_times, 3);
            EXPECT_EQ(t.eVoice().spokenTexts().size(), 1);
        } else {
            // The steps after the failure are not tried: no greeting, no repeat count.
            EXPECT_EQ(t.g().read_times, 0);
            // When the engine fails to start, the English reader may never have been made, so it
            // is looked at only if some reader exists.
            if (!t.voices.made.isEmpty()) {
                EXPECT_TRUE(t.eVoice().spokenTexts().isEmpty());
            }
        }
        // The load goes on past the speech failure.
        EXPECT_EQ(t.g().play_mod, -1);
        // A play mode of -1 and the run file "1" show that the load reached its end.
        EXPECT_EQ(t.runFile(), "1");
    }
}

TEST(VoiceSetUp, KnownVoicesAreFoundByTheirExactName)
{
    MainWindowFixture t;
    // The list is America with a trailing blank, Great Britain, Pinyin, and Great Britain again.
    t.voices.voiceList = {kAmerica + " ", kBritain, kZhPinyin, kBritain};
    t.load();
    const auto& index = t.g().voice_INDEX;
    // A later voice of the same name wins; a trailing blank makes another voice.
    EXPECT_EQ((std::vector<int>(index.begin(), index.begin() + 7)), (std::vector<int>{-1, -1, 3, -1, -1, 2, -1}));
    // The table has at least 21 slots, and unmatched slots hold -1.
    EXPECT_EQ(index[20], -1);
    EXPECT_EQ(t.eVoice().voiceIndex, 3);
    // The combo box lists every voice, duplicates included.
    EXPECT_EQ(t.ui().VoiceCB->count(), 4);
}

TEST(VoiceChoice, RefusalsAndTheChineseReader)
{
    MainWindowFixture t;
    // Indexes are 0 America, 1 Great Britain, 2 Chinese/English, 3 Pinyin, 4 the sample voice, 5
    // another voice.
    t.voices.voiceList = {kAmerica, kBritain, kZhEnglish, kZhPinyin, QStringLiteral("Sample TTS Voice"),
                          QStringLiteral("Other voice")};
    t.load();
    VoiceSettings& v = t.w->voiceSettings();
    QComboBox* list = t.ui().VoiceCB;
    auto choose = [&](int p) {
        // Setting the index does not run the handler here, so the choice is completed by calling
        // it directly.
        list->setCurrentIndex(p);
        v.VoiceCB_Click();
    };

    // English reader.
    choose(3);
    choose(4);
    // Pinyin is refused as a Chinese voice, and the sample voice as unusable. The English reader
    // keeps voice 0.
    EXPECT_EQ(t.dialogs.messages(), (QStringList{kChineseVoice, "这个驱动器实际不可用，读者声音将不变！"}));
    EXPECT_EQ(t.eVoice().voiceIndex, 0);
    choose(1);
    EXPECT_EQ(t.eVoice().voiceIndex, 1);

    // Chinese reader: English voices and the sample voice are refused; any other voice
    // turns Chinese reading on, even with "只读英文" chosen.
    t.dialogs.clear();
    // This radio button sends the choice to the Chinese reader, and the second one selects
    // English-only reading.
    t.ui().Option_readerC->setChecked(true);
    t.ui().Option_e->setChecked(true);
    t.g().tts_CNread = false;
    choose(0);
    choose(4);
    EXPECT_EQ(t.dialogs.messages(),
              (QStringList{"这是读英文用的驱动器，读者声音将不变！", "这个驱动器实际不可用，读者声音将不变！"}));
    // Both refusals leave the Chinese reader on Pinyin, chosen at load, and Chinese reading stays
    // off.
    EXPECT_EQ(t.cnVoice().voiceIndex, 3);
    EXPECT_FALSE(t.g().tts_CNread);
    choose(5);
    EXPECT_EQ(t.cnVoice().voiceIndex, 5);
    // The unknown voice 5 is accepted, and taking it switches Chinese reading back on.
    EXPECT_TRUE(t.g().tts_CNread);
    choose(2);
    EXPECT_EQ(t.cnVoice().voiceIndex, 2);

    // A voice that cannot be taken: reported, the reader keeps its voice.
    t.dialogs.clear();
    t.cnVoice().failSetVoice = true;
    choose(3);
    // A failed voice change brings up exactly one critical message box.
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls().first().icon, MsgIcon::Critical);
    EXPECT_EQ(t.cnVoice().voiceIndex, 2);
}

TEST(VoiceChoice, EnglishOnlySwitchNeedsAChineseVoice)
{
    MainWindowFixture t;
    t.voices.voiceList = {kAmerica};
    // With only an English voice, the load asks its question about Chinese voices; this answer
    // declines the download.
    t.dialogs.answerMessage(MsgResult::No);
    t.load();
    t.dialogs.clear();
    t.ui().Option_e->click();
    t.ui().Option_ec->click();
    // Each switch click is refused with the same message, and Chinese reading stays on.
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"根本就没有中文驱动器！", "根本就没有中文驱动器！"}));
    EXPECT_TRUE(t.g().tts_CNread);

    MainWindowFixture withChinese;
    withChinese.load();
    withChinese.ui().Option_e->click();
    // With the default voices, the switch turns Chinese reading off and on without showing any
    // message.
    EXPECT_FALSE(withChinese.g().tts_CNread);
    withChinese.ui().Option_ec->click();
    EXPECT_TRUE(withChinese.g().tts_CNread);
    EXPECT_TRUE(withChinese.dialogs.calls().isEmpty());
}

TEST(VoiceFormats, TheListAndItsChoice)
{
    MainWindowFixture t;
    t.load();
    const QComboBox* formats = t.ui().FormatCB;
    ASSERT_EQ(formats->count(), 36);
    EXPECT_EQ(formats->itemText(0), QStringLiteral("SAFT8kHz8BitMono"));
    // Each item carries its format code as data: index 0 holds 4, 18 holds 22, and 35 holds 39,
    // always four more than the index.
    EXPECT_EQ(formats->itemData(0).toInt(), 4);
    EXPECT_EQ(formats->itemText(3), QStringLiteral("SAFT8kHz16BitStereo"));
    EXPECT_EQ(formats->itemText(18), QStringLiteral("SAFT22kHz16BitMono"));
    EXPECT_EQ(formats->itemData(18).toInt(), 22);
    EXPECT_EQ(formats->itemText(35), QStringLiteral("SAFT48kHz16BitStereo"));
    EXPECT_EQ(formats->itemData(35).toInt(), 39);
    // The default choice is index 18, 22kHz 16-bit mono, code 22.
    EXPECT_EQ(formats->currentIndex(), 18);

    t.ui().FormatCB->setCurrentIndex(35);
    t.w->voiceSettings().FormatCB_Click();
    EXPECT_EQ(t.eVoice().format(), 39);
    // A format choice changes only the English reader; the Chinese reader keeps 22.
    EXPECT_EQ(t.cnVoice().format(), 22);

    t.eVoice().failSetFormat = true;
    t.ui().FormatCB->setCurrentIndex(0);
    t.w->voiceSettings().FormatCB_Click();
    // When the English reader fails to take the format, it keeps 39 and one message reports the
    // error.
    EXPECT_EQ(t.eVoice().format(), 39);
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages().first().endsWith(QStringLiteral("\r\nSet format error:")));

    t.ui().RateSldr->setValue(7);
    EXPECT_EQ(t.eVoice().rate(), 7);
    // The rate slider also sets only the English reader.
    EXPECT_EQ(t.cnVoice().rate(), 0);
}

TEST(ReadingSettingsFrame, ReturnsToTheViewItReplaced)
{
    MainWindowFixture t;
    Frm_netplay& w = t.load();
    const MainControls& ui = t.ui();
    VoiceSettings& v = w.voiceSettings();

    v.pop_menu_Cmd_web_settts_Click();
    // Opened from the browser view, the frame replaces the browser; the text box is hidden too.
    EXPECT_FALSE(ui.Frame_en_speker->isHidden());
    EXPECT_FALSE(t.browser.visible());
    EXPECT_TRUE(ui.rtfTEXT->isHidden());
    EXPECT_EQ(ui.Text_r->text(), QStringLiteral("3"));
    v.Cmd_en_speker_ok_Click();
    EXPECT_TRUE(ui.Frame_en_speker->isHidden());
    EXPECT_TRUE(t.browser.visible());
    // OK shows the browser again, and the back button gets picture 31.
    EXPECT_EQ(pictureOf(ui.Cmd_back), 31);

    // This switches the view to the text box, so the next opening replaces the box instead.
    w.layout().check_webTXT(1);
    v.pop_menu_set_tts_Click();
    v.Cmd_en_speker_ok_Click();
    EXPECT_FALSE(ui.rtfTEXT->isHidden());
    EXPECT_FALSE(t.browser.visible());
    // Returning to the box gives the back button picture 1.
    EXPECT_EQ(pictureOf(ui.Cmd_back), 1);

    // Opened twice: both views are hidden at the second opening, so OK returns to the browser.
    v.pop_menu_set_tts_Click();
    v.pop_menu_set_tts_Click();
    v.Cmd_en_speker_ok_Click();
    EXPECT_TRUE(t.browser.visible());
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

TEST(ReadingSettingsFrame, WithoutSpeechEveryEntryAnswersWithTheNotice)
{
    MainWindowFixture t;
    t.voices.failToStart = true;
    // The engine fails, so the load asks whether to download; the answer declines.
    t.dialogs.answerMessage(MsgResult::No);  // the load's question
    Frm_netplay& w = t.load();
    t.browser.calls.clear();
    t.dialogs.clear();
    const QString notice = QStringLiteral("系统没有安装TTS驱动器，无法读文本。\r\n(是)到Tovik主页下载TTS安装程序");

    t.dialogs.answerMessage(MsgResult::No);
    // Every entry into the reading settings shows the same notice and a queued answer. The frame
    // never opens.
    t.ui().menus.pop_menu_Cmd_web_settts->trigger();
    t.dialogs.answerMessage(MsgResult::No);
    t.ui().menus.pop_menu_set_tts->trigger();
    t.dialogs.answerMessage(MsgResult::Yes);
    // Only the third answer is Yes, and it leads to one navigation.
    t.ui().cmd_web->click();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{notice, notice, notice}));
    EXPECT_EQ(t.dialogs.calls().last().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(t.ui().Frame_en_speker->isHidden());
    QString toolHome = t.g().tool_HOST;
    toolHome.chop(1);
    // The tool home address is tool_HOST without its last character, and it is also written into
    // the address box.
    EXPECT_EQ(t.browser.calls, QStringList{"navigate " + toolHome});
    EXPECT_EQ(w.controls().cboAddress->currentText(), toolHome);
}

}  // namespace
