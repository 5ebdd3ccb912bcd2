#pragma once
// Fields of the main window that several of its subsystems share. They start at zero
// (false, empty); the window's load gives the listed ones their start values.

#include <QString>
#include <QtGlobal>
#include <array>

// The sentences of one paragraph (1-based, 50 each).
struct para_SENTENCE_REC {
    qint16 flag = 0;
    std::array<QString, 51> text;
    std::array<qint32, 51> start{};  // ms
};

// A paragraph's stretch of the position bar: from 4140 + x for width twips.
struct bar_SEGMENT_REC {
    qint32 x = 0;
    qint32 width = 0;
};

// Where a sync mark stands in the text box: its "<" and the character after its ">".
struct txt_POSTION_REC {
    qint32 markStart = 0;
    qint32 textStart = 0;
    qint16 shown = 0;
    qint16 valid = 0;
};

// A sentence of the whole-text subtitle with its estimated start.
struct sentence_LIST_REC {
    QString text;
    qint32 start = 0;  // ms
};

struct MainFields {
    // The browser, not the text box, is the central view.
    bool web_VIEW = false;

    // The position bar is painted clean; every opener clears it so that the marker
    // timer paints it clean again.
    bool bar_CLEAN = false;

    // The filtered page text that page reading speaks, and speaks again at every end of
    // its stream; the follow-along keeps a lesson's whole text here.
    QString whole_TEXT;

    // Transport buttons: 0 breakpoint face, 1 mark face; whether the four breakpoint
    // buttons may be enabled on the breakpoint face.
    qint16 waveTOOL_mode = 0;
    bool paraBTN_ON = false;

    // Open dialogs start in the program's own folders.
    bool wave_DIR = false;
    // The path last chosen in an open dialog of the window; the text box's save of a
    // linked lesson proposes it with ".rtf".
    QString dialog_FILENAME;
    // Stall limit of the play-list watchdog, in timer ticks.
    qint16 link_MAXDELAY = 0;

    // Paragraph repeat and display.
    qint16 para_TIMES = 0;
    bool para_REPEAT = false;
    qint16 para_NOW = 0;
    qint16 para_COUNTER = 0;
    qint16 show_LEVEL = 0;

    // Weights of the sync-text time estimate.
    float weight_CHAR = 0, weight_WORD = 0, weight_SENT = 0;

    // The local link page to which the list panel appends page links.
    QString pagelink_FILE;

    // Paragraph tables (1-based, 30 entries; the entry after the last paragraph holds
    // the clip end mark).
    std::array<qint32, 32> para_POINT{};
    std::array<QString, 32> para_TEXT;
    std::array<para_SENTENCE_REC, 32> para_SENTENCE;
    qint16 para_NUM = 0;
    qint16 para_SYNC = 0;
    qint16 text_KIND = 0;

    // Position bar and the sync marks' places in the text box (1-based).
    std::array<bar_SEGMENT_REC, 32> bar_SEGMENT{};
    std::array<txt_POSTION_REC, 32> txt_POSTION{};

    // A and B points of a vorezu lesson and the A-B repeat (ms).
    qint32 vorezu_START = 0, vorezu_END = 0;
    bool ab_REPEAT = false;
    qint32 ab_START = 0, ab_END = 0;

    // Follow-along: the clip end mark and the bar are laid out for the current clip; the
    // label shows the sentence playing in the paragraph, or from the whole-text subtitle;
    // breakpoints are being edited; the audio open dialog starts in the current folder.
    bool end_MARK = false;
    bool sentence_MODE = false;
    bool subtitle_ON = false;
    bool sync_EDIT = false;
    bool open_CURDIR = false;
    // Ticks a single list entry has been idle; picture step of the animated about buttons.
    qint16 idle_TICKS = 0;
    qint16 about_STEP = 0;

    // The whole-text subtitle (1-based, 200 sentences; the entry after the last holds its end).
    std::array<sentence_LIST_REC, 202> sentence_LIST;
    qint16 char_COUNT = 0, word_COUNT = 0, sent_COUNT = 0;

    // Seconds the play list's current entry has not got going; every start of a list
    // entry sets it back to 0.
    qint16 stall_TICKS = 0;
};
