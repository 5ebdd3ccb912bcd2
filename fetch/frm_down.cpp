#include "frm_down.h"

#include "shared/program_title.h"

Frm_down::Frm_down(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(toolProgramTitle(QStringLiteral("Fetchora"), 104));
    resize(640, 480);
}
