// The output formats applied to what espeak-ng really produces: the byte counts of the
// lowest and the highest format for the same text.
#include "platform/espeak/espeak_synthesizer.h"
#include "platform/espeak/pcm_converter.h"

#include <espeak-ng/speak_lib.h>
#include <gtest/gtest.h>
#include <vector>

#include "platform/voice.h"

namespace {

// Runs while no engine does: the library and its callback are the process's.
struct Synthesized {
    std::vector<QByteArray> chunks;
    qint64 samples = 0;
};
Synthesized* collecting = nullptr;

int collect(short* wav, int numSamples, espeak_EVENT*)
{
    if (wav && numSamples > 0) {
        collecting->chunks.emplace_back(reinterpret_cast<const char*>(wav), qsizetype(numSamples) * 2);
        collecting->samples += numSamples;
    }
    return 0;
}

Synthesized synthesize(const char* text)
{
    Synthesized result;
    EXPECT_TRUE(startEspeakLibrary(QString()));
    espeak_SetSynthCallback(&collect);
    EXPECT_EQ(espeak_SetVoiceByName("English (America)"), EE_OK);
    collecting = &result;
    espeak_Synth(text, strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    collecting = nullptr;
    return result;
}

qint64 convertedBytes(const Synthesized& speech, int type)
{
    PcmConverter converter(synthesizerFormat(), voiceOutputFormat(type));
    qint64 bytes = 0;
    for (const QByteArray& chunk : speech.chunks)
        bytes += converter.convert(chunk).size();
    return bytes + converter.finish().size();
}

TEST(OutputFormatTest, LowestAndHighestFormatsGiveTheirByteCountsForTheSameText)
{
    const Synthesized speech = synthesize("The quick brown fox jumps over the lazy dog.");
    ASSERT_GT(speech.samples, 22050);  // over a second of speech, in many chunks
    ASSERT_GT(speech.chunks.size(), 5u);
    const qint64 n = speech.samples;
    // SAFT8kHz8BitMono: one byte per frame at 8000 Hz.
    EXPECT_EQ(convertedBytes(speech, kFirstVoiceFormat), (n * 8000 + 22049) / 22050);
    // SAFT48kHz16BitStereo: four bytes per frame at 48000 Hz.
    EXPECT_EQ(convertedBytes(speech, kLastVoiceFormat), (n * 48000 + 22049) / 22050 * 4);
    // SAFT22kHz16BitMono is the synthesizer's own format: unchanged.
    EXPECT_EQ(convertedBytes(speech, kDefaultVoiceFormat), n * 2);
}

}  // namespace
