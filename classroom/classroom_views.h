#pragma once
// The four views that share one rectangle of the classroom window; exactly one is shown.

enum class ClassroomView {
    Directories,  // the directory grid
    Lessons,      // the lesson grid
    Text,         // the empty text box
    Browser,      // the lesson pages
};

// What the playback and the back-up sources ask of the window.
class ClassroomWindow {
public:
    virtual ~ClassroomWindow() = default;
    virtual void showView(ClassroomView view) = 0;
    virtual bool browserShown() const = 0;
};
