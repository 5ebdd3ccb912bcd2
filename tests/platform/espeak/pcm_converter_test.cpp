/*
 * Checks PcmConverter between synthesizerFormat() and the formats voiceOutputFormat() gives: byte
 * counts per voice format, whether input comes whole or in pieces; the table of rates, sample
 * sizes and channels; and the sample values from type, channel and rate conversion. Each converter
 * is fed through convert(), and the result of finish() is appended and counted with the rest.
 */
#include "platform/espeak/pcm_converter.h"

#include "platform/voice.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// n frames of a 440 Hz tone in the synthesizer's format.
QByteArray tone(int frames)
{
    // Two bytes per frame: 16-bit mono little-endian samples at 22050 Hz, with an amplitude of
    // 12000 that stays within qint16.
    QByteArray bytes(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(std::lround(12000.0 * std::sin(2.0 * M_PI * 440.0 * i / 22050.0))),
                                bytes.data() + 2 * i);
    return bytes;
}

QByteArray convertInChunks(const PcmFormat& to, const QByteArray& input, int chunkBytes)
{
    PcmConverter c(synthesizerFormat(), to);
    QByteArray out;
    for (int at = 0; at < input.size(); at += chunkBytes)
        out += c.convert(input.constData() + at, std::min<qsizetype>(chunkBytes, input.size() - at));
    out += c.finish();
    return out;
}

TEST(PcmConverterTest, EveryVoiceFormatGivesItsByteCountHoweverTheInputIsCut)
{
    const int frames = 22050 + 777;
    const QByteArray input = tone(frames);
    for (int type = kFirstVoiceFormat; type <= kLastVoiceFormat; ++type) {
        const PcmFormat f = voiceOutputFormat(type);
        // Rounds up: for format 4, 22827 frames × 8000 / 22050 is about 8281.9, which gives 8282
        // frames.
        const qint64 expectedFrames = (qint64(frames) * f.sampleRate + 22049) / 22050;
        const QByteArray whole = convertInChunks(f, input, int(input.size()));
        EXPECT_EQ(whole.size(), expectedFrames * f.bytesPerFrame()) << "format " << type;
        // Chunks of odd sizes cut frames in half; the result must not change.
        EXPECT_EQ(convertInChunks(f, input, 333), whole) << "format " << type;
    }
}

TEST(PcmConverterTest, FormatTableFollowsRateThenBitsThenChannels)
{
    struct Row { int type, rate, bytesPerSample, channels; };
    // Type 4 is 8 kHz 8-bit mono and type 39 is 48 kHz 16-bit stereo, the ends of the range.
    const Row rows[] = {{4, 8000, 1, 1},    {5, 8000, 1, 2},    {6, 8000, 2, 1},   {7, 8000, 2, 2},
                        {8, 11025, 1, 1},   {18, 16000, 2, 1},  {20, 22050, 1, 1}, {22, 22050, 2, 1}, {35, 44100, 2, 2},
                        {36, 48000, 1, 1},  {39, 48000, 2, 2}};
    for (const Row& r : rows) {
        const PcmFormat f = voiceOutputFormat(r.type);
        EXPECT_EQ(f.sampleRate, r.rate) << r.type;
        EXPECT_EQ(f.bytesPerSample(), r.bytesPerSample) << r.type;
        EXPECT_EQ(f.channels, r.channels) << r.type;
    }
}

TEST(PcmConverterTest, SampleTypesAndChannelsConvertTheirValues)
{
    // 16-bit mono values to 8-bit stereo at the same rate: offset binary, both channels.
    const PcmFormat mono16{22050, 1, PcmFormat::Sample::Int16};
    const PcmFormat stereo8{22050, 2, PcmFormat::Sample::UInt8};
    QByteArray in(6, 0);
    qToLittleEndian<qint16>(0, in.data());
    qToLittleEndian<qint16>(32767, in.data() + 2);
    qToLittleEndian<qint16>(-32768, in.data() + 4);
    PcmConverter down(mono16, stereo8);
    QByteArray out = down.convert(in);
    out += down.finish();
    ASSERT_EQ(out.size(), 6);
    // 0 becomes 128, 32767 becomes 255 and -32768 becomes 0, each written to both channels.
    EXPECT_EQ(quint8(out[0]), 128);
    EXPECT_EQ(quint8(out[1]), 128);
    EXPECT_EQ(quint8(out[2]), 255);
    EXPECT_EQ(quint8(out[3]), 255);
    EXPECT_EQ(quint8(out[4]), 0);
    EXPECT_EQ(quint8(out[5]), 0);

    // Stereo to mono averages the channels.
    const PcmFormat stereo16{22050, 2, PcmFormat::Sample::Int16};
    QByteArray pair(4, 0);
    qToLittleEndian<qint16>(1000, pair.data());
    qToLittleEndian<qint16>(3000, pair.data() + 2);
    PcmConverter mix(stereo16, mono16);
    QByteArray mixed = mix.convert(pair);
    mixed += mix.finish();
    ASSERT_EQ(mixed.size(), 2);
    // (1000 + 3000) / 2 = 2000.
    EXPECT_EQ(qFromLittleEndian<qint16>(mixed.constData()), 2000);
}

TEST(PcmConverterTest, ResamplingInterpolatesBetweenNeighbours)
{
    // A ramp doubled in rate: the new frames fall half way between the old ones.
    const PcmFormat from{8000, 1, PcmFormat::Sample::Int16};
    const PcmFormat to{16000, 1, PcmFormat::Sample::Int16};
    QByteArray ramp(8, 0);
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(qint16(i * 1000), ramp.data() + 2 * i);
    PcmConverter c(from, to);
    QByteArray out = c.convert(ramp);
    out += c.finish();
    ASSERT_EQ(out.size(), 16);
    // The last frame repeats 3000 because there is no later sample to interpolate toward.
    const qint16 expected[] = {0, 500, 1000, 1500, 2000, 2500, 3000, 3000};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(qFromLittleEndian<qint16>(out.constData() + 2 * i), expected[i]) << i;
}

}  // namespace
