/*
 * Loads a list file chosen in a dialog into the song box's drop-down and picks the box's text. All
 * three menu handlers go through load, which varies only by the list kind and by whether the first
 * entry is dropped.
 */
#include "main/browse/song_box.h"

#include "main/program/context.h"
#include "platform/runtime/vb_error.h"
#include "shared/search_list.h"

#include <QComboBox>

SongBox::SongBox(MainContext& m) : m_(m) {}

void SongBox::menu_sing_0_Click() { load(searchlist::singers(), false); }

void SongBox::menu_song_0_Click() { load(searchlist::songs(), false); }

void SongBox::pop_menu_cmd_open_keylist_Click() { load(searchlist::keywords(), true); }

void SongBox::load(const searchlist::Kind& kind, bool keywordList)
{
    // The dialog always starts in the list's own folder.
    const FileDialogRequest request{QStringLiteral("请选择你要打开的关键字列表文件"), kind.filter, 1,
                                    m_.folder.path(kind.folder), kind.defaultName};
    m_.withChosenFile(request, [&](const QString& path) {
        // Each list kind supplies its own minimum length; read.full marks a file that was cut at
        // the list's limit.
        const searchlist::Entries read = searchlist::readFile(path, kind.minimumLength);
        QComboBox* box = m_.ui.text_song;
        const QString typed = box->currentText();
        box->clear();
        box->addItems(read.entries);
        // An empty list restores the typed text and then raises, so the steps below do not run.
        if (box->count() == 0) {
            // There is no first entry to select: the text stays as it was.
            box->setEditText(typed);
            vb::raise(vb::kInvalidProperty);
        }
        box->setCurrentIndex(0);
        // With more than two entries, item 1 becomes the text, after a keyword list drops item 0.
        // For example, keywords a,b,c,d become b,c,d and the text is c. With one or two entries,
        // the fixed default text is used.
        if (box->count() > 2) {
            if (keywordList)
                box->removeItem(0);
            box->setEditText(box->itemText(1));
        } else {
            box->setEditText(QStringLiteral("雨一直下"));
        }
        if (read.full)
            m_.dialogs.messageBox(QStringLiteral("超过1000的记录将不被读入！"));
    });
}
