#include "frm_updata.h"

#include "shared/program_title.h"

Frm_updata::Frm_updata(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(toolProgramTitle(QStringLiteral("Upgrix"), 103));
    resize(640, 480);
}
