#include "form1.h"

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tovik之区位码查看器"));
    resize(640, 480);
}
