#pragma once
// Mono 16-bit WAV files of tones, written by the tests: a 440 Hz clip, or tones one after
// another (a pitch that changes where a lesson's pages do).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

#include <cmath>

// Tones of (seconds, hertz), one after another.
inline QByteArray toneSectionsWav(const QList<QPair<int, double>>& sections, int rate = 8000)
{
    qint64 samples = 0;
    for (const auto& s : sections)
        samples += qint64(s.first) * rate;
    const quint32 dataBytes = static_cast<quint32>(samples * 2);
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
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
    for (const auto& s : sections) {
        for (qint64 i = 0; i < qint64(s.first) * rate; ++i)
            u16(static_cast<quint16>(static_cast<qint16>(8000 * std::sin(2 * M_PI * s.second * double(i) / rate))));
    }
    return wav;
}

// The tests' 12-second clip is a 440 Hz tone.
inline QByteArray toneWav(int seconds, int rate = 8000) { return toneSectionsWav({{seconds, 440.0}}, rate); }

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
