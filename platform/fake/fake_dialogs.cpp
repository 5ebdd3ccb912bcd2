/*
 * Answers each dialog kind from its own queue of scripted answers, and records every box in the
 * call list before answering it. Message boxes check that a scripted answer is one of the box's
 * buttons. File and folder dialogs fail the test when nothing is scripted, and the destructor
 * fails it for leftover answers. The three file dialogs share one queue, so their answers are
 * taken in the order the dialogs open, whatever their kind.
 */
#include "platform/fake/fake_dialogs.h"

#include "platform/runtime/vb_error.h"

#include <gtest/gtest.h>

namespace {

// True when the answer is one of the buttons the box shows; a button set not listed fits nothing.
bool fits(MsgResult answer, MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return answer == MsgResult::Ok;
    case MsgButtons::OkCancel: return answer == MsgResult::Ok || answer == MsgResult::Cancel;
    case MsgButtons::YesNo: return answer == MsgResult::Yes || answer == MsgResult::No;
    }
    return false;
}

}  // namespace

FakeDialogs::~FakeDialogs()
{
    // Leftovers are summed over all four queues: two unused input answers and one file answer
    // report 3.
    const size_t unused = messageAnswers_.size() + inputAnswers_.size() + fileAnswers_.size() + folderAnswers_.size();
    if (unused > 0)
        ADD_FAILURE() << unused << " scripted dialog answer(s) never asked for";
}

void FakeDialogs::answerMessage(MsgResult result) { messageAnswers_.push_back(result); }
void FakeDialogs::answerInput(const QString& text) { inputAnswers_.push_back(text); }
void FakeDialogs::answerFile(const QString& path) { fileAnswers_.push_back(path.isEmpty() ? QStringList{} : QStringList{path}); }
void FakeDialogs::answerFiles(const QStringList& paths) { fileAnswers_.push_back(paths); }
void FakeDialogs::answerFolder(const QString& path) { folderAnswers_.push_back(path); }

QStringList FakeDialogs::messages() const
{
    QStringList texts;
    for (const Call& c : calls_) {
        if (c.kind == Kind::Message)
            texts << c.text;
    }
    return texts;
}

MsgResult FakeDialogs::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    calls_.append({Kind::Message, text, buttons, icon, title, {}});
    const bool okOnly = buttons == MsgButtons::Ok;
    // An OK-only box takes the next answer only when it is Ok, so a Yes scripted for a later
    // question stays queued and notices need no script of their own.
    if (!messageAnswers_.empty() && (!okOnly || messageAnswers_.front() == MsgResult::Ok)) {
        const MsgResult r = messageAnswers_.front();
        messageAnswers_.pop_front();
        if (!fits(r, buttons))
            ADD_FAILURE() << "scripted answer is not a button of the box: " << text.toStdString();
        return r;
    }
    // The fallback answer is the box's first button, so a YesNo box gets Yes.
    if (!allowUnscripted_ && buttons != MsgButtons::Ok)
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        return MsgResult::Yes;
    }
    return MsgResult::Ok;
}

QString FakeDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    calls_.append({Kind::Input, prompt, MsgButtons::OkCancel, MsgIcon::None, title, {}});
    if (inputAnswers_.empty()) {
        if (!allowUnscripted_)
            ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
        // With no answer the caller gets its default text back, as if OK were pressed on the
        // untouched field.
        return defaultText;
    }
    const QString r = inputAnswers_.front();
    inputAnswers_.pop_front();
    return r;
}

QString FakeDialogs::takeFile(Kind kind, const FileDialogRequest& request)
{
    calls_.append({kind, request.title, MsgButtons::OkCancel, MsgIcon::None, request.title, request});
    QStringList answer;
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << request.title.toStdString();
    } else {
        answer = fileAnswers_.front();
        fileAnswers_.pop_front();
    }
    // An empty answer means cancel, including the empty answer of an unscripted dialog; a request
    // that asks for it raises the dialog-cancelled error instead of returning "".
    if (answer.isEmpty() && request.cancelRaises)
        vb::raise(vb::kDialogCancelled);
    return answer.join(u'\n');
}

QString FakeDialogs::openFile(const FileDialogRequest& request) { return takeFile(Kind::OpenFile, request); }

QStringList FakeDialogs::openFiles(const FileDialogRequest& request)
{
    const QString joined = takeFile(Kind::OpenFiles, request);
    // An empty join is a cancel and gives an empty list, not a list holding one empty path.
    return joined.isEmpty() ? QStringList{} : joined.split(u'\n');
}

QString FakeDialogs::saveFile(const FileDialogRequest& request) { return takeFile(Kind::SaveFile, request); }

QString FakeDialogs::chooseFolder(const QString& title, const QString& startFolder)
{
    FileDialogRequest r;
    r.title = title;
    r.startFolder = startFolder;
    calls_.append({Kind::Folder, title, MsgButtons::OkCancel, MsgIcon::None, title, r});
    if (folderAnswers_.empty()) {
        ADD_FAILURE() << "unscripted folder dialog: " << title.toStdString();
        return {};
    }
    const QString answer = folderAnswers_.front();
    folderAnswers_.pop_front();
    return answer;
}
