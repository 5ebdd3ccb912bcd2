#pragma once
// ffmpeg has one log for the whole process, and libmpv hands it to the first of its
// instances that starts, and to none once that one has ended. So the lines of every clip's
// transfer come to an mpv instance of the hub's own: made before the players, kept while
// any of them lives, and doing nothing else. It hands each line to every player, and each
// keeps what may concern its own clip. All of it on the UI thread.

#include "platform/mpv/transfer_log.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

struct mpv_handle;

class TransferLogListener {
public:
    virtual void httpErrorSeen(int status) = 0;
    virtual void shortTransferSeen(const transferlog::ShortTransfer& transfer) = 0;

protected:
    ~TransferLogListener() = default;
};

class TransferLogHub : public QObject {
    Q_OBJECT
public:
    // The hub of the players alive, made when there is none; nothing when mpv cannot start.
    static std::shared_ptr<TransferLogHub> acquire();
    ~TransferLogHub() override;

    void listen(TransferLogListener* listener);
    void stopListening(TransferLogListener* listener);
    // Hands the lines come so far to the listeners now. A player calls it before it settles
    // the end of a clip: the lines that explain the end are in by then, but the hub's own
    // wakeup may bring them only after the player has seen the end.
    void drainLines();

private:
    explicit TransferLogHub(mpv_handle* mpv);
    static void onWakeup(void* self);

    mpv_handle* mpv_;
    std::atomic<bool> wakeupPosted_{false};
    std::vector<TransferLogListener*> listeners_;
};
