#pragma once
// The list panel of the main window: the net list files it opens, imports, exports and
// extends, its pop-up menu that plays one entry, all or the selected entries, loops the
// list from the current entry and selects entries, and the download of the selected
// entries into a chosen folder.

#include "main/browse/download_run.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

struct FileDialogRequest;
struct MainContext;
class Speech;
class Transport;
class ViewSwitch;

class ListPanel {
public:
    ListPanel(MainContext& m, ViewSwitch& view, Speech& speech, Transport& transport);

    // Net list files.
    void menu_open_manynet2_Click();
    void pop_menuin_Click();
    void pop_menuouttonettext_Click();
    void pop_menuouttonetlist_Click();
    void menu_add_myhear_Click();

    // The right button pops the menu up; any other sets the list's tooltip to the whole
    // text of the current entry.
    void List_file_MouseDown(Qt::MouseButton button, const QPoint& globalPos);

    // Play one entry (play_mod 12), all or the selected playable entries (play_mod 14),
    // or the list from the current entry on.
    void pop_menu_play_Click();
    void pop_menu_playall_Click();
    void pop_menu_playselect_Click();
    void menu_circle_Click();

    void pop_menu_selectall_Click();
    void pop_menu_selectno_Click();
    void pop_menu_selectaear_Click();

    void pop_menu_downloandone_Click();
    void net_download_SELECTfile();
    bool downloading() const { return run_.running(); }

private:
    void openList(const FileDialogRequest& request);
    void exportSelected(const QString& folder, const QString& filter, const QString& defaultName);
    void playEntries(bool selectedOnly);
    // Plays the entries of `rows` (0-based rows of `all`) as the play list from place `now`.
    void startPlayList(const QStringList& all, const QList<int>& rows, int now);
    void listPlayStarted(const QString& entry);
    void setDownloadProgress(int percent);
    void downloadEnded(const vb::VbError* error);
    // While a download runs, it, the list loaders and the play commands are disabled.
    void setDownloading(bool on);

    QStringList entries() const;
    QStringList selectedEntries() const;
    QList<int> rows(bool selectedOnly) const;  // all rows, or the selected ones, in order
    QString currentEntry() const;  // "" when there is none

    MainContext& m_;
    ViewSwitch& view_;
    Speech& speech_;
    Transport& transport_;
    DownloadRun run_;
};
