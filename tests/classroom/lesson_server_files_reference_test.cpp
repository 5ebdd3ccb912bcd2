// The directory and lesson list readers against the reference readers: on the lists of the
// lesson server's tree, on a full list past every table size, and on random texts of tags,
// near-tags, times of every form and broken records. Both must read the same records.
#include "classroom/lesson_server_files.h"
#include "platform/runtime/gbk_codec.h"
#include "tests/classroom/reference_lesson_server_files.h"
#include "tests/support/lesson_server/lesson_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// Checks that the classroom's directory and lesson list readers agree with the reference readers
// by turning both results into one text each and comparing those texts. The describe helpers
// flatten every field a record carries, so any difference shows up as a string mismatch whose
// message names the input. Three sources feed expectSameAsReference: the lists written for the
// test lesson server, one generated list that overflows every limit, and 3000 texts that
// RandomList builds from a seeded generator, so a failing seed can be rebuilt.
QString describe(const QVector<DirectoryRecord>& dirs)
{
    QString out;
    for (const DirectoryRecord& d : dirs)
        out += u'[' + d.name + u'|' + d.address + u']';
    return out;
}

// Every field, the unused slots too.
QString describe(const LessonListParse& list)
{
    // Starting with ok or abandoned keeps an abandoned parse from matching an ok parse that has no
    // lessons, such as a text with no tags.
    QString out = list.ok ? QStringLiteral("ok") : QStringLiteral("abandoned");
    for (const LessonRecord& l : list.lessons) {
        out += QStringLiteral("\n[%1|%2|%3:").arg(l.name, l.audio).arg(l.timeCount);
        for (const TimePoint& p : l.points)
            out += QStringLiteral("%1=%2,").arg(p.time).arg(p.page);
        out += QStringLiteral("|%1:").arg(l.backWaveCount);
        for (const QString& w : l.backWave)
            out += w + u',';
        out += QStringLiteral("|%1:").arg(l.backTextCount);
        for (const QString& t : l.backText)
            out += t + u',';
        out += u']';
    }
    return out;
}

void expectSameAsReference(const QString& text, const std::string& what)
{
    // An ASSERT failure leaves only this helper, so the lesson comparison is skipped while the
    // calling test goes on. Each text goes through both readers, so each reader also sees text
    // meant for the other.
    ASSERT_EQ(describe(parseDirectoryList(text)).toStdString(), describe(referenceParseDirectoryList(text)).toStdString())
        << what;
    ASSERT_EQ(describe(parseLessonList(text)).toStdString(), describe(referenceParseLessonList(text)).toStdString()) << what;
}

TEST(LessonServerFilesReference, ReadsTheServerTreesListsAsTheReferenceDoes)
{
    QTemporaryDir dir;
    // Lays the server tree out in the temporary folder, which QTemporaryDir removes when dir goes
    // out of scope.
    ASSERT_TRUE(lessontree::write(dir.path(), QStringLiteral("http://127.0.0.1:8765/")));
    int lists = 0;
    for (const char* name : {"tovikhost/webdir0.txt", "tovikhost/unit1/lessons.txt", "tovikhost/unit2/lessons.txt"}) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        // The server's lists are GBK bytes, so they are decoded before either reader sees them.
        const QString text = gbk::decode(f.readAll());
        expectSameAsReference(text, name);
        // Sums directory and lesson records over all three files. Expecting 5 keeps the comparison
        // from passing only because both readers found nothing.
        lists += parseLessonList(text).lessons.size() + parseDirectoryList(text).size();
    }
    EXPECT_EQ(lists, 5);
}

TEST(LessonServerFilesReference, ReadsAListPastEveryTableSizeAsTheReferenceDoes)
{
    QString text;
    // 520 records of each kind go past the 499 directory and 500 lesson limits. Within each
    // lesson, 22 points and 12 back-ups of each kind go past the limits of 19 points and ten
    // back-ups.
    for (int l = 1; l <= 520; ++l) {
        // Each directory line falls inside the previous lesson's record, because a lesson record
        // runs to the next <filename>, so the lesson reader must pass over it.
        text += QStringLiteral("<dirname>D%1<diraddress>d%1/list.txt<end>\r\n").arg(l);
        text += QStringLiteral("<filename>第%1课<waveaddress>http://h/%1.mp3<end>\r\n").arg(l);
        for (int p = 0; p < 22; ++p)
            text += QStringLiteral("<time>%1<fileaddress>http://h/%2/p%3.htm<end>\r\n").arg(p * 500).arg(l).arg(p);
        for (int b = 1; b <= 12; ++b)
            text += QStringLiteral("<backwave>w%1<endbackwave><backtext>t%1<endbacktext>\r\n").arg(b);
    }
    expectSameAsReference(text, "full list");
    // Only the first 500 headers are read, so lessons 501 to 520 are dropped.
    EXPECT_EQ(parseLessonList(text).lessons.size(), 500);
}

// Texts made of the pieces lists are made of, the right ones and the wrong ones.
class RandomList {
public:
    // The seed fixes every pick, so the same text is rebuilt from its seed alone.
    explicit RandomList(unsigned seed) : rng_(seed) {}

    // Records with their parts in any order (dense), or among other text.
    QString text(bool dense)
    {
        QString out;
        // Dense texts are shorter. They join bare tags and single characters with nothing between
        // them, so the tags of one record land inside another record's fields.
        const int pieces = pick(0, dense ? 40 : 120);
        for (int i = 0; i < pieces; ++i)
            out += dense ? densePiece() : piece();
        return out;
    }

private:
    // Both bounds are inclusive, as they always are for uniform_int_distribution.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    QString time()
    {
        static const char* const kTimes[] = {"0",     "1500",   "007",   "123456789", "999999999", "1234567890",
                                             "2147483647", "2147483648", "-5",  "+5",        " 12 ",      "1.5",
                                             "2.5",   "1e3",    "&H10",  "&O17",      "1,000",     "x",
                                             "",      "１２",   "\t7",   "0x10",      "00000000000001"};
        // The times mix plain digits with signs, spaces, fractions, exponents, prefixes,
        // separators, full-width digits and values at and just past the 32-bit maximum. Both
        // readers must agree on which of these the conversion rejects, and so abandon the same
        // lists.
        return QString::fromUtf8(kTimes[pick(0, int(std::size(kTimes)) - 1)]);
    }

    QString piece()
    {
        static const char* const kTags[] = {"<dirname>",  "<diraddress>", "<end>",         "<filename>",
                                            "<waveaddress>", "<time>",    "<fileaddress>", "<backwave>",
                                            "<endbackwave>", "<backtext>", "<endbacktext>"};
        static const char* const kNearTags[] = {"<",      ">",     "<end",     "<tim>",     "<TIME>",   "<<time>",
                                                "<e<end>", "<endback", "<file",  "<backwav>", "end>",     "<>"};
        static const char* const kWords[] = {"a", "http://h/x.mp3", "p.htm", "第一课", "no", " ", "\r\n", "  L  "};
        // Out of ten draws, two give a bare tag, one a near-tag, one a bare time, four a whole
        // record of one kind, and two a loose word.
        switch (pick(0, 9)) {
        case 0:
        case 1:
            return QString::fromLatin1(kTags[pick(0, int(std::size(kTags)) - 1)]);
        case 2:
            return QString::fromLatin1(kNearTags[pick(0, int(std::size(kNearTags)) - 1)]);
        case 3:
            return time();
        case 4:
            return QStringLiteral("<time>") + time() + QStringLiteral("<fileaddress>") + word() + QStringLiteral("<end>");
        case 5:
            return QStringLiteral("<filename>") + word() + QStringLiteral("<waveaddress>") + word() + QStringLiteral("<end>");
        case 6:
            return QStringLiteral("<backwave>") + word() + QStringLiteral("<endbackwave>");
        case 7:
            return QStringLiteral("<dirname>") + word() + QStringLiteral("<diraddress>") + word() + QStringLiteral("<end>");
        default:
            return QString::fromUtf8(kWords[pick(0, int(std::size(kWords)) - 1)]);
        }
    }

    QString densePiece()
    {
        static const char* const kParts[] = {"<filename>", "<waveaddress>", "<end>", "<time>", "<fileaddress>",
                                             "<backwave>", "<endbackwave>", "w", "7", "<"};
        return QString::fromLatin1(kParts[pick(0, int(std::size(kParts)) - 1)]);
    }

    // One word in five is empty, which gives records with an empty field that both readers must
    // skip alike.
    QString word() { return pick(0, 4) == 0 ? QString() : QStringLiteral("w%1").arg(pick(0, 99)); }

    std::mt19937 rng_;
};

TEST(LessonServerFilesReference, ReadsRandomTextsAsTheReferenceDoes)
{
    int abandoned = 0;
    int withLessons = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // Even seeds build dense texts and odd seeds build loose ones.
        const QString text = RandomList(seed).text(seed % 2 == 0);
        // The message carries the seed and the full text, so a mismatch can be reproduced.
        expectSameAsReference(text, "seed " + std::to_string(seed) + ": " + text.toStdString());
        const LessonListParse parsed = parseLessonList(text);
        abandoned += !parsed.ok;
        withLessons += !parsed.lessons.isEmpty();
    }
    // The comparison means something only if many lists are read and many abandoned.
    EXPECT_GT(abandoned, 300);
    EXPECT_GT(withLessons, 300);
}

}  // namespace
