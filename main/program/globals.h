#pragma once
// The main program's program-wide values, at their start values. The window's load
// sets the rest as it goes (the greeting, the handshake files, the voices).

#include "main/dictionary/dictionary_types.h"

#include <QString>
#include <QStringList>
#include <array>

// One item of the reading plans that read parts of the text box.
struct read_record {
    qint32 start = 0;  // offset of the item's first character in the text box's text
    qint32 end = 0;    // offset just behind it (choice lessons: the end of the stem)
};

struct Globals {
    static constexpr qint16 kAppVersion = 589;

    // The program title: the caption of the main window and of every message box that
    // gives none of its own.
    QString app_TITLE;
    qint16 app_VER = kAppVersion;
    QString tool_HOST;  // first update server, ends in "/"
    QString site_HOST;  // product site, ends in "/"

    // What is playing or being read: -1 idle, 0-7 reading plans, 10-21 audio.
    qint16 play_mod = -1;

    // Speech.
    bool tts_OK = false;
    bool tts_CNok = false;
    bool tts_CNread = false;
    bool tts_PAUSE = false;
    bool wave_PAUSE = false;
    qint16 read_times = 0;  // 3 once the voices are set up
    std::array<qint16, 21> voice_INDEX;

    // Reading counters and the current item's texts.
    qint16 en_cn_NUM = 0, en_cn_NOW = 0, en_cn_STEP = 0;
    qint16 read_NUM = 0, read_NOW = 0, read_STEP = 0;
    std::array<read_record, 601> read_records{};  // 1-based, 600 items
    QString en_SHOWtxt, cn_SHOWtxt, en_READtxt, cn_READtxt;
    qint16 cn_COUNT = 0;

    // The play list (1-based, 500 entries).
    std::array<QString, 501> song_LIST;
    qint16 song_NUM = 0;
    qint16 song_NOW = 0;
    // The list panel's row (1-based) each entry came from; 0 for entries from elsewhere.
    std::array<qint16, 501> song_ROW{};

    // Display settings of the settings window.
    qint16 label_SIZE = 14;
    qint16 txt_SIZE = 14;
    qint16 scroll_MODE = 0;

    // Recognitions counted by the recognition test window over the whole run.
    qint32 sr_reco_count = 0;

    // The dictionary window's reading plan.
    qint16 plan_START = 1, plan_NOW = 1, plan_END = 50;
    qint16 word_TIMES = 3, word_STEP = 1;
    qint16 plan_KIND = 0;     // 0 simple, 1 in blocks of 7
    qint16 read_MEANING = 0;  // 1: the meaning's English sentences are read too
    bool word_DONE = false;
    dic_CUT sent_LIST;
    qint16 sent_NUM = 0, sent_NOW = 0;
    bool sent_DONE = false;
    qint16 cycle_START = 0, cycle_END = 0, cycle_TIMES = 0, block_PASS = 0;
    // The dictionary window's work mode (0 find, 1 find and read, 2 read, 3 add words) and
    // its place in word list 1 while adding words.
    qint16 dic_MODE = 0;
    qint16 add_NOW = 0;

    Globals() { voice_INDEX.fill(-1); }
};
