#pragma once
// The updater's window: the main program or the server's tools and their versions.

#include <QMainWindow>

class Frm_updata : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_updata(QWidget* parent = nullptr);
};
