#pragma once
// The main window of Tovik.

#include <QMainWindow>

class Frm_netplay : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kAppVersion = 589;
    static QString programTitle();

    explicit Frm_netplay(QWidget* parent = nullptr);
};
