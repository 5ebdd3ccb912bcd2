/*
 * Implements IDialogs with Qt's modal boxes. Each public call builds its box with a make function,
 * runs it with exec(), turns the outcome into the interface's result, and frees the box through
 * its unique_ptr on return. owner() picks the parent, or the active window once that parent is
 * gone, and captionOr() puts the program title on any box given no title. Every file request goes
 * through runFileDialog, which can raise kDialogCancelled when the user cancels.
 */
#include "platform/widgets/qt_dialogs.h"

#include "platform/runtime/vb_error.h"
#include "platform/widgets/dialog_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

QtDialogs::QtDialogs(QString programTitle, QWidget* parent)
    : programTitle_(std::move(programTitle)), parent_(parent)
{
}

// The QPointer turns null once the parent widget is deleted, and the active window is used then.
// That window may itself be null, in which case the box has no owner.
QWidget* QtDialogs::owner() const { return parent_ ? parent_.data() : QApplication::activeWindow(); }

QString QtDialogs::captionOr(const QString& title) const { return title.isEmpty() ? programTitle_ : title; }

std::unique_ptr<QMessageBox> QtDialogs::makeMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                                       const QString& title) const
{
    auto box = std::make_unique<QMessageBox>(owner());
    box->setWindowTitle(captionOr(title));
    // Plain text format makes the box show the text as it is, without reading any of it as
    // rich-text markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(dialogtext::messageText(text));
    switch (icon) {
    case MsgIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        // With a single Ok button, Escape closes the box with Ok as well.
        box->setEscapeButton(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        break;
    }
    return box;
}

// Maps a clicked standard button to its result. Any other value falls back to what Escape would
// give for that button set. For example, NoButton with OkCancel gives Cancel, and NoButton with
// YesNo gives No.
MsgResult QtDialogs::resultOf(int standardButton, MsgButtons buttons)
{
    switch (standardButton) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    // Closed some other way: the answer the escape key gives.
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::OkCancel: return MsgResult::Cancel;
    case MsgButtons::YesNo: return MsgResult::No;
    }
    // Reached only when buttons holds none of the three enumerators.
    return MsgResult::Cancel;
}

MsgResult QtDialogs::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    const auto box = makeMessageBox(text, buttons, icon, title);
    box->exec();
    // When nothing was clicked, clickedButton() is null, standardButton() then gives NoButton, and
    // resultOf() maps that by the button set.
    return resultOf(box->standardButton(box->clickedButton()), buttons);
}

std::unique_ptr<QInputDialog> QtDialogs::makeInputBox(const QString& prompt, const QString& title,
                                                      const QString& defaultText) const
{
    auto box = std::make_unique<QInputDialog>(owner());
    box->setWindowTitle(captionOr(title));
    box->setInputMode(QInputDialog::TextInput);
    box->setLabelText(dialogtext::messageText(prompt));
    box->setTextValue(defaultText);
    return box;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const auto box = makeInputBox(prompt, title, defaultText);
    // A cancelled box returns an empty QString, which a caller checking isEmpty() cannot tell
    // apart from an empty entry.
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
}

std::unique_ptr<QFileDialog> QtDialogs::makeFileDialog(const FileDialogRequest& request, FileMode mode) const
{
    auto dialog = std::make_unique<QFileDialog>(owner(), request.title);
    // The toolkit's own dialog, whose texts the programs' translations reach; a desktop's
    // dialog would speak the desktop's language.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = dialogtext::nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // filterIndex counts from 1. With three filters, an index of 2 selects the second filter.
        // An index of 0 or one past the end leaves the dialog's default filter in place.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog->selectNameFilter(filters.at(request.filterIndex - 1));
    }
    if (!request.startFolder.isEmpty())
        dialog->setDirectory(request.startFolder);
    // Whatever defaultSuffix() returns is the suffix the dialog appends to a typed name that has
    // none.
    dialog->setDefaultSuffix(dialogtext::defaultSuffix(request.defaultExtension));
    switch (mode) {
    case FileMode::Open:
        // Any typed name is taken; the callers report a missing file as error 53.
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::AnyFile);
        break;
    case FileMode::OpenMany:
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileMode::Save:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // The dialog asks before overwriting only when the request sets askOverwrite.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.askOverwrite);
        break;
    }
    if (!request.defaultName.isEmpty())
        dialog->selectFile(request.defaultName);
    return dialog;
}

QStringList QtDialogs::runFileDialog(const FileDialogRequest& request, FileMode mode)
{
    const auto dialog = makeFileDialog(request, mode);
    // An accepted dialog that still has no selected file counts as cancelled.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        return dialog->selectedFiles();
    // Without cancelRaises, a cancel returns an empty list; openFile and saveFile turn that into
    // an empty string.
    if (request.cancelRaises)
        vb::raise(vb::kDialogCancelled);
    return {};
}

QString QtDialogs::openFile(const FileDialogRequest& request)
{
    const QStringList files = runFileDialog(request, FileMode::Open);
    return files.isEmpty() ? QString() : files.first();
}

QStringList QtDialogs::openFiles(const FileDialogRequest& request) { return runFileDialog(request, FileMode::OpenMany); }

QString QtDialogs::saveFile(const FileDialogRequest& request)
{
    const QStringList files = runFileDialog(request, FileMode::Save);
    return files.isEmpty() ? QString() : files.first();
}

QString QtDialogs::chooseFolder(const QString& title, const QString& startFolder)
{
    // cancelRaises does not apply here. A cancelled folder choice simply returns an empty string.
    return QFileDialog::getExistingDirectory(owner(), title, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}
