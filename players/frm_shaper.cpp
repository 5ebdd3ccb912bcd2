/*
 * Builds the TV window and drives its two players. Channels chosen from the list go to
 * open_tvSHAPER, which shows one player's display, hides the other and plays there. Local files go
 * through playList_ into the first player only. The one list widget shows TV names, radio names,
 * local paths or net-list entries, each with listlines' command lines added. A double click hands
 * the line's text to listlines, which decides the action. A 300 ms timer asks the play list
 * whether to move on. Three rounded rectangles give both the window mask and the painted body.
 */
#include "players/frm_shaper.h"

#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_layer.h"
#include "players/channel_tables.h"
#include "players/list_lines.h"
#include "players/window_player.h"
#include "shared/net_list.h"
#include "shared/player_errors.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// The shapes, in twips (left, top, width, height): the body, the two lower wings, and the
// speaker drawn inside the left wing (not part of the outline).
constexpr double kBody[] = {2640, 0, 6180, 5970};
// The right wing mirrors the left: 120 + 2610 = 2730 reaches into the body, which starts at 2640.
// 8760 + 2610 = 11370 is the window width.
constexpr double kLeftWing[] = {120, 2760, 2610, 3225};
constexpr double kRightWing[] = {8760, 2760, 2610, 3225};
constexpr double kSpeaker[] = {240, 2880, 2415, 3015};
// The area both player displays fill: 120 twips in from the body's left edge, 240 down from the
// top, ending at 2760 + 5895 = 8655, short of the body's right edge at 8820.
constexpr double kScreen[] = {2760, 240, 5895, 5175};
// addRoundedRect takes absolute radii by default, so this stays 18 pixels whatever the shape's
// size.
constexpr int kCornerRadius = 18;  // pixels

constexpr int kWindowWidth = 11370;  // twips: from the left wing to the right wing's edge
constexpr int kWindowHeight = 5970;

const QColor kBodyColour(0x33, 0x3d, 0x4a);
const QColor kSpeakerColour(0x56, 0x63, 0x73);

const QString kLimitMessage = QStringLiteral("超过500的记录将不被读入！");

// Each number is rounded on its own. For example, kBody becomes (176, 0, 412, 398) since 2640/15 =
// 176, 6180/15 = 412 and 5970/15 = 398.
QRect pixels(const double (&t)[4])
{
    return QRect(twips::toPixels(t[0]), twips::toPixels(t[1]), twips::toPixels(t[2]), twips::toPixels(t[3]));
}

QPainterPath roundedShape(const double (&t)[4])
{
    QPainterPath path;
    path.addRoundedRect(pixels(t), kCornerRadius, kCornerRadius);
    return path;
}

QPainterPath outlinePath()
{
    // The union merges the overlap where each wing enters the body, so both the mask and the fill
    // form one outline. It is rebuilt on every call.
    return roundedShape(kBody).united(roundedShape(kLeftWing)).united(roundedShape(kRightWing));
}

QStringList namesOf(const QList<Channel>& table)
{
    QStringList names;
    for (const Channel& c : table)
        names << c.name;
    return names;
}

}  // namespace

ToolIdentity frm_shaper::toolIdentity()
{
    return {QStringLiteral("Telvora"), 101, QStringLiteral("<Telvora>程序必须在Tovik.exe主程序位置运行！")};
}

frm_shaper::frm_shaper(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent),
      settings_(adapters.settings),
      folder_(adapters.folder),
      reporter_(adapters.dialogs, [this](const QString& caption) { setWindowTitle(caption); })
{
    // Both players are made before any display, because createDisplay is called on them below.
    realAudio_ = makeWindowPlayer(adapters, PlayerPanels::ImageWindow);
    mediaPlayer_ = makeWindowPlayer(adapters, PlayerPanels::ImageWindow);

    // Frameless, so there is no title bar; mousePressEvent hands dragging to the window system
    // instead.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Where the window system cannot cut a window to a shape (Wayland), the mask only limits
    // where it takes the mouse: there the corners are painted transparent instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        setAttribute(Qt::WA_TranslucentBackground);
    // 11370 × 5970 twips gives a fixed 758 × 398 pixels.
    setFixedSize(twips::toPixels(kWindowWidth), twips::toPixels(kWindowHeight));

    auto* body = new QWidget(this);
    setCentralWidget(body);

    RealAudio1Display = realAudio_->createDisplay(body);
    // Only the first display is placed here. Form_Load copies its geometry to the second, which
    // stays hidden until a channel plays in player 1.
    twips::place(*RealAudio1Display, kScreen[0], kScreen[1], kScreen[2], kScreen[3]);
    MediaPlayer1Display = mediaPlayer_->createDisplay(body);
    MediaPlayer1Display->hide();

    // White text for the two labels, which sit on the dark body colour.
    QPalette light = palette();
    light.setColor(QPalette::WindowText, Qt::white);
    Label1 = new QLabel(QStringLiteral("[Tovik牌]网络电视机"), body);
    twips::place(*Label1, 3240, 0, 1935, 255);
    Label2 = new QLabel(body);
    twips::place(*Label2, 5040, 0, 3615, 255);
    for (QLabel* label : {Label1, Label2})
        label->setPalette(light);

    List1 = new QListWidget(body);
    twips::place(*List1, 8800, 3000, 2415, 2760);

    struct ButtonSpec {
        QPushButton** button;
        int left;
        const char* tip;
        QStyle::StandardPixmap icon;
    };
    const ButtonSpec buttons[] = {
        {&Cmd_playtv, 3120, "选电视台", QStyle::SP_DesktopIcon},
        {&cmd_radio, 3720, "选广播台", QStyle::SP_MediaVolume},
        {&Cmd_open, 4320, "打开本地文件", QStyle::SP_DialogOpenButton},
        {&Cmd_open_list, 4920, "打开网络列表", QStyle::SP_FileDialogDetailedView},
        {&CMD_PRE, 5520, "上一曲", QStyle::SP_MediaSkipBackward},
        {&CMD_NEXT, 6120, "下一曲", QStyle::SP_MediaSkipForward},
        {&Command6, 6720, nullptr, QStyle::SP_CustomBase},
        {&Command7, 7440, nullptr, QStyle::SP_CustomBase},
        {&cmd_exit, 8040, "关闭", QStyle::SP_TitleBarCloseButton},
    };
    // Each button is 25 pixels square (375 twips) at the same height. Command6 and Command7 have
    // no tip, so they get no icon, and nothing below connects them.
    for (const ButtonSpec& b : buttons) {
        *b.button = new QPushButton(body);
        twips::place(**b.button, b.left, 5520, 375, 375);
        if (b.tip) {
            (*b.button)->setToolTip(QString::fromUtf8(b.tip));
            (*b.button)->setIcon(style()->standardIcon(b.icon));
        }
    }

    // Only the interval is set here; Form_Load starts the timer.
    Timer1.setInterval(300);

    connect(Cmd_playtv, &QPushButton::clicked, this, &frm_shaper::Cmd_playtv_Click);
    connect(cmd_radio, &QPushButton::clicked, this, &frm_shaper::cmd_radio_Click);
    connect(Cmd_open, &QPushButton::clicked, this, &frm_shaper::Cmd_open_Click);
    connect(Cmd_open_list, &QPushButton::clicked, this, &frm_shaper::Cmd_open_list_Click);
    connect(CMD_PRE, &QPushButton::clicked, this, &frm_shaper::CMD_PRE_Click);
    connect(CMD_NEXT, &QPushButton::clicked, this, &frm_shaper::CMD_NEXT_Click);
    connect(cmd_exit, &QPushButton::clicked, this, &frm_shaper::cmd_exit_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frm_shaper::List1_DblClick);
    connect(List1, &QListWidget::itemPressed, this, &frm_shaper::List1_MouseDown);
    connect(&Timer1, &QTimer::timeout, this, &frm_shaper::Timer1_Timer);
    reportPlayerErrors(*realAudio_, dialogs_, this);
    reportPlayerErrors(*mediaPlayer_, dialogs_, this);
}

frm_shaper::~frm_shaper() = default;

// toFillPolygon flattens the rounded corners into straight segments and toPolygon rounds the
// points to whole pixels, so the mask follows the painted curves to within a pixel.
QRegion frm_shaper::outline() { return QRegion(outlinePath().toFillPolygon().toPolygon()); }

bool frm_shaper::Form_Load()
{
    // Started before the try, so the timer runs even when a later step fails.
    Timer1.start();
    try {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            // Centred on the primary screen's full geometry. With no screen the window stays where
            // it is.
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        setMask(outline());
        // This relies on the first display having been placed in the constructor.
        MediaPlayer1Display->setGeometry(RealAudio1Display->geometry());
        realAudio_->setSource(folder_.path(QStringLiteral("网站/displaypic.jpg")));
        realAudio_->setPosition(0);
        realAudio_->play();
        Label2->setText(QStringLiteral("欢迎收看Tovik网络电视！"));
        // An empty list, so only the command lines from listlines show at first.
        fillList({});
        windowlayer::setTopMost(*this, true);
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

void frm_shaper::fillList(const QStringList& items)
{
    List1->clear();
    // The list is rebuilt from scratch each time, with listlines' command lines added to the
    // items.
    List1->addItems(listlines::withCommands(items));
}

void frm_shaper::open_tvSHAPER(const QString& address, const QString& tvname, int player)
{
    // Leaving the play list stops the timer from advancing to the next local file while a channel
    // plays.
    playList_.leave();
    if (player == 0) {
        RealAudio1Display->show();
        MediaPlayer1Display->hide();
        // Both players are stopped before the chosen one plays, so only one sound plays at a time.
        realAudio_->stop();
        mediaPlayer_->stop();
        playChannel(*realAudio_, address, tvname, dialogs_);
    } else if (player == 1) {
        RealAudio1Display->hide();
        MediaPlayer1Display->show();
        mediaPlayer_->stop();
        realAudio_->stop();
        // The media player starts as soon as it is given a file.
        playChannel(*mediaPlayer_, address, tvname, dialogs_);
    }
    // Set even when player is neither 0 nor 1, in which case nothing else changes.
    Label2->setText(tvname);
}

void frm_shaper::Cmd_playtv_Click() { fillList(namesOf(channels::tvChannels(settings_))); }

void frm_shaper::cmd_radio_Click() { fillList(namesOf(channels::radioChannels(settings_))); }

void frm_shaper::Cmd_open_Click()
{
    reporter_.guarded(1, QString(), [this] {
        FileDialogRequest request;
        request.title = QStringLiteral("选择你要打开的文件");
        request.startFolder = folder_.path(QStringLiteral("录音"));
        request.defaultName = QStringLiteral("雨一直下.mp3");
        // The filter is pairs of "description|patterns" joined by "|", with patterns separated by
        // ";".
        request.filter = QStringLiteral(
            "所有音频*.rm*.ram*mp3*wav*.rmm*.ra;*.mid;*.midi;*.snd|*.rm;*.ram;*.mp3;*.wav;*.rmm;*.ra;*.mid;*.midi;*.snd|"
            "音频文件*.rm*.ram*.ra;*.rmm|*.rm;*.ram;*.ra;*.rmm|mp3文件*.mp3|*.mp3|波形文件*.wav|*.wav");
        const QStringList paths = dialogs_.openFiles(request);
        // On cancel, a message is shown and the play list and list widget are left as they were.
        if (paths.isEmpty()) {
            dialogs_.messageBox(QStringLiteral("选择取消！"));
            return;
        }
        // load returns true when the selection went over the limit and was cut. The message waits
        // until playback has started.
        const bool cut = playList_.load(paths);
        fillList(playList_.paths());
        // The media player, if a channel plays there, goes on (and keeps the screen).
        playLocal(playList_.current());
        if (cut)
            dialogs_.messageBox(kLimitMessage);
    });
}

void frm_shaper::playLocal(const QString& path)
{
    // Local files always play in the first player from the start, whatever display is showing.
    realAudio_->setSource(path);
    realAudio_->setPosition(0);
    realAudio_->play();
    Label2->setText(path);
}

void frm_shaper::Cmd_open_list_Click()
{
    reporter_.guarded(1, QString(), [this] {
        FileDialogRequest request;
        request.title = QStringLiteral("选择你要打开的网络列表");
        request.startFolder = folder_.path(QStringLiteral("网站/下载文件列表"));
        request.filter = QStringLiteral("网络列表*.txt|*.txt");
        request.defaultName = QStringLiteral("我喜欢听的歌.txt");
        const QString path = dialogs_.openFile(request);
        const netlist::Entries read = netlist::readFile(path, netlist::kMainWindowLimit);
        // The local play list, if it plays, goes on while the list shows the net list.
        fillList(read.entries);
        // full means reading stopped at kMainWindowLimit entries.
        if (read.full)
            dialogs_.messageBox(kLimitMessage);
    });
}

void frm_shaper::CMD_PRE_Click()
{
    // When previous gives no path, nothing changes.
    if (const std::optional<QString> path = playList_.previous())
        playLocal(*path);
}

void frm_shaper::CMD_NEXT_Click()
{
    if (const std::optional<QString> path = playList_.next())
        playLocal(*path);
}

void frm_shaper::Timer1_Timer()
{
    // When the play list says the current file is done, given the player's length and position,
    // this acts as the Next button does.
    if (playList_.shouldAdvance(realAudio_->length(), realAudio_->position()))
        CMD_NEXT_Click();
}

void frm_shaper::cmd_exit_Click() { close(); }

void frm_shaper::List1_DblClick()
{
    // Null when nothing is selected, for example after fillList cleared the list.
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    try {
        const listlines::Action action = listlines::doubleClicked(settings_, item->text());
        switch (action.kind) {
        case listlines::Action::Kind::Nothing: break;
        case listlines::Action::Kind::TopMost: windowlayer::setTopMost(*this, true); break;
        case listlines::Action::Kind::NormalLayer: windowlayer::setTopMost(*this, false); break;
        // A named channel and a bare address both open through open_tvSHAPER, in the player the
        // action carries.
        case listlines::Action::Kind::Channel:
        case listlines::Action::Kind::Address:
            open_tvSHAPER(action.channel.address, action.channel.name, action.channel.player);
            break;
        }
    } catch (const vb::VbError&) {
        // A line too long to be an entry: nothing happens.
    }
}

void frm_shaper::List1_MouseDown()
{
    // Long paths can be read whole in the tip.
    const QListWidgetItem* item = List1->currentItem();
    // With no current item the tip is cleared.
    List1->setToolTip(item ? item->text() : QString());
}

void frm_shaper::mousePressEvent(QMouseEvent* event)
{
    // The window system moves the window with the mouse, as it does by a title bar.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
}

void frm_shaper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same path as the mask, so the painted body matches the window's cut edge.
    painter.fillPath(outlinePath(), kBodyColour);
    painter.setPen(QPen(kSpeakerColour, 2));
    painter.setBrush(kSpeakerColour.darker(130));
    // Half the outline's radius, 9 pixels.
    painter.drawRoundedRect(pixels(kSpeaker), kCornerRadius / 2, kCornerRadius / 2);
}

// Runs before the exit question is asked, taking the window out of the top layer.
void frm_shaper::beforeExitQuestion() { windowlayer::setTopMost(*this, false); }

void frm_shaper::afterExitConfirmed()
{
    // Both players are stopped only once the exit has been confirmed.
    mediaPlayer_->stop();
    realAudio_->stop();
}
