/*
 * Runs each resolve on the pool, guarded by a job number and a shared cancel flag. The worker's
 * answer is posted back, and finish() takes it only for the current job. A single-shot timer
 * enforces the same time limit on this thread, while the worker checks a deadline and the flag.
 */
#include "platform/mpv/background_source_resolver.h"

#include "platform/player.h"

#include <QDeadlineTimer>

BackgroundSourceResolver::BackgroundSourceResolver(PlayListFetch fetch, PlayListLimits limits, QObject* parent)
    : QObject(parent), resolver_(std::move(fetch), limits)
{
    timeLimit_.setSingleShot(true);
    timeLimit_.setInterval(limits.timeLimit);
    connect(&timeLimit_, &QTimer::timeout, this, [this] {
        // The timer ends the current job with a play-list error. The worker's later answer is then
        // ignored, since done_ is empty.
        finish(job_, ResolvedSource{QString(), kPlayerErrorPlayList, QStringLiteral("读取播放列表超时")});
    });
}

BackgroundSourceResolver::~BackgroundSourceResolver()
{
    cancel();
    workers_.waitForDone();
}

void BackgroundSourceResolver::start(const QString& source, Done done)
{
    cancel();
    // Each start gets a new number, so answers of earlier jobs fail the check in finish().
    const quint64 job = ++job_;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    cancelled_ = cancelled;
    done_ = std::move(done);
    timeLimit_.start();
    const QDeadlineTimer deadline(resolver_.limits().timeLimit);
    workers_.start([this, job, source, cancelled, deadline] {
        const ResolvedSource result =
            resolver_.resolve(source, [&] { return cancelled->load() || deadline.hasExpired(); });
        // Posted to this object: dropped with it, if it is gone before the answer runs.
        QMetaObject::invokeMethod(this, [this, job, result] { finish(job, result); }, Qt::QueuedConnection);
    });
}

void BackgroundSourceResolver::cancel()
{
    if (cancelled_)
        cancelled_->store(true);
    cancelled_.reset();
    timeLimit_.stop();
    done_ = nullptr;
}

void BackgroundSourceResolver::finish(quint64 job, const ResolvedSource& result)
{
    if (job != job_ || !done_)
        return;
    // done_ is moved out and cancel() runs before the call, so done may start a new job that
    // nothing clears afterwards.
    const Done done = std::move(done_);
    cancel();
    done(result);
}
