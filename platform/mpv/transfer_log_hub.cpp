/*
 * Keeps one mpv instance that only listens for warning-level log messages, shared through a weak
 * pointer by every player that acquires it. mpv's wakeup callback posts a single drain to the
 * hub's thread. drainLines empties the event queue without waiting, and hands each HTTP error
 * status or short transfer to every listener. The hub holds listeners as raw pointers, so each
 * must call stopListening before it goes.
 */
#include "platform/mpv/transfer_log_hub.h"

#include <mpv/client.h>

#include <algorithm>
#include <clocale>

std::shared_ptr<TransferLogHub> TransferLogHub::acquire()
{
    // Weak, so the hub ends with the last shared owner and the next acquire makes a new one.
    static std::weak_ptr<TransferLogHub> alive;
    if (std::shared_ptr<TransferLogHub> hub = alive.lock())
        return hub;
    // mpv needs the C numeric locale to start.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    if (!mpv)
        return nullptr;
    for (const char* off : {"config", "load-scripts", "ytdl", "terminal", "input-default-bindings"})
        mpv_set_option_string(mpv, off, "no");
    // Idle keeps the instance running with nothing loaded.
    mpv_set_option_string(mpv, "idle", "yes");
    // A failure after creation still destroys the handle, and no hub is returned.
    if (mpv_initialize(mpv) < 0 || mpv_request_log_messages(mpv, "warn") < 0) {
        mpv_terminate_destroy(mpv);
        return nullptr;
    }
    std::shared_ptr<TransferLogHub> hub(new TransferLogHub(mpv));
    alive = hub;
    return hub;
}

TransferLogHub::TransferLogHub(mpv_handle* mpv) : mpv_(mpv)
{
    mpv_set_wakeup_callback(mpv_, &TransferLogHub::onWakeup, this);
}

TransferLogHub::~TransferLogHub()
{
    // The callback is cleared first so that no wakeup reaches a hub being destroyed.
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    mpv_terminate_destroy(mpv_);
}

void TransferLogHub::listen(TransferLogListener* listener) { listeners_.push_back(listener); }

void TransferLogHub::stopListening(TransferLogListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void TransferLogHub::onWakeup(void* self)
{
    // Runs on an mpv thread: no mpv calls here, only one posted drain at a time.
    auto* hub = static_cast<TransferLogHub*>(self);
    // Only the first wakeup since the last drain posts one. Later wakeups are covered by that
    // drain, which reads the whole queue.
    if (!hub->wakeupPosted_.exchange(true))
        QMetaObject::invokeMethod(hub, [hub] { hub->drainLines(); }, Qt::QueuedConnection);
}

void TransferLogHub::drainLines()
{
    // Reset before reading, so a wakeup that arrives during the loop posts a fresh drain instead
    // of being lost.
    wakeupPosted_.store(false);
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        if (event->event_id != MPV_EVENT_LOG_MESSAGE)
            continue;
        const auto* line = static_cast<const mpv_event_log_message*>(event->data);
        if (const int status = transferlog::httpErrorStatus(line->prefix, line->text)) {
            for (TransferLogListener* listener : listeners_)
                listener->httpErrorSeen(status);
        }
        if (const std::optional<transferlog::ShortTransfer> transfer = transferlog::shortTransfer(line->prefix, line->text)) {
            for (TransferLogListener* listener : listeners_)
                listener->shortTransferSeen(*transfer);
        }
    }
}
