// The fake browser keeps the promises of the real one that window tests rely on.
#include "platform/fake/fake_browser.h"
#include "platform/runtime/vb_error.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(FakeBrowser, HistoryLoadsAndTheirEvents)
{
    FakeBrowser browser;
    QSignalSpy navigated(&browser, &IBrowser::navigateComplete);
    EXPECT_THROW(browser.goBack(), vb::VbError);
    EXPECT_THROW(browser.navigate(QStringLiteral("javascript:x")), vb::VbError);
    EXPECT_THROW(browser.navigate(QString()), vb::VbError);
    EXPECT_FALSE(browser.busy());

    for (const char* address : {"a", "b", "c"}) {
        browser.navigate(QString::fromLatin1(address));
        EXPECT_TRUE(browser.busy());
        browser.finishLoad();
        browser.finishLoad();  // nothing left to finish: no second event
    }
    EXPECT_EQ(navigated.count(), 3);
    EXPECT_THROW(browser.goForward(), vb::VbError);
    browser.goBack();
    browser.finishLoad();
    browser.goBack();
    browser.finishLoad();
    EXPECT_EQ(browser.locationUrl(), QStringLiteral("a"));
    EXPECT_THROW(browser.goBack(), vb::VbError);
    // A new page after going back drops the pages ahead.
    browser.navigate(QStringLiteral("d"));
    browser.finishLoad();
    EXPECT_EQ(browser.history(), (QStringList{QStringLiteral("a"), QStringLiteral("d")}));
    EXPECT_THROW(browser.goForward(), vb::VbError);
    EXPECT_EQ(navigated.count(), 6);
}

TEST(FakeBrowser, BodyTextWaitsForTheLoadAndTheTest)
{
    FakeBrowser browser;
    browser.pages.insert(QStringLiteral("a"), {QStringLiteral("A"), QStringLiteral("text a")});
    browser.pages.insert(QStringLiteral("b"), {QString(), QStringLiteral("text b")});
    browser.navigate(QStringLiteral("a"));
    browser.finishLoad();
    EXPECT_EQ(browser.locationName(), QStringLiteral("A"));

    QStringList answers;
    QObject receiver;
    browser.navigate(QStringLiteral("b"));
    browser.requestBodyText(&receiver, [&answers](const QString& t) { answers.append(t); });
    browser.answerBodyTextRequests();
    EXPECT_TRUE(answers.isEmpty());
    browser.finishLoad();
    EXPECT_EQ(browser.locationName(), QStringLiteral("b"));
    browser.answerBodyTextRequests();
    EXPECT_EQ(answers, QStringList{QStringLiteral("text b")});

    auto gone = std::make_unique<QObject>();
    browser.requestBodyText(gone.get(), [&answers](const QString& t) { answers.append(t); });
    gone.reset();
    browser.answerBodyTextRequests();
    EXPECT_EQ(answers.size(), 1);
}

}  // namespace
