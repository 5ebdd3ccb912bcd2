// Whole-text, selection and page reading in the main window: the commands, the English
// reader's events that repeat the reading, select the spoken sentence and move the mouth,
// and the stop items.
#include "main/layout/main_layout.h"
#include "platform/widgets/history_combo_box.h"
#include "tests/main/reading/reading_window.h"

#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The file holds "\n"; the box holds and speaks "\r\n", and the Chinese is kept.
const QString kHello = QStringLiteral("Hello 你好.\r\nSecond line.");

// A file read whole with "阅读英语文本".
void readFile(ReadingWindow& t, const QString& text)
{
    t.open(t.menus().menu_readen, t.write(QStringLiteral("课文/w.txt"), text));
}

TEST(WholeText, AFileIsReadWholeAndAgainAtEveryEndOfItsStream)
{
    ReadingWindow t;
    // The read-aloud button is "阅读英语文本".
    t.dialogs.answerFile(QString());
    t.ui().cmd_web->click();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].request.title, QStringLiteral("请选择你要打开的文件"));
    t.dialogs.clear();
    const QString path = t.write(QStringLiteral("课文/w.txt"), QStringLiteral("Hello 你好.\nSecond line."));
    t.open(t.menus().menu_readen, path);
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_EQ(t.g().play_mod, 2);
    // Unfiltered, Chinese included, with the box's line breaks.
    EXPECT_EQ(t.eVoice().calls, (QStringList{"purge", "resume", "speak " + kHello}));
    EXPECT_FALSE(t.box().isHidden());
    EXPECT_FALSE(t.browser.visible());
    EXPECT_FALSE(t.ui().RealAudio1->isHidden());
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)   ") + path);
    // This drains what has been spoken so far, so the next check sees only the respeak.
    t.spokenEnglish();

    t.eVoice().fireEndStream();
    EXPECT_EQ(t.spokenEnglish(), QStringList{kHello});
    // The text is taken when the stream ends.
    t.box().setText(QStringLiteral("Changed."));
    t.eVoice().fireEndStream();
    EXPECT_EQ(t.spokenEnglish(), QStringList{"Changed."});
}

TEST(WholeText, AnRtfFileIsShownFormattedAndItsTextRead)
{
    ReadingWindow t;
    readFile(t, QStringLiteral("{\\rtf1\\ansi {\\b Bold} text\\par}"));
    // The spoken text is the box's plain text, with the RTF control words gone.
    EXPECT_EQ(t.spokenEnglish(), QStringList{t.box().text()});
    EXPECT_TRUE(t.box().text().startsWith(QStringLiteral("Bold text")));
    t.box().select(0, 4);
    // The first four characters, "Bold", keep their bold formatting in the box.
    EXPECT_EQ(t.box().selBold(), std::optional<bool>(true));
}

TEST(WholeText, AnEmptyFileIsNotRead)
{
    ReadingWindow t;
    readFile(t, QString(""));
    // An empty file is refused, and the play mode stays at -1.
    EXPECT_EQ(t.dialogs.messages(), QStringList{"无法读空文本！"});
    EXPECT_EQ(t.g().play_mod, -1);
    EXPECT_TRUE(t.spokenEnglish().isEmpty());
}

TEST(WholeText, TheEndOfAStreamSpeaksAgainWhatTheModeReads)
{
    struct Case {
        qint16 play_mod;
        bool paused;
        QString again;  // "" for nothing
    } cases[] = {
        {1, false, QStringLiteral("Page text.")}, {2, false, QStringLiteral("Box text here.")},
        {7, false, QStringLiteral("text")},       {2, true, QString()},
        {4, false, QString()},                    {0, false, QString()},
        {-1, false, QString()},                   {10, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play_mod " << c.play_mod << " paused " << c.paused);
        ReadingWindow t;
        t.f().whole_TEXT = QStringLiteral("Page text.");
        t.box().setText(QStringLiteral("Box text here."));
        // Selecting 4 characters from offset 4 of "Box text here." gives "text", the expected
        // respeak in mode 7.
        t.box().select(4, 4);
        t.g().play_mod = c.play_mod;
        t.g().tts_PAUSE = c.paused;
        t.eVoice().fireEndStream();
        // Pausing stops the loop even in mode 2. Modes 4, 0, -1 and 10 do not repeat anything.
        EXPECT_EQ(t.spokenEnglish(), c.again.isEmpty() ? QStringList() : QStringList{c.again});
    }

    // A selection cleared while it was read ends the reading.
    ReadingWindow t;
    t.box().setText(QStringLiteral("Box text here."));
    t.g().play_mod = 7;
    // Nothing is selected, so mode 7 has nothing to speak again.
    t.eVoice().fireEndStream();
    EXPECT_TRUE(t.spokenEnglish().isEmpty());
}

TEST(WholeText, TheSentenceBeingSpokenIsSelectedWhileTheBoxsTextIsRead)
{
    ReadingWindow t;
    readFile(t, QStringLiteral("One.\r\nTwo three."));
    // "One." and "\r\n" take offsets 0 to 5, so offset 6 with length 10 covers "Two three.".
    t.eVoice().fireSentence(6, 10);
    EXPECT_EQ(t.box().selText(), QStringLiteral("Two three."));
    // A zero-length sentence event leaves the current selection alone.
    t.eVoice().fireSentence(0, 0);
    EXPECT_EQ(t.box().selText(), QStringLiteral("Two three."));

    t.box().select(0, 2);
    t.menus().pop_menu_Cmd_web_readtextselect->trigger();  // "On" is too short
    t.box().select(0, 4);
    t.menus().pop_menu_Cmd_web_readtextselect->trigger();
    ASSERT_EQ(t.g().play_mod, 7);
    // In selection reading, the sentence events no longer move the selection, so the user's "One."
    // survives.
    t.eVoice().fireSentence(6, 10);
    EXPECT_EQ(t.box().selText(), QStringLiteral("One."));
}

TEST(WholeText, TheMouthFollowsTheSoundsInReadingModes)
{
    struct Case {
        qint16 play_mod;
        int viseme;
        int picture;
    } cases[] = {{4, 13, 46}, {2, 7, 45}, {0, 21, 41}, {7, 4, 43}, {5, 13, 44}, {10, 13, 44}, {-1, 13, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play_mod " << c.play_mod << " viseme " << c.viseme);
        ReadingWindow t;
        setPicture(t.ui().cmd_web, 44);  // what a mode without a mouth leaves
        t.g().play_mod = c.play_mod;
        t.eVoice().fireViseme(c.viseme);
        EXPECT_EQ(pictureOf(t.ui().cmd_web), c.picture);
    }
}

TEST(WholeText, TheStopItemsStopReadingAndANewReadingClearsTheStop)
{
    for (QAction* MainMenus::*stop : {&MainMenus::pop_menu_Cmd_web_stop, &MainMenus::pop_menu_stop_tts}) {
        ReadingWindow t;
        readFile(t, QStringLiteral("Read me."));
        // Viseme 13 sets a mouth picture, so the stop can be seen resetting it to 41.
        t.eVoice().fireViseme(13);
        t.spokenEnglish();
        (t.menus().*stop)->trigger();
        EXPECT_TRUE(t.g().tts_PAUSE);
        EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
        // Stopping purges the English reader. The Chinese reader is resumed before it is purged,
        // so it does not stay paused.
        EXPECT_EQ(t.cnVoice().calls, (QStringList{"resume", "purge"}));
        EXPECT_EQ(pictureOf(t.ui().cmd_web), 41);
        // The stop keeps the play mode; only the pause flag blocks the next respeak.
        EXPECT_EQ(t.g().play_mod, 2);
        t.spokenEnglish();
        t.eVoice().fireEndStream();
        EXPECT_TRUE(t.spokenEnglish().isEmpty());

        t.menus().pop_menu_Cmd_web_readtext2->trigger();
        EXPECT_FALSE(t.g().tts_PAUSE);
        t.eVoice().fireEndStream();
        // One "Read me." comes from the new reading, and the other from the end-of-stream loop,
        // which works again once the pause is cleared.
        EXPECT_EQ(t.spokenEnglish(), (QStringList{"Read me.", "Read me."}));
    }

    // Outside the reading modes they do nothing.
    for (qint16 mode : {-1, 10, 18}) {
        ReadingWindow t;
        t.g().play_mod = mode;
        t.menus().pop_menu_stop_tts->trigger();
        EXPECT_FALSE(t.g().tts_PAUSE);
        EXPECT_TRUE(t.eVoice().calls.isEmpty());
    }
}

TEST(WholeText, TheBoxsTextAndItsSelection)
{
    ReadingWindow t;
    const MainMenus& m = t.menus();
    m.pop_menu_Cmd_web_readtext2->trigger();  // the browser is shown
    t.layout.check_webTXT(1);
    m.pop_menu_Cmd_web_readtext2->trigger();
    t.box().setText(QStringLiteral(" ab  and more"));
    t.box().select(0, 4);
    m.pop_menu_Cmd_web_readtextselect->trigger();
    // The refusals in order: box hidden, box empty, and " ab " rejected as no selection. Like
    // "On", " ab " holds only two letters.
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"文本框并未显示！", "文本框空如大海！", "没有选择文本！"}));
    EXPECT_EQ(t.g().play_mod, -1);

    t.ui().Label_english->setText(QStringLiteral("x"));
    t.m().setCaption(QStringLiteral("something"));
    t.box().select(4, 4);
    m.pop_menu_Cmd_web_readtextselect->trigger();
    EXPECT_EQ(t.g().play_mod, 7);
    // " and" (offset 4, length 4) is accepted and spoken untrimmed. The English label is cleared,
    // the caption reset and the player stopped.
    EXPECT_EQ(t.eVoice().calls, (QStringList{"purge", "resume", "speak  and"}));
    EXPECT_TRUE(t.english().isEmpty());
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)"));
    EXPECT_EQ(t.player.calls, QStringList{"stop"});
    t.spokenEnglish();

    m.pop_menu_Cmd_web_readtext2->trigger();
    EXPECT_EQ(t.g().play_mod, 2);
    // Reading the whole box switches from mode 7 to mode 2.
    EXPECT_EQ(t.spokenEnglish(), QStringList{" ab  and more"});
}

TEST(WholeText, ThePageShownIsReadForItsEnglish)
{
    ReadingWindow t;
    t.browser.finishLoad();  // the home page
    const QString home = t.browser.locationUrl();

    t.g().tts_OK = false;
    t.layout.check_webTXT(1);
    t.menus().pop_menu_Cmd_web_readpage->trigger();
    // In the box view, page reading answers that no page is shown.
    EXPECT_EQ(t.dialogs.messages(), QStringList{"网页并没有显示！"});
    t.g().tts_OK = true;
    t.layout.check_webTXT(0);

    t.browser.pages[home].bodyText = QStringLiteral("全是中文。");
    t.menus().pop_menu_Cmd_web_readpage->trigger();
    // The page's text arrives through a separate request, so the reading starts only after it is
    // answered.
    t.browser.answerBodyTextRequest();
    EXPECT_EQ(t.dialogs.messages().last(), QStringLiteral("当前网页无可以读的英文！"));
    EXPECT_EQ(t.g().play_mod, -1);

    t.browser.pages[home].bodyText = QStringLiteral("Well-known (word) 中文");
    t.menus().pop_menu_Cmd_web_readpage->trigger();
    EXPECT_TRUE(t.spokenEnglish().isEmpty());  // the page's text comes later
    t.browser.answerBodyTextRequest();
    EXPECT_EQ(t.g().play_mod, 1);
    // The expected text has the hyphen and brackets as blanks, the Chinese dropped and the ends
    // trimmed; "known (word)" becomes "known  word".
    EXPECT_EQ(t.f().whole_TEXT, QStringLiteral("Well known  word"));
    EXPECT_EQ(t.spokenEnglish(), QStringList{"Well known  word"});
    t.eVoice().fireEndStream();
    // Page reading respeaks the stored whole text at each end of the stream.
    EXPECT_EQ(t.spokenEnglish(), QStringList{"Well known  word"});
}

TEST(WholeText, ReadingAChosenPageReadsWhatItHoldsTwoSecondsOnLoadedOrNot)
{
    ReadingWindow t;
    t.browser.finishLoad();
    t.browser.pages[t.browser.locationUrl()].bodyText = QStringLiteral("Old page.");
    const QString page = t.write(QStringLiteral("课文/p.html"), QStringLiteral("<html></html>"));
    t.browser.pages[page].bodyText = QStringLiteral("New page.");
    t.browser.calls.clear();

    t.open(t.menus().pop_menu_Cmd_web_readpage2, page);
    EXPECT_EQ(t.browser.calls, QStringList{"navigate " + page});
    EXPECT_EQ(t.ui().cboAddress->currentText(), page);
    // Opening the file navigates, fills the address box and schedules a single two-second wait
    // before the text is asked for.
    ASSERT_EQ(t.ended.waits.size(), 1u);
    EXPECT_EQ(t.ended.waits[0].first, 2);
    EXPECT_TRUE(t.spokenEnglish().isEmpty());

    // Two seconds on, the page has come in part and its load never ends: that is read.
    t.browser.arriveDocument();
    t.ended.finishWait();
    t.browser.answerBodyTextRequest();
    EXPECT_TRUE(t.browser.busy());
    // The text is read while the browser still reports busy, so the reading does not depend on the
    // load finishing.
    EXPECT_EQ(t.spokenEnglish(), QStringList{"New page."});
    EXPECT_EQ(t.g().play_mod, 1);
}

TEST(WholeText, TwoClicksWhileAPageLoadsGiveOneReading)
{
    ReadingWindow t;
    t.browser.finishLoad();
    const QString page = t.write(QStringLiteral("课文/p.html"), QStringLiteral("<html></html>"));
    t.browser.pages[page].bodyText = QStringLiteral("New page.");

    t.open(t.menus().pop_menu_Cmd_web_readpage2, page);
    t.open(t.menus().pop_menu_Cmd_web_readpage2, page);
    t.browser.arriveDocument();
    ASSERT_EQ(t.ended.waits.size(), 2u);
    t.ended.finishWait();
    t.ended.finishWait();
    t.browser.answerBodyTextRequest();
    t.browser.answerBodyTextRequest();
    // Each click schedules its own wait and text request, yet the new page is spoken only once.
    EXPECT_EQ(t.spokenEnglish(), QStringList{"New page."});
    EXPECT_TRUE(t.browser.busy());
}

TEST(WholeText, APageWhoseDocumentHasNotComeInTwoSecondsHasNoEnglishToRead)
{
    ReadingWindow t;
    t.browser.finishLoad();
    t.browser.pages[t.browser.locationUrl()].bodyText = QStringLiteral("Old page.");
    const QString page = t.write(QStringLiteral("课文/p.html"), QStringLiteral("<html></html>"));
    t.open(t.menus().pop_menu_Cmd_web_readpage2, page);
    t.ended.finishWait();
    t.browser.answerBodyTextRequest();
    // The old page's text is not read in place of the new document; the user is told there is no
    // English to read.
    EXPECT_TRUE(t.spokenEnglish().isEmpty());
    EXPECT_EQ(t.dialogs.messages(), QStringList{"当前网页无可以读的英文！"});
}

}  // namespace
