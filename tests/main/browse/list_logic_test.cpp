// The list panel's rules: which entries a play list keeps and where an entry stands
// among them, the range of a selection, the stored name of a download and its progress.
#include "main/browse/file_download.h"
#include "main/browse/list_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayList, KeepsPlayableEntriesInListOrder)
{
    // Of these eight rows only 0, 2 and 7 play: an upper-case RM and a bracketed name still count,
    // but a page, an .rm followed by another path part, a query after .wav, an empty entry and
    // .wma do not.
    const QStringList entries = {"http://h/A.mp3", "http://h/b.htm[页]", "C:\\音乐\\c.RM[歌]", "http://h/d.rm/x",
                                 "http://h/e.wav?x=1", "", "mms://h/f.wma", "http://h/g.ra"};
    EXPECT_EQ(playableRows(entries, {0, 1, 2, 3, 4, 5, 6, 7}), (QList<int>{0, 2, 7}));
    // Only the rows asked for, in the order asked; rows outside the list are passed over.
    EXPECT_EQ(playableRows(entries, {7, 1, 2, 9, -1}), (QList<int>{7, 2}));
}

TEST(PlayList, PlaceOfAnEntryAmongThePlayableOnes)
{
    // Places are one-based among the playable rows: C.rm is the second playable entry, so row 2
    // gives 2, while the .txt row and rows outside the list give 0.
    const QStringList entries = {"A.mp3", "B.txt", "C.rm", "D.wav"};
    struct Case {
        int row;
        int place;
    } cases[] = {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {-1, 0}, {4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(placeAmongPlayable(entries, c.row), c.place) << c.row;
}

TEST(ListSelection, RangeOfTheFirstTwoSelectedRows)
{
    auto selection = [](std::initializer_list<int> rows) {
        // Ten rows, so 8 and 9 test the end of the list and 0 and 1 its start.
        QList<bool> selected(10, false);
        for (int row : rows)
            selected[row] = true;
        return selected;
    };
    struct Case {
        std::initializer_list<int> rows;
        int first, last;  // -1: no range
    } cases[] = {{{3, 7}, 3, 7}, {{3, 7, 9}, 3, 7}, {{5}, -1, -1}, {{}, -1, -1}, {{0, 1}, 0, 1}, {{8, 9}, 8, 9}};
    for (const Case& c : cases) {
        const auto range = rangeOfFirstTwoSelected(selection(c.rows));
        // A missing range reads as -1 at both ends, and a third selected row, as in {3, 7, 9}, is
        // ignored.
        EXPECT_EQ(range ? range->first : -1, c.first);
        EXPECT_EQ(range ? range->last : -1, c.last);
    }
}

TEST(Download, StoredNameIsTheLowerCaseFileNameOfTheAddress)
{
    // The name is the lower-cased last path part cut at the first '[', even when the brackets hold
    // a slash. Queries and escapes stay, but an empty or dot name, or escapes that decode to a
    // separator or NUL, are refused.
    struct Case {
        const char* entry;
        const char* name;  // "": refused
    } cases[] = {
        {"http://h/a.mp3[Song A]", "a.mp3"},
        {"http://h/Dir/UPPER.MP3", "upper.mp3"},
        {"http://h/x[a/b].mp3", "x"},
        {"C:\\下载\\歌.RM", "歌.rm"},
        {"http://h/list?id=3", "list?id=3"},
        {"http://h/a%20b.mp3", "a%20b.mp3"},
        {"http://h/dir/", ""},
        {"http://h/..", ""},
        {"http://h/.", ""},
        {"http://h/%2e%2e", ""},
        {"http://h/x%2F..%2F..%2Fescape.mp3", ""},
        {"http://h/x%5cescape.mp3", ""},
        {"http://h/x%00.mp3", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(downloadFileName(QString::fromUtf8(c.entry)), QString::fromUtf8(c.name)) << c.entry;
}

TEST(Download, ProgressIsTheShareFinishedBeforeTheEntry)
{
    // The cases fit (started - 1) * 100 / count in integer division: 2 of 3 gives 33, and 500 of
    // 500 gives 49900 / 500 = 99.
    struct Case {
        int started, count, percent;
    } cases[] = {{1, 3, 0}, {2, 3, 33}, {3, 3, 66}, {1, 1, 0}, {500, 500, 99}, {2, 7, 14}, {30000, 30000, 99}};
    for (const Case& c : cases)
        EXPECT_EQ(progressBefore(c.started, c.count), c.percent) << c.started << "/" << c.count;
}

}  // namespace
