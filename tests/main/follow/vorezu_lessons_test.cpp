// Lessons in the vorezu mark format: the opener with its branches (the lesson's own ".rtf"
// with its time list, or the template with the sync text converted), the conversion of sync
// marks in the text box, and the shown page turned into a lesson.
#include "main/follow/bar_layout.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"
#include "tests/main/follow/follow_window.h"

#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The opener and the conversion show this message whenever a sync text has been converted into the
// box.
const QString kConverted = QStringLiteral("本文由《Tovik》格式转化《vorezu》为格式\r\n如要保存，点文本框上鼠标右键");

// An RTF file as vorezu or our writer leaves it: `text` in black at 12 points.
QString rtfOf(const QString& text)
{
    // A default format gives the black 12-point run that the comment above describes.
    RtfDocument document;
    document.append(text, RtfCharFormat{});
    return rtf::write(document);
}

// The run of the document that holds `text`.
std::optional<RtfRun> runWith(const RtfDocument& document, const QString& text)
{
    // This returns the first run whose text contains the string, or nothing when no run does.
    for (const RtfRun& run : document.runs()) {
        if (run.text.contains(text))
            return run;
    }
    return std::nullopt;
}

TEST(VorezuOpener, WhatTheLessonBesideTheAudioGives)
{
    struct Case {
        const char* name;
        // A null string here means the file is not written at all, which is different from an
        // empty file.
        QString rtf;       // the lesson's own ".rtf"; null: none
        QString templ;     // "配置/temp.rtf"; null: none
        QString syncText;  // the ".txt"; null: none
        int paraNum;
        int paraSync;
        bool converted;
        QString boxText;
    } cases[] = {
        {"time list of two", rtfOf(QStringLiteral("Text.\n<MP>E101:05.3E201:10.9</MP>")), {}, {}, 2, 1, false,
         QStringLiteral("Text.\r\n<MP>E101:05.3E201:10.9</MP>")},
        {"time list of one", rtfOf(QStringLiteral("<MP>E101:05.3</MP>Text.")), {}, {}, 1, 0, false,
         QStringLiteral("<MP>E101:05.3</MP>Text.")},
        {"empty time list", rtfOf(QStringLiteral("<MP></MP>")), {}, {}, 0, 0, false, QStringLiteral("<MP></MP>")},
        {"no time list", rtfOf(QStringLiteral("Just text.")), {}, {}, 1, 0, false, QStringLiteral("Just text.")},
        {"template and marks", {}, rtfOf(QStringLiteral("Lesson\n")),
         QStringLiteral("<同步点===1500>Hello.\r\n<同步点===4000>World."), 2, 1, true,
         QStringLiteral("Lesson\r\n[news:/p/00:01.5]Hello.\r\n[news:/p/00:04.0]World.")},
        {"template, no marks", {}, rtfOf(QStringLiteral("Lesson\n")), QStringLiteral("Plain."), 1, 0, true,
         QStringLiteral("Lesson\r\nPlain.")},
        {"template alone", {}, rtfOf(QStringLiteral("Lesson")), {}, 1, 0, false, QStringLiteral("Lesson")},
        {"sync text alone", {}, {}, QStringLiteral("<同步点===1500>Hello."), 1, 1, true,
         QStringLiteral("[news:/p/00:01.5]Hello.")},
        {"nothing", {}, {}, {}, 1, 0, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowWindow t;
        const QString mp3 = t.audio(QStringLiteral("录音/unit1.mp3"));
        if (!c.rtf.isNull())
            t.write(QStringLiteral("录音/unit1.rtf"), c.rtf);
        if (!c.templ.isNull())
            t.write(QStringLiteral("配置/temp.rtf"), c.templ);
        if (!c.syncText.isNull())
            t.write(QStringLiteral("录音/unit1.txt"), c.syncText);
        // end_MARK and ab_REPEAT are set beforehand so that the test shows the opener clearing
        // them.
        t.f().end_MARK = true;
        t.f().ab_REPEAT = true;
        // The voice is cleared beforehand so that the only call left is the opener's purge.
        t.eVoice().calls.clear();
        t.openVorezu(mp3);

        EXPECT_EQ(t.dialogs.calls().first().request.title, QStringLiteral("请选择你要用vorezu兼容方式打开的文件！"));
        EXPECT_EQ(t.dialogs.calls().first().request.defaultName, QStringLiteral("vorezu_sample.rm"));
        EXPECT_EQ(t.dialogs.messages(), c.converted ? QStringList{kConverted} : QStringList{});
        EXPECT_EQ(t.g().play_mod, 18);
        EXPECT_EQ(t.player.calls, (QStringList{"setSource " + mp3, "play"}));
        EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
        EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    ") + mp3);
        EXPECT_EQ(t.box().text(), c.boxText);
        EXPECT_EQ((std::vector<int>{t.f().para_NUM, t.f().para_SYNC, t.f().para_NOW}),
                  (std::vector<int>{c.paraNum, c.paraSync, 1}));
        EXPECT_FALSE(t.f().end_MARK);
        EXPECT_FALSE(t.f().ab_REPEAT);
        EXPECT_EQ(t.f().waveTOOL_mode, 1);
        EXPECT_EQ(pictureOf(t.ui().Cmd_pre), picture::MarkSection);
        // Repeating by paragraph is offered only for a lesson whose time list makes para_SYNC 1.
        EXPECT_EQ(t.menus().menu_repeat_para->isEnabled(), c.paraSync == 1);
        EXPECT_FALSE(t.menus().menu_txt->menuAction()->isEnabled());
        EXPECT_FALSE(t.menus().menu_show_alltxt_and_sentance->isEnabled());
        // Visibility is checked only when there is text, so an empty box may be hidden or shown.
        if (!c.boxText.isEmpty()) {
            EXPECT_FALSE(t.box().isHidden());
        }
    }
}

TEST(VorezuOpener, TheTimesOfATimeListAreTheParagraphsTheEngineRepeats)
{
    FollowWindow t;
    const QString mp3 = t.audio(QStringLiteral("录音/unit1.mp3"));
    // The times are 0, 20 and 40 seconds, and the clip is 60400 ms long. After a tick the end mark
    // fills slot 4 with 60000, which is the length minus 400.
    t.write(QStringLiteral("录音/unit1.rtf"), rtfOf(QStringLiteral("<MP>E100:00.0E100:20.0E100:40.0</MP>")));
    t.openVorezu(mp3, 60400);
    t.tick();
    EXPECT_TRUE(t.f().end_MARK);
    EXPECT_EQ(t.f().para_POINT[4], 60000);
    t.dialogs.allowUnscripted();
    t.menus().menu_repeat_para->trigger();
    t.player.calls.clear();
    // At 20100 the position has passed paragraph 1's end at 20000. Because paragraph 1 is the
    // current one, the tick seeks back to its start at 0 and plays.
    t.player.pos = 20100;
    t.tick();
    EXPECT_EQ(t.player.calls, (QStringList{"seek 0", "play"}));
}

TEST(VorezuOpener, ThirtyTimesOrNoneKeepTheEngineGoing)
{
    for (int entries : {30, 0}) {
        FollowWindow t;
        const QString mp3 = t.audio(QStringLiteral("录音/long.mp3"));
        QString list;
        // The zero-padded minute gives entries E100:00.0, E101:00.0 and so on, one per minute.
        for (int k = 0; k < entries; ++k)
            list += QStringLiteral("E1%1:00.0").arg(k, 2, 10, QLatin1Char('0'));
        t.write(QStringLiteral("录音/long.rtf"), rtfOf(QStringLiteral("<MP>") + list + QStringLiteral("</MP>")));
        t.openVorezu(mp3, 31 * 60000);
        EXPECT_EQ(t.f().para_NUM, entries);
        t.tick();
        EXPECT_TRUE(t.f().end_MARK) << entries;
        // With no entries the end mark still goes to slot 2, so the slot is max(entries, 1) + 1.
        // The value is 31 minutes minus 400 ms, which is 1859600.
        EXPECT_EQ(t.f().para_POINT[std::max(entries, 1) + 1], 31 * 60000 - 400) << entries;
        // The whole clip still loops.
        t.player.calls.clear();
        // 600 ms before the end, the whole clip goes back to position 1 and plays, whether the
        // list had 30 times or none.
        t.player.pos = 31 * 60000 - 600;
        t.tick();
        EXPECT_EQ(t.player.calls, (QStringList{"seek 1", "play"})) << entries;
    }
}

TEST(VorezuOpener, RefusesWhatThePlayerCannotPlayAndReportsAMissingFile)
{
    FollowWindow t;
    // A .txt file is refused before playing, so the mode does not become 18.
    t.openVorezu(t.write(QStringLiteral("录音/notes.txt"), QStringLiteral("x")));
    EXPECT_EQ(t.dialogs.messages(), QStringList{"无法打开该格式文件！"});
    EXPECT_NE(t.g().play_mod, 18);
    t.dialogs.clear();
    // A missing audio file gives one message whose error number is 53, and the player is never
    // called.
    t.openVorezu(t.tmp.path(QStringLiteral("录音/gone.mp3")));
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages().first().startsWith(QStringLiteral("错误号：53")));
    EXPECT_TRUE(t.player.calls.isEmpty());
}

TEST(VorezuOpener, AnEightDigitTimeIsASegmentingErrorButIsStillRewritten)
{
    FollowWindow t;
    const QString mp3 = t.audio(QStringLiteral("录音/unit1.mp3"));
    t.write(QStringLiteral("配置/temp.rtf"), rtfOf(QString()));
    // The reader refuses eight digits, so para_SYNC stays 0 and a segmenting error comes first.
    // The rewrite still turns 12345678 ms into 205:45.6, with the tenths cut off.
    t.write(QStringLiteral("录音/unit1.txt"), QStringLiteral("<同步点===12345678>Late."));
    t.openVorezu(mp3);
    ASSERT_EQ(t.dialogs.messages().size(), 2);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("错误号：0")));
    EXPECT_TRUE(t.dialogs.messages()[0].endsWith(QStringLiteral("分段时发生错误！")));
    EXPECT_EQ(t.dialogs.messages()[1], kConverted);
    EXPECT_EQ(t.f().para_SYNC, 0);
    EXPECT_EQ(t.box().text(), QStringLiteral("[news:/p/205:45.6]Late."));
}

TEST(VorezuConversion, TheMenuCountsTheMarksItRewrites)
{
    FollowWindow t;
    t.box().setText(QStringLiteral("<同步点===65300>Paragraph."));
    t.menus().menu_tovik2vorezu->trigger();
    // Outside mode 18 the menu refuses with a critical dialog and leaves the box untouched.
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(t.box().text(), QStringLiteral("<同步点===65300>Paragraph."));

    t.dialogs.clear();
    t.g().play_mod = 18;
    t.menus().menu_tovik2vorezu->trigger();
    EXPECT_EQ(t.box().text(), QStringLiteral("[news:/p/01:05.3]Paragraph."));
    // The 17-character mark is blue at 10 points, and the paragraph after it stays black.
    t.box().select(0, 17);
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(t.box().selFontSize(), 10.0);
    t.box().select(17, 9);
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x000000u);
    // A second run finds no marks left and shows the no-marks message instead of a count.
    t.menus().menu_tovik2vorezu->trigger();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"成功转换1个Tovik标记！", "没有发现任何Tovik标记！"}));

    // A time that is not a number stops the rewriting there.
    t.dialogs.clear();
    // Rewriting stops at the malformed second mark. The first mark is converted, and the rest,
    // including the valid third mark, stay as they are, with one message for error number 13.
    t.box().setText(QStringLiteral("<同步点===1000>A <同步点===x>B <同步点===3000>C"));
    t.menus().menu_tovik2vorezu->trigger();
    EXPECT_EQ(t.box().text(), QStringLiteral("[news:/p/00:01.0]A <同步点===x>B <同步点===3000>C"));
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("错误号：13")));
}

TEST(VorezuConversion, EachMarkIsReplacedWhereItStandsKeepingCaretViewAndUndo)
{
    FollowWindow t;
    t.g().play_mod = 18;
    t.window.show();
    t.box().show();
    t.box().resize(300, 120);
    QString text;
    // Sixty marks are more than the 28 the reader takes, and the menu converts them all.
    for (int k = 1; k <= 60; ++k)
        text += QStringLiteral("<同步点===%1>Line %2 of the lesson.\r\n").arg(k * 1000).arg(k);
    t.box().setText(text);
    // The learner has typed at line 40 and scrolled there.
    const int line40 = t.box().text().indexOf(QStringLiteral("Line 40 "));
    t.box().setSelStart(line40);
    t.box().setSelText(QStringLiteral("New "));
    const QString typed = t.box().text();
    const int view = t.box().verticalScrollBar()->value();
    ASSERT_GT(view, 0);

    t.menus().menu_tovik2vorezu->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"成功转换60个Tovik标记！"});
    EXPECT_FALSE(t.box().text().contains(QStringLiteral("<同步点===")));
    EXPECT_EQ(t.box().selStart(), t.box().text().indexOf(QStringLiteral("Line 40 ")));
    EXPECT_EQ(t.box().selLength(), 0);
    EXPECT_EQ(t.box().verticalScrollBar()->value(), view);
    // The conversion can be undone, and what was typed before it after that.
    while (t.box().document()->isUndoAvailable() && t.box().text() != typed)
        t.box().undo();
    EXPECT_EQ(t.box().text(), typed);
    while (t.box().document()->isUndoAvailable() && t.box().text() == typed)
        t.box().undo();
    EXPECT_EQ(t.box().text(), text);
}

TEST(VorezuConversion, AConvertedLessonSavedAsRtfKeepsItsBlueSizeTenMarks)
{
    FollowWindow t;
    const QString mp3 = t.audio(QStringLiteral("录音/unit1.mp3"));
    RtfDocument templ;
    RtfCharFormat heading;
    // The template ends in a bold run, and the text after each mark takes that look.
    heading.bold = true;
    templ.append(QStringLiteral("Lesson one\n"), heading);
    t.write(QStringLiteral("配置/temp.rtf"), rtf::write(templ));
    t.write(QStringLiteral("录音/unit1.txt"), QStringLiteral("<同步点===1500>Hello.\r\n<同步点===4000>World."));
    t.openVorezu(mp3);

    const RtfDocument saved = rtf::read(t.box().textRTF()).document;
    const std::optional<RtfRun> mark = runWith(saved, QStringLiteral("[news:/p/00:04.0]"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->format.color.rgb() & 0xFFFFFF, 0x0000FFu);
    // 20 half-points are the 10-point size of the marks.
    EXPECT_EQ(mark->format.halfPoints, 20);
    const std::optional<RtfRun> text = runWith(saved, QStringLiteral("World."));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->format.color.rgb() & 0xFFFFFF, 0u);
    EXPECT_TRUE(text->format.bold);  // the look at the template's end

    // Loading the saved RTF into a fresh box gives the same text, and the mark there is still blue
    // at 10 points.
    RichTextBox again;
    again.setTextRTF(rtf::write(saved));
    EXPECT_EQ(again.text(), t.box().text());
    again.select(again.text().indexOf(QStringLiteral("[news:/p/00:01.5]")), 17);
    EXPECT_EQ(again.selColor()->rgb() & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(again.selFontSize(), 10.0);
}

// The page shown in the browser, with its body text.
struct PageShown : FollowWindow {
    // The fake browser loads the page and reports the load finished. Its body text is then given
    // only when a test answers the request.
    PageShown()
    {
        browser.pages.insert(QStringLiteral("http://site/lesson.html"),
                             {QStringLiteral("Lesson"), QStringLiteral("Page text.\r\nSecond line.")});
        browser.navigate(QStringLiteral("http://site/lesson.html"));
        browser.finishLoad();
        layout.check_webTXT(0);
        // "kept" in the box shows that the page conversions write files and leave the box alone.
        box().setText(QStringLiteral("kept"));
    }
};

TEST(PageConversion, TheShownPageBecomesALessonText)
{
    PageShown t;
    // The existing file is longer than the page text. Reading the file back as exactly the GBK
    // bytes of the page text shows it is overwritten in full.
    const QString path = t.write(QStringLiteral("文本/page.txt"), QStringLiteral("an older and much longer file"));
    t.dialogs.answerFile(path);
    t.menus().menu_2tovik->trigger();
    t.browser.answerBodyTextRequest();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].request.title, QStringLiteral("保存转化后的文件到"));
    EXPECT_EQ(t.dialogs.calls()[0].request.defaultExtension, QStringLiteral("txt"));
    EXPECT_EQ(textfile::readBytes(path), gbk::encode(QStringLiteral("Page text.\r\nSecond line.")));
    EXPECT_EQ(t.box().text(), QStringLiteral("kept"));
}

TEST(PageConversion, TheShownPageBecomesAVorezuTextOffScreen)
{
    PageShown t;
    t.dialogs.allowUnscripted();
    t.menus().menu_2vorezu->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"vorezu模板文件不存在\r\n不能完成转换！"});

    t.dialogs.clear();
    // The saved RTF is the template followed by the page text. Without a template the menu refuses
    // with a message and asks for no file.
    t.write(QStringLiteral("配置/temp.rtf"), rtfOf(QStringLiteral("Template\n")));
    const QString path = t.tmp.path(QStringLiteral("文本/page.rtf"));
    t.dialogs.answerFile(path);
    t.menus().menu_2vorezu->trigger();
    t.browser.answerBodyTextRequest();
    EXPECT_EQ(t.dialogs.calls()[0].request.filter, QStringLiteral("rtf*.rtf|*.rtf;*.rtf;"));
    RichTextBox saved;
    saved.loadFile(path);
    EXPECT_EQ(saved.text(), QStringLiteral("Template\r\nPage text.\r\nSecond line."));
    EXPECT_EQ(t.box().text(), QStringLiteral("kept"));

    // Cancelled: nothing written. With the browser hidden: refused.
    t.dialogs.clear();
    // An empty file answer cancels the save, so the conversion writes nothing and adds no message.
    t.dialogs.answerFile(QString());
    t.menus().menu_2tovik->trigger();
    t.browser.answerBodyTextRequest();
    // With check_webTXT(1) both menus refuse with the same message, so only the two refusals are
    // recorded.
    t.layout.check_webTXT(1);
    t.menus().menu_2tovik->trigger();
    t.menus().menu_2vorezu->trigger();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"网页并没有显示！", "网页并没有显示！"}));
}

}  // namespace
