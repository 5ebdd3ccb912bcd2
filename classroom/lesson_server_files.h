#pragma once
// The text files of a lesson server: the status file "webopen.txt", the directory list
// "webdir0.txt" and the lesson list of each directory. Records are found by their tags;
// every reader is bounded by its table sizes and does work in proportion to the text.

#include <QString>
#include <QVector>

#include <array>

// The status file's answer.
enum class ServerStatus {
    Open,
    Closed,
    Unreachable,  // failed contact: no answer, an empty text or no digit first
};

// Its first field (the text up to its first double quote): "0" closed, another decimal
// digit open, anything else unreachable.
ServerStatus serverStatusOf(const QString& text);

// "<dirname>" NAME "<diraddress>" ADDRESS "<end>".
struct DirectoryRecord {
    QString name;     // as read
    QString address;  // as read; relative to the lesson server's base, may be empty
};

// The first 499 well-formed records, in the order of the text.
QVector<DirectoryRecord> parseDirectoryList(const QString& text);

struct TimePoint {
    qint32 time = 0;  // milliseconds on the audio clock
    QString page;     // the address shown from that time on
};

// One lesson: a header "<filename>" NAME "<waveaddress>" AUDIO "<end>", time points
// "<time>" MS "<fileaddress>" PAGE "<end>", and back-up entries "<backwave>" URL
// "<endbackwave>" and "<backtext>" URL "<endbacktext>" anywhere in the record.
struct LessonRecord {
    static constexpr int kMaxPoints = 19;
    static constexpr int kMaxBackUps = 10;

    QString name;   // as read; the grid shows it trimmed
    QString audio;  // "no": the lesson has no audio
    int timeCount = 0;
    // Point k is points[k - 1]; slot 20 receives the clip's end during playback.
    std::array<TimePoint, kMaxPoints + 1> points;
    int backWaveCount = 0;
    std::array<QString, kMaxBackUps> backWave;
    int backTextCount = 0;
    std::array<QString, kMaxBackUps> backText;

    TimePoint& point(int k) { return points.at(static_cast<size_t>(k - 1)); }
    const TimePoint& point(int k) const { return points.at(static_cast<size_t>(k - 1)); }
    bool hasAudio() const { return audio != QLatin1String("no"); }
};

struct LessonListParse {
    bool ok = false;  // false: the whole list was abandoned (a time that is not a number)
    QVector<LessonRecord> lessons;  // the accepted lessons, at most 500
};

LessonListParse parseLessonList(const QString& text);
