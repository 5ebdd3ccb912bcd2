/*
 * Plays a browser for tests: each call is recorded as text in calls, and a load moves on only when
 * the test drives it. A navigation call starts a load, arriveDocument marks its document as
 * arrived, and finishLoad commits it to location and history, then emits navigateComplete and
 * downloadComplete. A null loading address means nothing is loading.
 */
#include "platform/fake/fake_browser.h"

#include "platform/runtime/vb_error.h"

#include <QWidget>

FakeBrowser::FakeBrowser() = default;
FakeBrowser::~FakeBrowser() = default;

void FakeBrowser::navigate(const QString& address)
{
    // The call is recorded before the check, so a refused call still shows in calls.
    calls.append(QStringLiteral("navigate ") + address);
    if (address.trimmed().isEmpty() || isRefusedBrowserAddress(address))
        vb::raise(vb::kInvalidCall);
    // Index -1 makes finishLoad add a new history entry.
    startLoad(address, -1);
}

void FakeBrowser::startLoad(const QString& address, int historyIndex)
{
    loading_ = address;
    loadingIndex_ = historyIndex;
    documentArrived_ = false;
}

void FakeBrowser::goBack()
{
    calls.append(QStringLiteral("back"));
    // Below 1 means there is no earlier entry, and that includes a negative current_.
    if (current_ < 1)
        vb::raise(vb::kInvalidCall);
    startLoad(history_.at(current_ - 1), current_ - 1);
}

void FakeBrowser::goForward()
{
    calls.append(QStringLiteral("forward"));
    if (current_ + 1 >= history_.size())
        vb::raise(vb::kInvalidCall);
    startLoad(history_.at(current_ + 1), current_ + 1);
}

void FakeBrowser::goHome()
{
    calls.append(QStringLiteral("home"));
    startLoad(homePage, -1);
}

void FakeBrowser::refresh()
{
    calls.append(QStringLiteral("refresh"));
    if (current_ >= 0)
        startLoad(location_, current_);
}

void FakeBrowser::stop()
{
    calls.append(QStringLiteral("stop"));
    if (loading_.isNull())
        return;
    // A document that has arrived stays shown, as far as it came.
    if (documentArrived_) {
        finishLoad();
        return;
    }
    // The load ends where it was: the page shown stays, and the load-end events fire.
    loading_ = QString();
    emit navigateComplete(location_);
    emit downloadComplete();
}

void FakeBrowser::finishLoad()
{
    if (loading_.isNull())
        return;
    location_ = loading_;
    loading_ = QString();
    if (loadingIndex_ >= 0) {
        current_ = loadingIndex_;
    } else {
        // Entries after the current one are dropped: history a, b, c at index 0, then d, gives a,
        // d at index 1.
        history_ = history_.mid(0, current_ + 1);
        history_.append(location_);
        current_ = static_cast<int>(history_.size()) - 1;
    }
    emit navigateComplete(location_);
    emit downloadComplete();
}

void FakeBrowser::arriveDocument()
{
    if (!loading_.isNull())
        documentArrived_ = true;
}

void FakeBrowser::answerBodyTextRequest()
{
    if (!request_)
        return;
    // The request is taken out and cleared first, so the callback may make a new request.
    Request r = std::move(*request_);
    request_.reset();
    if (r.receiver)
        r.then(r.text);
}

QString FakeBrowser::locationName() const
{
    const QString title = pages.value(location_).title;
    return title.isEmpty() ? location_ : title;
}

QWidget* FakeBrowser::view()
{
    if (!view_)
        view_ = std::make_unique<QWidget>();
    return view_.get();
}

void FakeBrowser::requestBodyText(QObject* receiver, std::function<void(const QString&)> then)
{
    // The text is taken at request time: while a load has no document yet, it stays empty.
    QString text;
    if (loading_.isNull())
        text = pages.value(location_).bodyText;
    else if (documentArrived_)
        text = pages.value(loading_).bodyText;
    request_ = Request{receiver, std::move(then), text};
}
