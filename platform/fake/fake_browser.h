#pragma once
// A browser whose pages the test scripts. Navigations are recorded and start a load
// that lasts until the test calls finishLoad(); the loading page's document arrives
// when the test calls arriveDocument(). A body text request takes the text the page
// holds when it is made and is answered when the test calls answerBodyTextRequest().

#include "platform/browser.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class FakeBrowser : public IBrowser {
    Q_OBJECT
public:
    struct Page {
        QString title;
        QString bodyText;
    };

    FakeBrowser();
    ~FakeBrowser() override;

    QHash<QString, Page> pages;  // by address; an address without a page shows an empty one
    QString homePage = QStringLiteral("file:///home/index.html");
    QStringList calls;  // "navigate <address>", "back", "forward", "home", "refresh", "stop"

    // stop() ends a load with the page shown before (or with the loading page once its
    // document has arrived), and fires the two load-end events.
    // Ends the load in progress: the page is shown, busy clears, navigate-complete and
    // download-complete fire. Does nothing when no load is in progress.
    void finishLoad();
    // The document of the page being loaded is there (its body text as `pages` has it),
    // though the load goes on.
    void arriveDocument();
    // Answers the request not answered yet, if there is one.
    void answerBodyTextRequest();

    // The history, oldest first, and the index of the page shown (-1: none yet).
    const QStringList& history() const { return history_; }
    int historyIndex() const { return current_; }

    void navigate(const QString& address) override;
    void goBack() override;
    void goForward() override;
    void goHome() override;
    void refresh() override;
    void stop() override;
    bool busy() const override { return !loading_.isNull(); }
    QString locationUrl() const override { return location_; }
    QString locationName() const override;
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    QWidget* view() override;
    void requestBodyText(QObject* receiver, std::function<void(const QString&)> then) override;

private:
    struct Request {
        QPointer<QObject> receiver;
        std::function<void(const QString&)> then;
        QString text;
    };

    void startLoad(const QString& address, int historyIndex);

    QString location_;
    QString loading_;  // the address being loaded; null when idle
    int loadingIndex_ = -1;  // history entry the load goes to; -1: a new entry
    bool documentArrived_ = false;
    QStringList history_;
    int current_ = -1;
    bool visible_ = true;
    std::optional<Request> request_;
    std::unique_ptr<QWidget> view_;
};
