#pragma once
// Message boxes, input boxes and file dialogs on Qt. Each box is built by a make...
// function and then shown modal; tests look at the built boxes without showing them.

#include "platform/dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <memory>

class QFileDialog;
class QInputDialog;

class QtDialogs : public IDialogs {
public:
    enum class FileMode { Open, OpenMany, Save };

    // programTitle: the caption of boxes that give none.
    explicit QtDialogs(QString programTitle, QWidget* parent = nullptr);

    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const FileDialogRequest& request) override;
    QStringList openFiles(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;

    std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                                const QString& title) const;
    static MsgResult resultOf(int standardButton, MsgButtons buttons);
    std::unique_ptr<QInputDialog> makeInputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText) const;
    std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, FileMode mode) const;

private:
    QStringList runFileDialog(const FileDialogRequest& request, FileMode mode);
    QWidget* owner() const;
    QString captionOr(const QString& title) const;

    QString programTitle_;
    QPointer<QWidget> parent_;
};
