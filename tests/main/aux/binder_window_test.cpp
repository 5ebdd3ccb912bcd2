// The resource binder from its menu item: its grids and their rows, the row mark, copy
// and paste, its list files, and the rows sent to the main window's player and browser.
#include "main/program/globals.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text_file.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vb_color.h"
#include "tests/main/aux/aux_windows_rig.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The audio and text addresses the rig's settings hold as the binder's sample rows. Every fresh
// opening shows them in row 1 of each grid.
const QString kSampleAudio = QStringLiteral("http://127.0.0.1:8766/录音/第一课.mp3");
const QString kSampleText = QStringLiteral("http://127.0.0.1:8766/录音/第一课.txt");

// The base constructor connects the menu items first, so the binder opens while w is initialised.
// The body then drops the dialogs recorded so far, so each test's message checks see only its own
// dialogs.
struct BinderRig : AuxWindowsRig {
    Frm_bind& w = openBinder();

    BinderRig() { dialogs.clear(); }

    // Columns 1 and 2 of rows 1..10.
    static QStringList rows(FlexGrid* grid)
    {
        // Row 0 is the header, so rows 1 to 10 are read. A row with a number but an empty address
        // still shows, as "2 " for example, so a numbered empty row counts as a row.
        QStringList cells;
        for (int row = 1; row <= 10; ++row) {
            const QString number = grid->textMatrix(row, 1);
            const QString address = grid->textMatrix(row, 2);
            if (!number.isEmpty() || !address.isEmpty())
                cells << number + QLatin1Char(' ') + address;
        }
        return cells;
    }
    // Both clear buttons, each question answered Yes.
    void clearBothGrids()
    {
        // Each clear button asks its own Yes/No question, so an answer is queued before each
        // click.
        dialogs.answerMessage(MsgResult::Yes);
        w.cmd_clea_wave->click();
        dialogs.answerMessage(MsgResult::Yes);
        w.cmd_clea_txt->click();
    }
    // The box keeps its text after the click, so a later add can overwrite it.
    void add(QLineEdit* box, QPushButton* button, const QString& address)
    {
        box->setText(address);
        button->click();
    }
};

TEST(BinderWindow, OpensWithTwoGridsAndTheSampleRows)
{
    AuxWindowsRig r;
    ASSERT_TRUE(r.menus().menu_stdy_bind->isEnabled());
    ASSERT_EQ(r.settings.get(Setting::BinderSampleAudio), kSampleAudio);
    Frm_bind& w = r.openBinder();
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("学习资源绑定器"));
    for (FlexGrid* grid : {w.Gridwave, w.Gridtxt}) {
        // Eleven rows are the header plus ten, and three columns are a leading column plus the
        // number and address columns. The address width is expected to be 8295-1400 = 6895 twips,
        // passed through pixels and back so that whole-pixel rounding matches.
        EXPECT_EQ(grid->rows(), 11);
        EXPECT_EQ(grid->cols(), 3);
        EXPECT_EQ(grid->textMatrix(0, 1), QStringLiteral("序号"));
        EXPECT_EQ(grid->colWidth(1), 600);
        EXPECT_EQ(grid->colWidth(2), twips::fromPixels(twips::toPixels(8295 - 1400)));
    }
    EXPECT_EQ(w.Gridwave->textMatrix(0, 2), QStringLiteral("音频文件地址"));
    EXPECT_EQ(w.Gridtxt->textMatrix(0, 2), QStringLiteral("文字文件地址"));
    EXPECT_EQ(BinderRig::rows(w.Gridwave), QStringList{"1 " + kSampleAudio});
    EXPECT_EQ(BinderRig::rows(w.Gridtxt), QStringList{"1 " + kSampleText});
    // Download starts disabled.
    EXPECT_FALSE(w.Cmd_downoad_wave->isEnabled());
    EXPECT_EQ(w.Cmd_add_txt->text(), QStringLiteral("添加"));
}

TEST(BinderWindow, AddDeleteAndAddAgainFillsTheGap)
{
    BinderRig r;
    // "a.m" has three characters and is refused with a message. "a.mp" has four and takes row 2,
    // and the next add takes row 3.
    r.add(r.w.Text_wave, r.w.Cmd_add_wave, QStringLiteral("a.m"));
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("文本框无地址")});
    r.add(r.w.Text_wave, r.w.Cmd_add_wave, QStringLiteral("a.mp"));
    r.add(r.w.Text_wave, r.w.Cmd_add_wave, QStringLiteral("http://a.test/3.mp3"));
    EXPECT_EQ(r.w.Text_wave->text(), QStringLiteral("http://a.test/3.mp3"));  // the box keeps its text

    // Cleared so that calls()[1] below is the second delete question, the one answered Yes.
    r.dialogs.clear();
    r.w.Gridwave->setRow(2);
    // No keeps all three rows. Yes deletes row 2 and its number, while row 3 stays in place.
    r.dialogs.answerMessage(MsgResult::No);
    r.w.Cmd_delete_wave->click();
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave).size(), 3);
    r.dialogs.answerMessage(MsgResult::Yes);
    r.w.Cmd_delete_wave->click();
    ASSERT_EQ(r.dialogs.calls().size(), 2);
    EXPECT_EQ(r.dialogs.calls()[1].text, QStringLiteral("确实要删除音频第< 2>行么？"));
    EXPECT_EQ(r.dialogs.calls()[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave), (QStringList{"1 " + kSampleAudio, "3 http://a.test/3.mp3"}));

    // The add fills the gap at row 2 rather than going after row 3.
    r.add(r.w.Text_wave, r.w.Cmd_add_wave, QStringLiteral("http://a.test/2.mp3"));
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave),
              (QStringList{"1 " + kSampleAudio, "2 http://a.test/2.mp3", "3 http://a.test/3.mp3"}));

    r.dialogs.clear();
    // Eight adds: rows 4 to 10 take seven, and the eighth gives the single "too many rows"
    // message.
    for (int i = 4; i <= 11; ++i)
        r.add(r.w.Text_wave, r.w.Cmd_add_wave, QStringLiteral("http://a.test/%1.mp3").arg(i));
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("行太多无法插入！")});
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave).size(), 10);
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt).size(), 1);  // the grids are independent
}

// The first question is answered No and nothing changes. After Yes only the text grid is emptied,
// and the audio grid keeps its row.
TEST(BinderWindow, ClearingAsksFirst)
{
    BinderRig r;
    r.dialogs.answerMessage(MsgResult::No);
    r.w.cmd_clea_txt->click();
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt).size(), 1);
    r.dialogs.answerMessage(MsgResult::Yes);
    r.w.cmd_clea_txt->click();
    EXPECT_TRUE(BinderRig::rows(r.w.Gridtxt).isEmpty());
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave).size(), 1);
    EXPECT_EQ(r.dialogs.messages().first(), QStringLiteral("确实要清空所有文本么？"));
}

TEST(BinderWindow, AClickOnAnAddressMarksItYellowAndUnmarksThePreviousOne)
{
    BinderRig r;
    r.w.show();
    FlexGrid* grid = r.w.Gridwave;
    const QColor unmarked = vbcolor::toQColor(0x8000000E, grid->palette());
    const QColor yellow = vbcolor::toQColor(0xFFFF);
    // A click on row 2's address marks it. A click on row 3 moves the mark and restores row 2's
    // palette colour. A click in the number column leaves the mark where it was. The other grid is
    // never marked.
    r.clickCell(grid, 2, 2);
    EXPECT_EQ(grid->cellBackColor(2, 2), yellow);
    r.clickCell(grid, 3, 2);
    EXPECT_EQ(grid->cellBackColor(3, 2), yellow);
    EXPECT_EQ(grid->cellBackColor(2, 2), unmarked);
    r.clickCell(grid, 4, 1);  // the number column marks nothing
    EXPECT_EQ(grid->cellBackColor(3, 2), yellow);
    EXPECT_NE(grid->cellBackColor(4, 1), yellow);
    EXPECT_NE(grid->cellBackColor(4, 2), yellow);
    EXPECT_NE(r.w.Gridtxt->cellBackColor(3, 2), yellow);

    // A load after closing starts with nothing marked.
    r.w.menu_exit->trigger();
    // The grid pointer still works after exit because reopening gives back the same window object.
    // It shows nothing marked.
    r.openBinder();
    EXPECT_EQ(grid->cellBackColor(3, 2), unmarked);
}

// With column 0 or 1 current, copy leaves the clipboard as it was and paste into row 5 adds
// nothing.
TEST(BinderWindow, CopyAndPasteWorkOnlyOnAnAddressCell)
{
    BinderRig r;
    QClipboard* clipboard = QApplication::clipboard();
    FlexGrid* grid = r.w.Gridtxt;
    clipboard->setText(QStringLiteral("http://a.test/pasted.txt"));
    for (int col : {0, 1}) {
        grid->setRow(1);
        grid->setCol(col);
        r.w.menu_copy_txt->trigger();
        EXPECT_EQ(clipboard->text(), QStringLiteral("http://a.test/pasted.txt")) << col;
        grid->setRow(5);
        r.w.menu_paste_txt->trigger();
        EXPECT_EQ(BinderRig::rows(grid).size(), 1) << col;
    }

    // Row 5 is still current from the loop, so this paste fills row 5 and numbers it 5.
    grid->setCol(2);
    r.w.menu_paste_txt->trigger();
    EXPECT_EQ(BinderRig::rows(grid), (QStringList{"1 " + kSampleText, "5 http://a.test/pasted.txt"}));
    grid->setRow(1);
    r.w.menu_copy_txt->trigger();
    EXPECT_EQ(clipboard->text(), kSampleText);
    // The audio grid's own paste item writes the copied text address into row 3 and sets its
    // number 3.
    r.w.Gridwave->setCol(2);
    r.w.Gridwave->setRow(3);
    r.w.menu_paste->trigger();
    EXPECT_EQ(r.w.Gridwave->textMatrix(3, 2), kSampleText);
    EXPECT_EQ(r.w.Gridwave->textMatrix(3, 1), QStringLiteral("3"));
}

TEST(BinderWindow, AnEmptyAddressStillTakesItsRowAndNumber)
{
    BinderRig r;
    // An empty record keeps its place: the rows after it do not move up.
    const QString file = r.tmp.writeGbk(QStringLiteral("网站/学习资源绑定器/gap.txt"),
                                        QStringLiteral("\"<wave=>\"\r\n\"<wave=>http://a.test/2.mp3\"\r\n"
                                                       "\"<txt=>课文/1.txt\"\r\n\"<txt=>\"\r\n"));
    // The fake file dialog returns this file when open asks for one.
    r.dialogs.answerFile(file);
    r.w.menu_open->trigger();
    // The empty first wave record keeps row 1, shown as "1 ", and the second record stays in row
    // 2.
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave), (QStringList{"1 ", "2 http://a.test/2.mp3"}));
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt), (QStringList{"1 课文/1.txt", "2 "}));
    // The empty row is the first an add fills.
    r.add(r.w.Text_wave, r.w.Cmd_add_wave, QStringLiteral("http://a.test/1.mp3"));
    // The add fills the empty row 1, not row 3.
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave), (QStringList{"1 http://a.test/1.mp3", "2 http://a.test/2.mp3"}));

    // A paste with an empty clipboard numbers its row all the same; a delete takes the number.
    QApplication::clipboard()->clear();
    r.w.Gridtxt->setCol(2);
    r.w.Gridtxt->setRow(4);
    r.w.menu_paste_txt->trigger();
    // Row 4 takes its number even though the pasted address is empty.
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt), (QStringList{"1 课文/1.txt", "2 ", "4 "}));
    // The delete acts on the current row 4 and removes its number too.
    r.dialogs.answerMessage(MsgResult::Yes);
    r.w.Cmd_delete_txt->click();
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt), (QStringList{"1 课文/1.txt", "2 "}));
}

TEST(BinderWindow, AnAudioRowPlaysInTheMainWindowInTheBinderMode)
{
    BinderRig r;
    // The pause flag and mode are set first, so the test shows executing a row clears the pause
    // and switches play_mod from 4 to 21.
    r.g().wave_PAUSE = true;
    r.g().play_mod = 4;
    r.w.Gridwave->setRow(1);
    r.w.Cmd_dowave->click();
    EXPECT_EQ(r.player.calls, (QStringList{"setSource " + kSampleAudio, "play"}));
    // The main window title becomes a fixed prefix followed by the address.
    EXPECT_EQ(r.window.windowTitle(), QStringLiteral("Tovik(Ver5.89)    ") + kSampleAudio);
    EXPECT_EQ(r.g().play_mod, 21);
    EXPECT_FALSE(r.g().wave_PAUSE);
    EXPECT_TRUE(r.dialogs.calls().isEmpty());
}

// Audio row 4 and text row 2 are empty. Each execute gives the same message, play_mod stays 4, and
// neither the player nor the browser is called.
TEST(BinderWindow, AnEmptyRowIsNotExecuted)
{
    BinderRig r;
    r.g().play_mod = 4;
    r.w.Gridwave->setRow(4);
    r.w.Cmd_dowave->click();
    r.w.Gridtxt->setRow(2);
    r.w.Cmd_dotxt->click();
    EXPECT_EQ(r.dialogs.messages(), (QStringList{QStringLiteral("空气无法执行"), QStringLiteral("空气无法执行")}));
    EXPECT_EQ(r.g().play_mod, 4);
    EXPECT_TRUE(r.player.calls.isEmpty());
    EXPECT_TRUE(r.browser.calls.isEmpty());
}

// A text row is put in the main window's address box, sent to the browser, and turns the web view
// flag on.
TEST(BinderWindow, ATextRowGoesToTheAddressBoxAndTheBrowser)
{
    BinderRig r;
    r.w.Gridtxt->setRow(1);
    r.w.Cmd_dotxt->click();
    EXPECT_EQ(r.ui().cboAddress->currentText(), kSampleText);
    EXPECT_EQ(r.browser.calls, QStringList{"navigate " + kSampleText});
    EXPECT_TRUE(r.f().web_VIEW);
}

TEST(BinderWindow, SavedListsOpenAgainWithTheRowsRenumbered)
{
    BinderRig r;
    // With both grids empty, save reports that there is nothing to save.
    r.clearBothGrids();
    r.dialogs.clear();
    r.w.menu_save->trigger();
    EXPECT_EQ(r.dialogs.messages(), QStringList{QStringLiteral("没有资源文件！")});

    r.w.Gridwave->setCol(2);
    // Audio rows 1 and 3 are pasted with row 2 left empty, and the text add takes text row 1.
    for (int row : {1, 3}) {
        QApplication::clipboard()->setText(QStringLiteral("http://a.test/%1.mp3").arg(row));
        r.w.Gridwave->setRow(row);
        r.w.menu_paste->trigger();
    }
    r.add(r.w.Text_txt, r.w.Cmd_add_txt, QStringLiteral("课文/第一课.txt"));
    // The folder is made so that the save has somewhere to write the chosen file.
    QDir().mkpath(r.tmp.path(QStringLiteral("网站/学习资源绑定器")));
    const QString file = r.tmp.path(QStringLiteral("网站/学习资源绑定器/第一课.txt"));
    r.dialogs.clear();
    r.dialogs.answerFile(file);
    r.w.menu_save->trigger();
    const FileDialogRequest& asked = r.dialogs.calls().at(0).request;
    EXPECT_EQ(asked.title, QStringLiteral("保存学习资源文件到"));
    EXPECT_EQ(asked.filter, QStringLiteral("文件列表*.txt|*.txt"));
    EXPECT_EQ(asked.defaultName, QStringLiteral("学习资源绑定器文件1.txt"));
    EXPECT_EQ(asked.startFolder, r.tmp.path(QStringLiteral("网站/学习资源绑定器")));
    EXPECT_TRUE(asked.askOverwrite);
    EXPECT_EQ(r.w.windowTitle(), QStringLiteral("学习资源绑定器     ") + file);
    // Records are written in row order, audio before text within a row: row 1 audio, row 1 text,
    // row 3 audio.
    EXPECT_EQ(textfile::readBytes(file), gbk::encode(QStringLiteral("\"<wave=>http://a.test/1.mp3\"\r\n"
                                                                    "\"<txt=>课文/第一课.txt\"\r\n"
                                                                    "\"<wave=>http://a.test/3.mp3\"\r\n")));

    r.w.menu_exit->trigger();
    r.openBinder();
    r.dialogs.clear();
    r.dialogs.answerFile(file);
    r.w.menu_open->trigger();
    const FileDialogRequest& opened = r.dialogs.calls().at(0).request;
    EXPECT_EQ(opened.title, QStringLiteral("选择你要打开的学习资源"));
    EXPECT_EQ(opened.filter, QStringLiteral("资源列表*.txt|*.txt"));
    EXPECT_EQ(opened.defaultName, QStringLiteral("dixie.txt"));
    // On reopening, audio row 3 becomes row 2, since rows are renumbered from 1.
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave), (QStringList{"1 http://a.test/1.mp3", "2 http://a.test/3.mp3"}));
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt), QStringList{"1 课文/第一课.txt"});
    EXPECT_EQ(r.w.windowTitle(), QStringLiteral("学习资源绑定器     ") + file);
}

// Addresses with characters GBK cannot hold must survive save, reopen and execute unchanged.
TEST(BinderWindow, RowsOutsideGbkAreSavedOpenedAgainAndExecuted)
{
    BinderRig r;
    r.clearBothGrids();
    const QString audio = QStringLiteral("/home/françois/录音/Éditeur 한 😀.mp3");
    const QString text = QStringLiteral("/home/françois/bin/outil.txt");
    r.add(r.w.Text_wave, r.w.Cmd_add_wave, audio);
    r.add(r.w.Text_txt, r.w.Cmd_add_txt, text);
    const QString file = r.tmp.path(QStringLiteral("网站/françois.txt"));
    r.dialogs.clear();
    r.dialogs.answerFile(file);
    r.w.menu_save->trigger();

    r.w.menu_exit->trigger();
    r.openBinder();
    r.dialogs.clear();
    r.dialogs.answerFile(file);
    r.w.menu_open->trigger();
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave), QStringList{"1 " + audio});
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt), QStringList{"1 " + text});
    r.w.Gridwave->setRow(1);
    r.w.Cmd_dowave->click();
    EXPECT_EQ(r.player.calls, (QStringList{"setSource " + audio, "play"}));
    r.w.Gridtxt->setRow(1);
    r.w.Cmd_dotxt->click();
    EXPECT_EQ(r.ui().cboAddress->currentText(), text);
}

TEST(BinderWindow, OpeningTwelveAudioRecordsKeepsTenAndTheTextRows)
{
    BinderRig r;
    QString content;
    for (int i = 1; i <= 12; ++i)
        content += QStringLiteral("\"<wave=>http://a.test/%1.mp3\"\r\n").arg(i);
    content += QStringLiteral("\"<txt=>http://a.test/1.txt\"\r\n");
    const QString file = r.tmp.writeGbk(QStringLiteral("网站/学习资源绑定器/twelve.txt"), content);
    r.dialogs.answerFile(file);
    r.w.menu_open->trigger();
    // Only ten of the twelve audio records are kept, and row 10 holds record 10. The text record
    // after them is still read.
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave).size(), 10);
    EXPECT_EQ(r.w.Gridwave->textMatrix(10, 2), QStringLiteral("http://a.test/10.mp3"));
    EXPECT_EQ(BinderRig::rows(r.w.Gridtxt), QStringList{"1 http://a.test/1.txt"});
}

TEST(BinderWindow, ACancelledDialogIsSilentAndAMissingFileIsReported)
{
    BinderRig r;
    // An empty answer is a cancelled dialog: there is no message and the grids stay as they were.
    r.dialogs.answerFile(QString());
    r.w.menu_open->trigger();
    EXPECT_TRUE(r.dialogs.messages().isEmpty());
    r.dialogs.answerFile(r.tmp.path(QStringLiteral("网站/学习资源绑定器/gone.txt")));
    r.w.menu_open->trigger();
    // A missing file gives one critical message carrying the expected error number, and the grids
    // keep their sample rows.
    ASSERT_EQ(r.dialogs.messages().size(), 1);
    EXPECT_TRUE(r.dialogs.messages().first().contains(QStringLiteral("53")));
    EXPECT_EQ(r.dialogs.calls().last().icon, MsgIcon::Critical);
    EXPECT_EQ(BinderRig::rows(r.w.Gridwave), QStringList{"1 " + kSampleAudio});
}

TEST(BinderWindow, HelpOpensItsPageOfTheProductSite)
{
    BinderRig r;
    r.w.menu_help->trigger();
    // Help opens its page under site_HOST through the shell fake.
    EXPECT_EQ(r.shell.opened, QStringList{r.g().site_HOST + QStringLiteral("help/helpbind.htm")});
}

TEST(BinderWindow, ExitUnloadsAndTheNextOpeningShowsTheSampleRowsAgain)
{
    BinderRig r;
    r.add(r.w.Text_wave, r.w.Cmd_add_wave, QStringLiteral("http://a.test/2.mp3"));
    // Exit asks nothing and hides the window. The row added before it is gone on reopening, which
    // shows only the sample rows again in the same window object.
    r.w.menu_exit->trigger();
    EXPECT_TRUE(r.w.isHidden());
    EXPECT_TRUE(r.dialogs.calls().isEmpty());
    Frm_bind& again = r.openBinder();
    EXPECT_EQ(&again, &r.w);
    EXPECT_EQ(BinderRig::rows(again.Gridwave), QStringList{"1 " + kSampleAudio});
}

}  // namespace
