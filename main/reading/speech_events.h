#pragma once
// What the English voice's events mean for whole-text, page and selection reading, and
// when the stop items act.

#include <QtGlobal>
#include <optional>

// Which text the English voice speaks again when its stream ends.
enum class RespeakSource {
    Nothing,
    WholeText,  // play_mod 1: the filtered page text (whole_TEXT)
    BoxText,    // play_mod 2: the text box's text as it is now
    Selection,  // play_mod 7: the text box's selection as it is now
};

// Nothing unless the speech engine is usable and reading was not stopped. The caller
// speaks the chosen text, taken at this moment, when it is not empty.
RespeakSource respeak_source(bool tts_OK, bool tts_PAUSE, qint16 play_mod);

struct TextSelection {
    int start = 0;
    int length = 0;
};

// The text box selection for the sentence the voice reports, while the box's whole text
// is read (play_mod 2): its positions are the box's, as that text was given to speak.
std::optional<TextSelection> spoken_sentence_selection(bool tts_OK, qint16 play_mod, int position, int length);

// The mouth picture (41-46 of the image list) for a viseme number; 41 is at rest.
int mouth_picture(int viseme);
// The picture to show for a viseme event, in the reading modes 0-4, 6 and 7 only.
std::optional<int> viseme_picture(bool tts_OK, qint16 play_mod, int viseme);

// The stop items act only in a reading mode (0-9) with a usable speech engine.
bool stop_items_act(bool tts_OK, qint16 play_mod);

constexpr int kMouthAtRest = 41;
