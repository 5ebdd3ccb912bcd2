/*
 * Links the sync-text reader to the main window. Opening a text loads the box and, on a clean
 * marked read, the paragraph tables. Cutting a paragraph or the whole text into timed sentences
 * fills para_SENTENCE or sentence_LIST from slot 1. The sync menu's commands insert a mark at the
 * player's position, strip every mark, or save the box. The three commands first require play_mod
 * 10 and a shown box, each check showing its own message when it fails.
 */
#include "main/follow/sync_text_commands.h"

#include "main/follow/sentence_timing.h"
#include "main/follow/sync_marks.h"
#include "main/follow/sync_text.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"
#include "shared/file_names.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

const QString kSaveAdvice = QStringLiteral("请手工改正，然后保存同步文本！");

// Clamps into the qint16 range rather than wrapping, so a count of 40000 is stored as 32767.
qint16 toInteger(int value) { return static_cast<qint16>(std::clamp(value, -32768, 32767)); }

}  // namespace

SyncTexts::SyncTexts(MainContext& m, ViewSwitch& view) : m_(m), view_(view) {}

QString SyncTexts::syncTextOf(const QString& audioPath)
{
    const QString found = findSameNameFile(audioPath, QStringLiteral(".txt"));
    return found.isEmpty() ? net_getFILEname_head(audioPath) + QStringLiteral(".txt") : found;
}

void SyncTexts::net_open_para_txt_file(const QString& path, qint16& syncFlag, qint16& textKind)
{
    // Both results are reset first, so every early return, a missing file included, reports 0 and
    // 0.
    syncFlag = 0;
    textKind = 0;
    // The name goes into the combo box even when the file turns out to be missing.
    m_.ui.text_song->setEditText(net_getFILEname_MAINmain(path));
    if (!QFile::exists(path))
        return;
    RichTextBox* box = m_.ui.rtfTEXT;
    SyncText read;
    try {
        box->setText(textfile::readText(path));
        m_.ui.cboAddress->setEditText(path);
        // whole_TEXT takes the box's text before the read, so it changes even when the read is
        // refused.
        m_.f.whole_TEXT = box->text();
        read = readSyncText(m_.f.whole_TEXT);
    } catch (const vb::VbError&) {
        // A read error of the file is shown as the format error.
        read.refusal = SyncText::Refusal::FormatError;
    }
    switch (read.refusal) {
    case SyncText::Refusal::None: break;
    case SyncText::Refusal::TooManyMarks: m_.dialogs.messageBox(tooManyMarksMessage()); return;
    case SyncText::Refusal::FormatError:
        m_.dialogs.messageBox(formatErrorMessage(kSaveAdvice), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // Only a marked text reaches the tables; a plain text changes the box but leaves the previous
    // paragraphs.
    if (read.syncFlag == 1)
        commitSyncText(read, m_.f);
    syncFlag = read.syncFlag;
    textKind = read.textKind;
}

void SyncTexts::net_para_div_sentence(int k)
{
    MainFields& f = m_.f;
    if (k < 1 || k > 30)
        vb::raise(vb::kSubscriptOutOfRange);
    // Paragraph k ends where paragraph k + 1 starts, so para_POINT needs slot k + 1, the clip end
    // mark for the last paragraph.
    const TimedSentences s = cutParagraphSentences(f.para_TEXT[k], f.para_POINT[k], f.para_POINT[k + 1]);
    RichTextBox* box = m_.ui.rtfTEXT;
    box->show();
    view_.check_webTXT(1);
    const bool wholeText = m_.ui.menus.menu_show_alltxt_and_sentance->isChecked();
    para_SENTENCE_REC& rec = f.para_SENTENCE[k];
    const int n = static_cast<int>(s.texts.size());
    QString rebuilt;
    for (int j = 1; j < static_cast<int>(rec.start.size()); ++j) {
        rec.text[j] = j <= n ? s.texts[j - 1] : QString();
        // Starts run one slot further than texts: slot n + 1 takes s.starts[n], the time after the
        // last sentence, and later slots get 0.
        rec.start[j] = j <= n + 1 ? s.starts[j - 1] : 0;
        if (j <= n)
            rebuilt += rec.text[j];
    }
    // With "全文逐句" ticked the box keeps the whole text; it was shown above either way.
    if (!wholeText)
        box->setText(rebuilt);
}

bool SyncTexts::net_para_all_text(qint32 duration)
{
    MainFields& f = m_.f;
    const WholeTextEstimate e =
        estimateWholeText(f.whole_TEXT, duration, {f.weight_CHAR, f.weight_WORD, f.weight_SENT});
    // The counts are stored even when no sentences come out and the method returns false before
    // touching the view.
    f.char_COUNT = toInteger(e.charCount);
    f.word_COUNT = toInteger(e.wordCount);
    f.sent_COUNT = toInteger(e.sentenceCount);
    if (e.sentences.texts.isEmpty())
        return false;
    view_.net_setREAL(2);
    RichTextBox* box = m_.ui.rtfTEXT;
    box->show();
    view_.check_webTXT(1);
    const int n = static_cast<int>(e.sentences.texts.size());
    QString lines;
    for (int j = 1; j < static_cast<int>(f.sentence_LIST.size()); ++j) {
        f.sentence_LIST[j].text = j <= n ? e.sentences.texts[j - 1] : QString();
        f.sentence_LIST[j].start = j <= n + 1 ? e.sentences.starts[j - 1] : 0;
        if (j <= n)
            lines += QStringLiteral("\r\n") + f.sentence_LIST[j].text;
    }
    box->setText(lines);
    return true;
}

bool SyncTexts::inPlayMode10()
{
    if (m_.g.play_mod == 10)
        return true;
    m_.dialogs.messageBox(QStringLiteral("当前播放方式不支持该操作！"));
    return false;
}

bool SyncTexts::textShown()
{
    if (!m_.ui.rtfTEXT->isHidden())
        return true;
    m_.dialogs.messageBox(QStringLiteral("当前无显示的文本"));
    return false;
}

void SyncTexts::menu_insert_Click()
{
    if (!inPlayMode10() || !textShown())
        return;
    // Refused while paragraphs repeat; marks go in only under whole-text repeat.
    if (m_.f.para_REPEAT) {
        m_.dialogs.messageBox(QStringLiteral("只有全文重复才能插入同步点！"));
        return;
    }
    // The clamp keeps the time within the 7 digits the scanner accepts, so the inserted mark's
    // time fits its limit.
    const qint64 position = std::clamp<qint64>(m_.player.position(), 0, 9999999);
    m_.ui.rtfTEXT->setSelText(syncMarkText(static_cast<qint32>(position)));
}

void SyncTexts::menu_delete_Click()
{
    if (!inPlayMode10())
        return;
    RichTextBox* box = m_.ui.rtfTEXT;
    // Unlike textShown, an empty box is refused here too.
    if (box->isHidden() || box->textLength() == 0) {
        m_.dialogs.messageBox(QStringLiteral("当前无显示的文本"));
        return;
    }
    const std::optional<QString> stripped = stripSyncMarks(box->text());
    // A malformed mark or more than 30 marks leaves the box untouched.
    if (!stripped) {
        m_.dialogs.messageBox(formatErrorMessage(QStringLiteral("请手工清除！")), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    box->setText(*stripped);
}

FileDialogRequest SyncTexts::saveBesideAudio(const QString& title) const
{
    FileDialogRequest request;
    request.title = title;
    request.startFolder = QDir::currentPath();
    request.filter = QStringLiteral("text*.txt|*.txt;*.txt;");
    request.defaultExtension = QStringLiteral("txt");
    // The player reads a local source back with its 7-character scheme prefix.
    request.defaultName = (net_getFILEname_head(m_.player.source()) + QStringLiteral(".txt")).mid(7);
    return request;
}

void SyncTexts::showParagraph(int k)
{
    const MainFields& f = m_.f;
    if (f.show_LEVEL != 1 || f.text_KIND != 2)
        return;
    if (!m_.ui.menus.menu_show_alltxt_and_sentance->isChecked())
        m_.ui.rtfTEXT->setText(f.para_TEXT[k]);
    if (f.sentence_MODE)
        net_para_div_sentence(k);
}

void SyncTexts::menu_asve_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        if (!inPlayMode10() || !textShown())
            return;
        RichTextBox* box = m_.ui.rtfTEXT;
        // A shown but empty box is refused before the dialog opens.
        if (box->textLength() == 0) {
            m_.dialogs.messageBox(QStringLiteral("当前音频文件无文本"));
            return;
        }
        const QString path = m_.dialogs.saveFile(saveBesideAudio(QStringLiteral("保存同步文件到对应音频文件的位置")));
        textfile::writeText(path, box->text());
    });
}
