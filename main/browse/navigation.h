#pragma once
// The browser's navigation, as the other subsystems and windows use it.

#include <QString>

class Navigation {
public:
    virtual ~Navigation() = default;
    // Goes to the address box's text and makes the browser the central view.
    virtual void cboAddress_Click() = 0;
    // Puts the address (or a full local path) into the address box and goes there.
    virtual void netopen_FILEpage(const QString& address) = 0;
    // Writes the no-text page "帮助/没有文字.html" with web searches for `name`, without
    // showing it. Run-time errors (a missing template) reach the caller.
    virtual void netweb_help(const QString& name) = 0;
};
