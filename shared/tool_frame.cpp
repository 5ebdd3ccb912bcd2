/*
 * Runs a tool's start and exit steps. checkStart takes the single-instance lock and requires the
 * main program in the folder. announce then writes the ver file and the run state "1", and both
 * exit paths write "0". The lock is held for as long as the frame exists.
 */
#include "shared/tool_frame.h"

#include "platform/dialogs.h"
#include "platform/runtime/file_queries.h"
#include "shared/handshake.h"
#include "shared/program_title.h"

ToolFrame::ToolFrame(ToolIdentity identity, ProgramFolder folder, IDialogs& dialogs, QString lockFolder)
    : id_(std::move(identity)), folder_(std::move(folder)), dialogs_(dialogs), instance_(id_.name, lockFolder)
{
}

QString ToolFrame::programTitle() const { return toolProgramTitle(id_.name, id_.version); }

bool ToolFrame::checkStart()
{
    // The lock is tried first, so a second instance is refused before the folder is checked.
    if (!instance_.acquire()) {
        dialogs_.messageBox(QStringLiteral("本程序的一个实例已经运行\r\n本次运行将被取消！"), MsgButtons::Ok,
                            MsgIcon::Critical);
        return false;
    }
    // "Tovik.exe" of the stored texts is the executable `Tovik` here.
    if (!files::fileExists(folder_.path(QStringLiteral("Tovik")))) {
        dialogs_.messageBox(id_.folderRefusal + QStringLiteral("\r\n本次运行将被取消！"), MsgButtons::Ok,
                            MsgIcon::Critical);
        return false;
    }
    return true;
}

void ToolFrame::announce()
{
    // The version is narrowed to qint16, which holds any three-digit version.
    set_ver(folder_.verFile(id_.name), static_cast<qint16>(id_.version));
    set_run(folder_.runFile(id_.name), QStringLiteral("1"));
}

bool ToolFrame::Form_QueryUnload()
{
    const QString question = QStringLiteral("将要退出：\r\n") + programTitle() +
                             QStringLiteral("\r\n你也许有未完成的工作\r\n真的要退出么？");
    if (dialogs_.messageBox(question, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes)
        return false;
    // "0" is written only on Yes; Form_Unload writes the same value, so both exit paths end with
    // "0".
    set_run(folder_.runFile(id_.name), QStringLiteral("0"));
    return true;
}

void ToolFrame::Form_Unload() { set_run(folder_.runFile(id_.name), QStringLiteral("0")); }
