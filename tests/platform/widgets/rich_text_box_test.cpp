/*
 * Checks RichTextBox's text, selection, attributes, RTF and file handling, and its mouse and
 * clipboard behaviour. Whatever the source of the text, every line break reads back as CR LF and
 * takes two positions in selStart and selLength. A position between CR and LF moves to after the
 * LF. The snapped and expectEverySelection helpers predict and check that for every selection of a
 * text. Attribute getters return a single value or nullopt when a selection mixes values.
 */
#include "platform/widgets/rich_text_box.h"

#include "platform/runtime/vb_error.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/text_samples.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour that the RTF tests place at colour table index 1 and that selections are painted
// with.
const QColor kBlue(0, 0, 255);

// The text with CR LF breaks, and the same text as files and data have it.
const QString kCrLf = QStringLiteral("Hello.\r\n你好。\r\n\r\nEnd\r\n");

QString withBreaks(const QString& crlf, const QString& brk)
{
    // Works on a copy, because QString::replace changes the string it is called on and the
    // argument is const.
    QString t = crlf;
    return t.replace(QLatin1String("\r\n"), brk);
}

// Where a selection of start s and length n lands: a start or end between CR and LF
// moves to after the LF.
int snapped(const QString& text, int p)
{
    // Clamps first, the way the box clamps large starts and lengths. Example with text "a\r\nb": p
    // = 2 falls between CR and LF and becomes 3, while p = 1 and p = 3 stay as they are.
    p = std::clamp(p, 0, int(text.size()));
    return (p > 0 && p < text.size() && text.at(p - 1) == u'\r' && text.at(p) == u'\n') ? p + 1 : p;
}

void expectEverySelection(RichTextBox& box, const QString& expectedText, const std::string& name)
{
    ASSERT_EQ(box.text(), expectedText) << name;
    ASSERT_EQ(box.textLength(), expectedText.size()) << name;
    const int len = int(expectedText.size());
    // Tries every start and length that fits in the text. For kCrLf, which is 20 characters, that
    // is 231 selections.
    for (int s = 0; s <= len; ++s) {
        for (int n = 0; s + n <= len; ++n) {
            box.select(s, n);
            const int start = snapped(expectedText, s);
            // The end is snapped from the already snapped start, as the box measures the length
            // from where the selection really starts. The max keeps the length from going
            // negative.
            const int end = std::max(start, snapped(expectedText, start + n));
            ASSERT_EQ(box.selStart(), start) << name << " s=" << s << " n=" << n;
            ASSERT_EQ(box.selLength(), end - start) << name << " s=" << s << " n=" << n;
            ASSERT_EQ(box.selText(), expectedText.mid(start, end - start)) << name << " s=" << s << " n=" << n;
        }
    }
}

// Gives one expected text to plain text with each kind of break, to GBK files with CR or LF
// breaks, and to an RTF file using both \par and \line. Each source must give kCrLf back exactly,
// with every selection behaving the same.
TEST(RichTextBox, EveryKindOfBreakReadsBackAsCrLfWithTwoCharacterPositions)
{
    TempProgramFolder folder;
    struct Source {
        std::string name;
        std::function<void(RichTextBox&)> load;
    };
    const std::vector<Source> sources = {
        {"CR LF text", [](RichTextBox& b) { b.setText(kCrLf); }},
        {"LF text", [](RichTextBox& b) { b.setText(withBreaks(kCrLf, QStringLiteral("\n"))); }},
        {"CR text", [](RichTextBox& b) { b.setText(withBreaks(kCrLf, QStringLiteral("\r"))); }},
        {"CR file",
         [&folder](RichTextBox& b) {
             // The folder names are non-ASCII, so loading also exercises paths outside ASCII.
             b.loadFile(folder.writeGbk(QStringLiteral("课文/cr.txt"), withBreaks(kCrLf, QStringLiteral("\r"))));
         }},
        {"LF file",
         [&folder](RichTextBox& b) {
             b.loadFile(folder.writeGbk(QStringLiteral("课文/lf.txt"), withBreaks(kCrLf, QStringLiteral("\n"))));
         }},
        {"RTF file with \\par and \\line",
         [&folder](RichTextBox& b) {
             // \ansicpg936 names the code page that decodes the escaped bytes, which must read
             // back as the second line of kCrLf. \line followed by \par makes the empty line.
             b.loadFile(folder.writeGbk(QStringLiteral("课文/a.rtf"),
                                        QStringLiteral("{\\rtf1\\ansi\\ansicpg936 Hello.\\par\r\n"
                                                       "\\'c4\\'e3\\'ba\\'c3\\'a1\\'a3\\line\\par End\\par}")));
         }},
    };
    for (const Source& source : sources) {
        // A fresh box per source, so nothing from an earlier load carries over.
        RichTextBox box;
        source.load(box);
        expectEverySelection(box, kCrLf, source.name);
    }
}

TEST(RichTextBox, SelectionSettersRefuseNegativeValuesAndClampLargeOnes)
{
    RichTextBox box;
    box.setText(QStringLiteral("abc"));
    // Negative values raise the runtime's error instead of clamping.
    EXPECT_THROW(box.setSelStart(-1), vb::VbError);
    EXPECT_THROW(box.setSelLength(-1), vb::VbError);
    // Asks for 100 characters from 2 in "abc"; the length clamps to the one character left.
    box.select(2, 100);
    EXPECT_EQ(box.selStart(), 2);
    EXPECT_EQ(box.selLength(), 1);
    box.setSelStart(100);
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(box.selLength(), 0);
}

TEST(RichTextBox, ReplacingTheSelectionKeepsLineBreaksAndTheFirstCharactersAttributes)
{
    RichTextBox box;
    box.setText(QStringLiteral("a,b\r\nc"));
    // Selects the ASCII comma, position 1 in "a,b\r\nc", and colours and sizes it before replacing
    // it.
    box.select(1, 1);
    box.setSelColor(kBlue);
    box.setSelFontSize(10);
    // One character for one, as the punctuation conversions do it.
    box.setSelText(QStringLiteral("，"));
    EXPECT_EQ(box.text(), QStringLiteral("a，b\r\nc"));
    box.select(1, 1);
    EXPECT_EQ(box.selColor(), kBlue);
    EXPECT_EQ(box.selFontSize(), 10.0);
    box.select(0, 1);
    EXPECT_EQ(box.selColor(), QColor(Qt::black));

    // Inserted breaks of any kind count as CR LF afterwards.
    box.select(3, 0);
    // The three breaks, written as CR, LF and CR LF, all become CR LF, so 9 characters go in at
    // position 3. The caret ends after them at 3 + 9 = 12.
    box.setSelText(QStringLiteral("1\r2\n3\r\n"));
    EXPECT_EQ(box.text(), QStringLiteral("a，b1\r\n2\r\n3\r\n\r\nc"));
    EXPECT_EQ(box.selStart(), 12);
}

TEST(RichTextBox, AttributesSetAtTheCaretApplyToTheNextInsertedText)
{
    RichTextBox box;
    box.setText(QStringLiteral("abc"));
    // A collapsed selection at the end of "abc": the attributes set next apply to the caret, not
    // to any existing text.
    box.setSelStart(3);
    box.setSelColor(kBlue);
    box.setSelFontSize(10);
    box.setSelBold(true);
    EXPECT_EQ(box.selColor(), kBlue);  // the caret reports what it will type with
    box.setSelText(QStringLiteral("[news:/p/00:01.5]"));
    // The inserted tag is 17 characters, from 3 to 20, and all of it took the caret's attributes.
    box.select(3, 17);
    EXPECT_EQ(box.selColor(), kBlue);
    EXPECT_EQ(box.selFontSize(), 10.0);
    EXPECT_EQ(box.selBold(), true);
    box.select(0, 3);
    EXPECT_EQ(box.selColor(), QColor(Qt::black));
    EXPECT_EQ(box.selBold(), false);

    // Typed text takes them too; moving the caret forgets them.
    box.setSelStart(0);
    box.setSelUnderline(true);
    // Moving the caret from 0 to 1 drops the pending underline, so the x typed next is plain.
    box.setSelStart(1);
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("axbc[news:/p/00:01.5]"));
    box.select(1, 1);
    EXPECT_EQ(box.selUnderline(), false);
}

TEST(RichTextBox, MixedSelectionsReportNoSingleValue)
{
    RichTextBox box;
    box.setText(QStringLiteral("black blue"));
    // Positions 6 to 10 are "blue". The next selection, 4 to 8, spans "k bl" and so mixes black
    // and blue, struck and unstruck.
    box.select(6, 4);
    box.setSelColor(kBlue);
    box.setSelStrike(true);
    box.select(4, 4);
    EXPECT_EQ(box.selColor(), std::nullopt);
    EXPECT_EQ(box.selStrike(), std::nullopt);
    // Bold and underline are false in both halves, so they still report a single value.
    EXPECT_EQ(box.selBold(), false);
    EXPECT_EQ(box.selUnderline(), false);
    box.setSelFontSize(12);
    box.select(0, 10);
    // Size 12 was set on positions 4 to 8 only, so the whole text now mixes sizes.
    EXPECT_EQ(box.selFontSize(), std::nullopt);
    // A setter on a mixed selection makes it uniform.
    box.setSelStrike(false);
    EXPECT_EQ(box.selStrike(), false);
}

TEST(RichTextBox, RtfThroughTheBoxKeepsTextAndAttributes)
{
    RichTextBox box;
    // \fs counts half points, so \fs28 is 14 pt and \fs20 is 10 pt. \cf1 and \cf2 pick the blue
    // and the red from the colour table, whose first entry is empty.
    box.setTextRTF(QStringLiteral("{\\rtf1\\ansi\\ansicpg936{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
                                  "\\fs28 lesson \\cf1\\fs20 [news:/p/01:05.3]\\cf0\\fs28\\par "
                                  "\\ul new\\ulnone  \\strike wrong\\strike0  \\b\\cf2 bold\\b0\\cf0\\par}"));
    const QString text = QStringLiteral("lesson [news:/p/01:05.3]\r\nnew wrong bold\r\n");
    ASSERT_EQ(box.text(), text);

    RichTextBox copy;
    // Writes the box out with textRTF and reads it into a second box. Both boxes must then report
    // the same text and the same attributes.
    copy.setTextRTF(box.textRTF());
    ASSERT_EQ(copy.text(), text);
    for (RichTextBox* b : {&box, &copy}) {
        // Positions come from the text above: the tag is 7 to 24, the break 24 and 25, "new" 26 to
        // 29, "wrong" 30 to 35 and "bold" 36 to 40.
        b->select(7, 17);
        EXPECT_EQ(b->selColor(), kBlue);
        EXPECT_EQ(b->selFontSize(), 10.0);
        b->select(0, 6);
        EXPECT_EQ(b->selFontSize(), 14.0);
        EXPECT_EQ(b->selColor(), QColor(Qt::black));
        b->select(26, 3);
        EXPECT_EQ(b->selUnderline(), true);
        b->select(30, 5);
        EXPECT_EQ(b->selStrike(), true);
        b->select(36, 4);
        EXPECT_EQ(b->selBold(), true);
        EXPECT_EQ(b->selColor(), QColor(255, 0, 0));
    }
}

TEST(RichTextBox, LineEndsWrittenAsBytesStayAlignedWithTheirAttributes)
{
    RichTextBox box;
    // The two break bytes given as \' escapes become two breaks, as the expected text shows. After
    // them the text keeps its alignment with the runs, so b is at 5 and the break byte before c
    // puts c at 8.
    box.setTextRTF(QStringLiteral("{\\rtf1 a\\'0d\\'0a{\\b b}\\'0dc}"));
    EXPECT_EQ(box.text(), QStringLiteral("a\r\n\r\nb\r\nc"));
    box.select(5, 1);
    EXPECT_EQ(box.selText(), QStringLiteral("b"));
    EXPECT_EQ(box.selBold(), true);
    box.select(8, 1);
    EXPECT_EQ(box.selBold(), false);
}

TEST(RichTextBox, DataThatIsNotRtfShowsAsPlainText)
{
    RichTextBox box;
    // "{\rt" is not the RTF opening, so the whole string, CR LF and braces included, becomes the
    // text.
    box.setTextRTF(QStringLiteral("{\\rt not rtf}\r\n{\\b x}"));
    EXPECT_EQ(box.text(), QStringLiteral("{\\rt not rtf}\r\n{\\b x}"));
    box.setTextRTF(QString());
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(box.textLength(), 0);
}

TEST(RichTextBox, SavesRtfAndPlainTextInTheSystemCodePage)
{
    TempProgramFolder folder;
    RichTextBox box;
    box.setText(QStringLiteral("第一行\r\nline two"));
    box.select(0, 3);
    box.setSelColor(kBlue);
    const QString rtfPath = folder.path(QStringLiteral("录音/a.rtf"));
    const QString txtPath = folder.path(QStringLiteral("录音/a.txt"));
    // A longer file is replaced whole.
    folder.writeGbk(QStringLiteral("录音/a.rtf"), QString(5000, u'x'));
    box.saveFile(rtfPath, RichTextBox::FileFormat::Rtf);
    box.saveFile(txtPath, RichTextBox::FileFormat::PlainText);

    // The plain-text file holds GBK bytes with CR LF breaks and nothing else.
    EXPECT_EQ(TempProgramFolder::readBytes(txtPath), gbk::encode(QStringLiteral("第一行\r\nline two")));
    RichTextBox reloaded;
    reloaded.loadFile(rtfPath);
    EXPECT_EQ(reloaded.text(), box.text());
    reloaded.select(0, 3);
    EXPECT_EQ(reloaded.selColor(), kBlue);
    // Loading a file that does not exist raises the runtime's error.
    EXPECT_THROW(reloaded.loadFile(folder.path(QStringLiteral("录音/missing.rtf"))), vb::VbError);
}

TEST(RichTextBox, EveryCharacterComesBackFromBothFormsAndUtf8FilesOpen)
{
    TempProgramFolder folder;
    const QString txtPath = folder.path(QStringLiteral("录音/a.txt"));
    const QString rtfPath = folder.path(QStringLiteral("录音/a.rtf"));
    for (const TextSample& sample : textSamples()) {
        RichTextBox box;
        const QString text = sample.text + QStringLiteral("\r\nline two");
        box.setText(text);
        box.saveFile(txtPath, RichTextBox::FileFormat::PlainText);
        box.saveFile(rtfPath, RichTextBox::FileFormat::Rtf);
        // Only samples marked gbkOnly are checked byte for byte. Every sample must still come back
        // unchanged from both the plain-text and the RTF file.
        if (sample.gbkOnly) {
            EXPECT_EQ(TempProgramFolder::readBytes(txtPath), gbk::encode(text));
        }
        for (const QString& path : {txtPath, rtfPath}) {
            RichTextBox reloaded;
            reloaded.loadFile(path);
            EXPECT_EQ(reloaded.text(), text) << sample.what << ' ' << path.toStdString();
        }
    }
    RichTextBox box;
    // A file written as UTF-8 bytes, with an LF break and characters outside GBK, must still open
    // as UTF-8 and read back with a CR LF break.
    box.loadFile(folder.writeBytes(QStringLiteral("录音/utf8.txt"), QStringLiteral("第一行\nÉditeur 😀").toUtf8()));
    EXPECT_EQ(box.text(), QStringLiteral("第一行\r\nÉditeur 😀"));
}

TEST(RichTextBox, ChangeEventOncePerLoadAndOnEdits)
{
    RichTextBox box;
    QSignalSpy changed(&box, &RichTextBox::changed);
    // The RTF has three paragraphs but fires one change for the whole load.
    box.setTextRTF(QStringLiteral("{\\rtf1 a\\par b\\par c}"));
    EXPECT_EQ(changed.count(), 1);
    box.setText(QStringLiteral("x\ny"));
    EXPECT_EQ(changed.count(), 2);
    box.setSelStart(1);
    box.setSelText(QStringLiteral("z"));
    // At least one more change, because an edit may signal more than once.
    EXPECT_GE(changed.count(), 3);
}

TEST(RichTextBox, DoubleClickSelectsTheWordAndTellsThePosition)
{
    RichTextBox box;
    box.resize(400, 200);
    box.show();
    box.setText(QStringLiteral("first line\r\nsecond words here"));
    QSignalSpy dbl(&box, &RichTextBox::doubleClicked);
    // Inside "words" on the second line: document position 20 (the "r") is text position
    // 21, since the line break before it counts as two characters.
    QTextCursor c(box.document());
    c.setPosition(20);
    // The 2-pixel nudge puts the point inside the character after the caret, not on the caret's
    // edge.
    const QPoint at = box.cursorRect(c).center() + QPoint(2, 0);
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(dbl.count(), 1);
    const int position = dbl.at(0).at(0).toInt();
    EXPECT_GE(position, 21);
    EXPECT_LE(position, 22);
    EXPECT_EQ(box.selText().trimmed(), QStringLiteral("words"));
    // "first line" takes 0 to 9, the break 10 and 11, and "second " 12 to 18, so "words" starts at
    // 19.
    EXPECT_EQ(box.selStart(), 19);
}

TEST(RichTextBox, RightButtonAsksForThePopupMenu)
{
    RichTextBox box;
    box.resize(300, 100);
    box.show();
    box.setText(QStringLiteral("text"));
    QSignalSpy popup(&box, &RichTextBox::popupMenuRequested);
    QTest::mousePress(box.viewport(), Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_EQ(popup.count(), 1);
    // The requested position is in global screen coordinates, mapped from the viewport point.
    EXPECT_EQ(popup.at(0).at(0).toPoint(), box.viewport()->mapToGlobal(QPoint(10, 10)));
    // A left press at the same point must not ask for the menu.
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(popup.count(), 1);
}

TEST(RichTextBox, PastesTextOnly)
{
    RichTextBox box;
    box.setText(QStringLiteral("ab"));
    box.setSelStart(1);
    // The clipboard takes ownership of the mime data set on it.
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b>X</b><br><img src=\"p.png\">"));
    mime->setText(QStringLiteral("X") + QChar::LineSeparator + QStringLiteral("Y"));
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    // Only the plain text is pasted; its Unicode line separator becomes CR LF, and the bold HTML
    // and the image are dropped.
    EXPECT_EQ(box.text(), QStringLiteral("aX\r\nYb"));
    box.select(1, 1);
    EXPECT_EQ(box.selBold(), false);
}

}  // namespace
