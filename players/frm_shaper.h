#pragma once
// The TV player's window.

#include <QMainWindow>

class frm_shaper : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_shaper(QWidget* parent = nullptr);
};
