#pragma once
// Dialogs answered from a script. Every box is recorded. A question or input box that the
// test did not script fails the test unless allowUnscripted is on; an unscripted file or
// folder dialog always does, and so do a scripted answer that is not one of the box's
// buttons and answers still unused when the fake goes away. A box with only an OK button
// needs no script: it takes a scripted answer only when the next one is Ok.

#include "platform/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <variant>

class FakeDialogs : public IDialogs {
public:
    FakeDialogs() = default;
    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;
    ~FakeDialogs() override;

    enum class Kind { Message, Input, OpenFile, OpenFiles, SaveFile, Folder };

    struct Call {
        Kind kind;
        QString text;   // message text, prompt, or dialog title
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        QString title;
        FileDialogRequest request;
    };

    // Scripted answers, taken in order by the boxes of the matching kind.
    void answerMessage(MsgResult result);
    void answerInput(const QString& text);
    void answerFile(const QString& path);        // "" cancels
    void answerFiles(const QStringList& paths);  // empty cancels
    void answerFolder(const QString& path);
    // Message boxes without a scripted answer then return their first button.
    void allowUnscripted(bool allow = true) { allowUnscripted_ = allow; }

    const QList<Call>& calls() const { return calls_; }
    QStringList messages() const;
    void clear() { calls_.clear(); }

    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const FileDialogRequest& request) override;
    QStringList openFiles(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;

private:
    QString takeFile(Kind kind, const FileDialogRequest& request);

    QList<Call> calls_;
    std::deque<MsgResult> messageAnswers_;
    std::deque<QString> inputAnswers_;
    std::deque<QStringList> fileAnswers_;
    std::deque<QString> folderAnswers_;
    bool allowUnscripted_ = false;
};
