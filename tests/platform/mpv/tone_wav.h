/*
 * Builds a complete PCM WAV in memory (header, then 16-bit samples) and writes bytes to a file,
 * for tests that need a playable clip.
 */
#pragma once
// A mono 16-bit WAV of a 440 Hz tone, written by the tests as their 12-second clip.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>

inline QByteArray toneWav(int seconds, int rate = 8000)
{
    // Two bytes per mono sample: 12 seconds at 8000 Hz gives 192000 bytes.
    const quint32 dataBytes = static_cast<quint32>(seconds * rate * 2);
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: 4 for the form type, 24 for the format
    // chunk and 8 for the data header, so 36 plus the samples.
    u32(36 + dataBytes);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<quint32>(rate));
    u32(static_cast<quint32>(rate * 2));
    u16(2);
    u16(16);
    wav.append("data");
    u32(dataBytes);
    for (int i = 0; i < seconds * rate; ++i)
        u16(static_cast<quint16>(static_cast<qint16>(8000 * std::sin(2 * M_PI * 440.0 * i / rate))));
    return wav;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
