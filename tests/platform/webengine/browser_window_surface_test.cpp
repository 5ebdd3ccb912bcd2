// On a real window system: a window holding the browser view stays a plain raster window,
// so a small change elsewhere in it (a lesson's moving marker) is flushed as that change
// alone and not composed again with OpenGL over the whole window.
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSurface>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(BrowserWindowSurface, AWindowWithAPageInItStaysARasterWindow)
{
    TempProgramFolder folder;
    const QString page = folder.writeGbk(QStringLiteral("p.html"), QStringLiteral("<title>页</title><body>课文</body>"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* marker = new QLabel(QStringLiteral("0"), &window);
    layout->addWidget(marker);
    WebEngineBrowser browser{QString()};
    layout->addWidget(browser.view());
    window.resize(640, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy done(&browser, &IBrowser::downloadComplete);
    browser.navigate(page);
    ASSERT_TRUE(done.wait(15000));
    // The page has painted and the window has been flushed since.
    QTest::qWait(300);
    marker->setText(QStringLiteral("1"));
    QTest::qWait(50);
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    prepareWebEngine();
    QApplication app(argc, argv);  // the platform of the environment: xcb on the virtual display
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
