/*
 * Creates every control of the main window's client area at fixed design positions given in twips
 * and stores each pointer in MainControls. buildMainControls runs the builders from the top band
 * to the bottom row. It then raises the widgets that overlap others, because a sibling created
 * later is stacked above an earlier one. Last it creates the timers and the menus. waitingButton
 * makes picture buttons that start disabled. setPicture records a picture number on a button so
 * that pictureOf can read it back.
 */
#include "main/controls/main_controls.h"

#include "main/controls/main_pictures.h"
#include "platform/browser.h"
#include "platform/player.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

// Design sizes of the picture buttons, in twips.
constexpr int kTransportSide = 375;
// Side of the bottom row's square buttons; the right-hand group's offsets step by the same 495.
constexpr int kToolbarSide = 495;

QToolButton* pictureButton(QWidget* parent, double left, double top, double width, double height,
                           const QString& tooltip = {})
{
    auto* button = new QToolButton(parent);
    twips::place(*button, left, top, width, height);
    button->setAutoRaise(true);
    // The icon is 8 pixels smaller than the button in each direction, which leaves a margin around
    // it.
    button->setIconSize(QSize(twips::toPixels(width) - 8, twips::toPixels(height) - 8));
    // An empty tooltip is skipped, so the button then has none.
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    return button;
}

// A button whose command belongs to a subsystem still to come.
QToolButton* waitingButton(QWidget* parent, double left, double top, double width, double height,
                           const QString& tooltip = {})
{
    QToolButton* button = pictureButton(parent, left, top, width, height, tooltip);
    // The button is disabled at creation, and nothing in this file enables it.
    button->setEnabled(false);
    return button;
}

QLabel* bandLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Labels start hidden, like every band control except the two about buttons.
    label->hide();
    return label;
}

QTimer* timer(QObject* owner, int ms)
{
    auto* t = new QTimer(owner);
    // Only the interval is set; none of the timers is started here.
    t->setInterval(ms);
    return t;
}

void buildBand(MainControls& ui, IPlayer& player)
{
    QWidget* c = ui.client;
    // The player creates its own display widget, parented to the client area.
    ui.RealAudio1 = player.createDisplay(c);
    twips::place(*ui.RealAudio1, 0, 120, 4575, 1575);
    ui.RealAudio1->hide();

    ui.CMD_ABOUT = pictureButton(c, 3825, 240, kTransportSide, kTransportSide);
    setPicture(ui.CMD_ABOUT, picture::AboutStep1);
    // Opening audio from here arrives with the audio openers.
    ui.CMD_ABOUT2 = waitingButton(c, 4200, 240, kTransportSide, kTransportSide, QStringLiteral("打开音频文件"));
    setPicture(ui.CMD_ABOUT2, picture::AboutStep1);

    ui.List_file = new QListWidget(c);
    // Several entries may be selected: ctrl-click toggles one, shift-click extends.
    ui.List_file->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list shares its left edge, 4560, with the address box below it.
    twips::place(*ui.List_file, 4560, 0, 10800, 1620);
    ui.List_file->hide();

    ui.Label3 = bandLabel(c);
    // Label3 paints its own background colour; the other two labels keep the parent's background.
    ui.Label3->setAutoFillBackground(true);
    QPalette colours = ui.Label3->palette();
    colours.setColor(QPalette::Window, QColor(0xd8, 0xe8, 0xf8));
    ui.Label3->setPalette(colours);
    twips::place(*ui.Label3, 120, 120, 1095, 1575);
    ui.Label_english = bandLabel(c);
    // The English label runs from 120 to 975, and the Chinese label starts right below it at 975.
    twips::place(*ui.Label_english, 1215, 120, 10000, 855);
    ui.Label_chinese = bandLabel(c);
    twips::place(*ui.Label_chinese, 1215, 975, 10000, 720);
}

void buildAddressRow(MainControls& ui)
{
    QWidget* c = ui.client;
    ui.ProgressBar_file = new QProgressBar(c);
    ui.ProgressBar_file->setRange(0, 100);
    ui.ProgressBar_file->setValue(0);
    ui.ProgressBar_file->setTextVisible(false);
    // The progress bar, the paste button and the address box share y 1620 and a height of 300, so
    // they form one row.
    twips::place(*ui.ProgressBar_file, 120, 1620, 3900, 300);

    ui.Image3 = pictureButton(c, 4140, 1620, 300, 300, QStringLiteral("粘贴地址"));
    ui.Image3->setIcon(mainPicture(MainPicture::PasteAddress));

    // The list is the history of completed navigations; typing never adds to it, and only
    // a pick from the list or Enter goes anywhere.
    ui.cboAddress = new HistoryComboBox(c);
    ui.cboAddress->setDuplicatesEnabled(false);
    ui.cboAddress->setMaxVisibleItems(20);
    twips::place(*ui.cboAddress, 4560, 1620, 10000, 300);
}

void buildTransportRow(MainControls& ui)
{
    QWidget* c = ui.client;
    // Each entry fills its MainControls field through a pointer to it, so this table alone decides
    // which field holds which button.
    struct Button {
        QToolButton** slot;
        int left;
        const char* tooltip;
        int picture;  // 0: the face is set at load
    };
    // The left edges step by 360 from 120, which is 15 twips less than the 375-twip side, so
    // neighbouring buttons overlap slightly.
    const Button row[] = {
        {&ui.cmd_vorezustart, 120, "设置开始点", picture::SetStartPoint},
        {&ui.Cmd_vorezuend, 480, "设置结束点", picture::SetEndPoint},
        {&ui.Cmd_replay, 840, "恢复播放", picture::Resume},
        {&ui.Cmd_stopread, 1200, "停止播放", picture::StopPlaying},
        {&ui.Cmd_paraplay, 1560, "按现在的分段播放", picture::PlayParagraph},
        {&ui.Cmd_pre, 1920, "上一记录", 0},
        {&ui.Cmd_next, 2280, "下一记录", 0},
        {&ui.Cmd_savepara, 2640, "保存断点", 0},
        {&ui.Cmd_deletepara, 3000, "清除断点", 0},
        {&ui.Cmd_insertpara, 3360, "插入断点", 0},
        {&ui.Cmd_setpara, 3720, "设置断点", 0},
    };
    // The transport commands arrive with the follow-along and reading subsystems.
    for (const Button& b : row) {
        *b.slot = waitingButton(c, b.left, 1920, kTransportSide, kTransportSide, QString::fromUtf8(b.tooltip));
        // Zero skips setPicture, so these buttons have no icon and no "picture" property, and
        // pictureOf reads them as 0.
        if (b.picture)
            setPicture(*b.slot, b.picture);
    }
}

// The bar is painted in a band of 150 twips from y 2061; the marker stands across it. Both
// let presses through to the window, which maps them onto the bar's paragraphs.
void buildPositionBar(MainControls& ui)
{
    QWidget* c = ui.client;
    ui.positionBar = new PositionBar(c);
    twips::place(*ui.positionBar, 4140, 2061, 11000, 150);
    ui.positionBar->setAttribute(Qt::WA_TransparentForMouseEvents);

    ui.Label1 = new QLabel(c);
    // The marker is 75 twips wide and spans y 1995 to 2280, so it reaches 66 twips above the bar's
    // band (2061 to 2211) and 69 twips below it.
    twips::place(*ui.Label1, 4140, 1995, 75, 285);
    ui.Label1->setAutoFillBackground(true);
    QPalette colours = ui.Label1->palette();
    colours.setColor(QPalette::Window, QColor(0x00, 0xa0, 0x00));
    ui.Label1->setPalette(colours);
    ui.Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void buildCentralViews(MainControls& ui, IBrowser& browser)
{
    QWidget* c = ui.client;
    // The browser supplies its own view, which is moved into the client area. It starts shown,
    // while rtfTEXT in the same rectangle starts hidden, so the browser is the first central view.
    ui.WebIE = browser.view();
    ui.WebIE->setParent(c);
    twips::place(*ui.WebIE, 120, 2280, 15000, 7000);
    ui.WebIE->show();

    ui.rtfTEXT = new RichTextBox(c);
    twips::place(*ui.rtfTEXT, 120, 2280, 15000, 7000);
    ui.rtfTEXT->hide();
}

void buildSpeakerFrame(MainControls& ui)
{
    auto* f = new QGroupBox(QStringLiteral("输出属性"), ui.client);
    ui.Frame_en_speker = f;
    twips::place(*f, 480, 2520, 3975, 4935);
    // The frame starts hidden; buildMainControls raises it so it covers the central views when
    // shown.
    f->hide();

    ui.VoiceCB = new QComboBox(f);
    ui.VoiceCB->setEditable(true);
    // The box is editable with NoInsert, so it can show a hint as its text while typed text is
    // never added to the list.
    ui.VoiceCB->setInsertPolicy(QComboBox::NoInsert);
    ui.VoiceCB->setEditText(QStringLiteral("选择阅读者"));
    ui.VoiceCB->setToolTip(QStringLiteral("选择阅读者"));
    twips::place(*ui.VoiceCB, 120, 360, 3735, 330);

    ui.Option_readerC = new QRadioButton(QStringLiteral("设置中文阅读者"), f);
    twips::place(*ui.Option_readerC, 120, 780, 1800, 300);
    ui.Option_readerE = new QRadioButton(QStringLiteral("设置英文阅读者"), f);
    twips::place(*ui.Option_readerE, 2040, 780, 1800, 300);
    // The two reader options share the frame as parent, so Qt's auto-exclusivity makes them one
    // group; English starts checked.
    ui.Option_readerE->setChecked(true);

    ui.Frame_r = new QGroupBox(QStringLiteral("重复读记录次数"), f);
    twips::place(*ui.Frame_r, 120, 1200, 3735, 720);
    ui.Text_r = new QLineEdit(ui.Frame_r);
    // The count cannot be typed into the box.
    ui.Text_r->setReadOnly(true);
    twips::place(*ui.Text_r, 120, 300, 900, 330);
    // The repeat count's buttons come with the reading loop.
    ui.UpDown_r_up = waitingButton(ui.Frame_r, 1035, 300, 300, 165);
    ui.UpDown_r_up->setArrowType(Qt::UpArrow);
    ui.UpDown_r_down = waitingButton(ui.Frame_r, 1035, 465, 300, 165);
    ui.UpDown_r_down->setArrowType(Qt::DownArrow);

    ui.Frameec = new QGroupBox(QStringLiteral("读一个记录时"), f);
    twips::place(*ui.Frameec, 120, 2040, 3735, 720);
    ui.Option_e = new QRadioButton(QStringLiteral("只读英文"), ui.Frameec);
    twips::place(*ui.Option_e, 120, 300, 1600, 300);
    ui.Option_ec = new QRadioButton(QStringLiteral("读中英文"), ui.Frameec);
    twips::place(*ui.Option_ec, 1920, 300, 1600, 300);
    ui.Option_ec->setChecked(true);

    ui.Label_outmod = new QLabel(QStringLiteral("输出格式"), f);
    twips::place(*ui.Label_outmod, 120, 2940, 1000, 300);
    ui.FormatCB = new QComboBox(f);
    ui.FormatCB->setToolTip(QStringLiteral("设置输出音频格式"));
    twips::place(*ui.FormatCB, 1200, 2900, 2655, 330);

    ui.Label_read_speed = new QLabel(QStringLiteral("阅读速度"), f);
    twips::place(*ui.Label_read_speed, 120, 3480, 1000, 300);
    ui.RateSldr = new QSlider(Qt::Horizontal, f);
    ui.RateSldr->setRange(-10, 10);
    ui.RateSldr->setTickPosition(QSlider::TicksBelow);
    twips::place(*ui.RateSldr, 1200, 3420, 2655, 420);

    ui.Cmd_en_speker_ok = new QPushButton(QStringLiteral("确认"), f);
    twips::place(*ui.Cmd_en_speker_ok, 1320, 4200, 1335, 450);
}

void buildBottomRow(MainControls& ui)
{
    QWidget* c = ui.client;
    // Nine buttons fill the design row up to the song box at 4440.
    constexpr int kStep = 480;
    const int top = 9000;
    int left = 120;
    // next returns the current left and moves it on by kStep, so the call order is the
    // left-to-right order. Nine calls end at 120 + 9 × 480 = 4440.
    auto next = [&left] {
        const int l = left;
        left += kStep;
        return l;
    };
    ui.Cmd_back = pictureButton(c, next(), top, kStep, kToolbarSide);
    ui.cmd_go = pictureButton(c, next(), top, kStep, kToolbarSide);
    ui.cmd_stop = pictureButton(c, next(), top, kStep, kToolbarSide);
    ui.cmd_refrensh = pictureButton(c, next(), top, kStep, kToolbarSide);
    ui.cmd_home = pictureButton(c, next(), top, kStep, kToolbarSide);
    ui.cmd_search = pictureButton(c, next(), top, kStep, kToolbarSide);
    // The song-page buttons and the song searches arrive with the search subsystem.
    ui.cmd_music = waitingButton(c, next(), top, kStep, kToolbarSide, QStringLiteral("播放当前歌曲网页"));
    ui.CMD_GETSONG = waitingButton(c, next(), top, kStep, kToolbarSide, QStringLiteral("取得歌曲地址"));
    ui.CMD_GETSONG->setIcon(mainPicture(MainPicture::GetSongAddress));
    ui.Cmd_searchsong = waitingButton(c, next(), top, kStep, kToolbarSide, QStringLiteral("搜索歌曲"));
    ui.Cmd_searchsong->setIcon(mainPicture(MainPicture::SearchSong));

    ui.text_song = new QComboBox(c);
    ui.text_song->setEditable(true);
    ui.text_song->setInsertPolicy(QComboBox::NoInsert);
    ui.text_song->setToolTip(QStringLiteral("输入歌曲或歌手名字"));
    // The box sits 90 twips below the buttons' top, so its 315-twip height ends inside their 495.
    twips::place(*ui.text_song, 4440, top + 90, 6000, 315);

    // The right-hand group starts at 12000, with buttons one kToolbarSide apart and no gap. Its
    // eighth button starts at 15465.
    const int right = 12000;
    ui.Cmd_searchWORD = waitingButton(c, right, top, kToolbarSide, kToolbarSide, QStringLiteral("搜索歌词"));
    ui.Cmd_searchWORD->setIcon(mainPicture(MainPicture::SearchLyrics));
    // Opening audio with its page arrives with the audio openers.
    ui.cmd_wave = waitingButton(c, right + 495, top, kToolbarSide, kToolbarSide, QStringLiteral("打开音频文件"));
    ui.cmd_wave->setIcon(mainPicture(MainPicture::OpenAudio));
    ui.cmd_web = pictureButton(c, right + 990, top, kToolbarSide, kToolbarSide, QStringLiteral("TTS读文"));
    ui.CMD_OPEN = pictureButton(c, right + 1485, top, kToolbarSide, kToolbarSide, QStringLiteral("打开网页文件"));
    // Link pages arrive with the link-page subsystem.
    ui.CMD_SHAKHAND = waitingButton(c, right + 1980, top, kToolbarSide, kToolbarSide, QStringLiteral("添加本页连接到网页"));
    ui.CMD_SHAKHAND->setIcon(mainPicture(MainPicture::AddPageLink));
    // The face switch of the transport buttons arrives with them.
    ui.cmd_waveTOOL = waitingButton(c, right + 2475, top, kToolbarSide, kToolbarSide, QStringLiteral("音频工具"));
    setPicture(ui.cmd_waveTOOL, picture::SwitchTransportFace);
    // This is the one picture button that is not auto-raised, and it is given a grey background.
    ui.cmd_waveTOOL->setAutoRaise(false);
    ui.cmd_waveTOOL->setStyleSheet(QStringLiteral("QToolButton { background-color: #c0c0c0; }"));
    ui.cmd_check = pictureButton(c, right + 2970, top, kToolbarSide, kToolbarSide, QStringLiteral("查看网页/文本"));
    // Its message arrives with the menus that open pages and windows.
    ui.cmd_111111 = waitingButton(c, right + 3465, top, kToolbarSide, kToolbarSide);
    ui.cmd_111111->setIcon(mainPicture(MainPicture::NotDeveloped));
}

}  // namespace

void setPicture(QAbstractButton* button, int number)
{
    button->setIcon(imagelist::icon(number));
    // The number is stored as a dynamic property, because the icon alone cannot give the number
    // back.
    button->setProperty("picture", number);
}

// Returns 0 for a button on which setPicture was never called.
int pictureOf(const QAbstractButton* button) { return button->property("picture").toInt(); }

void buildMainControls(MainControls& ui, QMainWindow& window, IPlayer& player, IBrowser& browser)
{
    // The client widget is the parent of every control built here, and the window owns it as its
    // central widget.
    ui.client = new QWidget(&window);
    window.setCentralWidget(ui.client);

    // The builder order sets the stacking order, which is why the raises below are needed.
    buildBand(ui, player);
    buildAddressRow(ui);
    buildTransportRow(ui);
    buildPositionBar(ui);
    buildCentralViews(ui, browser);
    buildSpeakerFrame(ui);
    buildBottomRow(ui);
    // Over the central views when it is opened.
    ui.Frame_en_speker->raise();
    // The address row stands over the foot of the player strip.
    ui.ProgressBar_file->raise();
    ui.Image3->raise();
    ui.cboAddress->raise();

    // The timers are the window's children, created stopped, with intervals in milliseconds.
    ui.Timer1 = timer(&window, 300);
    ui.Timer2 = timer(&window, 1000);
    ui.Timer3 = timer(&window, 300);
    ui.Timer4 = timer(&window, 1000);
    ui.Timer5 = timer(&window, 2000);
    ui.timTimer = timer(&window, 500);

    buildMainMenus(ui.menus, window);
}
