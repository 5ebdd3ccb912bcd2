// The text box's editing commands: the pop-up on a right-click, the conversions, the
// clipboard, bold and underline, saving by play mode, loading a file into the box, opening
// one with the desktop, and the toolbar in text view.
#include "tests/main/textbox/text_box_window.h"

#include "main/layout/main_layout.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The exact message the save command shows, with a critical icon, for a play mode other than 18,
// 19 and 20; the save tests and the toolbar test compare against it whole.
const QString kNotSupported = QStringLiteral(
    "当前播放模式不支持该操作！\r\n提示\r\n请你用vorezu兼容方式打开文件\r\n\r\n或者用<我恨读英语>方式打开文件\r\n\r\n"
    "或者用<我恨读英语>方式打开文件");

// Reads the clipboard's plain text; each TextBoxWindow clears the clipboard when it is built, so
// an empty result means no command in that test wrote text to it.
QString clipboardText() { return QApplication::clipboard()->text(); }

TEST(TextBoxPopup, ARightClickOnTheBoxShowsItsOwnMenu)
{
    TextBoxWindow t;
    t.showText(QStringLiteral("Some text"));
    t.window.show();
    QWidget* viewport = t.box().viewport();
    // The test starts with no popup open, so the later checks that compare the active popup with
    // pop_vorezu rest only on what this test does.
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

    // A right press alone, before any context-menu event arrives, already opens the box's
    // pop_vorezu menu; the test checks that it is both visible and the active popup.
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    QMenu* menu = t.menus().pop_vorezu;
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // The context-menu event that follows a right press on the desktop brings no
    // standard edit menu of its own.
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(20, 10), viewport->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(viewport, &context);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // The menu is closed here so the left-press check below starts again from no active popup.
    menu->close();

    // The other buttons pop up nothing.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Each case resets the box with showText and then triggers its actions in order, so the first case
// chains the digit, comma and bracket tables on one text: "1,(2)" becomes "一，（二）". Afterwards the
// caret sits at the end of the converted text with nothing selected, and no case shows a message.
TEST(TextBoxConversions, EachTableInPlaceWithTheFormattingKept)
{
    struct Case {
        QString text;
        QList<QAction*> items;
        QString expected;
    };
    TextBoxWindow t;
    const MainMenus& m = t.menus();
    // In the "[a]" case square brackets turn into the same full-width angle pair as "<" and ">".
    // In the "2008年" case digits turn one by one, so 10 becomes 一零, while the ASCII commas stay
    // because only the digit table runs; "\r\n" survives. A text with nothing to convert stays as
    // it is.
    const Case cases[] = {
        {QStringLiteral("1,(2)"), {m.menu_mumberchange, m.menu_DOUHAOchange, m.menu_KUOHAOchange},
         QStringLiteral("一，（二）")},
        {QStringLiteral("[a]"), {m.menu_KUOHAOchange}, QStringLiteral("＜a＞")},
        {QStringLiteral("a/b\\c <d>"), {m.menu_KUOHAOchange}, QStringLiteral("a／b＼c ＜d＞")},
        {QStringLiteral("2008年,第3课\r\n10,20"), {m.menu_mumberchange},
         QStringLiteral("二零零八年,第三课\r\n一零,二零")},
        {QStringLiteral("no change here"), {m.menu_DOUHAOchange}, QStringLiteral("no change here")},
    };
    for (const Case& c : cases) {
        t.showText(c.text);
        for (QAction* item : c.items)
            item->trigger();
        EXPECT_EQ(t.box().text(), c.expected) << c.text.toStdString();
        // selStart can equal the expected length only because each table maps one character to
        // one, so the caret lands at the end of the text.
        EXPECT_EQ(t.box().selStart(), c.expected.size());
        EXPECT_EQ(t.box().selLength(), 0);
    }
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST(TextBoxConversions, AMarkKeepsItsColourAndSizeAndTheWholeConversionIsOneUndo)
{
    TextBoxWindow t;
    // A blue size-10 vorezu mark holding a comma, in black size-14 text.
    t.showText(QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
                              "\\cf1\\fs28 One, two \\cf2\\fs20 [1,5]\\cf1\\fs28  three,}"));
    // The text before the conversion is kept to show that a single undo brings back all three
    // commas at once, not only the last one changed.
    const QString before = t.box().text();
    t.menus().menu_DOUHAOchange->trigger();
    // Every comma is converted, inside the mark and outside it; text() holds the shown characters
    // without the RTF control words.
    EXPECT_EQ(t.box().text(), QStringLiteral("One， two [1，5] three，"));

    // In "One， two [1，5] three，" index 11 is the comma inside the blue mark and index 3 the first
    // comma in the black text. RTF's \fs counts half points, so \fs20 reads back as size 10 and
    // \fs28 as size 14: each converted character keeps the colour and size of the one it replaces.
    t.box().select(11, 1);  // the comma inside the mark
    EXPECT_EQ(t.box().selText(), QStringLiteral("，"));
    EXPECT_EQ(t.box().selColor(), std::optional<QColor>(QColor(0, 0, 255)));
    EXPECT_EQ(t.box().selFontSize(), std::optional<double>(10));
    t.box().select(3, 1);
    EXPECT_EQ(t.box().selColor(), std::optional<QColor>(QColor(0, 0, 0)));
    EXPECT_EQ(t.box().selFontSize(), std::optional<double>(14));

    // One undo step covers the whole conversion.
    t.box().undo();
    EXPECT_EQ(t.box().text(), before);
}

TEST(TextBoxConversions, AHiddenOrEmptyBoxIsLeftAlone)
{
    TextBoxWindow t;
    t.showText(QStringLiteral("1,2"));
    // check_webTXT(0) switches to the browser view, which hides the box; the conversion then
    // refuses with a message and leaves the text as it was.
    t.layout.check_webTXT(0);
    t.menus().menu_mumberchange->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"文本框并未显示！"});
    EXPECT_EQ(t.box().text(), QStringLiteral("1,2"));

    t.dialogs.clear();
    // An empty box gives the same message from each of the three conversions, so three triggers
    // give three equal messages.
    t.showText(QString());
    for (QAction* item : {t.menus().menu_mumberchange, t.menus().menu_DOUHAOchange, t.menus().menu_KUOHAOchange})
        item->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList(3, QStringLiteral("文本框空如大海！")));
}

// Copy and cut share one message text but only cut uses the critical icon; bold and underline use
// a text with a trailing full-width exclamation mark. All four use a single Ok button, and none
// changes the text or writes to the clipboard.
TEST(TextBoxClipboard, NothingSelectedGivesEachCommandsOwnMessage)
{
    TextBoxWindow t;
    t.showText(QStringLiteral("Hello"));
    const MainMenus& m = t.menus();
    struct Case {
        QAction* item;
        QString text;
        MsgIcon icon;
    } cases[] = {
        {m.vorezu_copy, QStringLiteral("没有选择文本"), MsgIcon::None},
        {m.vorezu_cut, QStringLiteral("没有选择文本"), MsgIcon::Critical},
        {m.vorezu_bold, QStringLiteral("没有选择文本！"), MsgIcon::None},
        {m.vorezu_underline, QStringLiteral("没有选择文本！"), MsgIcon::None},
    };
    for (const Case& c : cases) {
        t.dialogs.clear();
        c.item->trigger();
        // ASSERT rather than EXPECT, because the lines below index calls()[0].
        ASSERT_EQ(t.dialogs.calls().size(), 1) << c.item->text().toStdString();
        EXPECT_EQ(t.dialogs.calls()[0].text, c.text);
        EXPECT_EQ(t.dialogs.calls()[0].icon, c.icon);
        EXPECT_EQ(t.dialogs.calls()[0].buttons, MsgButtons::Ok);
    }
    EXPECT_EQ(t.box().text(), QStringLiteral("Hello"));
    EXPECT_TRUE(clipboardText().isEmpty());
}

TEST(TextBoxClipboard, CopyCutAndPasteAsPlainText)
{
    TextBoxWindow t;
    t.showText(QStringLiteral("{\\rtf1\\ansi Hello {\\b bold} world}"));
    const MainMenus& m = t.menus();

    // In the shown text "Hello bold world", position 6 with length 4 covers "bold"; the clipboard
    // gets the characters only, and the box's text is unchanged by the copy.
    t.box().select(6, 4);
    m.vorezu_copy->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("bold"));
    EXPECT_EQ(t.box().text(), QStringLiteral("Hello bold world"));

    // Cut leaves a picture on the clipboard beside the text.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture is placed before the cut so the check at the end of this block can show that
    // cutting sets the text without clearing the image already on the clipboard.
    QApplication::clipboard()->setImage(picture);
    // Selection 0..6 is "Hello " with its trailing space, leaving "bold world".
    t.box().select(0, 6);
    m.vorezu_cut->trigger();
    EXPECT_EQ(t.box().text(), QStringLiteral("bold world"));
    EXPECT_EQ(clipboardText(), QStringLiteral("Hello "));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());

    // Rich clipboard content comes in as its text, in the attributes of what it replaces.
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b style='color:red'>Big</b>"));
    html->setText(QStringLiteral("Big"));
    QApplication::clipboard()->setMimeData(html);
    // In "bold world", position 5 with length 5 is "world", which the paste replaces with "Big".
    t.box().select(5, 5);
    m.vorezu_painst->trigger();
    EXPECT_EQ(t.box().text(), QStringLiteral("bold Big"));
    t.box().select(5, 3);
    // Reading back the pasted "Big" at 5..8 shows neither the HTML's bold nor its red came in: it
    // has the black, unbolded attributes of "world".
    EXPECT_EQ(t.box().selBold(), std::optional<bool>(false));
    EXPECT_EQ(t.box().selColor(), std::optional<QColor>(QColor(0, 0, 0)));

    // Only a picture: nothing to paste.
    QApplication::clipboard()->setImage(picture);
    // The selection is still "Big", so the unchanged text proves nothing was pasted over it.
    m.vorezu_painst->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"粘贴板无文本"});
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(t.box().text(), QStringLiteral("bold Big"));
}

TEST(TextBoxFormat, BoldAndUnderlineToggleTheSelection)
{
    TextBoxWindow t;
    // "plain " is not bold and "bold" is, so selecting 0..5 covers only unbolded text while
    // selecting everything covers mixed text.
    t.showText(QStringLiteral("{\\rtf1\\ansi plain {\\b bold}\\par}"));
    const MainMenus& m = t.menus();
    t.box().select(0, 5);
    m.vorezu_bold->trigger();
    EXPECT_EQ(t.box().selBold(), std::optional<bool>(true));
    m.vorezu_bold->trigger();
    EXPECT_EQ(t.box().selBold(), std::optional<bool>(false));
    m.vorezu_underline->trigger();
    EXPECT_EQ(t.box().selUnderline(), std::optional<bool>(true));
    m.vorezu_underline->trigger();
    EXPECT_EQ(t.box().selUnderline(), std::optional<bool>(false));

    // Partly bold becomes bold throughout.
    t.box().select(0, t.box().textLength());
    // selBold gives nullopt for a mixed selection; from that state a single trigger makes the
    // whole selection bold.
    ASSERT_EQ(t.box().selBold(), std::nullopt);
    m.vorezu_bold->trigger();
    EXPECT_EQ(t.box().selBold(), std::optional<bool>(true));
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// Mode 18 with a local file proposes the source's name with .rtf in the source's folder; with an
// http source it proposes no name but still opens the dialog. Modes 19 and 20 propose
// dialog_FILENAME with .rtf. Every dialog starts in the current folder and asks before
// overwriting.
TEST(TextBoxSave, EachPlayModeSavesItsWayOrNotAtAll)
{
    TextBoxWindow t;
    const QString lesson = t.tmp.path(QStringLiteral("课文/a.rm"));
    const QString linked = t.tmp.path(QStringLiteral("我恨读英语/第一课.txt"));
    struct Case {
        qint16 play_mod;
        QString source;     // the player's
        QString title;      // of the save dialog; "" for none
        QString proposed;
    } cases[] = {
        {18, QStringLiteral("file://") + lesson, QStringLiteral("保存同步文件到对应音频文件的位置"),
         t.tmp.path(QStringLiteral("课文/a.rtf"))},
        {18, QStringLiteral("http://127.0.0.1:8765/samples/sample.mp3"), QStringLiteral("保存同步文件到对应音频文件的位置"),
         QString()},
        {19, QString(), QStringLiteral("保存文件"), t.tmp.path(QStringLiteral("我恨读英语/第一课.rtf"))},
        {20, QString(), QStringLiteral("保存文件"), t.tmp.path(QStringLiteral("我恨读英语/第一课.rtf"))},
    };
    // dialog_FILENAME is set once and serves the mode 19 and 20 cases; mode 18 reads the player's
    // src instead.
    t.f().dialog_FILENAME = linked;
    t.showText(QStringLiteral("{\\rtf1\\ansi Hello {\\cf0\\b [00:01]}\\par}"));
    int n = 0;
    for (const Case& c : cases) {
        t.dialogs.clear();
        t.g().play_mod = c.play_mod;
        t.player.src = c.source;
        // A fresh target per case, out1.rtf to out4.rtf, so each byte check reads only what that
        // case wrote.
        const QString target = t.tmp.path(QStringLiteral("out%1.rtf").arg(++n));
        t.dialogs.answerFile(target);
        t.menus().vorezu_save->trigger();
        ASSERT_EQ(t.dialogs.calls().size(), 1) << c.play_mod;
        const FileDialogRequest& r = t.dialogs.calls()[0].request;
        EXPECT_EQ(t.dialogs.calls()[0].kind, FakeDialogs::Kind::SaveFile);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.defaultName, c.proposed);
        EXPECT_EQ(r.startFolder, QDir::currentPath());
        EXPECT_EQ(r.filter, QStringLiteral("rtf*.rtf|*.rtf;*.rtf;"));
        EXPECT_EQ(r.defaultExtension, QStringLiteral("rtf"));
        EXPECT_TRUE(r.askOverwrite);
        // The saved bytes are the box's RTF encoded as GBK, not as UTF-8.
        EXPECT_EQ(TempProgramFolder::readBytes(target), gbk::encode(t.box().textRTF()));
    }

    // Any other mode saves nothing.
    for (qint16 mode : {qint16(-1), qint16(2), qint16(10)}) {
        t.dialogs.clear();
        t.g().play_mod = mode;
        t.menus().vorezu_save->trigger();
        // Modes -1, 2 and 10 show one message and open no dialog.
        ASSERT_EQ(t.dialogs.calls().size(), 1);
        EXPECT_EQ(t.dialogs.calls()[0].text, kNotSupported);
        EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
    }
}

// The message depends on the mode and the view: mode 18 with the box hidden reports nothing shown
// even with "Hello" in it, mode 18 shown but empty has its own audio-file message, and modes 19
// and 20 give one message whether the box is shown or not.
TEST(TextBoxSave, NothingToSaveOrACancelledDialogWritesNothing)
{
    TextBoxWindow t;
    t.player.src = QStringLiteral("file://") + t.tmp.path(QStringLiteral("课文/a.rm"));
    struct Case {
        qint16 play_mod;
        bool shown;
        QString text;
        QString message;
    } cases[] = {
        {18, false, QStringLiteral("Hello"), QStringLiteral("当前无显示的文本")},
        {18, true, QString(), QStringLiteral("当前音频文件无文本")},
        {19, true, QString(), QStringLiteral("当前无文本")},
        {20, false, QString(), QStringLiteral("当前无文本")},
    };
    for (const Case& c : cases) {
        t.dialogs.clear();
        t.showText(c.text);
        // showText always switches to the text view, so check_webTXT after it sets the view each
        // case needs.
        t.layout.check_webTXT(c.shown ? 1 : 0);
        t.g().play_mod = c.play_mod;
        t.menus().vorezu_save->trigger();
        EXPECT_EQ(t.dialogs.messages(), QStringList{c.message}) << c.play_mod;
    }

    t.dialogs.clear();
    t.showText(QStringLiteral("Hello"));
    t.g().play_mod = 18;
    // An empty answer from the save dialog acts as a cancel: no message follows and nothing is
    // written into the lesson folder.
    t.dialogs.answerFile(QString());
    t.menus().vorezu_save->trigger();
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_TRUE(QDir(t.tmp.path(QStringLiteral("课文"))).isEmpty());
}

TEST(TextBoxSave, AShortTextReplacesALongerFileWhole)
{
    TextBoxWindow t;
    // The file already holds 5000 characters; the exact byte comparison and a fresh RichTextBox
    // reading the file back as "Short." show that no tail of the old content remains.
    const QString target = t.tmp.writeGbk(QStringLiteral("课文/a.rtf"), QString(5000, u'x'));
    t.showText(QStringLiteral("Short."));
    t.g().play_mod = 18;
    t.player.src = QStringLiteral("file://") + t.tmp.path(QStringLiteral("课文/a.rm"));
    t.dialogs.answerFile(target);
    t.menus().vorezu_save->trigger();
    const QByteArray saved = TempProgramFolder::readBytes(target);
    EXPECT_EQ(saved, gbk::encode(t.box().textRTF()));
    RichTextBox again;
    again.loadFile(target);
    EXPECT_EQ(again.text(), QStringLiteral("Short."));
}

// Each case starts in the browser view with "old" in the box. GBK bytes and UTF-8 bytes both load
// as the right characters, with a lone "\n" turned into "\r\n", and the RTF case keeps its colour.
// The empty file shows a message and leaves the box empty.
TEST(TextBoxLoad, FilesIntoTheBox)
{
    TextBoxWindow t;
    struct Case {
        QString name;
        QByteArray bytes;
        QString text;  // in the box afterwards
        QString message;
    } cases[] = {
        {QStringLiteral("empty.txt"), QByteArray(), QString(), QStringLiteral("无文本！")},
        {QStringLiteral("中文.txt"), gbk::encode(QStringLiteral("第一课 Lesson 1\r\n你好")),
         QStringLiteral("第一课 Lesson 1\r\n你好"), QString()},
        {QStringLiteral("utf8.txt"), QStringLiteral("第一课 Éditeur 😀\n你好").toUtf8(),
         QStringLiteral("第一课 Éditeur 😀\r\n你好"), QString()},
        {QStringLiteral("marks.rtf"),
         QByteArray("{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;}Text \\cf1 [00:01.5]\\cf0  end}"),
         QStringLiteral("Text [00:01.5] end"), QString()},
    };
    for (const Case& c : cases) {
        t.dialogs.clear();
        t.layout.check_webTXT(0);
        t.box().setText(QStringLiteral("old"));
        // writeBytes returns the written path, which answers the open dialog.
        t.dialogs.answerFile(t.tmp.writeBytes(QStringLiteral("录音/") + c.name, c.bytes));
        t.menus().menu_open_txtFILEtoTXTBOX->trigger();
        const FileDialogRequest& r = t.dialogs.calls()[0].request;
        EXPECT_EQ(r.title, QStringLiteral("请选择你要打开的文本文件"));
        EXPECT_EQ(r.startFolder, t.tmp.path(QStringLiteral("录音")));
        EXPECT_EQ(r.filter, QStringLiteral("文本文件*.txt*.rtf|*.txt;*.rtf"));
        EXPECT_EQ(t.box().text(), c.text) << c.name.toStdString();
        EXPECT_EQ(t.dialogs.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The text view only when there is text; an empty file leaves the view alone.
        EXPECT_EQ(t.browser.visible(), c.text.isEmpty());
        EXPECT_EQ(t.box().isHidden(), c.text.isEmpty());
    }
    // After the loop the box holds the RTF case, so positions 5..14 cover "[00:01.5]", blue from
    // \cf1.
    t.box().select(5, 9);
    EXPECT_EQ(t.box().selColor(), std::optional<QColor>(QColor(0, 0, 255)));

    // A missing file is error 53, and the box keeps its text.
    t.dialogs.clear();
    t.f().wave_DIR = false;
    t.dialogs.answerFile(t.tmp.path(QStringLiteral("录音/gone.txt")));
    t.menus().menu_open_txtFILEtoTXTBOX->trigger();
    // With wave_DIR false the open dialog starts in the current folder instead of the recordings
    // folder.
    EXPECT_EQ(t.dialogs.calls()[0].request.startFolder, QDir::currentPath());
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("错误号：53"))) << t.dialogs.messages()[0].toStdString();
    // The box still holds the text of the last loaded case.
    EXPECT_EQ(t.box().text(), QStringLiteral("Text [00:01.5] end"));
}

// This command hands the chosen file to the shell instead of loading it into the box. A missing
// file gives the error 53 message and opens nothing, so opened keeps its single entry.
TEST(TextBoxLoad, ATextFileOpensWithTheDesktop)
{
    TextBoxWindow t;
    const QString path = t.tmp.writeGbk(QStringLiteral("课文/a.txt"), QStringLiteral("text"));
    t.dialogs.answerFile(path);
    t.menus().menu_open_txtFILE->trigger();
    const FileDialogRequest& r = t.dialogs.calls()[0].request;
    EXPECT_EQ(r.title, QStringLiteral("请选择你要打开的文本文件"));
    EXPECT_EQ(r.filter, QStringLiteral("文本文件*.txt|*.txt"));
    EXPECT_EQ(r.defaultExtension, QStringLiteral("txt"));
    EXPECT_EQ(t.shell.opened, QStringList{path});
    EXPECT_TRUE(t.dialogs.messages().isEmpty());

    t.dialogs.clear();
    t.dialogs.answerFile(t.tmp.path(QStringLiteral("课文/gone.txt")));
    t.menus().menu_open_txtFILE->trigger();
    EXPECT_EQ(t.shell.opened.size(), 1);
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("错误号：53")));
}

// In text view the five browser buttons act on the box (home selects all, go copies, back cuts,
// stop pastes, refresh saves) and none reaches the browser; the search button stays disabled.
TEST(TextBoxToolbar, InTextViewTheButtonsEditTheBoxAndInBrowserViewTheBrowser)
{
    TextBoxWindow t;
    t.showText(QStringLiteral("Hello world"));
    const MainControls& ui = t.ui();
    for (QToolButton* b : {ui.Cmd_back, ui.cmd_go, ui.cmd_stop, ui.cmd_refrensh, ui.cmd_home})
        EXPECT_TRUE(b->isEnabled()) << b->toolTip().toStdString();
    EXPECT_FALSE(ui.cmd_search->isEnabled());  // the dictionary's

    ui.cmd_home->click();  // select all
    EXPECT_EQ(t.box().selLength(), 11);
    ui.cmd_go->click();  // copy
    EXPECT_EQ(clipboardText(), QStringLiteral("Hello world"));
    t.box().select(5, 6);
    ui.Cmd_back->click();  // cut
    EXPECT_EQ(t.box().text(), QStringLiteral("Hello"));
    ui.cmd_stop->click();  // paste
    EXPECT_EQ(t.box().text(), QStringLiteral("Hello world"));
    // play_mod is at its start value here, which the message shows to be a mode that saves
    // nothing.
    ui.cmd_refrensh->click();  // save, in a mode that saves nothing
    EXPECT_EQ(t.dialogs.messages(), QStringList{kNotSupported});
    EXPECT_TRUE(t.browser.calls.isEmpty());

    t.dialogs.clear();
    // In the browser view the same buttons call the browser in their order and leave the box's
    // text alone.
    t.layout.check_webTXT(0);
    t.box().select(0, 5);
    for (QToolButton* b : {ui.Cmd_back, ui.cmd_go, ui.cmd_stop, ui.cmd_refrensh, ui.cmd_home})
        b->click();
    EXPECT_EQ(t.box().text(), QStringLiteral("Hello world"));
    EXPECT_EQ(t.browser.calls, (QStringList{"back", "forward", "stop", "refresh", "home"}));
}

}  // namespace
