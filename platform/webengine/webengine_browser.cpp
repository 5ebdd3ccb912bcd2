#include "platform/webengine/webengine_browser.h"

#include "platform/runtime/vb_error.h"
#include "platform/webengine/browser_address.h"
#include "platform/webengine/browser_page.h"

#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

// Both run in a world of our own, so page scripts can neither see nor replace them, and
// every new document starts that world afresh, without a mark.
const char kMarkScript[] = "window.leavingForLoad = %1;";
const char kBodyTextScript[] = R"((function () {
    var bodies = document.getElementsByTagName('body');
    return [window.leavingForLoad || 0, bodies.length ? bodies[bodies.length - 1].innerText : ''];
})())";

QString withCrLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

}  // namespace

WebEngineBrowser::WebEngineBrowser(QString homePage, QObject* parent)
    : IBrowser(parent), home_(std::move(homePage)), profile_(new QWebEngineProfile(this))
{
    // Downloads are not the browser's business: nothing asks for one, so every one ends.
    connect(profile_, &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { download->cancel(); });
    view_ = new QWebEngineView;
    page_ = new BrowserPage(profile_, view_);
    view_->setPage(page_);
    connect(page_, &QWebEnginePage::loadStarted, this, &WebEngineBrowser::onLoadStarted);
    connect(page_, &QWebEnginePage::loadFinished, this, &WebEngineBrowser::onLoadFinished);
    connect(page_, &QWebEnginePage::urlChanged, this, &WebEngineBrowser::onUrlChanged);
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int percent) { emit progressChange(percent, 100); });
}

WebEngineBrowser::~WebEngineBrowser()
{
    // The page goes with its view, before the profile (a child of this object).
    delete view_.data();
}

BrowserPage& WebEngineBrowser::page() const
{
    if (!page_)
        vb::raise(91);  // the window that held the view is gone
    return *page_;
}

void WebEngineBrowser::expectLoad()
{
    markLeaving();
    loading_ = true;
    awaitingStart_ = true;
}

void WebEngineBrowser::markLeaving()
{
    // Sent before the load is asked for (or as it starts), so it reaches the document
    // shown before any new one can replace it.
    ++leaving_;
    page_->runJavaScript(QString::fromLatin1(kMarkScript).arg(leaving_), QWebEngineScript::ApplicationWorld);
}

void WebEngineBrowser::navigate(const QString& address)
{
    const QUrl url = browserUrl(address);
    BrowserPage& p = page();
    expectLoad();
    p.load(url);
}

void WebEngineBrowser::goBack()
{
    BrowserPage& p = page();
    if (!p.history()->canGoBack())
        vb::raise(vb::kInvalidCall);
    expectLoad();
    p.history()->back();
}

void WebEngineBrowser::goForward()
{
    BrowserPage& p = page();
    if (!p.history()->canGoForward())
        vb::raise(vb::kInvalidCall);
    expectLoad();
    p.history()->forward();
}

void WebEngineBrowser::goHome() { navigate(home_); }

void WebEngineBrowser::refresh()
{
    BrowserPage& p = page();
    expectLoad();
    p.triggerAction(QWebEnginePage::Reload);
}

void WebEngineBrowser::stop()
{
    page().triggerAction(QWebEnginePage::Stop);
    // A load that had not started yet will not start now; one that had ends with its
    // own load-end signal.
    if (awaitingStart_) {
        awaitingStart_ = false;
        loading_ = false;
        onLoadFinished();
    }
}

void WebEngineBrowser::onLoadStarted()
{
    // A load the page began itself (a link, a script) was not marked when asked for.
    if (!awaitingStart_)
        markLeaving();
    loading_ = true;
    awaitingStart_ = false;
}

void WebEngineBrowser::onUrlChanged()
{
    // A load always starts before its address changes, except a move to an anchor of
    // the page shown: that has no load of its own and is done once the address changed.
    if (!awaitingStart_)
        return;
    awaitingStart_ = false;
    onLoadFinished();
}

void WebEngineBrowser::onLoadFinished()
{
    if (awaitingStart_)
        return;
    // A link to a local folder shows the folder's index page: asked for once the
    // folder's own load has ended, so that no end of it can be taken for the page's.
    if (page_) {
        const QUrl shown = page_->url();
        const QUrl index = withFolderIndex(shown);
        if (index != shown) {
            QTimer::singleShot(0, this, [this, index] {
                if (page_)
                    page_->load(index);
            });
            return;
        }
    }
    loading_ = false;
    emit navigateComplete(locationUrl());
    emit downloadComplete();
}

QString WebEngineBrowser::locationUrl() const
{
    return page_ ? page_->url().toString() : QString();
}

QString WebEngineBrowser::locationName() const
{
    if (!page_)
        return QString();
    const QString title = page_->title();
    const QUrl url = page_->url();
    // For an untitled page the engine reports a stand-in: a local file's name, or the
    // address without its scheme.
    const bool standIn = title.isEmpty() || title == url.toString() ||
                         title == url.toString(QUrl::RemoveScheme).mid(2) ||
                         (url.isLocalFile() && title == url.fileName());
    return standIn ? url.toString() : title;
}

bool WebEngineBrowser::visible() const { return view_ && !view_->isHidden(); }

void WebEngineBrowser::setVisible(bool visible)
{
    if (view_)
        view_->setVisible(visible);
}

QWidget* WebEngineBrowser::view() { return view_; }

void WebEngineBrowser::requestBodyText(QObject* receiver, std::function<void(const QString&)> then)
{
    const quint64 number = ++bodyTextRequests_;
    bodyTextRequest_ = BodyTextRequest{receiver, std::move(then), number};
    if (!page_)
        return;  // the window that held the view is gone: there is nothing to read
    BrowserPage& p = *page_;
    // The document that a load in progress replaces carries that load's mark.
    const quint64 leaving = loading_ ? leaving_ : 0;
    QPointer<WebEngineBrowser> self(this);
    p.runJavaScript(QString::fromLatin1(kBodyTextScript), QWebEngineScript::ApplicationWorld,
                    [self, number, leaving, pageAlive = p.alive()](const QVariant& result) {
                        if (!*pageAlive || !self)
                            return;
                        const QVariantList read = result.toList();
                        const bool left = leaving != 0 && read.value(0).toULongLong() == leaving;
                        const QString text = left ? QString() : withCrLf(read.value(1).toString());
                        // Never from inside the request, should the engine answer at once.
                        QTimer::singleShot(0, self, [self, number, text] { self->answerBodyText(number, text); });
                    });
}

void WebEngineBrowser::answerBodyText(quint64 number, const QString& text)
{
    if (bodyTextRequest_.number != number)
        return;  // replaced by a later request
    BodyTextRequest request = std::move(bodyTextRequest_);
    bodyTextRequest_ = BodyTextRequest{};
    if (request.receiver)
        request.then(text);
}
