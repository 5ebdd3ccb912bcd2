#pragma once
// The embedded browser of the windows: navigation, its own history, the page's address,
// title and body text, and the events of a load.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class IBrowser : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IBrowser() override = default;

    // Goes to an address and returns; the load goes on by itself. An absolute local
    // path becomes a file address, other text follows the usual rules of an address bar
    // ("www.x.com" is a web address). Throws vb::VbError for an empty or invalid address
    // and for javascript: and data: addresses.
    virtual void navigate(const QString& address) = 0;
    // Throw vb::VbError when there is no page to go to.
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    // The home page setting.
    virtual void goHome() = 0;
    virtual void refresh() = 0;
    virtual void stop() = 0;

    // True from the start of a load to its end.
    virtual bool busy() const = 0;
    // The address of the page shown.
    virtual QString locationUrl() const = 0;
    // Its title; the address when the page has no title.
    virtual QString locationName() const = 0;

    // The callers switch a window between its page view and its text view.
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // The widget to place in a window's layout.
    virtual QWidget* view() = 0;

    // The inner text of the page's last BODY element ("" without one), line breaks as
    // CR LF, as the page holds it when asked, whether its load has ended or not. A load
    // whose document has not arrived yet gives "": the text of the page that was shown
    // before is never given. The answer comes later through `then`, never from inside this
    // call, and never while `receiver` is gone. A new request replaces one that has not
    // been answered yet; the `then` of the replaced one is never called.
    virtual void requestBodyText(QObject* receiver, std::function<void(const QString&)> then) = 0;

signals:
    // Both fire once per page, when its load has ended: first navigate-complete with the
    // page's address, then download-complete.
    void navigateComplete(const QString& url);
    void downloadComplete();
    void progressChange(int progress, int progressMax);
};

// True for addresses the browser never goes to: javascript: and data: (ignoring case,
// and the blanks and control characters an address bar ignores).
bool isRefusedBrowserAddress(const QString& address);
