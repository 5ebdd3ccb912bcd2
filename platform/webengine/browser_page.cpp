#include "platform/webengine/browser_page.h"


#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    // Pages of the target users that name no charset are GBK.
    settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
    // The windows have one view each: a new window's page loads here instead. Only pages
    // are loaded; a blank window, or a script address that the engine blanked, is not.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        const QUrl url = request.requestedUrl();
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                              scheme == QLatin1String("file")))
            load(url);
    });
}

BrowserPage::~BrowserPage() { *alive_ = false; }
