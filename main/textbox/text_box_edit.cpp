/*
 * Carries out the text box's editing commands against the shared MainContext: selection,
 * clipboard, formatting, saving, character conversions and opening text files. Each command checks
 * its own preconditions (a selection, text in the clipboard, a shown or non-empty box, a supported
 * play mode) and shows a message box instead of acting when one fails. Saving and conversion run
 * inside the reporter's guarded call. Toolbar commands in text view go through inTextView, which
 * skips them in browser view and turns a run-time error into a short message.
 */
#include "main/textbox/text_box_edit.h"

#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/textbox/box_conversion.h"
#include "main/textbox/save_names.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace {

const QString kOpenTitle = QStringLiteral("请选择你要打开的文本文件");

// The clipboard's text beside the other formats it holds (a picture stays).
void putTextKeepingOtherFormats(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // setMimeData hands this object to the clipboard, which takes ownership of it.
    auto* data = new QMimeData;
    if (const QMimeData* old = clipboard->mimeData()) {
        if (old->hasImage())
            data->setImageData(old->imageData());
        // Text and image formats are skipped here: the text is set below and the image was already
        // carried over by setImageData, so only the remaining formats are copied byte for byte.
        for (const QString& format : old->formats()) {
            if (!format.startsWith(QLatin1String("text/")) && !format.startsWith(QLatin1String("image/")) &&
                format != QLatin1String("application/x-qt-image"))
                data->setData(format, old->data(format));
        }
    }
    data->setText(text);
    clipboard->setMimeData(data);
}

}  // namespace

TextBoxEdit::TextBoxEdit(MainContext& m, ViewSwitch& view) : m_(m), view_(view) {}

void TextBoxEdit::rtfTEXT_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button == Qt::RightButton)
        m_.ui.menus.pop_vorezu->popup(globalPos);
}

void TextBoxEdit::vorezu_all_Click()
{
    RichTextBox* box = m_.ui.rtfTEXT;
    box->select(0, box->textLength());
}

void TextBoxEdit::vorezu_cut_Click()
{
    RichTextBox* box = m_.ui.rtfTEXT;
    const QString selected = box->selText();
    // Cutting with nothing selected shows an error and leaves both the box and the clipboard
    // untouched.
    if (selected.isEmpty()) {
        m_.dialogs.messageBox(QStringLiteral("没有选择文本"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    putTextKeepingOtherFormats(selected);
    // Replacing the selection with an empty string deletes it, and only after the clipboard
    // already holds it.
    box->setSelText(QString());
}

void TextBoxEdit::vorezu_copy_Click()
{
    const QString selected = m_.ui.rtfTEXT->selText();
    if (selected.isEmpty()) {
        m_.dialogs.messageBox(QStringLiteral("没有选择文本"));
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Unlike cut, copy clears the whole clipboard first, so the other formats do not survive a
    // copy.
    clipboard->clear();
    clipboard->setText(selected);
}

void TextBoxEdit::vorezu_painst_Click()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A missing clipboard object or one without text blocks the paste before the box is touched.
    if (!data || !data->hasText()) {
        m_.dialogs.messageBox(QStringLiteral("粘贴板无文本"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    m_.ui.rtfTEXT->setSelText(data->text());
}

void TextBoxEdit::vorezu_save_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        RichTextBox* box = m_.ui.rtfTEXT;
        FileDialogRequest request;
        // The play mode decides which checks apply and which name the dialog proposes: mode 18
        // also needs the box to be shown, while modes 19 and 20 need only some text.
        switch (textSaveFor(m_.g.play_mod)) {
        case TextSave::VorezuLesson:
            if (box->isHidden()) {
                m_.dialogs.messageBox(QStringLiteral("当前无显示的文本"));
                return;
            }
            if (box->textLength() == 0) {
                m_.dialogs.messageBox(QStringLiteral("当前音频文件无文本"));
                return;
            }
            request.title = QStringLiteral("保存同步文件到对应音频文件的位置");
            request.defaultName = vorezuSaveName(m_.player.source());
            break;
        case TextSave::LinkedLesson:
            if (box->textLength() == 0) {
                m_.dialogs.messageBox(QStringLiteral("当前无文本"));
                return;
            }
            request.title = QStringLiteral("保存文件");
            request.defaultName = linkedLessonSaveName(m_.f.dialog_FILENAME);
            break;
        case TextSave::NotSupported:
            m_.dialogs.messageBox(QStringLiteral("当前播放模式不支持该操作！\r\n提示\r\n请你用vorezu兼容方式打开文件\r\n\r\n"
                                                 "或者用<我恨读英语>方式打开文件\r\n\r\n或者用<我恨读英语>方式打开文件"),
                                  MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
        // Both accepted modes share the start folder, filter and extension; the NotSupported case
        // has already returned.
        request.startFolder = QDir::currentPath();
        request.filter = QStringLiteral("rtf*.rtf|*.rtf;*.rtf;");
        request.defaultExtension = QStringLiteral("rtf");
        const QString path = m_.dialogs.saveFile(request);
        box->saveFile(path, RichTextBox::FileFormat::Rtf);
    });
}

void TextBoxEdit::vorezu_bold_Click()
{
    RichTextBox* box = m_.ui.rtfTEXT;
    if (box->selText().isEmpty()) {
        m_.dialogs.messageBox(QStringLiteral("没有选择文本！"));
        return;
    }
    // A selection that is partly bold becomes bold throughout.
    box->setSelBold(!box->selBold().value_or(false));
}

void TextBoxEdit::vorezu_underline_Click()
{
    RichTextBox* box = m_.ui.rtfTEXT;
    if (box->selText().isEmpty()) {
        m_.dialogs.messageBox(QStringLiteral("没有选择文本！"));
        return;
    }
    // The same toggle as bold: an unset value counts as not underlined, so the selection becomes
    // underlined.
    box->setSelUnderline(!box->selUnderline().value_or(false));
}

void TextBoxEdit::convert(Conversion conversion)
{
    m_.reporter.guarded(1, QString(), [&] {
        RichTextBox* box = m_.ui.rtfTEXT;
        // A conversion refuses a hidden or empty box, so convertInPlace only ever sees a shown box
        // with text.
        if (box->isHidden()) {
            m_.dialogs.messageBox(QStringLiteral("文本框并未显示！"));
            return;
        }
        if (box->textLength() == 0) {
            m_.dialogs.messageBox(QStringLiteral("文本框空如大海！"));
            return;
        }
        convertInPlace(*box, conversion);
    });
}

void TextBoxEdit::menu_mumberchange_Click() { convert(Conversion::Digits); }

void TextBoxEdit::menu_DOUHAOchange_Click() { convert(Conversion::Commas); }

void TextBoxEdit::menu_KUOHAOchange_Click() { convert(Conversion::Brackets); }

void TextBoxEdit::menu_open_txtFILE_Click()
{
    FileDialogRequest request = m_.openRequest(kOpenTitle, QStringLiteral("课文"), QStringLiteral("文本文件*.txt|*.txt"));
    request.defaultExtension = QStringLiteral("txt");
    m_.withChosenFile(request, [this](const QString& path) {
        netnetopen_FILEpageIE(m_.shell, m_.dialogs, m_.reporter, path);
    });
}

void TextBoxEdit::menu_open_txtFILEtoTXTBOX_Click()
{
    FileDialogRequest request =
        m_.openRequest(kOpenTitle, QStringLiteral("录音"), QStringLiteral("文本文件*.txt*.rtf|*.txt;*.rtf"));
    request.defaultExtension = QStringLiteral("txt");
    m_.withChosenFile(request, [this](const QString& path) {
        // Read first: a file that cannot be read leaves the box as it was.
        const QString data = textfile::readText(path);
        RichTextBox* box = m_.ui.rtfTEXT;
        box->setTextRTF(data);
        if (box->textLength() == 0) {
            m_.dialogs.messageBox(QStringLiteral("无文本！"));
            return;
        }
        // Only a box that ends up with text switches the view; an empty result leaves the view as
        // it was, though the box already holds that empty text.
        m_.browser.setVisible(false);
        box->show();
        view_.check_webTXT(1);
    });
}

void TextBoxEdit::inTextView(void (TextBoxEdit::*command)())
{
    if (m_.browser.visible())
        return;
    // Only vb::VbError is caught here; any other exception passes on to the caller.
    try {
        (this->*command)();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("！！"));
    }
}
