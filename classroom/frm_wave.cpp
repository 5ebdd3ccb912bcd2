#include "frm_wave.h"

#include "shared/program_title.h"

Frm_wave::Frm_wave(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(toolProgramTitle(QStringLiteral("Classura"), 106));
    resize(640, 480);
}
