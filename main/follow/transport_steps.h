#pragma once
// What the previous and next buttons of the transport row step through in each play mode,
// and which modes resume and stop act in.

#include <QtGlobal>

namespace transport {

enum class Step {
    Nothing,
    EnCnRecord,  // a record of the English-Chinese file (en_cn_NOW)
    VoiceSkip,   // sentences of the whole text the English reader speaks
    ReadItem,    // an item of the choice, sentence and mixed plans (read_NOW)
    Paragraph,   // a paragraph of the audio (para_NOW)
    File,        // a file of the local list (song_NOW)
    ListEntry,   // an entry of the play list (song_NOW)
};
Step stepOf(int play_mod);

// Audio modes: 10 and above, except 11, 16 and 17, which are never set.
bool isAudioMode(int play_mod);
// The reading modes 0..9.
bool isSpeechMode(int play_mod);

// `now` moved by d (+1 or -1): 1 after `count`, `count` below 1.
qint16 wrapped(int now, int d, int count);

// The sentences the English reader skips: two on for next, one back for previous, given to
// the voice as they stand.
inline int sentenceSkip(int d) { return d > 0 ? 2 : -1; }

}  // namespace transport
