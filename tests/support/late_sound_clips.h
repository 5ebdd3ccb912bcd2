#pragma once
// Clips as people have them, made by ffmpeg: 2 s of silence, then 3 s of sound. One is a VBR
// MP3 without its length header, the other ADTS AAC: mpv reads their lengths from their
// first frames, and those estimates lie far past their end (about 9 s and 66 s).

#include "tests/support/private_runtime.h"

#include <QProcess>
#include <QString>
#include <QStringList>

inline constexpr qint64 kLateSoundEndMs = 5000;

inline QStringList lateSoundClipNames() { return {QStringLiteral("late.mp3"), QStringLiteral("late.aac")}; }

// Writes the clip its name asks for (".mp3" or ".aac"); false when ffmpeg fails.
inline bool writeLateSoundClip(const QString& path)
{
    QStringList args = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("anullsrc=r=44100:cl=mono:d=2"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("anoisesrc=d=3:c=pink:r=44100:a=0.3"),
                        QStringLiteral("-filter_complex"), QStringLiteral("[0][1]concat=n=2:v=0:a=1")};
    if (path.endsWith(QStringLiteral(".mp3")))
        args << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-q:a") << QStringLiteral("4")
             << QStringLiteral("-write_xing") << QStringLiteral("0");
    else
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-q:a") << QStringLiteral("1")
             << QStringLiteral("-f") << QStringLiteral("adts");
    args << path;
    const PrivateRuntime runtime;
    QProcess ffmpeg;
    runtime.applyTo(ffmpeg);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}
