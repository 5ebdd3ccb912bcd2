// What the English voice's events do in whole-text reading: re-speaking, the spoken
// sentence's selection and the mouth pictures; and when the stop items act.
#include "main/reading/speech_events.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeechEvents, TheEndOfAStreamSpeaksTheSameSourceAgain)
{
    // Only the three whole-text reading modes loop: 1 speaks the whole text again, 2 the box's
    // text, and 7 the selection.
    EXPECT_EQ(respeak_source(true, false, 1), RespeakSource::WholeText);
    EXPECT_EQ(respeak_source(true, false, 2), RespeakSource::BoxText);
    EXPECT_EQ(respeak_source(true, false, 7), RespeakSource::Selection);
    // Every other mode gives nothing, including negative modes and the out-of-range 10 and 18.
    for (qint16 mode : {-1, 0, 3, 4, 5, 6, 10, 18})
        EXPECT_EQ(respeak_source(true, false, mode), RespeakSource::Nothing) << mode;
    // Stopped, or no speech engine: the loop ends.
    EXPECT_EQ(respeak_source(true, true, 2), RespeakSource::Nothing);
    EXPECT_EQ(respeak_source(false, false, 2), RespeakSource::Nothing);
}

TEST(SpeechEvents, TheSpokenSentenceIsSelectedOnlyWhileTheWholeTextIsRead)
{
    // The arguments are engine present, mode, start and length. Only mode 2 with a length above
    // zero selects; mode 7 would overwrite the selection being read, and mode 1 reads a page.
    const std::optional<TextSelection> s = spoken_sentence_selection(true, 2, 17, 9);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->start, 17);
    EXPECT_EQ(s->length, 9);
    EXPECT_FALSE(spoken_sentence_selection(true, 2, 17, 0).has_value());
    EXPECT_FALSE(spoken_sentence_selection(true, 7, 17, 9).has_value());
    EXPECT_FALSE(spoken_sentence_selection(true, 1, 17, 9).has_value());
    EXPECT_FALSE(spoken_sentence_selection(false, 2, 17, 9).has_value());
}

TEST(SpeechEvents, VisemesChooseMouthPictures)
{
    // Mouth pictures for visemes 0 to 21; pictures run from 41 to 46, with 41 used for silence.
    const int pictures[22] = {41, 44, 44, 44, 43, 46, 43, 45, 45, 43, 46,
                              44, 43, 46, 42, 41, 42, 41, 41, 42, 42, 41};
    for (int v = 0; v < 22; ++v)
        EXPECT_EQ(mouth_picture(v), pictures[v]) << v;
    // Out-of-range visemes on either side fall back to 41 and do not read past the table.
    EXPECT_EQ(mouth_picture(-1), 41);
    EXPECT_EQ(mouth_picture(22), 41);

    for (qint16 mode : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_EQ(viseme_picture(true, mode, 13), 46) << mode;
    // Mode 5 is excluded although it lies inside the range of acting modes.
    for (qint16 mode : {-1, 5, 8, 10, 18})
        EXPECT_FALSE(viseme_picture(true, mode, 13).has_value()) << mode;
    EXPECT_FALSE(viseme_picture(false, 2, 13).has_value());
}

TEST(SpeechEvents, StopItemsActOnlyInReadingModes)
{
    // The ends 0 and 9 of the reading modes act; 10, -1 and a missing engine do not.
    EXPECT_TRUE(stop_items_act(true, 0));
    EXPECT_TRUE(stop_items_act(true, 9));
    EXPECT_FALSE(stop_items_act(true, 10));
    EXPECT_FALSE(stop_items_act(true, -1));
    EXPECT_FALSE(stop_items_act(false, 2));
}

}  // namespace
