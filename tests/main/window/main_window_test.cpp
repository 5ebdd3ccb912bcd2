// The main window's load, its layout from the screen size, the view switch, the band
// layouts, the single-instance refusal, the tray and the window level.
#include "main/layout/main_layout.h"
#include "main/tools/tools_menu.h"
#include "main/tray/tray_and_level.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// These tests drive the main window through a fixture. load() runs the full start-up, while make()
// only builds the controls; each test then reads the globals, fields and controls, and the fake
// voice, browser and dialog recorders the fixture owns. The layout tests check
// computeScreenLayout's twip arithmetic directly, then again through the placed widgets, reading
// pixel geometry back as twips. The band-layout and view-switch tests call net_setREAL and
// check_webTXT in a set order, because each call leaves visibility and button faces that the next
// one builds on. The rest cover refusing a second instance that shares the first's lock, the tray
// tip, the window-level menu and restoring from the tray.
TEST(MainWindowLoad, StartValuesAsLaterPartsFindThem)
{
    MainWindowFixture t;
    // load() runs Form_Load on a fresh window; everything below is the state the load leaves for
    // later code to read.
    Frm_netplay& w = t.load();
    const Globals& g = t.g();
    const MainFields& f = t.f();

    // Only the first 14 characters are compared, so the title may carry more text after them.
    EXPECT_EQ(w.windowTitle().left(14), QStringLiteral("Tovik(Ver5.89)"));
    EXPECT_EQ(g.app_TITLE, QStringLiteral("Tovik(Ver5.89)"));
    EXPECT_EQ(g.app_VER, 589);
    EXPECT_EQ(g.tool_HOST, t.settings.get(Setting::ToolHost));
    EXPECT_EQ(g.site_HOST, t.settings.get(Setting::SiteHost));
    // check_ver reads the version file the load wrote into the fixture's temporary program folder,
    // and it must agree with app_VER.
    EXPECT_EQ(check_ver(t.tmp.folder().verFile("Tovik")), 589);
    // The run file holds "1" once an instance has loaded; the second-instance test below depends
    // on that same file.
    EXPECT_EQ(t.runFile(), "1");

    EXPECT_TRUE(g.tts_OK);
    EXPECT_TRUE(g.tts_CNread);
    EXPECT_TRUE(g.tts_CNok);
    EXPECT_FALSE(g.tts_PAUSE);
    EXPECT_FALSE(g.wave_PAUSE);
    EXPECT_EQ(g.read_times, 3);
    EXPECT_EQ(g.play_mod, -1);
    // Grouping related values in one vector makes a failure print all of them together instead of
    // stopping at the first.
    EXPECT_EQ((std::vector<int>{g.label_SIZE, g.txt_SIZE, g.scroll_MODE}), (std::vector<int>{14, 14, 0}));
    EXPECT_EQ((std::vector<int>{g.plan_START, g.plan_NOW, g.plan_END, g.word_TIMES, g.word_STEP}),
              (std::vector<int>{1, 1, 50, 3, 1}));
    EXPECT_EQ(g.song_NUM, 0);

    EXPECT_TRUE(f.web_VIEW);
    EXPECT_EQ(f.waveTOOL_mode, 0);
    EXPECT_TRUE(f.paraBTN_ON);
    EXPECT_TRUE(f.wave_DIR);
    EXPECT_EQ(f.link_MAXDELAY, 15);
    EXPECT_EQ((std::vector<int>{f.para_NOW, f.para_COUNTER, f.para_TIMES, f.show_LEVEL}), (std::vector<int>{1, 1, 3, 0}));
    EXPECT_FALSE(f.para_REPEAT);
    // EXPECT_FLOAT_EQ allows a few units in the last place, so these weights need not be exact in
    // binary; as set they add up to 0.7 + 0.2 + 0.1 = 1.0.
    EXPECT_FLOAT_EQ(f.weight_CHAR, 0.7f);
    EXPECT_FLOAT_EQ(f.weight_WORD, 0.2f);
    EXPECT_FLOAT_EQ(f.weight_SENT, 0.1f);
    EXPECT_EQ(f.pagelink_FILE, QStringLiteral("英语网站.html"));

    // The greeting, the rate and the format of the English reader.
    EXPECT_EQ(t.eVoice().spokenTexts(), QStringList{"it's so nice to see you again"});
    // The rate and format are the ones the load set on the English voice after speaking the
    // greeting.
    EXPECT_EQ(t.eVoice().rate(), -1);
    EXPECT_EQ(t.eVoice().format(), 22);

    // The home page in the browser, the player strip across the window.
    EXPECT_EQ(t.browser.calls, QStringList{"navigate " + t.homeAddress()});
    EXPECT_FALSE(t.ui().RealAudio1->isHidden());
    EXPECT_TRUE(t.ui().timTimer->isActive());
    // Every timer the load starts is checked; the intervals below follow the same order, Timer1 to
    // Timer5 and then timTimer, in milliseconds.
    for (QTimer* timer : {t.ui().Timer1, t.ui().Timer2, t.ui().Timer3, t.ui().Timer4, t.ui().Timer5})
        EXPECT_TRUE(timer->isActive());
    EXPECT_EQ((std::vector<int>{t.ui().Timer1->interval(), t.ui().Timer2->interval(), t.ui().Timer3->interval(),
                                t.ui().Timer4->interval(), t.ui().Timer5->interval(), t.ui().timTimer->interval()}),
              (std::vector<int>{300, 1000, 300, 1000, 2000, 500}));

    // The breakpoint face of the transport buttons and the pictures of the bottom row.
    const MainControls& ui = t.ui();
    const QToolButton* transport[] = {ui.Cmd_pre, ui.Cmd_next, ui.Cmd_savepara, ui.Cmd_deletepara, ui.Cmd_insertpara,
                                      ui.Cmd_setpara};
    const char* tips[] = {"上一记录", "下一记录", "保存断点", "清除断点", "插入断点", "设置断点"};
    // The six transport buttons take consecutive pictures in list order, 53 to 58, so button i
    // must show 53 + i; the tips array has to stay in the same order as the buttons.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pictureOf(transport[i]), 53 + i);
        EXPECT_EQ(transport[i]->toolTip(), QString::fromUtf8(tips[i]));
        EXPECT_TRUE(transport[i]->isEnabled());
    }
    EXPECT_EQ(pictureOf(ui.cmd_web), 41);
    EXPECT_EQ(pictureOf(ui.cmd_check), 19);
    EXPECT_EQ(pictureOf(ui.cmd_music), 21);
    EXPECT_EQ(pictureOf(ui.CMD_OPEN), 38);

    // The menus of a new window.
    const MainMenus& m = ui.menus;
    // Each action's text is streamed into the failure message, so a wrong item names itself.
    for (const QAction* checked : {m.menu_repeat_all, m.menu_show_alltxt, m.menu_show_normal, m.menu_repeat_para_count_3,
                                   m.menu_linkmaxdelay15, m.menu_wave_dir_tovik})
        EXPECT_TRUE(checked->isChecked()) << checked->text().toStdString();
    for (const QAction* hidden : {m.menu_show_para, m.menu_show_sentence, m.menu_make_dic})
        EXPECT_FALSE(hidden->isVisible()) << hidden->text().toStdString();
    EXPECT_FALSE(m.menu_wave_class->isEnabled());
    EXPECT_TRUE(m.menu_exit->isEnabled());
    // Only the first tools entry is checked, and only by its text.
    EXPECT_EQ(t.w->tools().entries().first()->text(), QStringLiteral("Upgrix"));

    // A normal load raises no dialog and ends nothing; the second-instance test shows both of
    // these changing.
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    EXPECT_EQ(t.ended.exits, 0);
}

TEST(MainWindowLayout, TheWorkedExampleToTheTwip)
{
    // Screen size in twips. The window keeps the full width and the screen height less 400: 11520
    // - 400 = 11120.
    const ScreenLayout l = computeScreenLayout(15360, 11520);
    EXPECT_EQ((std::vector<int>{l.windowLeft, l.windowTop, l.windowWidth, l.windowHeight}),
              (std::vector<int>{0, 0, 15360, 11120}));
    EXPECT_EQ(l.cboAddress_width, 10650);
    // The views are 300 twips narrower than the window, 15360 - 300 = 15060, starting 120 in; so
    // they end at 15180.
    EXPECT_EQ((std::vector<int>{l.WebIE_left, l.WebIE_top, l.WebIE_width, l.WebIE_height}),
              (std::vector<int>{120, 2280, 15060, 7350}));
    // The bottom row starts 50 twips under the views: 2280 + 7350 + 50 = 9680, the same rule the
    // resize test checks.
    EXPECT_EQ(l.bottomRow_top, 9680);
    // The row runs right to left in steps of 495: 14765 - 495 = 14270, and so on down to 11300.
    // The rightmost button ends at 14765 + 495 = 15260, which is 100 inside 15360.
    EXPECT_EQ((std::vector<int>{l.cmd_111111_left, l.cmd_check_left, l.cmd_waveTOOL_left, l.CMD_SHAKHAND_left,
                                l.CMD_OPEN_left, l.cmd_web_left, l.cmd_wave_left, l.Cmd_searchWORD_left}),
              (std::vector<int>{14765, 14270, 13775, 13280, 12785, 12290, 11795, 11300}));
    EXPECT_EQ(l.text_song_width, 6860);
    EXPECT_EQ((std::vector<int>{l.Label3_left, l.Label3_top, l.Label3_height}), (std::vector<int>{120, 120, 1575}));
    // Label_english ends where the views end, 1215 + 13965 = 15180.
    EXPECT_EQ((std::vector<int>{l.Label_english_left, l.Label_english_top, l.Label_english_width}),
              (std::vector<int>{1215, 120, 13965}));
    EXPECT_EQ((std::vector<int>{l.Label_chinese_left, l.Label_chinese_top, l.Label_chinese_width, l.Label_chinese_height}),
              (std::vector<int>{1215, 975, 13965, 720}));
    EXPECT_EQ(l.ProgressBar_file_height, 300);

    // Any screen: the window W wide and H - 400 high, the views W - 300 wide, the last
    // button ending 100 twips inside the window.
    const ScreenLayout other = computeScreenLayout(19200, 12000);
    EXPECT_EQ(other.windowWidth, 19200);
    EXPECT_EQ(other.windowHeight, 11600);
    EXPECT_EQ(other.WebIE_width, 18900);
    EXPECT_EQ(other.cmd_111111_left + 495, 19200 - 100);
}

TEST(MainWindowLayout, TheLoadPlacesTheControlsForTheScreen)
{
    MainWindowFixture t;
    Frm_netplay& w = t.load();
    const MainControls& ui = t.ui();
    // Pixels hold the twips to within half a pixel.
    const double half = twips::kPerPixel / 2.0;
    EXPECT_NEAR(twips::fromPixels(w.frameGeometry().width()), 15360, half);
    EXPECT_NEAR(twips::fromPixels(w.frameGeometry().height()), 11120, half);
    // The load puts the window frame at the screen's top-left corner.
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 0));
    const twips::Rect web = twips::geometry(*ui.WebIE);
    EXPECT_EQ((std::vector<int>{web.left, web.top, web.width, web.height}), (std::vector<int>{120, 2280, 15060, 7350}));
    const twips::Rect text = twips::geometry(*ui.rtfTEXT);
    EXPECT_EQ((std::vector<int>{text.left, text.top, text.width, text.height}), (std::vector<int>{120, 2280, 15060, 7350}));
    EXPECT_EQ(twips::geometry(*ui.cboAddress).width, 10650);
    EXPECT_NEAR(twips::geometry(*ui.Cmd_back).top, 9680, half);
    EXPECT_EQ(twips::geometry(*ui.text_song).top, twips::geometry(*ui.Cmd_back).top);
    EXPECT_NEAR(twips::geometry(*ui.cmd_111111).left, 14765, half);
    EXPECT_NEAR(twips::geometry(*ui.Cmd_searchWORD).left, 11300, half);
    EXPECT_NEAR(twips::geometry(*ui.text_song).width, 6860, half);
    EXPECT_EQ(twips::geometry(*ui.Label_english).left, 1215);
    EXPECT_EQ(twips::geometry(*ui.Label_english).width, 13965);
    EXPECT_EQ(twips::geometry(*ui.Label_chinese).top, 975);
    EXPECT_EQ(twips::geometry(*ui.Label_chinese).height, 720);
    EXPECT_EQ(twips::geometry(*ui.ProgressBar_file).height, 300);
    // The English label takes the same background colour as Label3.
    EXPECT_EQ(ui.Label_english->palette().color(QPalette::Window), ui.Label3->palette().color(QPalette::Window));
}

// What a band layout leaves visible: player, the two about buttons, list, Label3,
// Label_english, Label_chinese, text box, browser.
struct Band {
    // One flag per control group, in the order bandOf fills them and the cases list them.
    bool player, about, list, label3, english, chinese, text, web;
};

Band bandOf(const MainControls& ui, const IBrowser& browser)
{
    // A widget counts as visible when it is not hidden, and the about flag needs both buttons; the
    // browser reports its own visibility.
    return {!ui.RealAudio1->isHidden(), !ui.CMD_ABOUT->isHidden() && !ui.CMD_ABOUT2->isHidden(),
            !ui.List_file->isHidden(),  !ui.Label3->isHidden(),
            !ui.Label_english->isHidden(), !ui.Label_chinese->isHidden(),
            !ui.rtfTEXT->isHidden(),    browser.visible()};
}

TEST(MainWindowLayout, NetSetRealBandLayouts)
{
    // Modes -1 and 7 lie outside 0 to 6, and both leave only the browser. A listItems of 0 for
    // modes 1 and 2 means those modes empty the list.
    struct Case {
        int mode;
        Band band;
        int playerWidth;  // 0: form width - 100; -1: not looked at
        int listItems;
        int englishHeight;  // -1: not looked at; 0: the player's height
        bool textFace;
    } cases[] = {
        {-1, {false, false, false, false, false, false, false, true}, -1, 2, -1, false},
        {0, {true, true, false, false, false, false, false, true}, 0, 2, -1, false},
        {1, {true, true, false, false, false, false, false, true}, 4575, 0, -1, false},
        {2, {true, true, false, false, false, false, false, true}, 4575, 0, -1, false},
        {3, {true, true, true, false, false, false, false, true}, 4575, 2, -1, false},
        {4, {false, false, false, true, true, true, false, true}, -1, 2, 885, false},
        {5, {false, false, false, true, true, true, true, false}, -1, 2, 885, true},
        {6, {false, false, false, true, true, false, true, false}, -1, 2, 0, true},
        {7, {false, false, false, false, false, false, false, true}, -1, 2, -1, false},
    };
    // Each case builds a fresh window with make(), not load(), so no state from one mode leaks
    // into the next.
    for (const Case& c : cases) {
        MainWindowFixture t;
        Frm_netplay& w = t.make();
        const MainControls& ui = t.ui();
        // Every case starts from the same point: the layout for a 1024 x 768 screen, the browser
        // view, the band controls hidden, two list entries and an English height of 855. This lets
        // every effect of net_setREAL show.
        t.w->layout().applyScreenLayout(1024, 768);
        w.layout().check_webTXT(0);
        ui.RealAudio1->hide();
        ui.CMD_ABOUT->hide();
        ui.CMD_ABOUT2->hide();
        ui.List_file->addItems({"a.rm[A]", "b.mp3[B]"});
        // 855 differs from the 885 that modes 4 and 5 expect, so a mode that leaves the height
        // untouched fails.
        twips::setHeight(*ui.Label_english, 855);

        w.layout().net_setREAL(c.mode);
        const Band b = bandOf(ui, t.browser);
        const Band& e = c.band;
        EXPECT_EQ((std::vector<bool>{b.player, b.about, b.list, b.label3, b.english, b.chinese, b.text, b.web}),
                  (std::vector<bool>{e.player, e.about, e.list, e.label3, e.english, e.chinese, e.text, e.web}))
            << "mode " << c.mode;
        EXPECT_EQ(ui.List_file->count(), c.listItems) << "mode " << c.mode;
        const int player = twips::geometry(*ui.RealAudio1).width;
        // A playerWidth of 0 is compared with the form width less 100, within half a pixel; a
        // positive value must match exactly; -1 skips both checks.
        if (c.playerWidth == 0) {
            EXPECT_NEAR(player, t.w->layout().formWidth() - 100, twips::kPerPixel / 2.0);
        } else if (c.playerWidth > 0) {
            EXPECT_EQ(player, c.playerWidth) << "mode " << c.mode;
        }
        if (c.playerWidth >= 0) {
            // The about buttons stand at the player's right end.
            EXPECT_EQ(twips::geometry(*ui.CMD_ABOUT2).left, player - 375) << "mode " << c.mode;
            EXPECT_EQ(twips::geometry(*ui.CMD_ABOUT).left, player - 750) << "mode " << c.mode;
        }
        if (c.mode >= 1 && c.mode <= 3) {
            // In modes 1 to 3 the list takes the rest of the form to the right of the player.
            EXPECT_EQ(twips::geometry(*ui.List_file).width, t.w->layout().formWidth() - player);
        }
        if (c.englishHeight > 0) {
            EXPECT_EQ(twips::geometry(*ui.Label_english).height, c.englishHeight) << "mode " << c.mode;
        } else if (c.englishHeight == 0) {
            EXPECT_EQ(twips::geometry(*ui.Label_english).height, twips::geometry(*ui.RealAudio1).height);
        }
        // Picture 1 on the back button marks the text-box face and 31 the browser face; web_VIEW
        // must agree with the face.
        EXPECT_EQ(pictureOf(ui.Cmd_back), c.textFace ? 1 : 31) << "mode " << c.mode;
        EXPECT_EQ(t.f().web_VIEW, !c.textFace) << "mode " << c.mode;
    }
}

TEST(MainWindowLayout, ModeZeroAfterTheListLayoutWidensThePlayerAgain)
{
    MainWindowFixture t;
    Frm_netplay& w = t.make();
    t.w->layout().applyScreenLayout(1024, 768);
    w.layout().net_setREAL(3);
    // 4575 - 375 = 4200 and 4575 - 750 = 3825, the narrow player of mode 3.
    EXPECT_EQ(twips::geometry(*t.ui().CMD_ABOUT2).left, 4200);
    EXPECT_EQ(twips::geometry(*t.ui().CMD_ABOUT).left, 3825);
    w.layout().net_setREAL(0);
    // Mode 0 widens the player to nearly the form width, which pushes ABOUT2 past 14000. Mode 1
    // then narrows it again, so each mode sets the width itself rather than keeping the previous
    // one.
    EXPECT_GT(twips::geometry(*t.ui().CMD_ABOUT2).left, 14000);
    w.layout().net_setREAL(1);
    EXPECT_EQ(twips::geometry(*t.ui().CMD_ABOUT2).left, 4200);
}

// The controls of the bottom row, the transport row and the address row, and the band and
// central views, by name.
std::vector<std::pair<const char*, QWidget*>> rowControls(const MainControls& ui)
{
    // Each control is paired with its name so that a failed containment check says which control
    // left the client area.
    return {{"Cmd_back", ui.Cmd_back},
            {"cmd_go", ui.cmd_go},
            {"cmd_stop", ui.cmd_stop},
            {"cmd_refrensh", ui.cmd_refrensh},
            {"cmd_home", ui.cmd_home},
            {"cmd_search", ui.cmd_search},
            {"cmd_music", ui.cmd_music},
            {"CMD_GETSONG", ui.CMD_GETSONG},
            {"Cmd_searchsong", ui.Cmd_searchsong},
            {"text_song", ui.text_song},
            {"Cmd_searchWORD", ui.Cmd_searchWORD},
            {"cmd_wave", ui.cmd_wave},
            {"cmd_web", ui.cmd_web},
            {"CMD_OPEN", ui.CMD_OPEN},
            {"CMD_SHAKHAND", ui.CMD_SHAKHAND},
            {"cmd_waveTOOL", ui.cmd_waveTOOL},
            {"cmd_check", ui.cmd_check},
            {"cmd_111111", ui.cmd_111111},
            {"cmd_vorezustart", ui.cmd_vorezustart},
            {"Cmd_vorezuend", ui.Cmd_vorezuend},
            {"Cmd_replay", ui.Cmd_replay},
            {"Cmd_stopread", ui.Cmd_stopread},
            {"Cmd_paraplay", ui.Cmd_paraplay},
            {"Cmd_pre", ui.Cmd_pre},
            {"Cmd_next", ui.Cmd_next},
            {"Cmd_savepara", ui.Cmd_savepara},
            {"Cmd_deletepara", ui.Cmd_deletepara},
            {"Cmd_insertpara", ui.Cmd_insertpara},
            {"Cmd_setpara", ui.Cmd_setpara},
            {"positionBar", ui.positionBar},
            {"ProgressBar_file", ui.ProgressBar_file},
            {"Image3", ui.Image3},
            {"cboAddress", ui.cboAddress},
            {"RealAudio1", ui.RealAudio1},
            {"CMD_ABOUT2", ui.CMD_ABOUT2},
            {"WebIE", ui.WebIE},
            {"rtfTEXT", ui.rtfTEXT}};
}

TEST(MainWindowLayout, ResizingTheShownWindowLaysItOutAgain)
{
    MainWindowFixture t;
    // The work area is set before load so that the window is placed within it.
    t.workArea = QRect(0, 0, 1280, 1024);
    Frm_netplay& w = t.load();
    w.show();
    const MainControls& ui = t.ui();

    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        w.resize(size);
        // processEvents delivers the resize to the layout before geometry is read. The ASSERT
        // abandons this size if the window did not take it.
        QCoreApplication::processEvents();
        ASSERT_EQ(w.size(), size);
        const QRect client = ui.client->rect();
        // Each control's whole rectangle must lie inside the client area.
        for (const auto& [name, control] : rowControls(ui))
            EXPECT_TRUE(client.contains(control->geometry())) << name;
        // The rows' own rules hold for the client area: the views 300 twips narrower, the
        // last button 100 twips inside, the bottom row under the views.
        const double pixel = twips::kPerPixel;
        // The client width is converted to twips, and the tolerance is a full pixel because both
        // sides are rounded.
        const int width = twips::fromPixels(client.width());
        EXPECT_NEAR(twips::geometry(*ui.WebIE).width, width - 300, pixel);
        EXPECT_NEAR(twips::geometry(*ui.cmd_111111).left + 495, width - 100, pixel);
        EXPECT_NEAR(twips::geometry(*ui.Cmd_back).top,
                    twips::geometry(*ui.WebIE).top + twips::geometry(*ui.WebIE).height + 50, pixel);
        // Band layout 0: the player as wide as the window less 100 twips.
        EXPECT_NEAR(twips::geometry(*ui.RealAudio1).width, t.m().formWidth() - 100, pixel);
    }
}

TEST(MainWindowLayout, TheLastBandLayoutIsPlacedAgainWithoutItsOtherEffects)
{
    MainWindowFixture t;
    Frm_netplay& w = t.load();
    w.show();
    const MainControls& ui = t.ui();
    ui.List_file->addItems({"a.rm[A]", "b.mp3[B]"});
    // Mode 3 with the browser view chosen; the resize must place mode 3 again without undoing the
    // list or the view.
    w.layout().net_setREAL(3);
    w.layout().check_webTXT(0);
    w.resize(1400, 900);
    QCoreApplication::processEvents();
    // The list panel fills the band right of the player, keeping its entries; the
    // browser stays the central view.
    EXPECT_EQ(twips::geometry(*ui.RealAudio1).width, 4575);
    EXPECT_NEAR(twips::geometry(*ui.List_file).width, t.m().formWidth() - 4575, twips::kPerPixel);
    EXPECT_EQ(ui.List_file->count(), 2);
    EXPECT_FALSE(ui.List_file->isHidden());
    EXPECT_TRUE(t.f().web_VIEW);

    // Band layout 2 empties the list when it is set, not when it is placed again.
    w.layout().net_setREAL(2);
    ui.List_file->addItems({"c.rm[C]"});
    w.resize(1100, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.List_file->count(), 1);
    EXPECT_NEAR(twips::geometry(*ui.List_file).width, t.m().formWidth() - 4575, twips::kPerPixel);
}

TEST(MainWindowLayout, AMinimumSizeAndAStartInsideTheWorkArea)
{
    MainWindowFixture t;
    // A desktop panel takes 40 pixels at the top of a 1280 x 1024 screen.
    t.workArea = QRect(0, 40, 1280, 984);
    Frm_netplay& w = t.load();
    w.show();
    const QRect frame = w.frameGeometry();
    EXPECT_TRUE(t.workArea.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();

    // The window cannot be made smaller than the layout fits in.
    w.resize(200, 150);
    QCoreApplication::processEvents();
    const QSize least = minimumClientSize();
    EXPECT_EQ(t.ui().client->width(), twips::toPixels(least.width()));
    EXPECT_EQ(t.ui().client->height(), twips::toPixels(least.height()));
    const QRect client = t.ui().client->rect();
    for (const auto& [name, control] : rowControls(t.ui()))
        EXPECT_TRUE(client.contains(control->geometry())) << name;
    // The song box and the central view keep a usable size there.
    EXPECT_GE(t.ui().text_song->width(), 90);
    EXPECT_GE(t.ui().WebIE->height(), 90);
}

TEST(MainWindowViewSwitch, CheckWebTxtFacesAndToggleWithTheWindowNeverShown)
{
    MainWindowFixture t;
    Frm_netplay& w = t.make();
    const MainControls& ui = t.ui();
    // The switch must work on a window that has never been shown.
    ASSERT_FALSE(w.isVisible());
    const QToolButton* six[] = {ui.Cmd_back, ui.cmd_go, ui.cmd_stop, ui.cmd_refrensh, ui.cmd_home, ui.cmd_search};
    // The face is each of the six leading buttons as its picture, tooltip and enabled state, in
    // button order.
    auto face = [&] {
        QStringList f;
        for (const QToolButton* b : six)
            f << QStringLiteral("%1 %2 %3").arg(pictureOf(b)).arg(b->toolTip()).arg(b->isEnabled() ? "on" : "off");
        return f;
    };
    const QStringList browserFace = {"31 上一页 on", "36 下一页 on", "32 停止 on", "33 刷新 on", "34 主页 on", "35 搜索 on"};
    const QStringList textFace = {"1 剪切 on", "2 复制 on", "3 粘贴 on", "4 保存 on", "5 全选 on", "6 字典 on"};

    // 1 picks the text box. Calling it again with 1 keeps the text face, so the call sets the view
    // rather than toggling it.
    w.layout().check_webTXT(1);
    EXPECT_EQ(face(), textFace);
    EXPECT_FALSE(t.f().web_VIEW);
    EXPECT_FALSE(t.browser.visible());
    EXPECT_FALSE(ui.rtfTEXT->isHidden());
    w.layout().check_webTXT(1);
    EXPECT_EQ(face(), textFace);

    // 2 gives the same text face and keeps the browser hidden.
    w.layout().check_webTXT(2);
    EXPECT_EQ(face(), textFace);
    EXPECT_FALSE(t.browser.visible());

    w.layout().check_webTXT(0);
    EXPECT_EQ(face(), browserFace);
    EXPECT_TRUE(t.f().web_VIEW);
    EXPECT_TRUE(ui.rtfTEXT->isHidden());

    // cmd_check_Click switches to the other view from whichever one is current, so two clicks
    // return to the browser.
    t.w->layout().cmd_check_Click();
    EXPECT_EQ(face(), textFace);
    EXPECT_FALSE(t.browser.visible());
    t.w->layout().cmd_check_Click();
    EXPECT_EQ(face(), browserFace);
    EXPECT_TRUE(t.browser.visible());
}

TEST(MainWindowLoad, ASecondInstanceIsRefusedAndTheFirstKeepsRunning)
{
    MainWindowFixture first;
    first.load();
    ASSERT_EQ(first.runFile(), "1");

    MainWindowFixture second;
    // The same program folder and the same lock.
    second.folderOf = &first;
    second.make();
    // Form_Load returns false when it refuses.
    EXPECT_FALSE(second.w->Form_Load());
    EXPECT_EQ(second.dialogs.messages(),
              QStringList{"本程序的一个实例已经运行\r\n本次运行将被取消！\r\n用鼠标右击任务栏右边的唱片进出！"});
    EXPECT_EQ(second.dialogs.calls().first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(second.ended.exits, 1);
    EXPECT_TRUE(second.w->endedAtOnce());
    // It had written its handshake files and spoken its greeting; nothing after.
    EXPECT_EQ(second.eVoice().spokenTexts().size(), 1);
    EXPECT_TRUE(second.browser.calls.isEmpty());
    EXPECT_FALSE(second.ui().Timer1->isActive());

    // The refused instance leaves the first's run file at "1" and does not end it.
    EXPECT_EQ(first.runFile(), "1");
    EXPECT_FALSE(first.w->endedAtOnce());
    EXPECT_EQ(first.ended.exits, 0);
}

TEST(MainWindowTray, TipLevelAndPlayModeBox)
{
    // A 70-character tip is cut to 63 characters, while a shorter text comes back unchanged.
    EXPECT_EQ(TrayAndLevel::trayTip(QString(70, u'x')).size(), 63);
    EXPECT_EQ(TrayAndLevel::trayTip(QStringLiteral("Tovik(Ver5.89)")), QStringLiteral("Tovik(Ver5.89)"));

    MainWindowFixture t;
    Frm_netplay& w = t.load();
    const MainMenus& m = t.ui().menus;
    // Triggering this item twice leaves it checked and clears menu_show_normal, so the pair sets
    // the window level rather than toggling it.
    m.menu_show_0order->trigger();
    m.menu_show_0order->trigger();
    EXPECT_TRUE(m.menu_show_0order->isChecked());
    EXPECT_FALSE(m.menu_show_normal->isChecked());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    m.menu_show_normal->trigger();
    EXPECT_FALSE(m.menu_show_0order->isChecked());
    EXPECT_TRUE(m.menu_show_normal->isChecked());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // CMD_ABOUT reports play_mod in a message: first the load's -1, then the 10 set here.
    t.ui().CMD_ABOUT->click();
    t.g().play_mod = 10;
    t.ui().CMD_ABOUT->click();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"-1", "10"}));

    // Without a tray on the desktop, minimising keeps the window (it could not come back).
    w.show();
    w.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(t.w->tray().hasTrayIcon());
    EXPECT_FALSE(w.isHidden());
}

TEST(Tray, EnteringFromTheTrayBringsTheWindowBackInItsNormalState)
{
    MainWindowFixture t;
    Frm_netplay& w = t.load();
    w.showMaximized();
    w.showMinimized();
    // Hiding stands in for the tray minimise. menu_intovik must show the window again and clear
    // both the maximised and minimised states.
    w.hide();  // what minimising does where the desktop has a tray
    t.ui().menus.menu_intovik->trigger();
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
}

}  // namespace
