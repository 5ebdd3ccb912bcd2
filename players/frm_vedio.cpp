/*
 * Builds the video window: one player in the client area, a File menu that switches between the
 * top and normal layers, a TV menu built from the channel tables, and a radio menu. The radio
 * menu's About item is added in the constructor and its 26 station items are added in Form_Load,
 * captioned with that day. Every play request goes to the same player. The window title shows the
 * program title followed by what plays. Each resize keeps the player at the window's size less
 * fixed margins.
 */
#include "players/frm_vedio.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_layer.h"
#include "players/channel_tables.h"
#include "players/window_player.h"
#include "shared/player_errors.h"

#include <QAction>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>

namespace {

// 4600 twips gives a square window of 307 pixels (4600/15 ≈ 306.7).
constexpr int kWindowSide = 4600;     // twips
constexpr int kPlayerWidthLess = 30;  // the player: the window less these, in twips
// The player is the window less 30 twips in width and 700 in height.
constexpr int kPlayerHeightLess = 700;

}  // namespace

ToolIdentity Frm_vedio::toolIdentity()
{
    return {QStringLiteral("Vistora"), 101, QStringLiteral("<Vistora>必须在Tovik.exe主程序位置运行！")};
}

Frm_vedio::Frm_vedio(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent),
      settings_(adapters.settings),
      clock_(adapters.clock),
      reporter_(adapters.dialogs, [this](const QString& caption) { setWindowTitle(caption); })
{
    // This player's display also has a control panel and status bar, unlike the TV window's.
    player_ = makeWindowPlayer(adapters, PlayerPanels::ImageWindowControlPanelStatusBar);

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    QMenu* level = file->addMenu(QStringLiteral("显示表面层次"));
    show_level2 = level->addAction(QStringLiteral("正常位置"), this, &Frm_vedio::show_level2_Click);
    show_level1 = level->addAction(QStringLiteral("总在表面"), this, &Frm_vedio::show_level1_Click);
    for (QAction* a : {show_level1, show_level2})
        a->setCheckable(true);
    // Starts checked as "always on top", matching the setTopMost(true) in Form_Load.
    show_level1->setChecked(true);
    menu_exit = file->addAction(QStringLiteral("退出"), this, &Frm_vedio::menu_exit_Click);

    QMenu* tv = menuBar()->addMenu(QStringLiteral("电视(&T)"));
    open = tv->addAction(QStringLiteral("打开网络地址"), this, &Frm_vedio::open_Click);
    for (const channels::TvMenuItem& item : channels::vedioTvs(settings_)) {
        const Channel channel = item.channel;
        // channel is captured by value, so each action keeps its own address and name after the
        // loop ends.
        QAction* action = tv->addAction(item.caption, this, [this, channel] { open_tvVEDIO(channel.address, channel.name); });
        action->setObjectName(item.item);
        tvItems << action;
    }

    radioMenu = menuBar()->addMenu(QStringLiteral("广播(&R)"));
    // Index 0 is the About item at the top of the menu. The stations 1 to 26 are appended after it
    // in Form_Load.
    MENU_RADIO1 << radioMenu->addAction(QStringLiteral("广播电台"), this, [this] { MENU_RADIO1_Click(0); });

    auto* area = new QWidget(this);
    setCentralWidget(area);
    RealAudio1Display = player_->createDisplay(area);
    RealAudio1Display->move(0, 0);
    reportPlayerErrors(*player_, dialogs_, this);
}

Frm_vedio::~Frm_vedio() = default;

bool Frm_vedio::Form_Load()
{
    try {
        windowlayer::setTopMost(*this, true);
        resize(twips::toPixels(kWindowSide), twips::toPixels(kWindowSide));
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect();
        // Centred horizontally and placed at the top of the primary screen.
        move(area.x() + (area.width() - width()) / 2, area.y());
        // Called directly so the player fits the new size at once.
        Form_Resize();
        // The day is read once here, so captions keep the load day. MENU_RADIO1_Click reads the
        // clock again, so a dated address uses the day of the click.
        const QDate today = clock_.now().date();
        for (int index = 1; index <= channels::kVedioRadioCount; ++index) {
            MENU_RADIO1 << radioMenu->addAction(channels::vedioRadioCaption(index, today, QLocale()), this,
                                                [this, index] { MENU_RADIO1_Click(index); });
        }
        return true;
    } catch (const vb::VbError& e) {
        dialogs_.messageBox(e.description());
        return false;
    }
}

void Frm_vedio::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, then the player is fitted.
    ToolWindow::resizeEvent(event);
    Form_Resize();
}

void Frm_vedio::Form_Resize()
{
    // A window too small for the player keeps the player at its last size.
    const int width = twips::fromPixels(this->width()) - kPlayerWidthLess;
    const int height = twips::fromPixels(this->height()) - kPlayerHeightLess;
    if (width < 0 || height < 0)
        return;
    RealAudio1Display->resize(twips::toPixels(width), twips::toPixels(height));
}

void Frm_vedio::MENU_RADIO1_Click(int index)
{
    reporter_.guarded(1, QString(), [&] {
        // Item 0 shows the About text instead of playing.
        if (index == 0) {
            net_mirbel_msg();
            return;
        }
        const Channel station = channels::vedioRadio(settings_, index, clock_.now().date(), QLocale());
        net_open_net(station.address, station.name);
    });
}

void Frm_vedio::net_open_net(const QString& NETurl, const QString& NETname)
{
    reporter_.guarded(1, QString(), [&] {
        playChannel(*player_, NETurl, NETname, dialogs_);
        // Three spaces separate the title and the name here; open_tvVEDIO and open_Click use four.
        setWindowTitle(frame_.programTitle() + QStringLiteral("   ") + NETname);
    });
}

void Frm_vedio::open_tvVEDIO(const QString& address, const QString& tvname)
{
    setWindowTitle(frame_.programTitle() + QStringLiteral("    ") + tvname);
    playChannel(*player_, address, tvname, dialogs_);
}

void Frm_vedio::open_Click()
{
    // The box starts with the first TV setting's address. An empty answer does nothing.
    const QString address = dialogs_.inputBox(QStringLiteral("请输入网络电台地址"), frame_.programTitle(),
                                              settings_.get(Setting::StreamTvTaiwanGoodNews));
    if (address.isEmpty())
        return;
    player_->setSource(address);
    player_->play();
    // The title shows the source as the player reports it after play.
    setWindowTitle(frame_.programTitle() + QStringLiteral("    ") + player_->source());
}

void Frm_vedio::show_level1_Click()
{
    // Both check marks are set by hand, so the two items act as a pair where one is always
    // checked.
    windowlayer::setTopMost(*this, true);
    show_level1->setChecked(true);
    show_level2->setChecked(false);
}

void Frm_vedio::show_level2_Click()
{
    windowlayer::setTopMost(*this, false);
    show_level2->setChecked(true);
    show_level1->setChecked(false);
}

void Frm_vedio::menu_exit_Click() { close(); }

void Frm_vedio::net_mirbel_msg()
{
    const QString lines[] = {
        QStringLiteral("：Tovik英语学习套件中的网络电视和广播播放器。"),
        QStringLiteral("它为自学英语的朋友收看、收听各地的英语电视和广播而作。"),
        QStringLiteral("作者：Tovik开发组"),
        QStringLiteral("联系：") + settings_.get(Setting::ContactAddress),
        QStringLiteral("本程序是免费软件，可以自由使用、复制和传播。"),
        QStringLiteral("传播时请保持程序完整，不得用于商业目的。"),
        QStringLiteral("电台和电视台的节目归其所有者，收听收看请遵守其规定。"),
        QStringLiteral("本程序按现状提供，不作任何担保。"),
        QStringLiteral("谨以此程序献给所有坚持自学的人。"),
        QStringLiteral("推荐指数：★★★★★"),
    };
    // The first line follows the title directly. Later lines are separated by CRLF, and a blank
    // line comes before the last.
    QString text = frame_.programTitle();
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            text += i == 9 ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
        text += lines[i];
    }
    dialogs_.messageBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}
