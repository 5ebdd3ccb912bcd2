// A lesson server's files: the tables never go past their sizes, and a lesson list is
// either accepted whole or abandoned whole.
#include "classroom/lesson_server_files.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::textOf(data, size);
    (void)serverStatusOf(text);
    FUZZ_REQUIRE(parseDirectoryList(text).size() <= 499);
    const LessonListParse lessons = parseLessonList(text);
    FUZZ_REQUIRE(lessons.lessons.size() <= 500);
    if (!lessons.ok)
        FUZZ_REQUIRE(lessons.lessons.isEmpty());
    for (const LessonRecord& l : lessons.lessons) {
        FUZZ_REQUIRE(l.timeCount >= 0 && l.timeCount <= LessonRecord::kMaxPoints);
        FUZZ_REQUIRE(l.backWaveCount <= LessonRecord::kMaxBackUps && l.backTextCount <= LessonRecord::kMaxBackUps);
    }
    return 0;
}
