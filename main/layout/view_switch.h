#pragma once
// The main window's central view and band layouts, as the other subsystems switch them.

class QToolButton;

class ViewSwitch {
public:
    virtual ~ViewSwitch() = default;
    // 0: the browser is the central view, with the toolbar's browser face; 1: the text
    // box, with the text face; other values change nothing.
    virtual void check_webTXT(int mode) = 0;
    // Band layouts 0..6: the player strip, the list panel or the reading labels.
    virtual void net_setREAL(int mode) = 0;
    // A toolbar button's text-view command is wired: its text face can be used.
    virtual void textFaceReady(QToolButton* button) = 0;
};
