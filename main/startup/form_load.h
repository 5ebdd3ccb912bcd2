#pragma once
// The main window's load: the title and version, the handshake files, the voices and the
// greeting, the single-instance refusal, the tray icon, the layout from the screen size,
// the start values, the home page and the Tools menu, in that order.

#include <QSize>
#include <functional>

struct MainContext;
class AddressBar;
class MainLayout;
class SingleInstance;
class ToolsMenu;
class TrayAndLevel;
class VoiceSettings;

class FormLoad {
public:
    struct Subsystems {
        VoiceSettings& voice;
        MainLayout& layout;
        TrayAndLevel& tray;
        AddressBar& address;
        ToolsMenu& tools;
        SingleInstance& instance;
        std::function<QSize()> screenSize;  // pixels
        std::function<void()> endAtOnce;
        // Loads the reading filters' two not-read character lists.
        std::function<void()> loadNotReadLists;
    };

    FormLoad(MainContext& m, Subsystems subsystems);

    // False when the program ended at once (another instance runs). Run-time errors of
    // the first steps (title to handshake files) reach the caller; later ones are
    // reported and end the load where they happened.
    bool Form_Load();

private:
    void buttonFaces();
    void startValues();

    MainContext& m_;
    Subsystems p_;
};
