#pragma once
// The main window's load: the title and version, the handshake files, the voices and the
// greeting, the single-instance refusal, the tray icon, the layout from the screen size,
// the start values, the home page and the Tools menu, in that order.

#include <QRect>
#include <functional>

struct MainContext;
class MainLayout;
class Navigation;
class ReadingAloud;
class Readers;
class SingleInstance;
class ToolsMenu;
class Transport;
class TrayAndLevel;
class VoiceSettings;

class FormLoad {
public:
    struct Subsystems {
        Readers& readers;
        VoiceSettings& voice;
        MainLayout& layout;
        TrayAndLevel& tray;
        Navigation& navigation;
        Transport& transport;
        ReadingAloud& reading;
        ToolsMenu& tools;
        SingleInstance& instance;
        std::function<QRect()> workArea;  // pixels
        std::function<void()> endAtOnce;
    };

    FormLoad(MainContext& m, Subsystems subsystems);

    // False when the program ended at once (another instance runs). Run-time errors of
    // the first steps (title to handshake files) reach the caller; later ones are
    // reported and end the load where they happened.
    bool Form_Load();

private:
    void buttonFaces();

    MainContext& m_;
    Subsystems p_;
};
