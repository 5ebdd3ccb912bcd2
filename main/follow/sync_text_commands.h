#pragma once
// Sync texts in the main window: reading one into the text box and the paragraph tables,
// cutting a paragraph or the whole text into timed sentences, and the commands of the
// menu "同步(&C)" that insert, strip and save sync marks.

#include "platform/dialogs.h"

#include <QString>

struct MainContext;
class ViewSwitch;

class SyncTexts {
public:
    SyncTexts(MainContext& m, ViewSwitch& view);

    // Loads the file into the text box and, when its marks read, the paragraph tables.
    // syncFlag 1 when it carried marks and all were read; textKind 2 with paragraph sync
    // data, 1 a plain text, 0 empty, missing or refused. A missing file says nothing.
    void net_open_para_txt_file(const QString& path, qint16& syncFlag, qint16& textKind);
    // Cuts paragraph k into timed sentences; unless "全文逐句" is checked the text box then
    // shows the paragraph rebuilt from them.
    void net_para_div_sentence(int k);
    // The whole-text subtitle for a clip of `duration` ms; false when the text does not
    // allow an estimate.
    bool net_para_all_text(qint32 duration);
    // Paragraph k comes to play in a paragraph display (show_LEVEL 1, a text with sync
    // data): the text box shows it unless "全文逐句" is ticked, and its sentences are cut
    // when the label shows them.
    void showParagraph(int k);

    // "插入同步点", "清除同步点", "保存同步文本".
    void menu_insert_Click();
    void menu_delete_Click();
    void menu_asve_Click();

    // The same-name sync text of an audio file: the existing one, or where it would be.
    static QString syncTextOf(const QString& audioPath);
    // The save dialog of a text for the audio playing: in the current folder, proposing
    // the audio's name with ".txt".
    FileDialogRequest saveBesideAudio(const QString& title) const;

private:
    // The checks the three commands share; false after their message.
    bool inPlayMode10();
    bool textShown();

    MainContext& m_;
    ViewSwitch& view_;
};
