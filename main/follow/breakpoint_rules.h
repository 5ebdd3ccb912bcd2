#pragma once
// Breakpoints: paragraph starts set by hand at the player's position while a lesson plays,
// appended or inserted in time order into the paragraph table, cleared, and saved as a
// sync header (one sync mark and CR LF per paragraph) in front of a text file.

#include <QString>

struct MainFields;

namespace breakpoints {

enum class Refusal {
    None,
    TooMany,         // "最多30个断点！"
    NoFile,          // "没有阅读文件"
    NothingToClear,  // "没有可清除的断点"
    NothingToSave,   // "没有可保存的断点"
};
QString message(Refusal refusal);

struct Outcome {
    Refusal refusal = Refusal::None;
    bool repaint = false;  // the table changed: the bar is laid out again
};

// A breakpoint at `position` of a clip `length` ms long, appended whatever its time. The
// first one before 2000 ms moves the start of paragraph 1 instead.
Outcome set(MainFields& f, qint64 length, qint64 position);
// The same, inserted in time order; where no two paragraph starts (or the last start and
// the clip end mark) lie strictly around the position nothing changes.
Outcome insert(MainFields& f, qint64 length, qint64 position);
// One paragraph again, no sync times; the player is then sent to 5 ms.
Refusal clear(MainFields& f);

// The header lines of paragraphs 1..para_NUM.
QString syncHeader(const MainFields& f);
// `header` in front of `content`, from which the header lines at its start are removed
// first (lines of exactly one sync mark and CR LF), so saving again replaces the header.
QString withHeader(const QString& header, const QString& content);

}  // namespace breakpoints
