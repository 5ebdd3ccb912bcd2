/*
 * Turns the English voice's events into decisions. Each function takes the program-wide flags as
 * arguments and returns what the caller should do, without touching a widget or a reader.
 */
#include "main/reading/speech_events.h"

RespeakSource respeak_source(bool tts_OK, bool tts_PAUSE, qint16 play_mod)
{
    if (!tts_OK || tts_PAUSE)
        return RespeakSource::Nothing;
    switch (play_mod) {
    case 1:
        return RespeakSource::WholeText;
    case 2:
        return RespeakSource::BoxText;
    case 7:
        return RespeakSource::Selection;
    default:
        return RespeakSource::Nothing;
    }
}

std::optional<TextSelection> spoken_sentence_selection(bool tts_OK, qint16 play_mod, int position, int length)
{
    if (!tts_OK || play_mod != 2 || length < 1)
        return std::nullopt;
    return TextSelection{position, length};
}

int mouth_picture(int viseme)
{
    // Five groups of viseme numbers map to the pictures 42 to 46. Any other number, 0 included,
    // gives the mouth at rest (41).
    switch (viseme) {
    case 14: case 16: case 19: case 20:
        return 42;
    case 4: case 6: case 9: case 12:
        return 43;
    case 1: case 2: case 3: case 11:
        return 44;
    case 7: case 8:
        return 45;
    case 5: case 10: case 13:
        return 46;
    default:
        return kMouthAtRest;
    }
}

std::optional<int> viseme_picture(bool tts_OK, qint16 play_mod, int viseme)
{
    // Modes 5, 8 and 9, negative modes and modes above 9 show no mouth, although stop_items_act
    // below still acts in 5, 8 and 9.
    const bool readingMode = (play_mod >= 0 && play_mod <= 4) || play_mod == 6 || play_mod == 7;
    if (!tts_OK || !readingMode)
        return std::nullopt;
    return mouth_picture(viseme);
}

bool stop_items_act(bool tts_OK, qint16 play_mod) { return tts_OK && play_mod >= 0 && play_mod < 10; }
