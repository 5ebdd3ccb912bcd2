// The settings window's size steps, the launcher's ally list file, and the binder's rows
// and list file, with the files as they are shipped.
#include "main/aux/ally_list.h"
#include "main/aux/binder_list.h"
#include "main/aux/size_step.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/text_samples.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using sizestep::Arrow;
using sizestep::Outcome;

// Each case is box text, arrow, expected outcome and, for Stepped only, the new size. Inside
// 10..18 a step moves by one and stops at either end. A size typed outside that range still steps
// from where it is: "25" Down gives 24, but "25" Up is AtEnd. "12.5" rounds half to even to 12,
// then Up gives 13. "40000" and "-40000" fall outside the 16-bit range of -32768..32767, so they
// count as not a number. "-32768" itself is a valid start.
TEST(SizeStep, StepsInsideTenToEighteenFromWhatTheBoxHolds)
{
    const struct {
        const char* box;
        Arrow arrow;
        Outcome::Kind kind;
        int size;
    } cases[] = {
        {"14", Arrow::Down, Outcome::Stepped, 13},
        {"14", Arrow::Up, Outcome::Stepped, 15},
        {"11", Arrow::Down, Outcome::Stepped, 10},
        {"10", Arrow::Down, Outcome::AtEnd, 0},
        {"17", Arrow::Up, Outcome::Stepped, 18},
        {"18", Arrow::Up, Outcome::AtEnd, 0},
        // A typed size steps from where it is.
        {"25", Arrow::Down, Outcome::Stepped, 24},
        {"25", Arrow::Up, Outcome::AtEnd, 0},
        {"5", Arrow::Up, Outcome::Stepped, 6},
        {"5", Arrow::Down, Outcome::AtEnd, 0},
        {" 12 ", Arrow::Up, Outcome::Stepped, 13},
        {"12.5", Arrow::Up, Outcome::Stepped, 13},  // rounded half to even first
        {"-32768", Arrow::Up, Outcome::Stepped, -32767},
        // Nothing a 16-bit size can start from.
        {"abc", Arrow::Up, Outcome::NotANumber, 0},
        {"", Arrow::Down, Outcome::NotANumber, 0},
        {"40000", Arrow::Down, Outcome::NotANumber, 0},
        {"-40000", Arrow::Up, Outcome::NotANumber, 0},
    };
    // The size is compared only for Stepped cases. The zero in the other rows is never checked.
    for (const auto& c : cases) {
        const Outcome o = sizestep::step(QString::fromUtf8(c.box), c.arrow);
        EXPECT_EQ(o.kind, c.kind) << c.box;
        if (c.kind == Outcome::Stepped) {
            EXPECT_EQ(o.size, c.size) << c.box;
        }
    }
}

// Fields are quoted and come one per line or comma-joined on a line, and are read in name/path
// pairs. The pair ("", "/opt/b") has an empty name and is skipped. That leaves exactly the two
// pairs on either side of it.
TEST(AllyList, ReadsPairsSkippingThoseWithAnEmptyFieldWhateverTheLineBreaks)
{
    TempProgramFolder tmp;
    const QString file = tmp.writeGbk(
        QStringLiteral("配置/盟军.mirbel"),
        QStringLiteral("\"甲队\"\r\n\"/opt/甲/run\"\r\n\"\"\r\n\"/opt/b\"\r\n\"乙队\",\"/usr/bin/乙\"\r\n"));
    const AllyListRead read = readAllyList(file);
    EXPECT_TRUE(read.complete);
    ASSERT_EQ(read.allies.size(), 2);
    // allyLine shows a pair as [name]=path.
    EXPECT_EQ(allyLine(read.allies[0]), QStringLiteral("[甲队]=/opt/甲/run"));
    EXPECT_EQ(allyLine(read.allies[1]), QStringLiteral("[乙队]=/usr/bin/乙"));
}

// A missing file gives an incomplete read with no allies.
TEST(AllyList, AMissingOrBrokenFileIsIncompleteWithWhatWasReadBefore)
{
    TempProgramFolder tmp;
    const AllyListRead missing = readAllyList(tmp.path(QStringLiteral("配置/盟军.mirbel")));
    EXPECT_FALSE(missing.complete);
    EXPECT_TRUE(missing.allies.isEmpty());

    // A whole pair followed by a name with no path. The read stops incomplete but keeps the pair
    // it finished.
    const QString file =
        tmp.writeGbk(QStringLiteral("配置/盟军.mirbel"), QStringLiteral("\"甲队\"\r\n\"/opt/a\"\r\n\"孤军\"\r\n"));
    const AllyListRead broken = readAllyList(file);
    EXPECT_FALSE(broken.complete);
    ASSERT_EQ(broken.allies.size(), 1);
    EXPECT_EQ(broken.allies[0].name, QStringLiteral("甲队"));
}

// The old content must be replaced, not appended to.
TEST(AllyList, WritesNameAndPathRecordsThatReadBackWhole)
{
    TempProgramFolder tmp;
    const QString file = tmp.writeGbk(QStringLiteral("配置/盟军.mirbel"), QStringLiteral("\"旧\"\r\n\"/old\"\r\n"));
    // An '=' in a name or path is written as it stands. An ASCII double quote inside a field is
    // written as a full-width quote, so each field stays one quoted record. For that reason only
    // the first ally, with no quote, is compared after reading back.
    const QList<Ally> allies{{QStringLiteral("甲=队"), QStringLiteral("/opt/a=b/run")},
                             {QStringLiteral("说\"好\""), QStringLiteral("/usr/bin/x")}};
    writeAllyList(file, allies);
    EXPECT_EQ(textfile::readBytes(file),
              gbk::encode(QStringLiteral("\"甲=队\"\r\n\"/opt/a=b/run\"\r\n\"说＂好＂\"\r\n\"/usr/bin/x\"\r\n")));
    const AllyListRead read = readAllyList(file);
    ASSERT_TRUE(read.complete);
    ASSERT_EQ(read.allies.size(), 2);
    EXPECT_EQ(read.allies[0].name, QStringLiteral("甲=队"));
    EXPECT_EQ(read.allies[0].path, QStringLiteral("/opt/a=b/run"));

    // Saving an empty list truncates the file to zero bytes rather than leaving the old records.
    writeAllyList(file, {});
    EXPECT_EQ(QFileInfo(file).size(), 0);
}

// The same file is rewritten for every sample. Only samples flagged gbkOnly are also checked byte
// for byte against their GBK records. All samples must read back to the same name and path.
TEST(AllyList, EveryCharacterOfNameAndPathComesBack)
{
    TempProgramFolder tmp;
    const QString file = tmp.writeGbk(QStringLiteral("配置/盟军.mirbel"), QString());
    for (const TextSample& sample : textSamples()) {
        const Ally ally{sample.text, sample.text + QStringLiteral("/run")};
        writeAllyList(file, {ally});
        if (sample.gbkOnly) {
            EXPECT_EQ(textfile::readBytes(file),
                      gbk::encode(QStringLiteral("\"%1\"\r\n\"%1/run\"\r\n").arg(sample.text)));
        }
        const AllyListRead read = readAllyList(file);
        ASSERT_EQ(read.allies.size(), 1) << sample.what;
        EXPECT_EQ(read.allies[0].name, ally.name) << sample.what;
        EXPECT_EQ(read.allies[0].path, ally.path) << sample.what;
    }
}

// Saving to a missing file must raise the run-time error kFileNotFound and leave no file behind.
// ADD_FAILURE is reached only if the save returns normally.
TEST(AllyList, AMissingFileIsNeverCreated)
{
    TempProgramFolder tmp;
    const QString file = tmp.path(QStringLiteral("配置/盟军.mirbel"));
    try {
        writeAllyList(file, {{QStringLiteral("甲"), QStringLiteral("/a")}});
        ADD_FAILURE() << "saved into a missing file";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::kFileNotFound);
    }
    EXPECT_FALSE(QFileInfo::exists(file));
}

// Rows are numbered from 1 and an add needs at least four characters: "abc" is TooShort and fills
// nothing, while "abcd" is accepted. After erase(2) the next add goes into the hole at row 2
// instead of after row 3.
TEST(BinderRows, AddFillsTheFirstEmptyRowOfTenFromFourCharacters)
{
    binder::BinderColumn rows;
    int row = -1;
    EXPECT_EQ(rows.add(QStringLiteral("abc"), row), binder::BinderColumn::Added::TooShort);
    EXPECT_FALSE(rows.anyAddress());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(rows.add(QStringLiteral("a/%1.mp3").arg(i), row), binder::BinderColumn::Added::Added);
        EXPECT_EQ(row, i);
    }
    rows.erase(2);
    EXPECT_TRUE(rows.isEmpty(2));
    EXPECT_EQ(rows.address(3), QStringLiteral("a/3.mp3"));  // rows below stay where they are
    EXPECT_EQ(rows.add(QStringLiteral("abcd"), row), binder::BinderColumn::Added::Added);
    EXPECT_EQ(row, 2);

    // Rows 1 to 3 are full again here, so this loop fills 4 through kRows and leaves no empty row
    // for the next add.
    for (int i = 4; i <= binder::kRows; ++i)
        rows.add(QStringLiteral("more"), row);
    EXPECT_EQ(rows.add(QStringLiteral("one too many"), row), binder::BinderColumn::Added::Full);

    rows.clear();
    EXPECT_FALSE(rows.anyAddress());
}

// Audio rows 1 and 3 and text row 2 are written in row order, wave before txt within a row: 1
// wave, 2 txt, 3 wave. A double quote in an address is written as %22.
TEST(BinderList, SavedRowsOpenAgainRenumberedFromOne)
{
    TempProgramFolder tmp;
    binder::BinderColumn audio, text;
    audio.set(1, QStringLiteral("http://a.test/1.mp3"));
    audio.set(3, QStringLiteral("/home/u/课文/3.mp3"));
    text.set(2, QStringLiteral("http://a.test/say \"hi\".txt"));
    const QString file = tmp.path(QStringLiteral("网站/list.txt"));
    binder::writeBinderList(file, audio, text);
    EXPECT_EQ(textfile::readBytes(file), gbk::encode(QStringLiteral("\"<wave=>http://a.test/1.mp3\"\r\n"
                                                                    "\"<txt=>http://a.test/say %22hi%22.txt\"\r\n"
                                                                    "\"<wave=>/home/u/课文/3.mp3\"\r\n")));

    const binder::BinderList read = binder::readBinderList(file);
    // Reading keeps only the order of each kind: audio row 3 comes back second, and the row
    // numbers are gone.
    EXPECT_EQ(read.audio, (QStringList{"http://a.test/1.mp3", "/home/u/课文/3.mp3"}));
    // The %22 is not turned back into a quote on reading.
    EXPECT_EQ(read.text, (QStringList{"http://a.test/say %22hi%22.txt"}));
}

// Each sample must come back as the row 1 address of both kinds. Only gbkOnly samples are also
// pinned to their GBK bytes.
TEST(BinderList, EveryCharacterOfAnAddressComesBack)
{
    TempProgramFolder tmp;
    const QString file = tmp.path(QStringLiteral("网站/list.txt"));
    for (const TextSample& sample : textSamples()) {
        binder::BinderColumn audio, text;
        audio.set(1, sample.text + QStringLiteral(".mp3"));
        text.set(1, sample.text + QStringLiteral(".txt"));
        binder::writeBinderList(file, audio, text);
        if (sample.gbkOnly) {
            EXPECT_EQ(textfile::readBytes(file),
                      gbk::encode(QStringLiteral("\"<wave=>%1.mp3\"\r\n\"<txt=>%1.txt\"\r\n").arg(sample.text)));
        }
        const binder::BinderList read = binder::readBinderList(file);
        EXPECT_EQ(read.audio, QStringList{audio.address(1)}) << sample.what;
        EXPECT_EQ(read.text, QStringList{text.address(1)}) << sample.what;
    }
}

// Of twelve wave records only the first kRows are kept, so the last is record 10. Tags must be
// lower case: "<WAVE=>", "<Txt=>" and the untagged record are skipped. The txt record with an
// empty address is kept as an empty entry at the front of the text list.
TEST(BinderList, KeepsTenOfAKindAndSkipsOtherRecordsButNotAnEmptyAddress)
{
    TempProgramFolder tmp;
    QString content;
    for (int i = 1; i <= 12; ++i)
        content += QStringLiteral("\"<wave=>http://a.test/%1.mp3\"\r\n").arg(i);
    content += QStringLiteral("\"<WAVE=>http://a.test/upper.mp3\"\r\n"
                              "\"<Txt=>http://a.test/upper.txt\"\r\n"
                              "\"http://a.test/untagged.txt\"\r\n"
                              "\"<txt=>\"\r\n"
                              "\"<txt=>http://a.test/1.txt\"\r\n"
                              "\"<txt=>课文/第二课.txt\"\r\n");
    const QString file = tmp.writeGbk(QStringLiteral("网站/学习资源绑定器/twelve.txt"), content);
    const binder::BinderList read = binder::readBinderList(file);
    ASSERT_EQ(read.audio.size(), binder::kRows);
    EXPECT_EQ(read.audio.last(), QStringLiteral("http://a.test/10.mp3"));
    EXPECT_EQ(read.text, (QStringList{"", "http://a.test/1.txt", "课文/第二课.txt"}));

    // A missing binder list raises an error, where a missing ally list only reads as incomplete.
    EXPECT_THROW(binder::readBinderList(tmp.path(QStringLiteral("网站/none.txt"))), vb::VbError);
}

// The row number gets a leading blank inside the brackets: 3 gives "< 3>" and 10 gives "< 10>".
TEST(BinderList, DeleteQuestionPutsABlankBeforeTheRowNumber)
{
    EXPECT_EQ(binder::deleteQuestion(binder::Kind::Audio, 3), QStringLiteral("确实要删除音频第< 3>行么？"));
    EXPECT_EQ(binder::deleteQuestion(binder::Kind::Text, 10), QStringLiteral("确实要删除文本第< 10>行么？"));
}

// The content folder under the source tree named by TOVIK_SOURCE_DIR.
ProgramFolder shippedFolder()
{
    return ProgramFolder(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content"));
}

// The shipped ally list exists, reads complete and holds no allies. The shipped sample binder list
// has at least one audio row and as many text rows as audio rows.
TEST(ShippedAuxFiles, AnEmptyAllyListAndASampleBinderList)
{
    const QString allies = shippedFolder().path(QStringLiteral("配置/盟军.mirbel"));
    ASSERT_TRUE(QFileInfo(allies).isFile());
    const AllyListRead read = readAllyList(allies);
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(read.allies.isEmpty());

    const binder::BinderList sample =
        binder::readBinderList(shippedFolder().path(QStringLiteral("网站/学习资源绑定器/dixie.txt")));
    EXPECT_FALSE(sample.audio.isEmpty());
    EXPECT_EQ(sample.audio.size(), sample.text.size());
}

}  // namespace
