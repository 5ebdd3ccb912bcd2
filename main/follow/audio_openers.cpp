/*
 * Opens audio in four ways and pairs it with its text. Dialog commands hand the chosen path on
 * through withChosenFile. File type numbers from net_getFILEtype split into playable 1..99 and
 * page or text 201..299, and the rest are offered to the system through refuse. openWithSyncText
 * starts play mode 10, resets the paragraph state to one paragraph and loads the sync text. That
 * load sets para_SYNC, text_KIND and the menus, and it must run before those fields are read. The
 * list opener copies files into the 1-based song tables, and cmd_wave matches an audio with its
 * same-name page or a page with its same-name audio.
 */
#include "main/follow/audio_openers.h"

#include "main/browse/navigation.h"
#include "main/browse/no_text_page.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/follow/transport.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/program/play_mode_start.h"
#include "main/reading/speech.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"
#include "shared/file_names.h"
#include "shared/shell_open.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>

namespace {

// The play list holds this many files.
constexpr int kMostListFiles = 500;

bool playable(int type) { return type >= 1 && type <= 99; }
bool pageOrText(int type) { return type >= 201 && type <= 299; }

}  // namespace

AudioOpeners::AudioOpeners(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation,
                           Transport& transport, SyncTexts& syncTexts, PositionDisplay& display)
    : m_(m), speech_(speech), view_(view), navigation_(navigation), transport_(transport), syncTexts_(syncTexts),
      display_(display)
{
}

// Acts on each menu's title action, so every item in the menu greys out with it.
void AudioOpeners::enableFollowMenus(bool on)
{
    const MainMenus& menus = m_.ui.menus;
    for (QMenu* menu : {menus.menu_repeat, menus.menu_show, menus.menu_txt})
        menu->menuAction()->setEnabled(on);
}

// Only a Yes hands the path to the system's own opener; No ends the command.
void AudioOpeners::refuse(const QString& path)
{
    if (m_.dialogs.messageBox(QStringLiteral("我无法播放该文件类型\r\n用windos打开么？"), MsgButtons::YesNo) ==
        MsgResult::Yes)
        netnetopen_FILEpageIE(m_.shell, m_.dialogs, m_.reporter, path);
}

// One file with its sync text.

void AudioOpeners::menu_open_Click()
{
    // The filter is description|pattern pairs separated by '|'; the last argument is the suggested
    // file name.
    FileDialogRequest request = m_.openRequest(
        QStringLiteral("请选择你要打开的音频文件"), QStringLiteral("录音"),
        QStringLiteral("所有音频*.*|*.*;*.*;|音频文件*.ram*.rm;*.rmm;*.ra|*.ram;*.rm;*.rmm;*.ra|音频文件*.MP3*.wav|*.MP3;"
                       "*.wav;|mp3文件*.mp3;*.wav;*.m3u;*.midi;*.mid*.snd|*.mp3;*.wav;*.m3u;*.midi;*.mid;*.snd|电影文件*."
                       "dat;*.mpg;*.mpeg;*.wmv;*.mlv;*.ogg;*.mpa*.mov;*.mp2|*.dat;*.mpg;*.mpeg;*.wmv;*.mlv;*.ogg;*.mpa*."
                       "mov;*.mp2|音频文件*.av;*.aif;*.rmi;*.miv;*.qt;*.avi;*.asf|*.av;*.aif;*.rmi;*.miv;*.qt;*.avi;*."
                       "asf"),
        QStringLiteral("vorezu_sample.rm"));
    // open_CURDIR is true only while CMD_ABOUT2_Click runs this.
    if (m_.f.open_CURDIR)
        request.startFolder = QDir::currentPath();
    m_.withChosenFile(request, [this](const QString& path) { openWithSyncText(path); });
}

void AudioOpeners::CMD_ABOUT2_Click()
{
    m_.f.open_CURDIR = true;
    menu_open_Click();
    // Cleared right after, so later opens do not start in the current folder.
    m_.f.open_CURDIR = false;
}

void AudioOpeners::openWithSyncText(const QString& path)
{
    const int type = net_getFILEtype(path);
    // A page or text goes to the browser through the address box rather than to the player.
    if (pageOrText(type)) {
        m_.ui.cboAddress->setEditText(path);
        navigation_.cboAddress_Click();
        return;
    }
    if (!playable(type)) {
        refuse(path);
        return;
    }
    MainFields& f = m_.f;
    startPlayMode(m_, speech_, transport_, {10, Silence::EnglishThenChinese, 3, CaptionRun::ThreeSpaces, path});
    f.sync_EDIT = false;
    m_.ui.rtfTEXT->show();
    view_.check_webTXT(1);
    m_.ui.rtfTEXT->setText(QString());
    // One paragraph with the counter at 1, before loadSyncText may fill a table for this file.
    f.para_NOW = 1;
    f.para_NUM = 1;
    f.para_COUNTER = 1;
    f.end_MARK = false;
    loadSyncText(path);
    m_.g.wave_PAUSE = false;
    m_.player.setSource(path);
    m_.player.play();
    enableFollowMenus(true);
    // For a text with sync times (kind 2, para_SYNC 1) the position display is placed. In sentence
    // mode view 6 is shown and the whole-text formatting below is skipped.
    if (f.text_KIND == 2 && f.para_SYNC == 1) {
        display_.GET_txtPOSTION();
        if (f.sentence_MODE) {
            view_.net_setREAL(6);
            return;
        }
    }
    RichTextBox* box = m_.ui.rtfTEXT;
    // Every other case shows the whole text in txt_SIZE and black, with the caret at the start.
    box->select(0, box->textLength());
    box->setSelFontSize(m_.g.txt_SIZE);
    box->setSelColor(Qt::black);
    box->setSelStart(0);
    view_.net_setREAL(0);
}

// The sync text beside the audio, and what it allows: the breakpoint buttons for a clip
// without sync times, paragraph repeat and the display modes for one with.
void AudioOpeners::loadSyncText(const QString& path)
{
    MainFields& f = m_.f;
    const MainMenus& menus = m_.ui.menus;
    const QString syncPath = SyncTexts::syncTextOf(path);
    // Sentence flags are cleared before the open, so marks from the previous text do not carry
    // over.
    for (para_SENTENCE_REC& rec : f.para_SENTENCE)
        rec.flag = 0;
    qint16 sync = 0;
    qint16 kind = 0;
    // sync and kind come back through the references; 0 stays when nothing sets them.
    syncTexts_.net_open_para_txt_file(syncPath, sync, kind);
    f.text_KIND = kind;
    const bool exists = QFile::exists(syncPath);
    // A clip counts as synced only when its sync text exists and reports sync 1. The breakpoint
    // buttons are enabled exactly when it does not.
    const bool synced = exists && sync == 1;
    menus.menu_repeat_para->setEnabled(synced);
    if (!synced) {
        menus.menu_show_sentence->setEnabled(false);
        menus.menu_show_alltxt_and_sentance->setEnabled(false);
    }
    f.para_SYNC = synced ? 1 : 0;
    transport_.setBreakpointButtons(!synced);
    // A missing sync text forces kind 0, whatever the open reported.
    if (!exists) {
        f.whole_TEXT.clear();
        f.text_KIND = 0;
    }
    QAction* const display[] = {menus.menu_show_alltxt, menus.menu_show_para, menus.menu_show_sentence,
                                menus.menu_show_alltxt_and_sentance};
    // Kind 0 disables all four display items, 1 enables only the whole text, and 2 enables all
    // four. Because this runs after the unsynced case, its choice wins. Other kinds leave the
    // items as they were.
    switch (f.text_KIND) {
    case 0:
        f.whole_TEXT.clear();
        for (QAction* a : display)
            a->setEnabled(false);
        break;
    case 1:
        for (QAction* a : display)
            a->setEnabled(a == menus.menu_show_alltxt);
        break;
    case 2:
        for (QAction* a : display)
            a->setEnabled(true);
        break;
    default: break;
    }
}

// Several local files.

void AudioOpeners::menu_open_manywave_Click()
{
    FileDialogRequest request = m_.openRequest(
        QString(), QStringLiteral("录音"),
        QStringLiteral("所有音频*.rm*.ram*mp3*wav*.rmm*.ra;*.mid;*.midi;*.snd|*.rm;*.ram;*.mp3;wav;*.rmm;*.ra;*.mid;*."
                       "midi;*.snd|音频文件*.rm*.ram*.ra;*.rmm|*.rm;*.ram;*.ra;*.rmm|mp3文件*.mp3|*.mp3|波形文件*.wav|*."
                       "wav"),
        QStringLiteral("雨一直下.mp3"));
    // vb::raise ends the command inside guarded, so an oversized selection leaves the old list and
    // playback as they were.
    m_.reporter.guarded(1, QString(), [&] {
        const QStringList files = m_.dialogs.openFiles(request);
        if (files.isEmpty()) {
            m_.dialogs.messageBox(QStringLiteral("选择取消！"));
            return;
        }
        // Refused before anything changes: the list holds 500 files.
        if (files.size() > kMostListFiles)
            vb::raise(vb::kSubscriptOutOfRange);
        Globals& g = m_.g;
        // The song tables are 1-based: file j goes to slot j + 1, so 500 files fill slots 1..500.
        for (int j = 0; j < files.size(); ++j) {
            g.song_LIST[j + 1] = files[j];
            g.song_ROW[j + 1] = 0;  // not from the list panel
        }
        g.song_NUM = static_cast<qint16>(files.size());
        g.song_NOW = 1;
        const QString& first = g.song_LIST[1];
        enableFollowMenus(false);
        startPlayMode(m_, speech_, transport_, {13, Silence::EnglishThenChinese, 3, CaptionRun::FourSpaces, first});
        g.wave_PAUSE = false;
        // The player is stopped and set to 0 around the new source, so the first file plays from
        // its start.
        m_.player.stop();
        m_.player.setSource(first);
        m_.player.setPosition(0);
        m_.player.play();
        m_.ui.rtfTEXT->show();
        view_.check_webTXT(1);
        view_.net_setREAL(0);
        m_.ui.rtfTEXT->setText(QString());
        qint16 sync = 0, kind = 0;
        // The first file's sync text is opened, but its sync and kind results are not used and
        // text_KIND is not changed here.
        syncTexts_.net_open_para_txt_file(SyncTexts::syncTextOf(first), sync, kind);
        m_.ui.cboAddress->setEditText(first);
        display_.cleanpostion();
        // A list works without breakpoints, so the buttons are turned off whatever the sync text
        // holds.
        transport_.setBreakpointButtons(false);
    });
}

// One typed network address.

void AudioOpeners::menu_opennet_Click()
{
    const QString address =
        m_.dialogs.inputBox(QStringLiteral("输入网路地址"), QString(), m_.settings.get(Setting::SampleNetAudio));
    // An empty answer, including a cancelled box, ends the command with nothing changed.
    if (address.isEmpty())
        return;
    m_.reporter.guarded(1, QString(), [&] {
        // The source is set before play mode starts, and recordFace is off for a network address.
        m_.player.setSource(address);
        view_.net_setREAL(0);
        m_.ui.rtfTEXT->setText(QString());
        m_.g.wave_PAUSE = false;
        PlayModeStart start{15, Silence::EnglishThenChinese, 3, CaptionRun::ThreeSpaces, address};
        start.recordFace = false;
        startPlayMode(m_, speech_, transport_, start);
        m_.player.play();
        enableFollowMenus(false);
    });
}

// Any file by its type.

void AudioOpeners::cmd_wave_Click()
{
    FileDialogRequest request =
        m_.openRequest(QStringLiteral("请选择要打开的文件！"), QStringLiteral("录音"),
                       QStringLiteral("所有音频*.*|*.*;*.*;|音频文件*.ram*.rm|*.ram;*.rm;|音频文件*.MP3*.wav|*.MP3;*.wav;"),
                       QStringLiteral("第一课.mp3"));
    request.defaultExtension = QStringLiteral("mp3");
    m_.withChosenFile(request, [this](const QString& path) {
        m_.g.wave_PAUSE = false;
        const int type = net_getFILEtype(path);
        // Audio is opened and then its same-name page is shown. A text or page starts its
        // same-name audio, and then a same-name page for the path is shown. Its found result is
        // not read.
        if (playable(type)) {
            netopen_FILEwav(path);
            netwave_addTXTHTM(path);
        } else if (pageOrText(type)) {
            int found = 0;
            nettxthtm_addWAVE(path, found);
            netwave_addTXTHTM(path);
        } else {
            refuse(path);
        }
        // Runs after every branch, including a refused file.
        display_.cleanpostion();
    });
}

void AudioOpeners::netopen_FILEwav(const QString& path)
{
    m_.reporter.guarded(1, QStringLiteral("net_open_FILErm_mp3"), [&] {
        // Checks the type again, so a caller passing a non-playable file gets nothing opened.
        if (!playable(net_getFILEtype(path)))
            return;
        net_open_FILErm(path);
        speech_.silence(Silence::EnglishThenChinese);
    });
}

void AudioOpeners::net_open_FILErm(const QString& path)
{
    m_.reporter.guarded(1, QStringLiteral("net_open_FILErm"), [&] {
        const MainMenus& menus = m_.ui.menus;
        // No sync text is loaded on this path, so the sync menu and the paragraph and display
        // items are turned off. CaptionRun::Keep leaves the caption setting as it is.
        menus.menu_txt->menuAction()->setEnabled(false);
        for (QAction* a : {menus.menu_repeat_para, menus.menu_show_alltxt_and_sentance, menus.menu_show_para,
                           menus.menu_show_sentence})
            a->setEnabled(false);
        startPlayMode(m_, speech_, transport_, {10, Silence::EnglishThenChinese, 3, CaptionRun::Keep, path});
        m_.f.sync_EDIT = false;
        m_.g.wave_PAUSE = false;
        m_.player.setSource(path);
        m_.player.play();
        view_.net_setREAL(0);
    });
}

void AudioOpeners::netwave_addTXTHTM(const QString& audioPath)
{
    // The extensions are tried in this order and the first existing file wins, so .htm beats .txt
    // and a page beats an image.
    for (const char* candidate : {".htm", ".html", ".txt", ".jpg", ".bmp"}) {
        const QString page = findSameNameFile(audioPath, QString::fromLatin1(candidate));
        if (!page.isEmpty()) {
            m_.ui.cboAddress->setEditText(page);
            navigation_.cboAddress_Click();
            return;
        }
    }
    // With no same-name file, the audio's main name is shown and passed to netweb_help, and the
    // address box then opens the no-text page.
    const QString name = net_getFILEname_MAINmain(audioPath);
    m_.ui.text_song->setEditText(name);
    navigation_.netweb_help(name);
    m_.ui.cboAddress->setEditText(noTextPagePath(m_.folder));
    navigation_.cboAddress_Click();
}

void AudioOpeners::nettxthtm_addWAVE(const QString& path, int& found)
{
    found = 0;
    // The first existing audio in this order is opened and the loop stops. When none exists, found
    // stays 0 and nothing changes.
    for (const char* candidate : {".mp3", ".rm", ".ram", ".wav"}) {
        const QString audio = findSameNameFile(path, QString::fromLatin1(candidate));
        if (audio.isEmpty())
            continue;
        netopen_FILEwav(audio);
        found = 1;
        m_.ui.rtfTEXT->setText(QString());
        m_.ui.List_file->clear();
        speech_.silence(Silence::EnglishThenChinese);
        m_.g.play_mod = 10;
        m_.f.sync_EDIT = false;
        m_.f.bar_CLEAN = false;
        m_.g.wave_PAUSE = false;
        return;
    }
}
