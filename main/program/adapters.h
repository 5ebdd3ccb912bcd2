#pragma once
// The adapters the main program is made with: main() makes the real ones, tests make
// fakes. The player and the browser are made later, by the program's start, because a
// missing player is a start-up failure the program reports itself.

#include "platform/runtime/program_folder.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class IBackgroundWork;
class IDialogs;
class IRecognizer;
class IHttp;
class IRandom;
class IShell;
class IClock;
class IVoiceEngine;
class QObject;
class Settings;

// How the program waits and ends. The program waits from single-shot timers and ends
// by leaving its event loop; tests run the continuation themselves.
struct ProgramEnd {
    std::function<void(int seconds, QObject* context, std::function<void()> then)> wait;
    std::function<void()> exit;

    static ProgramEnd eventLoop();
};

struct MainAdapters {
    IVoiceEngine& voices;
    IHttp& http;
    IDialogs& dialogs;
    IShell& shell;
    IClock& clock;
    IRandom& random;
    const Settings& settings;
    IBackgroundWork& background;  // for the fetches that must not hold up the window
    ProgramFolder folder;
    // Where the single-instance lock lives; empty: the user's runtime folder.
    QString lockFolder;
    // The work area the window starts in, in pixels (the screen less any desktop panels);
    // empty: the primary screen's.
    std::function<QRect()> workArea;
    ProgramEnd end = ProgramEnd::eventLoop();
    // Makes the speech recognizer of the recognition test window, when it first opens;
    // empty: no recognizer, the window reports that it cannot start.
    std::function<std::unique_ptr<IRecognizer>()> makeRecognizer = {};
};
