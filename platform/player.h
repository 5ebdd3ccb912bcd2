#pragma once
// The audio and video player of the programs.

#include <QObject>
#include <QString>

// playState() values.
enum PlayState : int {
    kPlayStopped = 0,     // stopped, ended or idle
    kPlayContacting = 1,  // a clip is loading
    kPlayBuffering = 2,   // paused for the cache
    kPlayPlaying = 3,
    kPlayPaused = 4,
    kPlaySeeking = 5,
};

class IPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IPlayer() override = default;

    // Sets the clip without starting it. A local path reads back as "file://" + path.
    virtual void setSource(const QString& source) = 0;
    virtual QString source() const = 0;
    // Starts, or resumes after a pause.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Pauses and returns to the start; source and length are kept.
    virtual void stop() = 0;
    // Seeks, keeping play or pause; remembered until the clip has loaded.
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    // 0 while unknown and for live streams.
    virtual qint64 length() const = 0;
    virtual int playState() const = 0;

    // The three clip-information texts.
    virtual void setTitle(const QString& text) = 0;
    virtual void setAuthor(const QString& text) = 0;
    virtual void setCopyright(const QString& text) = 0;

signals:
    void errorOccurred(int severity, int code, int userCode, const QString& userText,
                       const QString& moreInfo, const QString& errorText);
    void goToUrl(const QString& url, const QString& target);
};

// The local path of a source that reads back with the 7-character scheme prefix.
QString playerLocalPath(const QString& source);
