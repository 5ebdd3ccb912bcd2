#include "frm_shaper.h"

#include "shared/program_title.h"

frm_shaper::frm_shaper(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(toolProgramTitle(QStringLiteral("Telvora"), 101));
    resize(640, 480);
}
