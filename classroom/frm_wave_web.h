#pragma once
// The text-page window: nothing but a browser that shows a lesson's back-up text pages.
// It writes no handshake file; closing it unloads it.

#include <QWidget>
#include <memory>

class IBrowser;

class Frm_wave_web : public QWidget {
    Q_OBJECT
public:
    // Takes the caption (the program title) and the icon of the classroom window.
    Frm_wave_web(std::unique_ptr<IBrowser> browser, const QString& caption, const QIcon& icon,
                 QWidget* parent = nullptr);
    ~Frm_wave_web() override;

    // Places the window and its browser for a screen of this size (twips).
    void Form_Load(int screenWidth, int screenHeight);

    IBrowser& WeBIE() { return *browser_; }

private:
    std::unique_ptr<IBrowser> browser_;
};
