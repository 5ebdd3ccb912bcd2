/*
 * Gives the main window its versioned title and an 800 by 600 size.
 */
#include "frm_netplay.h"

QString Frm_netplay::programTitle() { return QStringLiteral("Tovik(Ver5.89)"); }

Frm_netplay::Frm_netplay(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(programTitle());
    resize(800, 600);
}
