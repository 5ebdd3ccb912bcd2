// Every program's start window carries its title.
#include "form1.h"
#include "frm_down.h"
#include "frm_netplay.h"
#include "frm_shaper.h"
#include "frm_updata.h"
#include "frm_vedio.h"
#include "frm_wave.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ProgramWindows, TitlesAsTheProgramsShowThem)
{
    struct Case {
        std::unique_ptr<QWidget> window;
        const char* title;
    };
    Case cases[] = {
        {std::make_unique<Frm_netplay>(), "Tovik(Ver5.89)"},
        {std::make_unique<Frm_updata>(), "Upgrix(VER1.03)"},
        {std::make_unique<Frm_down>(), "Fetchora(VER1.04)"},
        {std::make_unique<Frm_wave>(), "Classura(VER1.06)"},
        {std::make_unique<frm_shaper>(), "Telvora(VER1.01)"},
        {std::make_unique<Frm_vedio>(), "Vistora(VER1.01)"},
        {std::make_unique<Form1>(), "Tovik之区位码查看器"},
    };
    for (Case& c : cases) {
        c.window->show();
        EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.title));
        c.window->close();
    }
}

}  // namespace
