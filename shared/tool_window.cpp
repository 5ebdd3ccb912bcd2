#include "shared/tool_window.h"

#include "platform/dialogs.h"
#include "platform/runtime/vb_error.h"
#include "shared/tool_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>

ToolWindow::ToolWindow(ToolFrame& frame, IDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), frame_(frame), dialogs_(dialogs)
{
    setWindowTitle(frame_.programTitle());
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    try {
        beforeExitQuestion();
        if (!frame_.Form_QueryUnload()) {
            event->ignore();
            return;
        }
        afterExitConfirmed();
    } catch (const vb::VbError& e) {
        dialogs_.messageBox(e.description());
    }
    // Ends the whole tool at once: no further event of any of its windows runs.
    event->accept();
    QCoreApplication::exit(0);
}
