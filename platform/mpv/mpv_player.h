#pragma once
// The player on libmpv. All mpv calls are made on the UI thread; mpv's wake-up callback only
// posts, and the getters read values that the posted event handling keeps up to date.

#include "platform/mpv/background_source_resolver.h"
#include "platform/mpv/player_source_resolver.h"
#include "platform/mpv/transfer_log_hub.h"
#include "platform/player.h"

#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

struct mpv_handle;
struct mpv_event;
class MpvVideoWidget;

struct MpvPlayerOptions {
    PlayerPanels panels = PlayerPanels::None;
    // mpv's audio outputs, tried in order; tests use "null".
    QString audioOutput = QStringLiteral("pulse,alsa,null");
    // Fetches http play lists (on a worker thread).
    PlayListFetch fetchPlayList;
    PlayListLimits playListLimits;
};

class MpvPlayer : public IPlayer, private TransferLogListener {
    Q_OBJECT
public:
    // Sets LC_NUMERIC to "C" (libmpv refuses other locales; the application object has set
    // the user's), then makes and initialises the handle. Nothing, with the reason in *why,
    // when libmpv cannot be created or initialised.
    static std::unique_ptr<MpvPlayer> create(const MpvPlayerOptions& options, QString* why = nullptr);
    ~MpvPlayer() override;

    void setSource(const QString& source) override;
    QString source() const override { return source_; }
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;
    qint64 length() const override { return lengthMs_; }
    int playState() const override;
    void setTitle(const QString& text) override;
    // mpv has no place for these two lines and no panel of ours shows them.
    void setAuthor(const QString&) override {}
    void setCopyright(const QString&) override {}
    QWidget* createDisplay(QWidget* parent) override;

private:
    MpvPlayer(mpv_handle* mpv, const MpvPlayerOptions& options, std::shared_ptr<TransferLogHub> logHub);

    void httpErrorSeen(int status) override;
    void shortTransferSeen(const transferlog::ShortTransfer& transfer) override;

    static void onWakeup(void* self);
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void forgetClip();
    void open(const ResolvedSource& target);
    bool lengthIsOpenEnded() const;
    // What the events of one drain mean, once the log lines among them have been read too.
    void settleDrainedEvents();
    // The loaded clip reached its end: played whole, or cut off with its transfer.
    void settleEnd();
    bool transferEndedShort() const;
    bool hasPicture() const;
    void seekTo(qint64 ms);
    void setPause(bool on);
    void command(std::initializer_list<QByteArray> args);
    void raiseError(int code, int mpvError, const QString& description);
    void updateVideoOutput();
    QWidget* picture(QWidget* parent);

    std::shared_ptr<TransferLogHub> logHub_;  // outlives the player's mpv
    mpv_handle* mpv_;
    MpvPlayerOptions options_;
    BackgroundSourceResolver playLists_;
    std::atomic<bool> wakeupPosted_{false};

    QString rawSource_;  // as the caller gave it
    QString source_;     // as it reads back
    QString openedAddress_;  // what mpv was last told to open

    // The clip: none, its play list being read, opening (loadfile sent), or loaded
    // (FILE_LOADED of that entry).
    enum class Clip { None, Resolving, Opening, Loaded };
    Clip clip_ = Clip::None;
    qint64 entryId_ = -1;         // mpv's play-list entry of our clip
    qint64 startedEntryId_ = -1;  // the entry of the latest START_FILE
    bool awaitingNextEntry_ = false;  // our entry gave way to entries of a list mpv read
    bool started_ = false;        // playback began (first PLAYBACK_RESTART after loading)
    bool stopped_ = false;        // stop() was the last transport command
    qint64 pendingSeekMs_ = -1;   // a seek to apply once the clip has loaded
    bool positionHeld_ = false;   // paused after a seek: the position is the seek target

    // Cache of observed properties.
    qint64 positionMs_ = 0;
    qint64 lengthMs_ = 0;
    bool openEnded_ = false;  // a live stream: mpv's duration is only how far it has come
    bool lengthFromEnd_ = false;  // the length is where the clip ended, not mpv's estimate
    bool paused_ = false;
    bool pausedForCache_ = false;
    bool seeking_ = false;
    bool eofReached_ = false;

    // Decided at the end of a drain.
    bool endToSettle_ = false;          // the loaded clip reached its end
    std::optional<int> loadError_;      // the clip failed with this mpv error
    // From the log of the transfers while the clip opened or played.
    int httpStatus_ = 0;  // the server's answer when it was an error
    static constexpr size_t kShortTransfersKept = 8;
    std::vector<transferlog::ShortTransfer> shortTransfers_;  // transfers that ended short

    QString title_;
    QPointer<QWidget> display_;
    QPointer<MpvVideoWidget> video_;
    QByteArray videoOutput_ = "null";
};

// Makes MpvPlayers with the usual audio outputs.
PlayerFactory mpvPlayerFactory(PlayListFetch fetchPlayList);
