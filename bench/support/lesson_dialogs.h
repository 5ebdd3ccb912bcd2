#pragma once
// Dialogs for the benchmarks: the open dialogs choose the lesson; every box answers at once.

#include "platform/dialogs.h"

#include <QStringList>

class LessonDialogs : public IDialogs {
public:
    QString lesson;
    MsgResult messageBox(const QString&, MsgButtons buttons, MsgIcon, const QString&) override
    {
        return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const FileDialogRequest&) override { return lesson; }
    QStringList openFiles(const FileDialogRequest&) override { return {lesson}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};
