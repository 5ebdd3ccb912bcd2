/*
 * Opens an audio file as a vorezu lesson in play_mod 18 and fills the text box with either a
 * same-name RTF lesson, whose time list sets the paragraphs, or the template with a Tovik sync
 * text appended and its marks rewritten as point marks. Time lists and sync scans copy their
 * points into para_POINT from slot 1, and para_NUM and para_SYNC change only on a clean read. The
 * browser commands fetch the page's body through a callback and save it as text or as an RTF
 * lesson built from the template, without touching the box.
 */
#include "main/follow/vorezu_lessons.h"

#include "main/follow/bar_layout.h"
#include "main/follow/lesson_documents.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/follow/transport.h"
#include "main/follow/vorezu_face.h"
#include "main/follow/vorezu_marks.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/program/play_mode_start.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/text_file.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/rtf_writer.h"
#include "shared/error_reporter.h"
#include "shared/file_names.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>

VorezuLessons::VorezuLessons(MainContext& m, Speech& speech, ViewSwitch& view, Transport& transport,
                             PositionDisplay& display)
    : m_(m), speech_(speech), view_(view), transport_(transport), display_(display)
{
}

QString VorezuLessons::templatePath() const { return m_.folder.path(QStringLiteral("配置/temp.rtf")); }

void VorezuLessons::showTextBox() { view_.check_webTXT(1); }

// Opening.

void VorezuLessons::menu_vorezu_Click()
{
    FileDialogRequest request = m_.openRequest(
        QStringLiteral("请选择你要用vorezu兼容方式打开的文件！"), QStringLiteral("录音"),
        QStringLiteral("所有音频*.*|*.*;*.*;|音频文件*.ram*.rm|*.ram;*.rm;|音频文件*.MP3*.wav|*.MP3;*.wav;"),
        QStringLiteral("vorezu_sample.rm"));
    request.defaultExtension = QStringLiteral("mp3");
    m_.withChosenFile(request, [this](const QString& path) { openLesson(path); });
}

void VorezuLessons::openLesson(const QString& audioPath)
{
    const int type = net_getFILEtype(audioPath);
    // File types outside 1..99 are refused before anything is changed.
    if (type < 1 || type > 99) {
        m_.dialogs.messageBox(QStringLiteral("无法打开该格式文件！"));
        return;
    }
    MainFields& f = m_.f;
    const MainMenus& menus = m_.ui.menus;
    // The text menu and the paragraph display items are disabled; only repeat paragraph is enabled
    // again below, and only when sync points were read.
    menus.menu_txt->menuAction()->setEnabled(false);
    for (QAction* item : {menus.menu_repeat_para, menus.menu_show_alltxt_and_sentance, menus.menu_show_para,
                          menus.menu_show_sentence})
        item->setEnabled(false);
    // para_SYNC and text_KIND start at 0, so loadText alone decides whether this lesson has sync
    // data.
    f.para_SYNC = 0;
    f.text_KIND = 0;
    f.sync_EDIT = false;
    m_.g.wave_PAUSE = false;
    m_.player.setSource(audioPath);
    m_.player.play();
    view_.net_setREAL(0);
    PlayModeStart start{18, Silence::EnglishThenChinese, 3, CaptionRun::FourSpaces, audioPath};
    // startPlayMode is kept from showing the record face; the mark face is shown after the text
    // loads.
    start.recordFace = false;
    startPlayMode(m_, speech_, transport_, start);
    display_.paintpostion(bar::kLeft, bar::rightEnd(m_.formWidth()), 1);
    // One paragraph until a time list or sync text in loadText sets para_NUM.
    f.para_NUM = 1;
    f.para_NOW = 1;
    // Every opening lays the bar out again for the new clip, and an A-B loop of the
    // lesson before does not go on in this one.
    f.end_MARK = false;
    f.ab_REPEAT = false;
    loadText(audioPath);
    transport_.showMarkFace();
    if (f.para_SYNC == 1)
        menus.menu_repeat_para->setEnabled(true);
}

void VorezuLessons::loadText(const QString& audioPath)
{
    RichTextBox* box = m_.ui.rtfTEXT;
    // Order of choice: a same-name .rtf lesson, then the template with any sync text, then the
    // sync text alone, else an empty box.
    const QString lesson = findSameNameFile(audioPath, QStringLiteral(".rtf"));
    if (!lesson.isEmpty()) {
        box->loadFile(lesson);
        showTextBox();
        // The old position marks are cleared before the lesson's time list is read.
        display_.cleanpostion();
        read_vorezu_msg(box->text());
        return;
    }
    const QString sync = SyncTexts::syncTextOf(audioPath);
    const bool hasSync = QFile::exists(sync);
    if (QFile::exists(templatePath())) {
        box->loadFile(templatePath());
        showTextBox();
        if (hasSync) {
            // The lesson takes the look at the template's end.
            box->setSelStart(box->textLength());
            convertSyncText(textfile::readText(sync));
        }
    } else if (hasSync) {
        box->setText(QString());
        convertSyncText(textfile::readText(sync));
        showTextBox();
    } else {
        // With neither template nor sync text, both the RTF and the plain text are emptied.
        box->setTextRTF(QString());
        box->setText(QString());
    }
}

// The sync text goes in at the caret and its marks become point marks.
void VorezuLessons::convertSyncText(const QString& syncText)
{
    m_.ui.rtfTEXT->setSelText(syncText);
    qint16 plain = 0;
    // The plain flag is not kept; only para_SYNC and the tables matter here.
    net_open_para_txt_file_TOVIK2VOREZU(syncText, m_.f.para_SYNC, plain);
    // The rewrite scans the box's whole text, template part included, after the insertion.
    tovikMARK2vorezu();
    m_.dialogs.messageBox(QStringLiteral("本文由《Tovik》格式转化《vorezu》为格式\r\n如要保存，点文本框上鼠标右键"));
    m_.f.end_MARK = false;
}

// Time lists and sync marks.

void VorezuLessons::read_vorezu_msg(const QString& text)
{
    const vorezu::TimeList list = vorezu::readTimeList(text);
    if (!list.found)
        return;
    MainFields& f = m_.f;
    // Points are copied even when the list reports an error; para_NUM and para_SYNC change only
    // without one.
    for (int k = 0; k < list.points.size(); ++k)
        f.para_POINT[k + 1] = list.points[k];
    if (list.error) {
        m_.reporter.report(1, *list.error, QString());
        return;
    }
    f.para_NUM = static_cast<qint16>(list.points.size());
    // A single point leaves para_SYNC as it was: sync needs at least two.
    if (list.points.size() > 1)
        f.para_SYNC = 1;
    f.end_MARK = false;
}

void VorezuLessons::net_open_para_txt_file_TOVIK2VOREZU(const QString& text, qint16& syncFlag, qint16& plainFlag)
{
    const vorezu::SyncTimes scan = vorezu::scanSyncTimes(text);
    MainFields& f = m_.f;
    // Points are copied in every outcome; EmptyText leaves syncFlag and Read leaves plainFlag as
    // the caller passed them.
    for (int k = 0; k < scan.points.size(); ++k)
        f.para_POINT[k + 1] = scan.points[k];
    switch (scan.outcome) {
    case vorezu::SyncTimes::Outcome::EmptyText: plainFlag = 0; break;
    case vorezu::SyncTimes::Outcome::NoMarks:
        plainFlag = 1;
        syncFlag = 0;
        break;
    case vorezu::SyncTimes::Outcome::Read:
        f.para_NUM = static_cast<qint16>(scan.points.size());
        syncFlag = 1;
        break;
    case vorezu::SyncTimes::Outcome::Failed:
        plainFlag = 0;
        syncFlag = 0;
        m_.reporter.report(1, *scan.error, QStringLiteral("分段时发生错误！"));
        break;
    }
}

namespace {

// Where text position p stands once `marks` are rewritten as point marks: the marks
// before it move it by how much longer or shorter they became; inside a mark it goes to the
// rewritten mark's start.
int shiftedPosition(const QVector<vorezu::SyncMarkSpan>& marks, int p)
{
    // Example: a mark spanning 5..14 (10 characters) rewritten to 12 gives a shift of +2, so p 20
    // becomes 22, p 8 inside it becomes 5 and p 5 stays 5. The marks are taken in text order, as
    // the loop needs.
    qsizetype shift = 0;
    for (const vorezu::SyncMarkSpan& mark : marks) {
        if (p <= mark.start)
            break;
        if (p <= mark.end)
            return static_cast<int>(mark.start + shift);
        shift += vorezu::pointMark(mark.ms).size() - (mark.end - mark.start + 1);
    }
    return static_cast<int>(p + shift);
}

}  // namespace

int VorezuLessons::rewriteMarks()
{
    // Each mark is selected and replaced where it stands, so the rest of the text, the
    // undo history, the caret and the view stay as they were.
    RichTextBox* box = m_.ui.rtfTEXT;
    const vorezu::MarksToRewrite scan = vorezu::scanMarksToRewrite(box->text());
    const int selStart = box->selStart();
    const int selEnd = selStart + box->selLength();
    const int view = box->verticalScrollBar()->value();
    // Spans come from the text before any rewrite, so each is moved by how much the rewrites
    // before it lengthened or shortened the text.
    qsizetype shift = 0;
    for (const vorezu::SyncMarkSpan& mark : scan.marks) {
        const QString written = vorezu::pointMark(mark.ms);
        const qsizetype length = mark.end - mark.start + 1;
        box->select(static_cast<int>(mark.start + shift), static_cast<int>(length));
        writeMark(*box, written);
        shift += written.size() - length;
    }
    // Selection and scroll are restored only when something was rewritten; otherwise the box was
    // not touched.
    if (!scan.marks.isEmpty()) {
        const int start = shiftedPosition(scan.marks, selStart);
        box->select(start, shiftedPosition(scan.marks, selEnd) - start);
        box->verticalScrollBar()->setValue(view);
    }
    // Marks before a scan error are still rewritten; the error is reported and -1 returned, so
    // callers show no count.
    if (scan.error) {
        m_.reporter.report(1, *scan.error, QString());
        return -1;
    }
    return static_cast<int>(scan.marks.size());
}

// The count is dropped; an error is still reported inside rewriteMarks.
void VorezuLessons::tovikMARK2vorezu() { rewriteMarks(); }

void VorezuLessons::menu_tovik2vorezu_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        if (!inVorezuMode(m_))
            return;
        // -1 shows no message here, the error having been reported already.
        const int count = rewriteMarks();
        if (count > 0)
            m_.dialogs.messageBox(QStringLiteral("成功转换") + QString::number(count) + QStringLiteral("个Tovik标记！"));
        else if (count == 0)
            m_.dialogs.messageBox(QStringLiteral("没有发现任何Tovik标记！"));
    });
}

// The page shown in the browser.

void VorezuLessons::menu_2tovik_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        if (!m_.browser.visible()) {
            m_.dialogs.messageBox(QStringLiteral("网页并没有显示！"));
            return;
        }
        // The browser answers a moment later with the text of the page's body.
        m_.browser.requestBodyText(&m_.window, [this](const QString& body) { savePage(false, body); });
    });
}

void VorezuLessons::menu_2vorezu_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        if (!m_.browser.visible()) {
            m_.dialogs.messageBox(QStringLiteral("网页并没有显示！"));
            return;
        }
        // The template is checked before asking the browser, since the vorezu save reads it.
        if (!QFile::exists(templatePath())) {
            m_.dialogs.messageBox(QStringLiteral("vorezu模板文件不存在\r\n不能完成转换！"));
            return;
        }
        m_.browser.requestBodyText(&m_.window, [this](const QString& body) { savePage(true, body); });
    });
}

// The lesson is built off-screen: the text box keeps what it holds whatever happens.
void VorezuLessons::savePage(bool asVorezu, const QString& pageText)
{
    // Guarded again because this runs from the browser's answer, after the menu command's own
    // guard has returned.
    m_.reporter.guarded(1, QString(), [&] {
        FileDialogRequest request;
        request.title = QStringLiteral("保存转化后的文件到");
        request.startFolder = QDir::currentPath();
        request.filter = asVorezu ? QStringLiteral("rtf*.rtf|*.rtf;*.rtf;") : QStringLiteral("text*.txt|*.txt;*.txt;");
        request.defaultExtension = asVorezu ? QStringLiteral("rtf") : QStringLiteral("txt");
        const QString path = m_.dialogs.saveFile(request);
        // A text save writes the body as it came.
        if (!asVorezu) {
            textfile::writeText(path, pageText);
            return;
        }
        // The vorezu save parses the template, appends the body in the look at its end and writes
        // the result as RTF; the text box is not used.
        RtfDocument lesson = documentOf(textfile::readText(templatePath()));
        appendInLastLook(lesson, pageText);
        textfile::writeText(path, rtf::write(lesson));
    });
}
