#include "frm_vedio.h"

#include "shared/program_title.h"

Frm_vedio::Frm_vedio(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(toolProgramTitle(QStringLiteral("Vistora"), 101));
    resize(640, 480);
}
