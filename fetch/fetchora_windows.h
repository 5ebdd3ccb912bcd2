#pragma once
// What the analyser and the report reach of the browser window, the program's start
// window, which lives as long as the program.

#include <QString>

class Frm_an_report;

class FetchoraWindows {
public:
    virtual ~FetchoraWindows() = default;

    // The analysis report, created on first use (not shown by this call).
    virtual Frm_an_report& report() = 0;
    // The text of the address box.
    virtual QString addressText() const = 0;
    // Whether the page view is shown.
    virtual bool pageViewShown() const = 0;
    // Shows the browser window, puts the address into its address box and goes there.
    virtual void browseTo(const QString& address) = 0;
};
