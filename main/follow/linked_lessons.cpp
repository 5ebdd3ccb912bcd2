/*
 * Opens linked lessons in play_mod 19 or 20, turns selections into blue bracketed link marks, and
 * follows a double-clicked mark. Opening loads the file, keeps its folder for relative targets and
 * starts the play mode with the player stopped. Marking and following both test the selection
 * colour against kMarkBlue, so they must agree on that colour.
 */
#include "main/follow/linked_lessons.h"

#include "main/browse/navigation.h"
#include "main/follow/link_marks.h"
#include "main/follow/transport.h"
#include "main/follow/vorezu_face.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/program/play_mode_start.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"
#include "shared/file_names.h"

#include <QComboBox>
#include <QFileInfo>

namespace {

// Only the low 24 RGB bits are compared, so alpha does not matter. A missing colour, as for a
// selection of several colours, is never blue.
bool isBlue(const std::optional<QColor>& colour) { return colour && (colour->rgb() & 0xFFFFFF) == kMarkBlue; }

}  // namespace

LinkedLessons::LinkedLessons(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation,
                             Transport& transport)
    : m_(m), speech_(speech), view_(view), navigation_(navigation), transport_(transport)
{
}

void LinkedLessons::menu_i_hate_read_english_Click() { open(QStringLiteral("我恨读英语"), 19); }

void LinkedLessons::menu_i_love_read_english_Click() { open(QStringLiteral("我爱读英语"), 20); }

void LinkedLessons::open(const QString& folder, qint16 mode)
{
    FileDialogRequest request =
        m_.openRequest(QStringLiteral("请选择你要打开的文本文件！"), folder,
                       QStringLiteral("rtf文件*.rtf|*.rtf|文本文件*.rtf*.txt|*.rtf;*.txt"));
    request.defaultExtension = QStringLiteral("rtf");
    m_.withChosenFile(request, [this, mode](const QString& path) { openLesson(path, mode); });
}

void LinkedLessons::openLesson(const QString& path, qint16 mode)
{
    RichTextBox* box = m_.ui.rtfTEXT;
    box->loadFile(path);
    // Kept for followLink, which resolves relative link targets against it.
    lessonFolder_ = QFileInfo(path).absolutePath();
    view_.check_webTXT(1);
    view_.net_setREAL(0);
    PlayModeStart start{mode, Silence::EnglishThenChinese, 3, CaptionRun::FourSpaces, path};
    start.recordFace = false;
    startPlayMode(m_, speech_, transport_, start);
    // Nothing plays until a link is double-clicked.
    m_.player.stop();
    transport_.showMarkFace();
    m_.ui.text_song->setEditText(net_getFILEname_MAINmain(path));
}

void LinkedLessons::menu_marktosuperlink_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        const qint16 mode = m_.g.play_mod;
        // Links exist only in the two linked-lesson modes. Any other mode gets an error box, and
        // the selection stays as it is.
        if (mode != 19 && mode != 20) {
            m_.dialogs.messageBox(QStringLiteral("当前播放模式不支持该操作！\r\n提示\r\n或者用<我恨读英语>方式打开文件\r\n"
                                                 "或者用<我恨读英语>方式打开文件"),
                                  MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
        RichTextBox* box = m_.ui.rtfTEXT;
        const std::optional<QColor> colour = box->selColor();
        // A link, or a selection of several colours, turns black; brackets and size stay.
        if (!colour || isBlue(colour)) {
            box->setSelColor(Qt::black);
            return;
        }
        const QString text = box->selText();
        // A short selection is ignored silently. With kShortestLinkText at 8, "goodbye" (7
        // characters) stays plain, while "hello.mp3" (9) becomes "<hello.mp3>".
        if (text.size() < links::kShortestLinkText)
            return;
        box->setSelFontSize(12);
        box->setSelColor(QColor::fromRgb(kMarkBlue));
        box->setSelText(u'<' + text + u'>');
    });
}

void LinkedLessons::followLink(int at)
{
    RichTextBox* box = m_.ui.rtfTEXT;
    // Only a blue selection counts, so black text between brackets is not a link.
    if (!isBlue(box->selColor()))
        return;
    const std::optional<QString> target = links::targetAt(box->text(), at);
    if (!target)
        return;
    // The program folder is fetched with an empty subpath. In play_mod 20 it replaces a leading
    // "app.path".
    const links::Destination to = links::destination(m_.g.play_mod, *target, m_.folder.path(QString()), lessonFolder_);
    switch (to.kind) {
    case links::Destination::Kind::Player:
        m_.player.setSource(to.address);
        m_.player.play();
        // The clip loops while it plays, also after an earlier stop button.
        m_.g.wave_PAUSE = false;
        break;
    case links::Destination::Kind::Browser:
        m_.ui.cboAddress->setEditText(to.address);
        // The address box's text is set first, then its own click handler runs, so the page opens
        // as if it had been chosen in the box.
        navigation_.cboAddress_Click();
        break;
    case links::Destination::Kind::Nothing: break;
    }
}
