#pragma once
// A secondary window of the main program: one instance, made on first use, shown
// modeless and brought to the front on every use. Its owner wires the window's signals
// once, when it is made; the window goes with its owner.

#include <QWidget>
#include <functional>
#include <memory>

template <class Window>
class SingleWindow {
public:
    using Make = std::function<std::unique_ptr<Window>()>;
    using Wire = std::function<void(Window&)>;

    explicit SingleWindow(Make make, Wire wire = {}) : make_(std::move(make)), wire_(std::move(wire)) {}

    // Makes the window unless it exists, then shows it and brings it to the front.
    Window& show()
    {
        Window& w = instance();
        w.show();
        w.raise();
        w.activateWindow();
        return w;
    }
    // Makes the window unless it exists, without showing it.
    Window& instance()
    {
        if (!window_) {
            window_ = make_();
            if (wire_)
                wire_(*window_);
        }
        return *window_;
    }
    // The window, or nullptr before its first use.
    Window* existing() const { return window_.get(); }

private:
    Make make_;
    Wire wire_;
    std::unique_ptr<Window> window_;
};
