#pragma once
// The resource browser's start window.

#include <QMainWindow>

class Frm_down : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_down(QWidget* parent = nullptr);
};
