#include "main/reading/plan_openers.h"

#include "platform/browser.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "main/reading/reading_state.h"
#include "main/reading/reading_voices.h"
#include "main/follow/record_face.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "main/reading/sentence_cutter.h"
#include "shared/error_reporter.h"
#include "main/reading/text_as_loaded.h"

#include <QLabel>

PlanOpeners::PlanOpeners(MainContext& m, ReadingState& st) : m_(m), st_(st) {}

void PlanOpeners::clearLabels()
{
    m_.ui.Label_english->clear();
    m_.ui.Label_chinese->clear();
}

void PlanOpeners::showCaption(const QString& spaces, const QString& path)
{
    m_.setCaption(m_.g.app_TITLE + spaces + path);
}

// English-Chinese files.

void PlanOpeners::menu_openEC_Click()
{
    if (!m_.g.tts_OK) {
        m_.procs.no_TTS();
        return;
    }
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("请选择要打开的文件！");
        request.startFolder = m_.dialogStartFolder(QStringLiteral("文本"));
        request.filter = QStringLiteral("*.txt|*.txt;");
        request.defaultExtension = QStringLiteral("txt");
        request.defaultName = QStringLiteral("单词第1课A.txt");
        const QString path = m_.chooseExistingFile(request);
        open_FILEtxt(path);
        m_.procs.net_setREAL(4);
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void PlanOpeners::open_FILEtxt(const QString& path)
{
    const std::vector<en_cn_RECORD> records = read_en_cn_file(path);
    if (records.empty()) {
        m_.dialogs.messageBox(QStringLiteral("本文件没有有效记录！\r\n文件并不存在或空文件！"));
        return;
    }
    Globals& g = m_.g;
    if (g.tts_OK) {
        reading_voices::english(m_).purge();
        reading_voices::chinese(m_).purge();
    }
    // Entries behind this file's records keep what an earlier file left there.
    std::copy(records.begin(), records.end(), st_.en_cn_RECORDS.begin() + 1);
    g.en_cn_NUM = static_cast<qint16>(records.size());
    g.en_cn_NOW = 1;
    g.en_cn_STEP = 1;
    g.play_mod = 0;
    m_.f.bar_CLEAN = false;
    m_.ui.rtfTEXT->setText(QString());
    m_.procs.net_stop_play(4);
    showCaption(QStringLiteral("    "), path);
    showRecordFace(m_);
}

// Sentences.

void PlanOpeners::menu_readen_concentence_Click()
{
    if (!m_.g.tts_OK) {
        m_.procs.no_TTS();
        return;
    }
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("请选择你要打开的文件");
        request.startFolder = m_.dialogStartFolder(QStringLiteral("课文/自考课文"));
        request.filter = QStringLiteral("文本文件*.txt|*.txt");
        request.defaultName = QStringLiteral("1.TXT");
        openSentences(m_.chooseExistingFile(request));
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void PlanOpeners::openSentences(const QString& path)
{
    const QString fileText = textfile::readText(path);
    const QString boxText = textAsLoaded(fileText);
    RichTextBox* box = m_.ui.rtfTEXT;
    if (boxText.isEmpty()) {
        box->setText(QString());
        m_.dialogs.messageBox(QStringLiteral("无法读空文本！"));
        return;
    }
    // Cut before the box changes: a text too long for the plan (error 6) leaves the box
    // and the running plan alone.
    const std::vector<read_record> sentences = cut_sentences(boxText);

    Globals& g = m_.g;
    box->setText(fileText);
    reading_voices::english(m_).purge();
    std::copy(sentences.begin(), sentences.end(), g.read_records.begin() + 1);
    clearLabels();
    g.read_NUM = static_cast<qint16>(sentences.size());
    g.read_NOW = 1;
    g.read_STEP = 1;
    g.play_mod = 4;
    m_.f.bar_CLEAN = false;
    m_.procs.net_stop_play(4);
    showRecordFace(m_);
    m_.procs.net_setREAL(5);
    showCaption(QStringLiteral("   "), path);
}

// Choice lessons.

void PlanOpeners::menu_readen_select_Click()
{
    if (!m_.g.tts_OK) {
        m_.procs.no_TTS();
        return;
    }
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("请选择你要打开的选择题文件");
        request.startFolder = m_.folder.path(QStringLiteral("文本/选择题/"));
        request.filter = QStringLiteral("文本文件*.txt|*.txt");
        request.defaultName = QStringLiteral("单选题测试文件.TXT");
        openChoices(m_.chooseExistingFile(request));
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void PlanOpeners::openChoices(const QString& path)
{
    const QString fileText = textfile::readText(path);
    const QString boxText = textAsLoaded(fileText);
    RichTextBox* box = m_.ui.rtfTEXT;
    if (boxText.isEmpty()) {
        box->setText(QString());
        m_.dialogs.messageBox(QStringLiteral("无法读空文本！"));
        return;
    }
    // Parsed before the box changes: a format error or a run-time error leaves the text
    // box with the text it had, and read_NUM with its value.
    const ChoiceLesson lesson = parse_choice_lesson(boxText);
    if (!lesson.formatError.isEmpty()) {
        m_.dialogs.messageBox(lesson.formatError);
        return;
    }

    Globals& g = m_.g;
    box->setText(fileText);
    reading_voices::english(m_).purge();
    for (size_t i = 0; i < lesson.questions.size(); ++i) {
        const ChoiceQuestion& q = lesson.questions[i];
        st_.choice_QUESTIONS.at(i + 1) = q;
        g.read_records.at(i + 1) = {q.start, q.end};
    }
    g.read_NUM = static_cast<qint16>(lesson.questions.size());
    box->show();
    m_.browser.setVisible(false);
    g.read_NOW = 1;
    g.read_STEP = 1;
    g.play_mod = 3;
    m_.f.bar_CLEAN = false;
    m_.procs.net_stop_play(4);
    m_.procs.net_setREAL(5);
    showRecordFace(m_);
    showCaption(QStringLiteral("   "), path);
}

// Mixed lessons.

void PlanOpeners::menu_readen_complex_Click()
{
    if (!m_.g.tts_OK) {
        m_.procs.no_TTS();
        return;
    }
    try {
        FileDialogRequest request;
        request.title = QStringLiteral("请选择你要打开的文件");
        request.startFolder = m_.dialogStartFolder(QStringLiteral("课文/混合"));
        request.filter = QStringLiteral("文本文件*.txt|*.txt");
        request.defaultName = QStringLiteral("数据库原理1.TXT");
        openMixed(m_.chooseExistingFile(request));
    } catch (const vb::VbError& e) {
        m_.reporter.report(1, e, QString());
    }
}

void PlanOpeners::openMixed(const QString& path)
{
    const QString lessonText = append_end_mark(textfile::readText(path));
    const QString boxText = textAsLoaded(lessonText);
    RichTextBox* box = m_.ui.rtfTEXT;
    if (boxText.size() <= 2) {
        box->setText(lessonText);
        m_.dialogs.messageBox(QStringLiteral("文件没有什么内容！"));
        return;
    }
    // The units are cut apart, in one go, and replace the plan's table only when the cut
    // succeeded (errors 6 and 9 leave the box and the running plan alone).
    std::vector<read_UNIT> units = cut_mixed_units(boxText);
    if (units.empty()) {
        box->setText(lessonText);
        m_.dialogs.messageBox(QStringLiteral("文件格式不符！\r\n运行可能出现错误！\r\n请重新打开原来文件！"));
        return;
    }

    Globals& g = m_.g;
    box->setText(lessonText);
    reading_voices::english(m_).purge();
    units.insert(units.begin(), read_UNIT{});
    st_.read_UNITS.swap(units);
    clearLabels();
    g.read_NUM = static_cast<qint16>(st_.read_UNITS.size() - 1);
    g.read_NOW = 1;
    g.read_STEP = 1;
    g.play_mod = 6;
    m_.procs.net_stop_play(4);
    m_.procs.net_setREAL(5);
    showCaption(QStringLiteral("    "), path);
}
