// The environment of a program with a browser is complete before its threads start: the
// engine's start and a page's load add no variable to it. A variable added later grows the
// table that other threads' reads of the environment go through, and frees the old one
// under them (speech starting, a transfer).
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QStringList variableNames()
{
    QStringList names;
    for (char** entry = environ; *entry; ++entry)
        names.append(QString::fromLocal8Bit(*entry).section(u'=', 0, 0));
    names.sort();
    return names;
}

QStringList namesBeforeTheApplication;

TEST(WebEngineEnvironment, TheEnginesStartAndAPagesLoadAddNoVariable)
{
    TempProgramFolder folder;
    const QString page = folder.writeGbk(QStringLiteral("p.html"), QStringLiteral("<title>页</title><body>课文</body>"));
    WebEngineBrowser browser{QString()};
    QSignalSpy done(&browser, &IBrowser::downloadComplete);
    browser.navigate(page);
    ASSERT_TRUE(done.wait(15000));
    QStringList added;
    for (const QString& name : variableNames()) {
        if (!namesBeforeTheApplication.contains(name))
            added.append(name);
    }
    EXPECT_EQ(added.join(u' ').toStdString(), "");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    prepareWebEngine();
    namesBeforeTheApplication = variableNames();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
