// The reading plans' lessons: sentences, choice lessons, mixed lessons and English-Chinese
// files. Every piece's span lies in the box's text, in order, and holds the piece's text.
#include "main/reading/choice_lesson.h"
#include "main/reading/en_cn_file.h"
#include "main/reading/mixed_lesson.h"
#include "main/reading/sentence_cutter.h"
#include "platform/runtime/vb_error.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

void sentences(const QString& box)
{
    const std::vector<read_record> cut = cut_sentences(box);
    qint32 end = 0;
    for (const read_record& r : cut) {
        FUZZ_REQUIRE(r.start == end && r.end > r.start && r.end <= box.size());
        end = r.end;
    }
}

void mixed(const QString& box)
{
    const std::vector<read_UNIT> units = cut_mixed_units(append_end_mark(box));
    const QString withMark = append_end_mark(box);
    qsizetype after = 0;
    for (const read_UNIT& u : units) {
        FUZZ_REQUIRE(u.start >= after && u.length > 0 && u.start + u.length <= withMark.size());
        QString span = withMark.mid(u.start, u.length);
        span.remove(QChar(0));
        QString text = u.text;
        text.remove(QChar(0));
        FUZZ_REQUIRE(span == text);
        after = u.start + u.length;
    }
}

void choices(const QString& box)
{
    const ChoiceLesson lesson = parse_choice_lesson(box);
    for (const ChoiceQuestion& q : lesson.questions)
        FUZZ_REQUIRE(q.start >= 0 && q.start <= q.end && q.end <= box.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString loaded = fuzz::textOf(data, size);
    const QString box = fuzz::boxTextOf(loaded);
    for (void (*check)(const QString&) : {sentences, mixed, choices}) {
        try {
            check(box);
        } catch (const vb::VbError&) {
            // Error 6 (too long for the plans) and 9 (more units than the table holds).
        }
    }
    try {
        (void)parse_en_cn_records(loaded);
    } catch (const vb::VbError&) {
    }
    return 0;
}
