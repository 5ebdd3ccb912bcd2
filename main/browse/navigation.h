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
};
