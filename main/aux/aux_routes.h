#pragma once

class AuxWindows;
class QObject;
struct MainControls;

// Enables the menu items "Tovik设置", "盟军求救" and "学习资源绑定器" and routes them to
// their windows.
void connectAuxWindows(QObject* owner, const MainControls& ui, AuxWindows& windows);
