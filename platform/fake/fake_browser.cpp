#include "platform/fake/fake_browser.h"

#include "platform/runtime/vb_error.h"

#include <QWidget>

FakeBrowser::FakeBrowser() = default;
FakeBrowser::~FakeBrowser() = default;

void FakeBrowser::navigate(const QString& address)
{
    calls.append(QStringLiteral("navigate ") + address);
    if (address.trimmed().isEmpty() || isRefusedBrowserAddress(address))
        vb::raise(vb::kInvalidCall);
    loading_ = address;
    loadingIndex_ = -1;
}

void FakeBrowser::goBack()
{
    calls.append(QStringLiteral("back"));
    if (current_ < 1)
        vb::raise(vb::kInvalidCall);
    loadingIndex_ = current_ - 1;
    loading_ = history_.at(loadingIndex_);
}

void FakeBrowser::goForward()
{
    calls.append(QStringLiteral("forward"));
    if (current_ + 1 >= history_.size())
        vb::raise(vb::kInvalidCall);
    loadingIndex_ = current_ + 1;
    loading_ = history_.at(loadingIndex_);
}

void FakeBrowser::goHome()
{
    calls.append(QStringLiteral("home"));
    loading_ = homePage;
    loadingIndex_ = -1;
}

void FakeBrowser::refresh()
{
    calls.append(QStringLiteral("refresh"));
    if (current_ >= 0) {
        loading_ = location_;
        loadingIndex_ = current_;
    }
}

void FakeBrowser::stop()
{
    calls.append(QStringLiteral("stop"));
    if (loading_.isNull())
        return;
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
        history_ = history_.mid(0, current_ + 1);
        history_.append(location_);
        current_ = static_cast<int>(history_.size()) - 1;
    }
    emit navigateComplete(location_);
    emit downloadComplete();
}

void FakeBrowser::answerBodyTextRequests()
{
    if (busy())
        return;
    std::vector<Request> ready;
    ready.swap(requests_);
    const QString text = pages.value(location_).bodyText;
    for (Request& r : ready) {
        if (r.receiver)
            r.then(text);
    }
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
    requests_.push_back({receiver, std::move(then)});
}
