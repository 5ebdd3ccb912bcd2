// The toolkit's own texts in Chinese, with the translations installed as the programs
// install them: the buttons of message boxes (the exit question's too) and input boxes, the
// file dialog's labels and buttons, the context menus of text fields. The titles and texts
// the programs give stay as they are.
#include "platform/widgets/qt_dialogs.h"
#include "platform/widgets/toolkit_texts.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The title given to each dialog, which must come out unchanged while the toolkit's own words are
// translated.
const QString kTitle = QStringLiteral("Telvora(VER1.01)");

class ToolkitTexts : public ::testing::Test {
protected:
    // Loads the translations once for the whole suite and keeps the result. Each test then checks
    // it in SetUp, so a missing translation file fails every test with the same message.
    static void SetUpTestSuite() { loaded_ = loadChineseToolkitTexts(*QCoreApplication::instance()); }
    void SetUp() override
    {
        ASSERT_TRUE(loaded_) << "qtbase_zh_CN.qm is not in "
                             << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
                             << ": scripts/setup installs it (Debian package qt6-translations-l10n)";
    }

    // A button's, label's or menu item's words, without the mark of its keyboard mnemonic
    // and the shortcut shown after a tab.
    static QString words(QString text) { return text.section(u'\t', 0, 0).remove(u'&'); }

    // Inline static storage shared by SetUpTestSuite and SetUp.
    static inline bool loaded_ = false;
};

TEST_F(ToolkitTexts, MessageBoxButtonsAreChinese)
{
    QtDialogs dialogs(kTitle);
    // The programs write CR LF breaks; the box's text below is expected with LF only, so
    // makeMessageBox turns each CR LF into LF.
    const QString question = QStringLiteral("将要退出：\r\n") + kTitle + QStringLiteral("\r\n真的要退出么？");
    const auto exit = dialogs.makeMessageBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, {});
    const struct {
        QMessageBox* box;
        QMessageBox::StandardButton button;
        const char* english;
        QString chinese;
    } cases[] = {
        {exit.get(), QMessageBox::Yes, "Yes", QStringLiteral("是")},
        {exit.get(), QMessageBox::No, "No", QStringLiteral("否")},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.box->button(c.button), nullptr) << c.english;
        const QString text = words(c.box->button(c.button)->text());
        // The text must differ from the English word and contain the Chinese one, so a button left
        // untranslated fails even if its text happens to contain other characters.
        EXPECT_NE(text, QLatin1String(c.english));
        EXPECT_TRUE(text.contains(c.chinese)) << text.toStdString();
    }
    EXPECT_EQ(exit->windowTitle(), kTitle);
    EXPECT_EQ(exit->text(), QStringLiteral("将要退出：\n") + kTitle + QStringLiteral("\n真的要退出么？"));

    const auto okCancel = dialogs.makeMessageBox(QStringLiteral("确实要清空么？"), MsgButtons::OkCancel, MsgIcon::None, {});
    EXPECT_TRUE(words(okCancel->button(QMessageBox::Ok)->text()).contains(QStringLiteral("确定")));
    EXPECT_TRUE(words(okCancel->button(QMessageBox::Cancel)->text()).contains(QStringLiteral("取消")));
    const auto ok = dialogs.makeMessageBox(QStringLiteral("选择取消！"), MsgButtons::Ok, MsgIcon::None, {});
    EXPECT_TRUE(words(ok->button(QMessageBox::Ok)->text()).contains(QStringLiteral("确定")));
}

TEST_F(ToolkitTexts, InputBoxButtonsAreChinese)
{
    QtDialogs dialogs(kTitle);
    const auto box = dialogs.makeInputBox(QStringLiteral("请输入网络电台地址"), {}, QStringLiteral("http://"));
    box->minimumSizeHint();  // lays the box out, buttons and all
    // The input box's buttons are reached through its child button box, as it gives no direct
    // access to them.
    const auto* buttons = box->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_TRUE(words(buttons->button(QDialogButtonBox::Ok)->text()).contains(QStringLiteral("确定")));
    EXPECT_TRUE(words(buttons->button(QDialogButtonBox::Cancel)->text()).contains(QStringLiteral("取消")));
    EXPECT_EQ(box->windowTitle(), kTitle);
    EXPECT_EQ(box->labelText(), QStringLiteral("请输入网络电台地址"));
}

TEST_F(ToolkitTexts, FileDialogsAreTheToolkitsOwnInChinese)
{
    QtDialogs dialogs(kTitle);
    FileDialogRequest request;
    request.title = QStringLiteral("Open XML File");
    // The filter is written as description and pattern separated by "|", as the programs pass it.
    request.filter = QStringLiteral("XML文件*.xml|*.xml");
    const struct {
        QtDialogs::FileMode mode;
        const char* english;
        QString chinese;
    } cases[] = {
        {QtDialogs::FileMode::Open, "Open", QStringLiteral("打开")},
        {QtDialogs::FileMode::OpenMany, "Open", QStringLiteral("打开")},
        {QtDialogs::FileMode::Save, "Save", QStringLiteral("保存")},
    };
    for (const auto& c : cases) {
        const auto dialog = dialogs.makeFileDialog(request, c.mode);
        // A desktop's own dialog would speak the desktop's language.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open XML File"));
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        const QList<QAbstractButton*> accept = buttons->buttons();
        // The accept button's word differs with the mode, so it is found by role rather than by a
        // standard button.
        const auto it = std::find_if(accept.begin(), accept.end(),
                                     [&](QAbstractButton* b) { return buttons->buttonRole(b) == QDialogButtonBox::AcceptRole; });
        ASSERT_NE(it, accept.end()) << c.english;
        const QString text = words((*it)->text());
        EXPECT_NE(text, QLatin1String(c.english));
        EXPECT_TRUE(text.contains(c.chinese)) << text.toStdString();
        ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
        EXPECT_TRUE(words(buttons->button(QDialogButtonBox::Cancel)->text()).contains(QStringLiteral("取消")));

        const struct {
            const char* label;
            const char* english;
        } labels[] = {{"lookInLabel", "Look in:"}, {"fileNameLabel", "File name:"}, {"fileTypeLabel", "Files of type:"}};
        for (const auto& l : labels) {
            const auto* label = dialog->findChild<QLabel*>(QLatin1String(l.label));
            ASSERT_NE(label, nullptr) << l.label;
            EXPECT_NE(words(label->text()), QLatin1String(l.english));
            EXPECT_FALSE(words(label->text()).isEmpty()) << l.label;
        }
    }
}

// The file dialog's type and date columns: file types are named, and dates written, in the
// default locale's language.
TEST_F(ToolkitTexts, FileTypesAndDatesAreChinese)
{
    // The folder type's name comes from the MIME database in the current language.
    const QString folder = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
    EXPECT_NE(folder, QStringLiteral("Folder"));
    EXPECT_EQ(folder, QStringLiteral("文件夹"));
    // The short date format of the default locale must not use the English month abbreviation, but
    // must still show the year.
    const QString date = QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat);
    EXPECT_FALSE(date.contains(QStringLiteral("Dec"))) << date.toStdString();
    EXPECT_TRUE(date.contains(QStringLiteral("2026"))) << date.toStdString();
}

TEST_F(ToolkitTexts, TextFieldContextMenusAreChinese)
{
    QLineEdit line;
    QTextEdit box;
    // createStandardContextMenu gives a menu that the caller owns, so each one is held in a
    // unique_ptr.
    const std::unique_ptr<QMenu> menus[] = {std::unique_ptr<QMenu>(line.createStandardContextMenu()),
                                           std::unique_ptr<QMenu>(box.createStandardContextMenu())};
    for (const auto& menu : menus) {
        QStringList texts;
        // Separators are skipped, since they have no text to check.
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << words(action->text());
        }
        ASSERT_FALSE(texts.isEmpty());
        // None of the standard editing actions may keep its English name.
        for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
            EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
        EXPECT_TRUE(texts.contains(QStringLiteral("全选"))) << texts.join(u' ').toStdString();
    }
}

}  // namespace
