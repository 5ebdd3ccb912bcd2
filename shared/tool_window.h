#pragma once
// The start window of a tool: closing it, by any way, asks the frame's exit question.

#include <QMainWindow>

class IDialogs;
class ToolFrame;

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    ToolWindow(ToolFrame& frame, IDialogs& dialogs, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tools with more to do around the exit question override these.
    virtual void beforeExitQuestion() {}
    virtual void afterExitConfirmed() {}

    ToolFrame& frame_;
    IDialogs& dialogs_;
};
