/*
 * Stands in for a player until the real one arrives: setters store their value with a flag,
 * transport calls queue in calls_, and queries answer from that queue. arrive() passes on the
 * stored metadata and source first, then the queued calls in order, then fills the placeholder
 * display. fail() empties the queue instead. Only the first of arrive() or fail() takes effect.
 * The first held call or new source emits needed().
 */
#include "platform/mpv/arriving_player.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {

// Calls held for one source. A person makes a handful before the player arrives; the bound
// only keeps a stuck load from collecting them without end.
constexpr size_t kMaxHeldCalls = 64;

}  // namespace

ArrivingPlayer::~ArrivingPlayer() = default;

void ArrivingPlayer::arrive(std::unique_ptr<IPlayer> player)
{
    if (real_ || failed_ || !player)
        return;
    real_ = std::move(player);
    connect(real_.get(), &IPlayer::errorOccurred, this, &IPlayer::errorOccurred);
    connect(real_.get(), &IPlayer::goToUrl, this, &IPlayer::goToUrl);
    if (titleSet_)
        real_->setTitle(title_);
    if (authorSet_)
        real_->setAuthor(author_);
    if (copyrightSet_)
        real_->setCopyright(copyright_);
    // The source goes before the calls because every held call came after the last setSource,
    // which cleared the queue.
    if (sourceSet_)
        real_->setSource(source_);
    for (const auto& [call, ms] : std::exchange(calls_, {})) {
        switch (call) {
        case Call::Play: real_->play(); break;
        case Call::Pause: real_->pause(); break;
        case Call::Stop: real_->stop(); break;
        case Call::Seek: real_->setPosition(ms); break;
        }
    }
    // place_ is a QPointer, so a placeholder destroyed meanwhile is skipped. Otherwise the real
    // display fills its zero-margin layout.
    if (place_) {
        QWidget* display = real_->createDisplay(place_);
        place_->layout()->addWidget(display);
        display->show();
    }
    emit arrived();
}

void ArrivingPlayer::fail(const QString& why)
{
    if (real_ || failed_)
        return;
    failed_ = true;
    why_ = why;
    calls_.clear();
    emit unavailable(why);
}

void ArrivingPlayer::announceNeed()
{
    if (!std::exchange(needed_, true))
        emit needed();
}

void ArrivingPlayer::hold(Call call, qint64 ms)
{
    announceNeed();
    // The same call twice in a row ends as the later one alone.
    if (!calls_.empty() && calls_.back().first == call) {
        calls_.back().second = ms;
        return;
    }
    // At 64 held calls the oldest is dropped, so a stuck load keeps only the latest 64.
    if (calls_.size() == kMaxHeldCalls)
        calls_.erase(calls_.begin());
    calls_.emplace_back(call, ms);
}

void ArrivingPlayer::setSource(const QString& source)
{
    if (real_)
        return real_->setSource(source);
    announceNeed();
    source_ = source;
    sourceSet_ = true;
    // The calls held so far were about the old source, so they are dropped.
    calls_.clear();
}

QString ArrivingPlayer::source() const
{
    if (real_)
        return real_->source();
    // Passed through playerSourceText before it is returned. Empty until a source is set.
    return sourceSet_ ? playerSourceText(source_) : QString();
}

void ArrivingPlayer::play()
{
    if (real_)
        return real_->play();
    hold(Call::Play);
}

void ArrivingPlayer::pause()
{
    if (real_)
        return real_->pause();
    hold(Call::Pause);
}

void ArrivingPlayer::stop()
{
    if (real_)
        return real_->stop();
    hold(Call::Stop);
}

void ArrivingPlayer::setPosition(qint64 ms)
{
    if (real_)
        return real_->setPosition(ms);
    hold(Call::Seek, qMax<qint64>(ms, 0));
}

// Until the arrival the clip is only asked for: it is loading once play was called (and no
// stop came after), and its position is where a seek put it.
qint64 ArrivingPlayer::position() const
{
    if (real_)
        return real_->position();
    // Example: Play, Seek 3000, Stop gives 0 with a non-blank source. With a blank source, Play
    // does not open, so the Stop leaves 3000.
    qint64 ms = 0;
    bool opened = false;
    for (const auto& [call, at] : calls_) {
        if (call == Call::Play)
            opened = !source_.trimmed().isEmpty();
        else if (call == Call::Seek)
            ms = at;
        else if (call == Call::Stop && opened)
            ms = 0;
    }
    return ms;
}

qint64 ArrivingPlayer::length() const { return real_ ? real_->length() : 0; }

int ArrivingPlayer::playState() const
{
    if (real_)
        return real_->playState();
    // Contacting only after a Play with a non-blank source, and stopped again after a later Stop.
    // Pause and Seek change nothing here.
    int state = kPlayStopped;
    for (const auto& [call, at] : calls_) {
        if (call == Call::Play && !source_.trimmed().isEmpty())
            state = kPlayContacting;
        else if (call == Call::Stop)
            state = kPlayStopped;
    }
    return state;
}

void ArrivingPlayer::setTitle(const QString& text)
{
    if (real_)
        return real_->setTitle(text);
    title_ = text;
    titleSet_ = true;
}

void ArrivingPlayer::setAuthor(const QString& text)
{
    if (real_)
        return real_->setAuthor(text);
    author_ = text;
    authorSet_ = true;
}

void ArrivingPlayer::setCopyright(const QString& text)
{
    if (real_)
        return real_->setCopyright(text);
    copyright_ = text;
    copyrightSet_ = true;
}

QWidget* ArrivingPlayer::createDisplay(QWidget* parent)
{
    // Once a placeholder exists it is returned every time, even after arrival. Without one, the
    // real player makes the display.
    if (place_)
        return place_;
    if (real_)
        return real_->createDisplay(parent);
    place_ = new QWidget(parent);
    auto* layout = new QVBoxLayout(place_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return place_;
}

void whenPlayerArrives(IPlayer& player, QObject* context, std::function<void()> arrived,
                       std::function<void(const QString& why)> unavailable)
{
    auto* arriving = qobject_cast<ArrivingPlayer*>(&player);
    if (!arriving || arriving->hasArrived())
        return arrived();
    if (arriving->hasFailed())
        return unavailable(arriving->failure());
    // Bound to context, so neither callback runs once it is gone.
    QObject::connect(arriving, &ArrivingPlayer::arrived, context, std::move(arrived));
    QObject::connect(arriving, &ArrivingPlayer::unavailable, context, std::move(unavailable));
}
