#pragma once
// The audio and video player of the programs.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// playState() values.
enum PlayState : int {
    kPlayStopped = 0,     // stopped, ended or idle
    kPlayContacting = 1,  // a clip is loading
    kPlayBuffering = 2,   // paused for the cache
    kPlayPlaying = 3,
    kPlayPaused = 4,
    kPlaySeeking = 5,
};

// The second number of errorOccurred: what went wrong.
enum PlayerError : int {
    kPlayerErrorRefusedAddress = 1,  // not a local path nor an address the player may open
    kPlayerErrorPlayList = 2,        // a play list that cannot be read or names nothing playable
    kPlayerErrorLoadFailed = 3,      // the clip could not be opened or decoded
};

// What a window shows of its player, chosen when the window is made.
enum class PlayerPanels {
    None,                                // hidden player: no video output
    ImageWindow,                         // the video picture
    ImageWindowControlPanelStatusBar,    // the picture, transport controls and a status line
};

class IPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IPlayer() override = default;

    // Sets the clip without starting it (nothing is opened yet); the old clip, and its
    // picture, go. A local path reads back as "file://" + path; other addresses read back
    // as given.
    virtual void setSource(const QString& source) = 0;
    virtual QString source() const = 0;
    // Starts (opening the source), resumes after a pause, or starts again from the
    // beginning after a stop or the end of the clip.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Pauses and returns to the start; source and length are kept.
    virtual void stop() = 0;
    // Seeks, keeping play or pause; a seek before the clip has loaded is applied when it loads.
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    // 0 while unknown and for live streams.
    virtual qint64 length() const = 0;
    virtual int playState() const = 0;

    // The three clip-information texts.
    virtual void setTitle(const QString& text) = 0;
    virtual void setAuthor(const QString& text) = 0;
    virtual void setCopyright(const QString& text) = 0;

    // The widget that shows the panels chosen for this player, made on the first call as a
    // child of parent (later calls return the same widget). The window places it, shows or
    // hides it; without panels it is an empty widget that holds the player's place.
    virtual QWidget* createDisplay(QWidget* parent) = 0;

signals:
    // severity, PlayerError, the component's own error number (0 when none); the address,
    // a further-information address (empty), a description.
    void errorOccurred(int severity, int code, int userCode, const QString& userText,
                       const QString& moreInfo, const QString& errorText);
    void goToUrl(const QString& url, const QString& target);
};

// Makes a player with the given panels; returns nullptr, with the reason in *why, when the
// player component cannot start (the programs then show their player message and end).
using PlayerFactory = std::function<std::unique_ptr<IPlayer>(PlayerPanels panels, QString* why)>;

// The lower-case scheme of an address ("http" for "http://..."), empty for a path. A single
// letter before ":" is a drive letter of a path, not a scheme.
QString playerAddressScheme(const QString& address);
// True when the source names a local file (a path, or a "file://" address) rather than a
// network address.
bool isLocalPlayerSource(const QString& source);
// The source as the player reads it back: "file://" + path for a local path.
QString playerSourceText(const QString& source);
// The local path of a source that reads back with the 7-character scheme prefix.
QString playerLocalPath(const QString& source);
