#pragma once
// The frame around the start window of the five tools with handshake files: the title
// from the version, the refusals at start (a second instance, a folder without the main
// program), the ver and run files, and the exit question.

#include "platform/runtime/program_folder.h"
#include "shared/single_instance.h"

#include <QString>

class IDialogs;

struct ToolIdentity {
    QString name;           // program name: ver/run files, lock, title
    int version;            // three decimal digits
    QString folderRefusal;  // first line of the refusal outside the main program's folder
};

class ToolFrame {
public:
    ToolFrame(ToolIdentity identity, ProgramFolder folder, IDialogs& dialogs, QString lockFolder = {});

    const ToolIdentity& identity() const { return id_; }
    const ProgramFolder& folder() const { return folder_; }
    QString programTitle() const;

    // Start steps 3 and 4: false when the tool must end at once; its refusal box has
    // been shown and no handshake file written.
    bool checkStart();
    // Start step 6: the ver file and the run file "1".
    void announce();

    // The exit question. True: the run file says "0" and the tool ends at once;
    // false: the window stays as it was.
    bool Form_QueryUnload();
    // The window unloads (or the session ends): the run file says "0".
    void Form_Unload();

private:
    ToolIdentity id_;
    ProgramFolder folder_;
    IDialogs& dialogs_;
    SingleInstance instance_;
};
