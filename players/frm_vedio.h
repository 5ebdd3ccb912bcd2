#pragma once
// The audio-visual player's window.

#include <QMainWindow>

class Frm_vedio : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_vedio(QWidget* parent = nullptr);
};
