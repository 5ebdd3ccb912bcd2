#pragma once
// The course download table: servers, books, volumes and lessons in a grid laid out at
// load. Only the table is there; its download and help items have no action yet and are
// shown disabled.

#include <QMainWindow>

class FlexGrid;
class QAction;

class Frm_down_data : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_down_data(QWidget* parent = nullptr);

    // Lays the window out from the screen and fills the grid.
    void Form_Load();
    void applyLayout(int formWidth, int formHeight);

    FlexGrid* GRID_DATA;
    QAction* menu_exit;
    QAction* menu_down_onecourse;
    QAction* menu_down_onebook;
    QAction* menu_help;
};
