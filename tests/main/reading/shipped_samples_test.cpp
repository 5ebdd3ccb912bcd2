// The lessons shipped in the program folder open with the reading plans' parsers and
// give something to show and speak in both languages.
#include "main/reading/choice_lesson.h"
#include "main/reading/en_cn_file.h"
#include "main/reading/item_texts.h"
#include "main/reading/mixed_lesson.h"
#include "main/reading/reading_filters.h"
#include "main/reading/sentence_cutter.h"
#include "main/reading/show_filters.h"

#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"
#include "tests/support/box_text.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Every test here reads the content folder data/content under the source tree that the
// TOVIK_SOURCE_DIR environment variable names, so that variable must be set when the tests run.
ProgramFolder shippedFolder()
{
    return ProgramFolder(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content"));
}

// The file is passed through boxText, so the tests see the text as the text box would hold it and
// not as raw file content.
QString loaded(const QString& relative) { return boxText(textfile::readText(shippedFolder().path(relative))); }

QStringList textFilesIn(const QString& relative)
{
    // Both extension spellings are listed because the shipped names use both, for example "1.TXT",
    // and a case-sensitive file system would miss one spelling otherwise.
    QStringList files = QDir(shippedFolder().path(relative)).entryList({QStringLiteral("*.txt"), QStringLiteral("*.TXT")}, QDir::Files);
    // entryList gives bare names, so each one is prefixed with its folder. The results can then go
    // straight to loaded() and be compared with paths such as "课文/自考课文/1.TXT".
    for (QString& f : files)
        f = relative + u'/' + f;
    return files;
}

ReadingFilters shippedFilters()
{
    // Both not-read lists are loaded from the shipped folder, so sentence texts are filtered with
    // the same lists the program uses.
    ReadingFilters filters;
    filters.opennot_readENGLISH(shippedFolder());
    filters.opennot_readCHINESE(shippedFolder());
    return filters;
}

TEST(ShippedSamples, SentenceTextsLoad)
{
    const ReadingFilters filters = shippedFilters();
    QStringList files = textFilesIn(QStringLiteral("课文/自考课文"));
    files << QStringLiteral("文本/句子练习.txt");
    // At least three paths means at least two lesson files besides the appended sentence-practice
    // file.
    ASSERT_GE(files.size(), 3);
    EXPECT_TRUE(files.contains(QStringLiteral("课文/自考课文/1.TXT")));  // the open dialog's file name
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString text = loaded(file);
        const std::vector<read_record> sentences = cut_sentences(text);
        int english = 0, chinese = 0;
        for (const read_record& r : sentences) {
            qint16 count = 0;
            // Each sentence's span is start to end, with end exclusive, so the length is end -
            // start. The counter is set again to zero for every sentence.
            const ItemTexts t = make_sentence_texts(text.mid(r.start, r.end - r.start), filters, count);
            english += t.en_READtxt.isEmpty() ? 0 : 1;
            chinese += t.cn_READtxt.isEmpty() ? 0 : 1;
        }
        EXPECT_GE(english, 5);
        EXPECT_GE(chinese, 5);
    }
    // The plain lesson is only checked to be non-blank; it is not cut into sentences.
    EXPECT_FALSE(loaded(QStringLiteral("课文/1.TXT")).trimmed().isEmpty());
}

TEST(ShippedSamples, WordListLessonsLoad)
{
    const QStringList files = textFilesIn(QStringLiteral("文本"));
    EXPECT_TRUE(files.contains(QStringLiteral("文本/单词第1课A.txt")));
    int lessons = 0;
    for (const QString& file : files) {
        // Only word-list files are parsed; the other texts in the folder use other formats.
        if (!file.contains(QStringLiteral("单词")))
            continue;
        SCOPED_TRACE(file.toStdString());
        ++lessons;
        const std::vector<en_cn_RECORD> records = read_en_cn_file(shippedFolder().path(file));
        EXPECT_GE(records.size(), 10u);
        for (const en_cn_RECORD& r : records) {
            // Each English word must begin with an ASCII letter, and each Chinese meaning with a
            // GBK double-byte character.
            EXPECT_TRUE(r.english[0].isLetter() && r.english.front().unicode() < 128) << r.english.toStdString();
            EXPECT_TRUE(gbk::isDoubleByte(r.chinese.front())) << r.chinese.toStdString();
        }
    }
    EXPECT_GE(lessons, 2);
}

TEST(ShippedSamples, ChoiceLessonLoads)
{
    const QString text = loaded(QStringLiteral("文本/选择题/单选题测试文件.TXT"));
    const ChoiceLesson lesson = parse_choice_lesson(text);
    ASSERT_TRUE(lesson.formatError.isEmpty());
    EXPECT_GE(lesson.questions.size(), 10u);
    for (const ChoiceQuestion& q : lesson.questions) {
        // The stem is cut from the raw lesson text by its offset and length, and must hold the
        // underscore blank that the answer fills.
        const QString stem = text.mid(q.start, q.stem_length);
        SCOPED_TRACE(stem.toStdString());
        EXPECT_TRUE(stem.contains(u'_'));
        EXPECT_FALSE(q.text.contains(u'{'));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(EN_showflt_1(q.option[i]).startsWith(QChar(u'A' + i) + QStringLiteral("."))) << i;
    }
}

TEST(ShippedSamples, MixedLessonLoads)
{
    const ReadingFilters filters = shippedFilters();
    // The end mark is appended before cutting, as the program does for a mixed lesson.
    const std::vector<read_UNIT> units = cut_mixed_units(loaded(QStringLiteral("课文/混合/数据库原理1.TXT")) + QChar(gbk::kEndMark));
    int spoken[2] = {0, 0};
    for (const read_UNIT& u : units) {
        qint16 count = 0;
        // A unit's language indexes the two counters, so it must be 0 or 1.
        spoken[u.language] += unit_reading_text(u, filters, count).isEmpty() ? 0 : 1;
    }
    EXPECT_GE(spoken[0], 5);
    EXPECT_GE(spoken[1], 5);
}

TEST(ShippedSamples, NotReadListsHoldOnlyMarks)
{
    const ReadingFilters filters = shippedFilters();
    EXPECT_GT(filters.notread_EN.size(), 0);
    EXPECT_GT(filters.notread_CN.size(), 0);
    // A letter or an ideograph in a list would silence words.
    for (QChar c : filters.notread_EN.entries() + filters.notread_CN.entries()) {
        EXPECT_FALSE(c.isLetterOrNumber()) << QString(c).toStdString();
        // Digits are rejected by the check above as well; this range is the CJK Unified Ideographs
        // block.
        EXPECT_FALSE(c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) << QString(c).toStdString();
    }
}

}  // namespace
