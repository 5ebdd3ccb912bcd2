#pragma once
// The embedded browser over Qt WebEngine: one view with one page, on a private
// off-the-record profile. The adapter deletes the page before the profile; it must
// itself be deleted before the application object.

#include "platform/browser.h"

#include <QPointer>

class BrowserPage;
class QWebEngineProfile;
class QWebEngineView;

class WebEngineBrowser : public IBrowser {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QString homePage, QObject* parent = nullptr);
    ~WebEngineBrowser() override;

    void navigate(const QString& address) override;
    void goBack() override;
    void goForward() override;
    void goHome() override;
    void refresh() override;
    void stop() override;

    bool busy() const override { return loading_; }
    QString locationUrl() const override;
    QString locationName() const override;

    bool visible() const override;
    void setVisible(bool visible) override;
    QWidget* view() override;

    void requestBodyText(QObject* receiver, std::function<void(const QString&)> then) override;

private:
    struct BodyTextRequest {
        QPointer<QObject> receiver;
        std::function<void(const QString&)> then;
        quint64 number = 0;  // 0: none
    };

    void expectLoad();
    void markLeaving();
    void onLoadStarted();
    void onUrlChanged();
    void onLoadFinished();
    void answerBodyText(quint64 number, const QString& text);
    BrowserPage& page() const;

    QString home_;
    QWebEngineProfile* profile_;
    QPointer<QWebEngineView> view_;
    QPointer<BrowserPage> page_;
    bool loading_ = false;
    // A load asked for here has not started yet: a load end seen meanwhile is the end
    // of the page it replaces.
    bool awaitingStart_ = false;
    // Counts the loads begun. Each marks the document it replaces with its count, so a
    // body text read while it goes on can tell that document from the new one.
    quint64 leaving_ = 0;
    BodyTextRequest bodyTextRequest_;  // the one not answered yet
    quint64 bodyTextRequests_ = 0;
};
