/*
 * Tests the dialog layer on two levels. The dialogtext helpers normalise message line breaks and
 * control characters, convert VB-style filter strings into Qt name filters, and give a default
 * suffix. QtDialogs builds message, file and input dialogs that are checked without being shown.
 * Its modal methods are driven by whenModal, which queues a timer that answers the box from inside
 * the box's own event loop.
 */
#include "platform/widgets/dialog_text.h"
#include "platform/widgets/qt_dialogs.h"

#include "platform/runtime/vb_error.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Program title that boxes fall back to when the title argument is empty.
const QString kTitle = QStringLiteral("Tovik(Ver5.89)");

TEST(DialogText, LineBreaksOfEveryKindAndNoOtherControlCharacters)
{
    struct Case {
        QString in;
        QString out;
    };
    // CR, LF and CRLF each become one LF, while LF followed by CR counts as two breaks ("b\n\rc"
    // gives "b\n\nc"). Other control characters, such as the bell, 0x01 and 0x7F, are removed, but
    // tab stays.
    const Case cases[] = {
        {QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\r\n\r\nb\n\rc"), QStringLiteral("a\n\nb\n\nc")},
        {QStringLiteral("将要退出：\a\r真的要退出么？"), QStringLiteral("将要退出：\n真的要退出么？")},
        {QStringLiteral("x\x01y\x7Fz\tw"), QStringLiteral("xyz\tw")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogtext::messageText(c.in), c.out) << c.in.toStdString();
}

TEST(DialogText, FiltersBecomeQtNameFilters)
{
    struct Case {
        QString in;
        QStringList out;
    };
    // Filters alternate description and patterns separated by '|'. Patterns split on ';', lose
    // duplicates and empties, and are joined with spaces in parentheses: "*.rtf;*.rtf;" gives
    // "(*.rtf)". A description with no patterns gets "(*)", and an empty string gives no filters.
    const Case cases[] = {
        {QStringLiteral("文本文件*.txt|*.txt"), {QStringLiteral("文本文件*.txt (*.txt)")}},
        {QStringLiteral("rtf*.rtf|*.rtf;*.rtf;"), {QStringLiteral("rtf*.rtf (*.rtf)")}},
        {QStringLiteral("所有音频*.*|*.*;*.*;|音频文件*.ram*.rm|*.ram;*.rm;|"),
         {QStringLiteral("所有音频*.* (*.*)"), QStringLiteral("音频文件*.ram*.rm (*.ram *.rm)")}},
        {QStringLiteral("no patterns"), {QStringLiteral("no patterns (*)")}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogtext::nameFilters(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(dialogtext::defaultSuffix(QStringLiteral("rtf")), QStringLiteral("rtf"));
    // A leading dot is dropped, and a wildcard extension gives no suffix.
    EXPECT_EQ(dialogtext::defaultSuffix(QStringLiteral(".txt")), QStringLiteral("txt"));
    EXPECT_EQ(dialogtext::defaultSuffix(QStringLiteral("*.*")), QString());
}

TEST(QtDialogs, MessageBoxesTakeTheProgramTitleButtonsAndIcon)
{
    QtDialogs dialogs(kTitle);
    // An empty title argument falls back to the program title, and the text gets the same
    // line-break normalisation as messageText.
    const auto plain = dialogs.makeMessageBox(QStringLiteral("一\r二\n三"), MsgButtons::Ok, MsgIcon::None, {});
    EXPECT_EQ(plain->windowTitle(), kTitle);
    EXPECT_EQ(plain->text(), QStringLiteral("一\n二\n三"));
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
    EXPECT_EQ(plain->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(plain->standardButtons(), QMessageBox::Ok);

    const auto question = dialogs.makeMessageBox(QStringLiteral("?"), MsgButtons::YesNo, MsgIcon::Exclamation,
                                                 QStringLiteral("own title"));
    EXPECT_EQ(question->windowTitle(), QStringLiteral("own title"));
    EXPECT_EQ(question->icon(), QMessageBox::Warning);
    EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // Escape on a Yes/No box chooses No.
    EXPECT_EQ(question->escapeButton(), question->button(QMessageBox::No));

    EXPECT_EQ(dialogs.makeMessageBox({}, MsgButtons::OkCancel, MsgIcon::Critical, {})->icon(), QMessageBox::Critical);
    EXPECT_EQ(dialogs.makeMessageBox({}, MsgButtons::Ok, MsgIcon::Information, {})->icon(), QMessageBox::Information);

    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::Yes, MsgButtons::YesNo), MsgResult::Yes);
    // A box closed without a button (NoButton) maps to No for YesNo, Cancel for OkCancel and Ok
    // for a single Ok.
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::NoButton, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::NoButton, MsgButtons::OkCancel), MsgResult::Cancel);
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::NoButton, MsgButtons::Ok), MsgResult::Ok);
}

TEST(QtDialogs, FileDialogsAreBuiltAsRequested)
{
    QtDialogs dialogs(kTitle);
    FileDialogRequest save;
    save.title = QStringLiteral("保存同步文件到对应音频文件的位置");
    save.filter = QStringLiteral("text*.txt|*.txt;*.txt;|rtf*.rtf|*.rtf");
    // filterIndex counts from 1, so 2 selects the second filter.
    save.filterIndex = 2;
    save.startFolder = QDir::tempPath();
    save.defaultName = QStringLiteral("unit1.txt");
    save.defaultExtension = QStringLiteral("txt");
    const auto s = dialogs.makeFileDialog(save, QtDialogs::FileMode::Save);
    EXPECT_EQ(s->windowTitle(), save.title);
    EXPECT_EQ(s->nameFilters(), (QStringList{QStringLiteral("text*.txt (*.txt)"), QStringLiteral("rtf*.rtf (*.rtf)")}));
    EXPECT_EQ(s->selectedNameFilter(), QStringLiteral("rtf*.rtf (*.rtf)"));
    EXPECT_EQ(s->directory().absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(s->acceptMode(), QFileDialog::AcceptSave);
    // askOverwrite defaults to asking, so the overwrite confirmation stays on.
    EXPECT_FALSE(s->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(s->defaultSuffix(), QStringLiteral("txt"));
    ASSERT_FALSE(s->selectedFiles().isEmpty());
    EXPECT_EQ(QFileInfo(s->selectedFiles().first()).fileName(), QStringLiteral("unit1.txt"));

    save.askOverwrite = false;
    EXPECT_TRUE(dialogs.makeFileDialog(save, QtDialogs::FileMode::Save)->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialogs.makeFileDialog(save, QtDialogs::FileMode::Open)->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialogs.makeFileDialog(save, QtDialogs::FileMode::OpenMany)->fileMode(), QFileDialog::ExistingFiles);
}

TEST(QtDialogs, InputBoxShowsPromptDefaultAndTitle)
{
    QtDialogs dialogs(kTitle);
    // The second argument is empty, so the program title is used.
    const auto box = dialogs.makeInputBox(QStringLiteral("All words is 12\r\nplease input"), {}, QStringLiteral("1"));
    EXPECT_EQ(box->windowTitle(), kTitle);
    EXPECT_EQ(box->labelText(), QStringLiteral("All words is 12\nplease input"));
    EXPECT_EQ(box->textValue(), QStringLiteral("1"));
}

// Answers the modal box that opens next, from the event loop the box runs.
void whenModal(std::function<void(QWidget*)> answer)
{
    // A zero-delay timer fires only once the event loop runs, which is the blocking box's own
    // loop. The ASSERT returns only from this lambda.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        answer(modal);
    });
}

TEST(QtDialogs, ShownBoxesReportTheUsersAnswer)
{
    QtDialogs dialogs(kTitle);
    whenModal([](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("?"), MsgButtons::YesNo, MsgIcon::None, {}), MsgResult::No);

    whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // A rejected input box gives an empty string, not its default text.
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("address"), {}, QStringLiteral("http://")), QString());

    whenModal([](QWidget* w) {
        auto* box = static_cast<QInputDialog*>(w);
        box->setTextValue(QStringLiteral("typed"));
        box->accept();
    });
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("address"), {}, {}), QStringLiteral("typed"));
}

// cancelRaises defaults to true: a rejected dialog throws VbError with kDialogCancelled; with
// false it returns an empty string.
TEST(QtDialogs, CancelledFileDialogRaises32755OnlyWhenAsked)
{
    QtDialogs dialogs(kTitle);
    FileDialogRequest open;
    open.title = QStringLiteral("请选择你要打开的文本文件");
    whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    try {
        dialogs.openFile(open);
        ADD_FAILURE() << "no cancel error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::kDialogCancelled);
    }
    open.cancelRaises = false;
    whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.openFile(open), QString());
}

}  // namespace
