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

TEST(FakeBrowser, BodyTextIsWhatThePageHoldsWhenAskedAndTheLastRequestIsAnswered)
{
    FakeBrowser browser;
    browser.pages.insert(QStringLiteral("a"), {QStringLiteral("A"), QStringLiteral("text a")});
    browser.pages.insert(QStringLiteral("b"), {QString(), QStringLiteral("text b")});
    browser.navigate(QStringLiteral("a"));
    browser.finishLoad();
    EXPECT_EQ(browser.locationName(), QStringLiteral("A"));

    QStringList answers;
    QObject receiver;
    const auto ask = [&](const QString& who) {
        browser.requestBodyText(&receiver, [&answers, who](const QString& t) { answers.append(who + ": " + t); });
    };
    // Before the new page's document is there: nothing, never the page before.
    browser.navigate(QStringLiteral("b"));
    ask(QStringLiteral("early"));
    EXPECT_TRUE(answers.isEmpty());
    browser.answerBodyTextRequest();
    EXPECT_EQ(answers, QStringList{QStringLiteral("early: ")});
    // Once it is there, though still loading: its text. A second request replaces the first.
    browser.arriveDocument();
    ask(QStringLiteral("first"));
    ask(QStringLiteral("second"));
    browser.answerBodyTextRequest();
    browser.answerBodyTextRequest();
    EXPECT_TRUE(browser.busy());
    EXPECT_EQ(answers, (QStringList{QStringLiteral("early: "), QStringLiteral("second: text b")}));
    // Stopped then, the page stays as far as it came.
    browser.stop();
    EXPECT_EQ(browser.locationUrl(), QStringLiteral("b"));

    auto gone = std::make_unique<QObject>();
    browser.requestBodyText(gone.get(), [&answers](const QString& t) { answers.append(t); });
    gone.reset();
    browser.answerBodyTextRequest();
    EXPECT_EQ(answers.size(), 2);
}

}  // namespace
