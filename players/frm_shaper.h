#pragma once
// The TV player's window: a television set without a title bar, cut to the outline of its
// three rounded shapes, above other windows, dragged by its body. Channels play in one of
// two players stacked on the screen of the set; local play lists and net-list entries play
// in the first.

#include "players/tv_play_list.h"
#include "shared/error_reporter.h"
#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

#include <QRegion>
#include <QTimer>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

class frm_shaper : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    // Error 429 when a player cannot be made.
    frm_shaper(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
    ~frm_shaper() override;

    // The window's own start steps, between the refusals and the handshake files. False
    // after an error, which ends them without a message; the window opens all the same.
    bool Form_Load();

    // Plays the address in player 0 (RealAudio1) or 1 (MediaPlayer1) and names it; any
    // other player leaves both as they are. The local play list stops acting.
    void open_tvSHAPER(const QString& address, const QString& tvname, int player);

    void Cmd_playtv_Click();
    void cmd_radio_Click();
    void Cmd_open_Click();
    void Cmd_open_list_Click();
    void CMD_PRE_Click();
    void CMD_NEXT_Click();
    void cmd_exit_Click();
    void List1_DblClick();
    void List1_MouseDown();
    void Timer1_Timer();

    // The union of the three rounded shapes, in the window's pixels.
    static QRegion outline();

    IPlayer& RealAudio1() { return *realAudio_; }
    IPlayer& MediaPlayer1() { return *mediaPlayer_; }
    const TvPlayList& playList() const { return playList_; }

    QWidget* RealAudio1Display;
    QWidget* MediaPlayer1Display;
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    QPushButton* Cmd_playtv;
    QPushButton* cmd_radio;
    QPushButton* Cmd_open;
    QPushButton* Cmd_open_list;
    QPushButton* CMD_PRE;
    QPushButton* CMD_NEXT;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* cmd_exit;
    QTimer Timer1;

protected:
    void mousePressEvent(QMouseEvent* event) override;  // Form_MouseDown
    void paintEvent(QPaintEvent* event) override;
    void beforeExitQuestion() override;
    void afterExitConfirmed() override;

private:
    void fillList(const QStringList& items);
    void playLocal(const QString& path);

    const Settings& settings_;
    ProgramFolder folder_;
    ErrorReporter reporter_;
    std::unique_ptr<IPlayer> realAudio_;
    std::unique_ptr<IPlayer> mediaPlayer_;
    TvPlayList playList_;
};
