/*
 * Opens the lesson files of the four reading plans: each menu handler builds a file request and
 * passes it to openChosen, which hands the chosen path to that plan's opener. Every opener reads
 * and checks the file before it changes the text box or the shared tables, then sets the plan's
 * count, sets its position and step to 1 and calls startPlayMode with the plan's play_mod. The
 * sentence, choice and mixed openers then switch the view to 5, the word-list opener to 4.
 */
#include "main/reading/plan_openers.h"

#include "main/follow/transport.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/program/play_mode_start.h"
#include "main/reading/reading_state.h"
#include "main/reading/sentence_cutter.h"
#include "main/reading/speech.h"
#include "main/reading/text_as_loaded.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QLabel>

PlanOpeners::PlanOpeners(MainContext& m, ReadingState& st, Speech& speech, ViewSwitch& view, Transport& transport)
    : m_(m), st_(st), speech_(speech), view_(view), transport_(transport)
{
}

void PlanOpeners::openChosen(const FileDialogRequest& request, void (PlanOpeners::*open)(const QString&))
{
    // While the readers are not ready the menu does nothing at all, not even show the dialog.
    if (!speech_.ready())
        return;
    // The member pointer lets all four menus share this path; the chosen path is passed to the
    // given opener.
    m_.withChosenFile(request, [&](const QString& path) { (this->*open)(path); });
}

void PlanOpeners::clearLabels()
{
    m_.ui.Label_english->clear();
    m_.ui.Label_chinese->clear();
}

// English-Chinese files.

void PlanOpeners::menu_openEC_Click()
{
    FileDialogRequest request = m_.openRequest(QStringLiteral("请选择要打开的文件！"), QStringLiteral("文本"),
                                               QStringLiteral("*.txt|*.txt;"), QStringLiteral("单词第1课A.txt"));
    request.defaultExtension = QStringLiteral("txt");
    openChosen(request, &PlanOpeners::openEnCn);
}

void PlanOpeners::openEnCn(const QString& path)
{
    open_FILEtxt(path);
    // View 4 is set even when open_FILEtxt returned early on a file without records.
    view_.net_setREAL(4);
}

void PlanOpeners::open_FILEtxt(const QString& path)
{
    // A missing file raises error 53 here, before any state has changed.
    const std::vector<en_cn_RECORD> records = read_en_cn_file(path);
    if (records.empty()) {
        m_.dialogs.messageBox(QStringLiteral("本文件没有有效记录！\r\n文件并不存在或空文件！"));
        return;
    }
    Globals& g = m_.g;
    // Entries behind this file's records keep what an earlier file left there.
    std::copy(records.begin(), records.end(), st_.en_cn_RECORDS.begin() + 1);
    // en_cn_NUM marks how many of the entries belong to this file.
    g.en_cn_NUM = static_cast<qint16>(records.size());
    g.en_cn_NOW = 1;
    g.en_cn_STEP = 1;
    m_.ui.rtfTEXT->setText(QString());
    // play_mod 0, both voices silenced, stop kind 4 (which resumes paused readers), and a caption
    // with four spaces before the path.
    startPlayMode(m_, speech_, transport_, {0, Silence::EnglishThenChinese, 4, CaptionRun::FourSpaces, path});
}

// Sentences.

void PlanOpeners::menu_readen_concentence_Click()
{
    openChosen(m_.openRequest(QStringLiteral("请选择你要打开的文件"), QStringLiteral("课文/自考课文"),
                              QStringLiteral("文本文件*.txt|*.txt"), QStringLiteral("1.TXT")),
               &PlanOpeners::openSentences);
}

std::optional<PlanOpeners::Lesson> PlanOpeners::readLesson(const QString& path)
{
    Lesson lesson;
    lesson.fileText = textfile::readText(path);
    // The emptiness check is made on the text as the box would hold it, not on the raw file text.
    lesson.boxText = textAsLoaded(lesson.fileText);
    if (lesson.boxText.isEmpty()) {
        // An empty lesson also empties the text box.
        m_.ui.rtfTEXT->setText(QString());
        m_.dialogs.messageBox(QStringLiteral("无法读空文本！"));
        return std::nullopt;
    }
    return lesson;
}

void PlanOpeners::openSentences(const QString& path)
{
    const std::optional<Lesson> read = readLesson(path);
    if (!read)
        return;
    const QString& fileText = read->fileText;
    const QString& boxText = read->boxText;
    RichTextBox* box = m_.ui.rtfTEXT;
    // Cut before the box changes: a text too long for the plan (error 6) leaves the box
    // and the running plan alone.
    bool leftOut = false;
    // leftOut reports sentences dropped beyond the plan's limit; the message comes only after the
    // plan has started.
    const std::vector<read_record> sentences = cut_sentences(boxText, &leftOut);

    Globals& g = m_.g;
    box->setText(fileText);
    // Sentences go from slot 1 on, matching the 1-based read_NOW.
    std::copy(sentences.begin(), sentences.end(), g.read_records.begin() + 1);
    clearLabels();
    g.read_NUM = static_cast<qint16>(sentences.size());
    g.read_NOW = 1;
    g.read_STEP = 1;
    // play_mod 4 with only the English voice silenced and three spaces in the caption.
    startPlayMode(m_, speech_, transport_, {4, Silence::English, 4, CaptionRun::ThreeSpaces, path});
    view_.net_setREAL(5);
    if (leftOut)
        m_.dialogs.messageBox(QStringLiteral("超过599句的文本将不被读入！"));
}

// Choice lessons.

void PlanOpeners::menu_readen_select_Click()
{
    FileDialogRequest request = m_.openRequest(QStringLiteral("请选择你要打开的选择题文件"), QString(),
                                               QStringLiteral("文本文件*.txt|*.txt"), QStringLiteral("单选题测试文件.TXT"));
    // Choice lessons are always looked for in their own folder.
    request.startFolder = m_.folder.path(QStringLiteral("文本/选择题/"));
    openChosen(request, &PlanOpeners::openChoices);
}

void PlanOpeners::openChoices(const QString& path)
{
    const std::optional<Lesson> read = readLesson(path);
    if (!read)
        return;
    const QString& fileText = read->fileText;
    const QString& boxText = read->boxText;
    RichTextBox* box = m_.ui.rtfTEXT;
    // Parsed before the box changes: a format error or a run-time error leaves the text
    // box with the text it had, and read_NUM with its value.
    const ChoiceLesson lesson = parse_choice_lesson(boxText);
    if (!lesson.formatError.isEmpty()) {
        m_.dialogs.messageBox(lesson.formatError);
        return;
    }

    Globals& g = m_.g;
    box->setText(fileText);
    for (size_t i = 0; i < lesson.questions.size(); ++i) {
        const ChoiceQuestion& q = lesson.questions[i];
        // Questions go from slot 1 on; .at() checks each index against the table sizes, and slots
        // behind the last question keep what they held.
        st_.choice_QUESTIONS.at(i + 1) = q;
        // Each question's read record spans from its stem's start to the space of its option-A
        // marker.
        g.read_records.at(i + 1) = {q.start, q.end};
    }
    g.read_NUM = static_cast<qint16>(lesson.questions.size());
    // The choice plan shows its lesson in the text box, so the box is shown and the browser
    // hidden.
    box->show();
    m_.browser.setVisible(false);
    g.read_NOW = 1;
    g.read_STEP = 1;
    startPlayMode(m_, speech_, transport_, {3, Silence::English, 4, CaptionRun::ThreeSpaces, path});
    view_.net_setREAL(5);
}

// Mixed lessons.

void PlanOpeners::menu_readen_complex_Click()
{
    openChosen(m_.openRequest(QStringLiteral("请选择你要打开的文件"), QStringLiteral("课文/混合"),
                              QStringLiteral("文本文件*.txt|*.txt"), QStringLiteral("数据库原理1.TXT")),
               &PlanOpeners::openMixed);
}

void PlanOpeners::openMixed(const QString& path)
{
    // The end mark is appended before the emptiness check, and the box always gets the text with
    // it.
    const QString lessonText = append_end_mark(textfile::readText(path));
    const QString boxText = textAsLoaded(lessonText);
    RichTextBox* box = m_.ui.rtfTEXT;
    // Two characters or fewer, such as a file empty but for the end mark, count as no content; the
    // box still gets the text but the table is left as it was.
    if (boxText.size() <= 2) {
        box->setText(lessonText);
        m_.dialogs.messageBox(QStringLiteral("文件没有什么内容！"));
        return;
    }
    // The units are cut apart, in one go, and replace the plan's table only when the cut
    // succeeded (errors 6 and 9 leave the box and the running plan alone).
    bool leftOut = false;
    std::vector<read_UNIT> units = cut_mixed_units(boxText, &leftOut);
    // No units means a format error: the box gets the text while the running plan's units stay.
    if (units.empty()) {
        box->setText(lessonText);
        m_.dialogs.messageBox(QStringLiteral("文件格式不符！\r\n运行可能出现错误！\r\n请重新打开原来文件！"));
        return;
    }

    Globals& g = m_.g;
    box->setText(lessonText);
    // A blank unit at index 0 makes the table 1-based like the others, so read_NUM is the size
    // minus 1.
    units.insert(units.begin(), read_UNIT{});
    // The swap replaces the whole table in one step; the old units end up in the local vector and
    // are dropped with it.
    st_.read_UNITS.swap(units);
    clearLabels();
    g.read_NUM = static_cast<qint16>(st_.read_UNITS.size() - 1);
    g.read_NOW = 1;
    g.read_STEP = 1;
    // The mixed plan leaves the position bar and the transport buttons as they are.
    PlayModeStart start{6, Silence::English, 4, CaptionRun::FourSpaces, path};
    start.recordFace = false;
    start.cleanBar = false;
    startPlayMode(m_, speech_, transport_, start);
    view_.net_setREAL(5);
    // As with sentences, the message about dropped text comes after the plan has started.
    if (leftOut)
        m_.dialogs.messageBox(QStringLiteral("超过2000段的文本将不被读入！"));
}
