#pragma once
// The page of the embedded browser: new windows load in the page itself.

#include <QWebEnginePage>
#include <memory>

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent);
    ~BrowserPage() override;

    // False from the start of the page's destruction on. The engine answers pending
    // scripts while it deletes the page, when nothing of the page or its window may be
    // touched any more.
    std::shared_ptr<const bool> alive() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
