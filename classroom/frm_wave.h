#pragma once
// The network classroom's start window.

#include <QMainWindow>

class Frm_wave : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_wave(QWidget* parent = nullptr);
};
