/*
 * Assigns the start values of the program-wide and window fields; it only assigns, so a second
 * call resets every field it names.
 */
#include "main/program/start_values.h"

#include "main/program/globals.h"
#include "main/program/main_fields.h"

void setStartValues(Globals& g, MainFields& f)
{
    // The three reading weights add up to 1.0.
    f.weight_CHAR = 0.7f;
    f.weight_WORD = 0.2f;
    f.weight_SENT = 0.1f;
    f.wave_DIR = true;
    f.link_MAXDELAY = 15;
    f.para_NOW = 1;
    f.para_COUNTER = 1;
    f.show_LEVEL = 0;
    f.para_TIMES = 3;
    f.para_REPEAT = false;
    f.pagelink_FILE = QStringLiteral("英语网站.html");

    g.word_STEP = 1;
    g.word_TIMES = 3;
    g.plan_START = 1;
    g.plan_NOW = 1;
    g.plan_END = 50;
    g.label_SIZE = 14;
    g.txt_SIZE = 14;
    g.scroll_MODE = 0;
}
