#include "platform/mpv/mpv_player.h"

#include "platform/mpv/mpv_video_widget.h"
#include "platform/mpv/player_address.h"
#include "platform/mpv/player_control_panel.h"
#include "platform/mpv/player_error_text.h"
#include "platform/mpv/player_status_bar.h"
#include "platform/mpv/transfer_log_hub.h"
#include "platform/http_status_text.h"

#include <QVBoxLayout>
#include <QWidget>

#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// reply_userdata of the observed properties.
enum Observed : uint64_t { kTimePos = 1, kDuration, kPause, kPausedForCache, kSeeking, kEofReached };

// A clip that plays to its end more than this before the length mpv gave it had only an
// estimate of its length (read from its first frames), and its end tells the real one.
constexpr qint64 kEstimateMargin = 1000;

qint64 secondsToMs(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? static_cast<qint64>(std::llround(seconds * 1000.0)) : 0;
}

void fail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
}

}  // namespace

std::unique_ptr<MpvPlayer> MpvPlayer::create(const MpvPlayerOptions& options, QString* why)
{
    // Before this player's mpv starts, so that the transfer's log comes to the hub.
    std::shared_ptr<TransferLogHub> logHub = TransferLogHub::acquire();
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    if (!mpv) {
        fail(why, QStringLiteral("mpv_create failed"));
        return nullptr;
    }
    const QByteArray audio = options.audioOutput.toUtf8();
    const std::pair<const char*, const char*> settings[] = {
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"idle", "yes"},
        {"keep-open", "yes"},  // an ended clip stays loaded, so seek and play restart it
        {"input-default-bindings", "no"},
        {"terminal", "no"},
        {"load-unsafe-playlists", "no"},  // entries of lists mpv reads itself: files and http only
        {"ao", audio.constData()},
        // Video goes to the picture once it has a render context (updateVideoOutput).
        {"vo", "null"},
    };
    for (const auto& [name, value] : settings) {
        const int error = mpv_set_option_string(mpv, name, value);
        if (error < 0) {
            fail(why, QStringLiteral("mpv option %1=%2: %3")
                          .arg(QLatin1String(name), QString::fromUtf8(value), QString::fromUtf8(mpv_error_string(error))));
            mpv_terminate_destroy(mpv);
            return nullptr;
        }
    }
    if (const int error = mpv_initialize(mpv); error < 0) {
        fail(why, QStringLiteral("mpv_initialize: %1").arg(QString::fromUtf8(mpv_error_string(error))));
        mpv_terminate_destroy(mpv);
        return nullptr;
    }
    mpv_observe_property(mpv, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, kDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, kPause, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, kSeeking, "seeking", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, kEofReached, "eof-reached", MPV_FORMAT_FLAG);
    return std::unique_ptr<MpvPlayer>(new MpvPlayer(mpv, options, std::move(logHub)));
}

MpvPlayer::MpvPlayer(mpv_handle* mpv, const MpvPlayerOptions& options, std::shared_ptr<TransferLogHub> logHub)
    : logHub_(std::move(logHub)), mpv_(mpv), options_(options), playLists_(options.fetchPlayList, options.playListLimits)
{
    mpv_set_wakeup_callback(mpv_, &MpvPlayer::onWakeup, this);
    if (logHub_)
        logHub_->listen(this);
}

MpvPlayer::~MpvPlayer()
{
    if (logHub_)
        logHub_->stopListening(this);
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    // mpv waits for its render context to go before the handle can.
    if (video_)
        video_->releaseRenderContext();
    mpv_terminate_destroy(mpv_);
}

void MpvPlayer::onWakeup(void* self)
{
    // Runs on an mpv thread: no mpv calls here, only one posted drain at a time.
    auto* player = static_cast<MpvPlayer*>(self);
    if (!player->wakeupPosted_.exchange(true))
        QMetaObject::invokeMethod(player, [player] { player->drainEvents(); }, Qt::QueuedConnection);
}

void MpvPlayer::drainEvents()
{
    wakeupPosted_.store(false);
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
    settleDrainedEvents();
}

void MpvPlayer::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        const bool flag = property->format == MPV_FORMAT_FLAG && *static_cast<const int*>(property->data);
        const double number = property->format == MPV_FORMAT_DOUBLE ? *static_cast<const double*>(property->data) : 0.0;
        switch (event.reply_userdata) {
        case kTimePos:
            // Values of an earlier clip may still be queued; only the loaded clip counts.
            if (clip_ == Clip::Loaded && !positionHeld_ && property->format == MPV_FORMAT_DOUBLE)
                positionMs_ = secondsToMs(number);
            break;
        case kDuration:
            if (clip_ == Clip::Loaded && !openEnded_ && !lengthFromEnd_)
                lengthMs_ = secondsToMs(number);
            break;
        case kPause: paused_ = flag; break;
        case kPausedForCache: pausedForCache_ = flag; break;
        case kSeeking: seeking_ = flag; break;
        case kEofReached:
            eofReached_ = flag;
            endToSettle_ = flag && clip_ == Clip::Loaded;
            break;
        }
        break;
    }

    case MPV_EVENT_START_FILE: {
        startedEntryId_ = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        // A list that mpv reads itself (.m3u, .pls) goes on in entries of its own; they are
        // our clip from now on. Entry numbers only grow, so older queued starts do not count.
        if (awaitingNextEntry_ && startedEntryId_ > entryId_) {
            entryId_ = startedEntryId_;
            awaitingNextEntry_ = false;
        }
        break;
    }
    case MPV_EVENT_FILE_LOADED: {
        if (clip_ != Clip::Opening || startedEntryId_ != entryId_)
            break;
        clip_ = Clip::Loaded;
        if (video_)
            video_->setBlank(!hasPicture());
        openEnded_ = lengthIsOpenEnded();
        double seconds = 0;
        if (!openEnded_ && mpv_get_property(mpv_, "duration", MPV_FORMAT_DOUBLE, &seconds) >= 0)
            lengthMs_ = secondsToMs(seconds);
        if (pendingSeekMs_ >= 0) {
            const qint64 target = pendingSeekMs_;
            pendingSeekMs_ = -1;
            seekTo(target);
        }
        break;
    }
    case MPV_EVENT_PLAYBACK_RESTART:
        if (clip_ == Clip::Loaded)
            started_ = true;
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (end->playlist_entry_id != entryId_ || clip_ == Clip::None)
            break;
        if (end->reason == MPV_END_FILE_REASON_REDIRECT || end->reason == MPV_END_FILE_REASON_EOF) {
            // A list replaced by its entries, or (kept open, an entry ends only when another
            // follows) the next entry of such a list.
            clip_ = Clip::Opening;
            awaitingNextEntry_ = true;
            started_ = false;
            positionMs_ = 0;
            lengthMs_ = 0;
            break;
        }
        if (end->reason == MPV_END_FILE_REASON_ERROR && clip_ == Clip::Opening) {
            if (const std::optional<QString> tcp = mmsOverTcpAddress(openedAddress_)) {
                // Tried once: the address opened now is an mmst:// one.
                const qint64 seek = pendingSeekMs_;
                const bool stopped = stopped_;
                forgetClip();
                open(ResolvedSource{*tcp, 0, QString()});
                pendingSeekMs_ = seek;
                stopped_ = stopped;
                break;
            }
        }
        if (end->reason == MPV_END_FILE_REASON_ERROR && logHub_)
            logHub_->drainLines();  // the server's answer, while the clip is still opening
        forgetClip();
        if (end->reason == MPV_END_FILE_REASON_ERROR)
            loadError_ = end->error;
        break;
    }
    case MPV_EVENT_IDLE:
        if (awaitingNextEntry_)  // the list had nothing more
            forgetClip();
        break;
    default:
        break;
    }
}

bool MpvPlayer::lengthIsOpenEnded() const
{
    // Over the network, a stream that can neither seek nor tell its size (no
    // Content-Length) may never end: mpv's duration of it is where its cache ends, and it
    // grows as the stream comes in. Such a clip has no length.
    int network = 0;
    if (mpv_get_property(mpv_, "demuxer-via-network", MPV_FORMAT_FLAG, &network) < 0 || !network)
        return false;
    int64_t size = 0;
    if (mpv_get_property(mpv_, "file-size", MPV_FORMAT_INT64, &size) >= 0 && size > 0)
        return false;
    int seekable = 0;
    return mpv_get_property(mpv_, "seekable", MPV_FORMAT_FLAG, &seekable) < 0 || !seekable;
}

void MpvPlayer::httpErrorSeen(int status)
{
    // The line comes before the end of the load it explains is handled.
    if (clip_ == Clip::Opening)
        httpStatus_ = status;
}

void MpvPlayer::shortTransferSeen(const transferlog::ShortTransfer& transfer)
{
    // Lines of several players' transfers may come; which one is the clip's own is told at
    // its end.
    if (clip_ != Clip::Opening && clip_ != Clip::Loaded)
        return;
    if (shortTransfers_.size() == kShortTransfersKept)
        shortTransfers_.erase(shortTransfers_.begin());
    shortTransfers_.push_back(transfer);
}

void MpvPlayer::settleDrainedEvents()
{
    if (loadError_) {
        const int error = *loadError_;
        loadError_.reset();
        raiseError(kPlayerErrorLoadFailed, error,
                   httpStatus_ ? statusErrorText(httpStatus_) : playerErrorText(error, openedAddress_));
    }
    if (endToSettle_) {
        endToSettle_ = false;
        if (clip_ == Clip::Loaded && eofReached_) {
            if (logHub_)
                logHub_->drainLines();  // a transfer's short end, if it had one
            settleEnd();
        }
    }
}

void MpvPlayer::settleEnd()
{
    double seconds = 0;
    const qint64 endAt =
        mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &seconds) >= 0 ? secondsToMs(seconds) : positionMs_;
    if (transferEndedShort()) {
        // mpv plays what came and ends there, silently: an error, and the position stays
        // where the sound stopped.
        positionMs_ = endAt;
        raiseError(kPlayerErrorLoadFailed, 0, QStringLiteral("网络连接中断，文件没有全部收到"));
        return;
    }
    // All of the clip was played. Its length was unknown (a stream without Content-Length)
    // or an estimate that lay well past the sound (VBR without a length header, ADTS): the
    // end tells it now, so that what follows the end of a clip comes.
    if (endAt > 0 && (lengthMs_ <= 0 || endAt < lengthMs_ - kEstimateMargin)) {
        lengthMs_ = endAt;
        lengthFromEnd_ = true;
    }
    if (lengthMs_ > 0)
        positionMs_ = lengthMs_;
}

bool MpvPlayer::transferEndedShort() const
{
    // The clip's own transfer announced the clip's size, and gave no more bytes than were read
    // of it. A local file is read whole.
    int network = 0;
    int64_t size = 0;
    int64_t read = 0;
    if (shortTransfers_.empty() || mpv_get_property(mpv_, "demuxer-via-network", MPV_FORMAT_FLAG, &network) < 0 ||
        !network || mpv_get_property(mpv_, "file-size", MPV_FORMAT_INT64, &size) < 0 ||
        mpv_get_property(mpv_, "stream-pos", MPV_FORMAT_INT64, &read) < 0)
        return false;
    return std::any_of(shortTransfers_.begin(), shortTransfers_.end(), [&](const transferlog::ShortTransfer& t) {
        return t.announcedSize == size && read <= t.endedAt;
    });
}

bool MpvPlayer::hasPicture() const
{
    // The video track chosen, or "no".
    char* vid = mpv_get_property_string(mpv_, "vid");
    const bool picture = vid && qstrcmp(vid, "no") != 0;
    mpv_free(vid);
    return picture;
}

void MpvPlayer::forgetClip()
{
    playLists_.cancel();
    clip_ = Clip::None;
    entryId_ = -1;
    awaitingNextEntry_ = false;
    started_ = false;
    stopped_ = false;
    pendingSeekMs_ = -1;
    positionHeld_ = false;
    positionMs_ = 0;
    lengthMs_ = 0;
    openEnded_ = false;
    lengthFromEnd_ = false;
    eofReached_ = false;
    endToSettle_ = false;
    shortTransfers_.clear();
}

void MpvPlayer::raiseError(int code, int mpvError, const QString& description)
{
    // Posted, so that a handler that shows a message box never runs inside a player call.
    const QString address = source_;
    QMetaObject::invokeMethod(
        this, [this, code, mpvError, address, description] { emit errorOccurred(1, code, mpvError, address, QString(), description); },
        Qt::QueuedConnection);
}

void MpvPlayer::command(std::initializer_list<QByteArray> args)
{
    std::vector<const char*> argv;
    for (const QByteArray& arg : args)
        argv.push_back(arg.constData());
    argv.push_back(nullptr);
    mpv_command(mpv_, argv.data());
}

void MpvPlayer::seekTo(qint64 ms)
{
    command({"seek", QByteArray::number(static_cast<double>(ms) / 1000.0, 'f', 3), "absolute+exact"});
    positionMs_ = ms;
    eofReached_ = false;
    // Paused, mpv reports the seek target less the audio it buffers ahead; playback will
    // start at the target, so that is the position until it does.
    positionHeld_ = paused_;
}

void MpvPlayer::setPause(bool on)
{
    int flag = on ? 1 : 0;
    mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
    paused_ = on;
    if (!on)
        positionHeld_ = false;
}

void MpvPlayer::setSource(const QString& source)
{
    if (clip_ != Clip::None)
        command({"stop"});
    forgetClip();
    // The old clip's last picture would stay up until another clip shows one.
    if (video_)
        video_->setBlank(true);
    rawSource_ = source;
    source_ = playerSourceText(source);
}

void MpvPlayer::play()
{
    if (rawSource_.trimmed().isEmpty())
        return;
    stopped_ = false;
    if (clip_ == Clip::None) {
        setPause(false);
        if (isPlayListAddress(rawSource_)) {
            // Lists are read off this thread (they may come from the network); mpv gets
            // the address they lead to when the reading is done.
            clip_ = Clip::Resolving;
            playLists_.start(rawSource_, [this](const ResolvedSource& target) { open(target); });
        } else {
            open(PlayerSourceResolver().resolve(rawSource_));  // checked only: nothing is read
        }
        return;
    }
    // An ended clip starts again from the beginning, as after a stop.
    if (clip_ == Clip::Loaded && eofReached_)
        seekTo(0);
    setPause(false);
}

void MpvPlayer::open(const ResolvedSource& target)
{
    if (target.mpvAddress.isEmpty()) {
        forgetClip();
        raiseError(target.error, 0, target.reason);
        return;
    }
    updateVideoOutput();
    if (video_)
        video_->setBlank(true);  // until the clip shows that it has a picture
    openedAddress_ = target.mpvAddress;
    httpStatus_ = 0;
    shortTransfers_.clear();
    const QByteArray address = target.mpvAddress.toUtf8();
    const char* argv[] = {"loadfile", address.constData(), "replace", nullptr};
    mpv_node result;
    if (mpv_command_ret(mpv_, argv, &result) < 0) {
        forgetClip();
        raiseError(kPlayerErrorLoadFailed, 0, playerErrorText(MPV_ERROR_LOADING_FAILED, target.mpvAddress));
        return;
    }
    if (result.format == MPV_FORMAT_NODE_MAP) {
        for (int i = 0; i < result.u.list->num; ++i)
            if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0)
                entryId_ = result.u.list->values[i].u.int64;
    }
    mpv_free_node_contents(&result);
    clip_ = Clip::Opening;
}

void MpvPlayer::pause()
{
    if (clip_ != Clip::None)
        setPause(true);
}

void MpvPlayer::stop()
{
    if (clip_ == Clip::None)
        return;
    stopped_ = true;
    setPause(true);
    if (clip_ == Clip::Loaded)
        seekTo(0);
    else
        pendingSeekMs_ = 0;
}

void MpvPlayer::setPosition(qint64 ms)
{
    ms = qMax<qint64>(ms, 0);
    if (clip_ == Clip::Loaded)
        seekTo(ms);
    else
        pendingSeekMs_ = ms;
}

qint64 MpvPlayer::position() const
{
    return pendingSeekMs_ >= 0 ? pendingSeekMs_ : positionMs_;
}

int MpvPlayer::playState() const
{
    if (clip_ == Clip::None || stopped_ || (clip_ == Clip::Loaded && eofReached_))
        return kPlayStopped;
    // A loaded clip that is held paused is paused, whether or not its playback has
    // started yet (the start comes with the first frame, which a loaded machine delays).
    if (!started_ && !(clip_ == Clip::Loaded && paused_))
        return kPlayContacting;
    if (seeking_)
        return kPlaySeeking;
    if (pausedForCache_)
        return kPlayBuffering;
    return paused_ ? kPlayPaused : kPlayPlaying;
}

void MpvPlayer::setTitle(const QString& text)
{
    if (text == title_)
        return;
    title_ = text;
    // mpv names its audio stream after the media title (the sound mixer shows it).
    const QByteArray utf8 = text.toUtf8();
    mpv_set_property_string(mpv_, "force-media-title", utf8.constData());
}

QWidget* MpvPlayer::createDisplay(QWidget* parent)
{
    if (display_)
        return display_;
    switch (options_.panels) {
    case PlayerPanels::None:
        display_ = new QWidget(parent);
        break;
    case PlayerPanels::ImageWindow:
        display_ = picture(parent);
        break;
    case PlayerPanels::ImageWindowControlPanelStatusBar: {
        display_ = new QWidget(parent);
        auto* layout = new QVBoxLayout(display_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(picture(display_), 1);
        layout->addWidget(new PlayerControlPanel(*this, display_));
        layout->addWidget(new PlayerStatusBar(*this, display_));
        break;
    }
    }
    if (video_) {
        connect(video_, &MpvVideoWidget::renderContextReady, this, &MpvPlayer::updateVideoOutput);
        connect(video_, &QObject::destroyed, this, &MpvPlayer::updateVideoOutput);
    }
    return display_;
}

QWidget* MpvPlayer::picture(QWidget* parent)
{
    if (MpvVideoWidget::isSupported())
        return video_ = new MpvVideoWidget(mpv_, parent);
    // Without OpenGL the clip plays on, its picture going nowhere: the place stays black.
    auto* black = new QWidget(parent);
    black->setAutoFillBackground(true);
    QPalette palette = black->palette();
    palette.setColor(QPalette::Window, Qt::black);
    black->setPalette(palette);
    return black;
}

void MpvPlayer::updateVideoOutput()
{
    // mpv's picture output fails a whole clip when it has no render context, and the widget
    // has one only from its first showing on (and no longer once it is gone): until then
    // video goes nowhere. Switching the output while a clip plays moves its picture over.
    const QByteArray output = video_ && video_->hasRenderContext() ? "libmpv" : "null";
    if (output == videoOutput_)
        return;
    videoOutput_ = output;
    mpv_set_property_string(mpv_, "vo", output.constData());
}

PlayerFactory mpvPlayerFactory(PlayListFetch fetchPlayList)
{
    return [fetchPlayList](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
        MpvPlayerOptions options;
        options.panels = panels;
        options.fetchPlayList = fetchPlayList;
        return MpvPlayer::create(options, why);
    };
}
