/*
 * Drives the main window's file list: it opens, exports and extends net list files, plays entries,
 * and downloads the selected entries through a DownloadRun. All rows are read from List_file, so
 * entries(), rows() and selectedEntries() share the 0-based row numbers that the list_rules
 * functions take. Playing a list fills the 1-based globals song_LIST and song_ROW, with song_NUM
 * and song_NOW, before the player starts. The download run reports through three callbacks given
 * at construction, and between setDownloading(true) and downloadEnded the loaders and play
 * commands stay disabled.
 */
#include "main/browse/list_panel.h"

#include "main/browse/list_rules.h"
#include "main/follow/transport.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/program/playing_row.h"
#include "main/program/play_mode_start.h"
#include "main/reading/speech.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"
#include "shared/list_entry.h"
#include "shared/net_list.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelection>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>

namespace {

const QString kListFolder = QStringLiteral("网站/下载文件列表");
const QString kLessonListFolder = QStringLiteral("网站/网络课文列表");
const QString kFavourites = QStringLiteral("网站/下载文件列表/我喜欢听的歌.txt");
const QString kDownloadFolder = QStringLiteral("录音/新下载文件");

const QString kNoList = QStringLiteral("没有文件列表！");
const QString kNoFile = QStringLiteral("没有文件！");
const QString kNoneChosen = QStringLiteral("没有选择文件！");
const QString kCannotPlay = QStringLiteral("我不会播放此文件,用其他方法");

// startPlayList raises a subscript error when more rows than this would be written into song_LIST
// and song_ROW.
constexpr int kPlayListSize = 500;

}  // namespace

ListPanel::ListPanel(MainContext& m, ViewSwitch& view, Speech& speech, Transport& transport)
    : m_(m),
      view_(view),
      speech_(speech),
      transport_(transport),
      run_(m.http, m.ending, {[this](int percent) { setDownloadProgress(percent); },
                    [this] { m_.dialogs.messageBox(QStringLiteral("下载失败")); },
                    [this](const vb::VbError* error) { downloadEnded(error); }})
{
}

QStringList ListPanel::entries() const
{
    const QListWidget* list = m_.ui.List_file;
    QStringList all;
    all.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

QStringList ListPanel::selectedEntries() const
{
    const QListWidget* list = m_.ui.List_file;
    QStringList chosen;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            chosen << list->item(i)->text();
    }
    return chosen;
}

QList<int> ListPanel::rows(bool selectedOnly) const
{
    const QListWidget* list = m_.ui.List_file;
    QList<int> chosen;
    for (int i = 0; i < list->count(); ++i) {
        if (!selectedOnly || list->item(i)->isSelected())
            chosen << i;
    }
    return chosen;
}

QString ListPanel::currentEntry() const
{
    const QListWidgetItem* item = m_.ui.List_file->currentItem();
    return item ? item->text() : QString();
}

// Net list files.

void ListPanel::menu_open_manynet2_Click()
{
    openList({QStringLiteral("选择你要打开的网络列表"), QStringLiteral("网络列表*.txt|*.txt"), 1,
              m_.folder.path(kListFolder), QStringLiteral("我喜欢听的歌.txt")});
}

void ListPanel::pop_menuin_Click()
{
    openList({QStringLiteral("选择你要打开的下载文件列表"), QStringLiteral("下载文件列表*.txt|*.txt"), 1,
              m_.folder.path(kListFolder), QStringLiteral("下载文件列表1.txt")});
}

void ListPanel::openList(const FileDialogRequest& request)
{
    m_.withChosenFile(request, [this](const QString& path) {
        // The read is capped at kMainWindowLimit; read.full tells the learner that records past
        // the cap were dropped.
        const netlist::Entries read = netlist::readFile(path, netlist::kMainWindowLimit);
        // The view is switched before the list is filled.
        view_.net_setREAL(3);
        QListWidget* list = m_.ui.List_file;
        // Opening replaces the list; it never adds to what was shown.
        list->clear();
        list->addItems(read.entries);
        if (read.full)
            m_.dialogs.messageBox(QStringLiteral("超过500的记录将不被读入！"));
        m_.setCaption(m_.g.app_TITLE + QStringLiteral("    请右击鼠标！"));
    });
}

void ListPanel::pop_menuouttonettext_Click()
{
    exportSelected(kLessonListFolder, QStringLiteral("网络课文*.txt|*.txt"), QStringLiteral("网络课文1.txt"));
}

void ListPanel::pop_menuouttonetlist_Click()
{
    exportSelected(kListFolder, QStringLiteral("下载文件列表*.txt|*.txt"), QStringLiteral("下载文件列表1.txt"));
}

void ListPanel::exportSelected(const QString& folder, const QString& filter, const QString& defaultName)
{
    m_.reporter.guarded(1, QString(), [&] {
        // An empty list and an empty selection give different messages, and both end before the
        // save dialog.
        if (m_.ui.List_file->count() == 0) {
            m_.dialogs.messageBox(kNoList);
            return;
        }
        const QStringList chosen = selectedEntries();
        if (chosen.isEmpty()) {
            m_.dialogs.messageBox(kNoneChosen);
            return;
        }
        const QString path = m_.dialogs.saveFile(
            {QStringLiteral("保存下载文件列表到"), filter, 1, m_.folder.path(folder), defaultName});
        netlist::writeFile(path, chosen);
    });
}

void ListPanel::menu_add_myhear_Click()
{
    m_.reporter.guarded(1, QString(), [&] {
        const QString entry = currentEntry();
        if (entry.isEmpty()) {
            m_.dialogs.messageBox(kNoFile);
            return;
        }
        // Only the current entry is appended, whatever the selection; it goes to the favourites
        // file in 网站/下载文件列表.
        netlist::appendEntry(m_.folder.path(kFavourites), entry);
    });
}

// The mouse and the selection.

void ListPanel::List_file_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    // A right press only pops the menu up; the tooltip is left as it was.
    if (button == Qt::RightButton) {
        m_.ui.menus.pop_menu->popup(globalPos);
        return;
    }
    if (const QListWidgetItem* item = m_.ui.List_file->currentItem())
        m_.ui.List_file->setToolTip(item->text());
}

void ListPanel::pop_menu_selectall_Click() { m_.ui.List_file->selectAll(); }

void ListPanel::pop_menu_selectno_Click() { m_.ui.List_file->clearSelection(); }

void ListPanel::pop_menu_selectaear_Click()
{
    QListWidget* list = m_.ui.List_file;
    QList<bool> selected;
    for (int i = 0; i < list->count(); ++i)
        selected << list->item(i)->isSelected();
    // Example: with rows 2, 5 and 7 selected, the range is 2 to 5, and row 7 loses its selection.
    const std::optional<RowRange> range = rangeOfFirstTwoSelected(selected);
    if (!range)
        return;
    QAbstractItemModel* model = list->model();
    // ClearAndSelect drops every selection outside the range and fills the gap, so exactly first
    // to last stays selected.
    list->selectionModel()->select(QItemSelection(model->index(range->first, 0), model->index(range->last, 0)),
                                   QItemSelectionModel::ClearAndSelect);
}

// Playing.

void ListPanel::pop_menu_play_Click()
{
    m_.reporter.guarded(1, QString(), [&] {
        if (m_.ui.List_file->count() == 0) {
            m_.dialogs.messageBox(kNoList);
            return;
        }
        const QString entry = currentEntry();
        // An entry is playable when the file type code of its address is 1 to 99.
        if (isPlayableEntry(entry)) {
            const QString name = NET_GETSONGtipsNAME(entry);
            m_.player.stop();
            m_.player.setSource(net_getsongADDRESS(entry));
            m_.player.setPosition(1);
            // Play mode 12 is the single-entry mode; the caption is run with three spaces and no
            // face recording.
            PlayModeStart start{12, Silence::None, 3, CaptionRun::ThreeSpaces, name};
            start.recordFace = false;
            startPlayMode(m_, speech_, transport_, start);
            m_.player.play();
            listPlayStarted(entry);
        } else {
            m_.dialogs.messageBox(kCannotPlay);
        }
        // Silence is set in both branches, including when the entry could not be played.
        speech_.silence(Silence::EnglishThenChinese);
    });
}

void ListPanel::pop_menu_playall_Click() { playEntries(false); }

void ListPanel::pop_menu_playselect_Click() { playEntries(true); }

void ListPanel::playEntries(bool selectedOnly)
{
    m_.reporter.guarded(1, QString(), [&] {
        if (m_.ui.List_file->count() == 0) {
            m_.dialogs.messageBox(kNoFile);
            return;
        }
        // The text box is emptied before the playable check, so it ends empty even when nothing
        // plays.
        m_.ui.rtfTEXT->setText(QString());
        const QStringList all = entries();
        // Example: all rows 0 to 3 with row 1 unplayable give kept rows 0, 2 and 3, played from
        // place 1.
        const QList<int> kept = playableRows(all, rows(selectedOnly));
        if (kept.isEmpty()) {
            m_.dialogs.messageBox(kNoFile);
            return;
        }
        startPlayList(all, kept, 1);
    });
}

void ListPanel::menu_circle_Click()
{
    m_.reporter.guarded(1, QString(), [&] {
        if (m_.ui.List_file->count() == 0) {
            m_.dialogs.messageBox(kNoFile);
            return;
        }
        // currentRow() is -1 when no entry is current.
        const int row = m_.ui.List_file->currentRow();
        if (row < 0) {
            m_.dialogs.messageBox(kNoneChosen);
            return;
        }
        const QStringList all = entries();
        // Example: with rows 0, 2 and 3 playable and row 2 current, the place is 2. The play list
        // holds every playable row and starts at its second entry.
        const int place = placeAmongPlayable(all, row);
        if (place == 0) {
            m_.dialogs.messageBox(kCannotPlay);
            return;
        }
        startPlayList(all, playableRows(all, rows(false)), place);
    });
}

void ListPanel::startPlayList(const QStringList& all, const QList<int>& rows, int now)
{
    // The size is checked before any global is written, so an oversized list changes nothing.
    if (rows.size() > kPlayListSize)
        vb::raise(vb::kSubscriptOutOfRange);
    // `now` is 1-based and must be 1 to rows.size(). Both callers keep to this: one passes 1 for a
    // non-empty list, the other a place counted over the same playable rows.
    const QString entry = all.at(rows.at(now - 1));
    const QString name = NET_GETSONGtipsNAME(entry);
    Globals& g = m_.g;
    for (int i = 0; i < rows.size(); ++i) {
        // Both arrays are filled from index 1, and song_ROW stores the row 1-based: row 0 becomes
        // 1.
        g.song_LIST[i + 1] = all.at(rows.at(i));
        g.song_ROW[i + 1] = static_cast<qint16>(rows.at(i) + 1);
    }
    g.song_NUM = static_cast<qint16>(rows.size());
    g.song_NOW = static_cast<qint16>(now);
    PlayModeStart start{14, Silence::None, 3, CaptionRun::FourSpaces, name};
    start.recordFace = false;
    startPlayMode(m_, speech_, transport_, start);
    // stall_TICKS is reset before the player is restarted on the new source.
    m_.f.stall_TICKS = 0;
    m_.player.stop();
    m_.player.setSource(net_getsongADDRESS(entry));
    m_.player.play();
    listPlayStarted(entry);
    // The playing row is selected after the list globals and song box are set.
    selectPlayingRow(m_);
    speech_.silence(Silence::EnglishThenChinese);
}

// What every list play sets once the player has its entry: the text box emptied, the
// pause ended, the song box showing the title, and the menus of sync texts disabled.
void ListPanel::listPlayStarted(const QString& entry)
{
    m_.ui.rtfTEXT->setText(QString());
    m_.g.wave_PAUSE = false;
    m_.ui.text_song->setEditText(net_getsongSEARCHtxt(NET_GETSONGtipsNAME(entry)));
    const MainMenus& menus = m_.ui.menus;
    for (QMenu* menu : {menus.menu_repeat, menus.menu_show, menus.menu_txt})
        menu->menuAction()->setEnabled(false);
}

// Downloads.

void ListPanel::pop_menu_downloandone_Click() { net_download_SELECTfile(); }

void ListPanel::net_download_SELECTfile()
{
    // A second download request while one runs is ignored.
    if (run_.running())
        return;
    // The bar is reset to 0 before any dialog. A cancelled folder choice sets it back to 100, and
    // the menus are never disabled then.
    setDownloadProgress(0);
    try {
        const QStringList chosen = selectedEntries();
        if (chosen.isEmpty()) {
            m_.dialogs.messageBox(QStringLiteral("没有选中下载文件！"));
            return;
        }
        const QString folder =
            m_.dialogs.chooseFolder(QStringLiteral("请选择下载后保存的文件夹"), m_.folder.path(kDownloadFolder));
        if (folder.isEmpty()) {
            setDownloadProgress(100);
            return;
        }
        // The menus are disabled before the run starts. A VbError from here on ends as a finished
        // run would: it is reported and the menus come back.
        setDownloading(true);
        run_.start(chosen, folder);
    } catch (const vb::VbError& e) {
        downloadEnded(&e);
    }
}

void ListPanel::setDownloadProgress(int percent)
{
    QProgressBar* bar = m_.ui.ProgressBar_file;
    bar->setValue(percent);
    // repaint() paints at once, so the bar moves even while the event loop is busy.
    bar->repaint();
}

void ListPanel::downloadEnded(const vb::VbError* error)
{
    if (error)
        m_.reporter.report(1, *error, QStringLiteral("下载时发生错误！"));
    setDownloadProgress(100);
    setDownloading(false);
}

void ListPanel::setDownloading(bool on)
{
    const MainMenus& m = m_.ui.menus;
    // Export, favourites and selection items stay enabled during a download.
    for (QAction* item : {m.pop_menu_downloandone, m.menu_open_manynet2, m.pop_menuin, m.pop_menu_open_netlist,
                          m.pop_menu_play, m.pop_menu_playall, m.pop_menu_playselect, m.menu_circle})
        item->setEnabled(!on);
}
