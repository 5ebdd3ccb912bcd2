#pragma once
// Message boxes, input boxes and file dialogs. Windows never open a modal box
// themselves: they ask this interface, which tests answer from a script.

#include <QString>
#include <QStringList>

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Critical, Exclamation, Information, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    // "desc|*.a;*.b|desc2|*.c": pairs of a description and its patterns.
    QString filter;
    int filterIndex = 1;  // 1-based, as the filter pairs are counted
    QString startFolder;
    QString defaultName;
    // Added to a typed name without an extension ("txt", given without the dot).
    QString defaultExtension;
    // Cancelling raises error 32755 (the error reporter ignores it) unless this is false,
    // in which case the dialog returns an empty result.
    bool cancelRaises = true;
    // Save dialogs: ask before replacing an existing file.
    bool askOverwrite = true;
};

class IDialogs {
public:
    virtual ~IDialogs() = default;

    // An empty title means the program title. CR LF, a lone CR and a lone LF all break lines.
    virtual MsgResult messageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                                 MsgIcon icon = MsgIcon::None, const QString& title = {}) = 0;
    // Cancel returns the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title = {},
                             const QString& defaultText = {}) = 0;
    virtual QString openFile(const FileDialogRequest& request) = 0;
    virtual QStringList openFiles(const FileDialogRequest& request) = 0;
    virtual QString saveFile(const FileDialogRequest& request) = 0;
    virtual QString chooseFolder(const QString& title, const QString& startFolder) = 0;
};
