// Time from navigate to download-complete for a local GBK page, through the browser
// adapter and through a bare view doing the same.
#include "platform/runtime/gbk_codec.h"
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <benchmark/benchmark.h>

namespace {

// These are the paths of the two pages, set by writePages before any benchmark runs. The timed
// loops alternate between them, so no load repeats the page already on screen.
QString g_pages[2];

// Both pages carry the same 200 paragraphs and differ only in their title, so loading either costs
// about the same. They are written GBK-encoded.
void writePages(const QTemporaryDir& dir)
{
    QString paragraphs;
    for (int i = 0; i < 200; ++i)
        paragraphs += QStringLiteral("<p>第%1段 The quick brown fox jumps over the lazy dog. 英语学习</p>").arg(i);
    for (int i = 0; i < 2; ++i) {
        g_pages[i] = dir.filePath(QStringLiteral("page%1.html").arg(i));
        QFile f(g_pages[i]);
        f.open(QIODevice::WriteOnly);
        f.write(gbk::encode(QStringLiteral("<html><head><title>课文%1</title></head><body>").arg(i) + paragraphs +
                            QStringLiteral("</body></html>")));
    }
}

// Runs the event loop until `signal` of `sender` fires (or 10 s pass).
template <typename Sender, typename Signal>
void waitFor(Sender* sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    // The timer ends the wait after 10 seconds even if the signal never arrives, so a lost signal
    // makes that iteration slow rather than stopping the run.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_AdapterNavigateToDownloadComplete(benchmark::State& state)
{
    WebEngineBrowser browser{QString()};
    // The engine's first page costs extra; both cases load one before measuring.
    browser.navigate(g_pages[1]);
    waitFor(&browser, &IBrowser::downloadComplete);
    int i = 0;
    for (auto _ : state) {
        // i++ % 2 gives 0, 1, 0, 1, ...; after the warm-up has loaded page 1, the first timed
        // navigate goes to page 0, so every load moves to a different page.
        browser.navigate(g_pages[i++ % 2]);
        waitFor(&browser, &IBrowser::downloadComplete);
    }
}
// MinTime(2.0) has the library keep iterating until at least two seconds have been measured.
BENCHMARK(BM_AdapterNavigateToDownloadComplete)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareViewLoadToLoadFinished(benchmark::State& state)
{
    QWebEngineView view;
    view.load(QUrl::fromLocalFile(g_pages[1]));
    waitFor(&view, &QWebEngineView::loadFinished);
    int i = 0;
    for (auto _ : state) {
        view.load(QUrl::fromLocalFile(g_pages[i++ % 2]));
        waitFor(&view, &QWebEngineView::loadFinished);
    }
}
BENCHMARK(BM_BareViewLoadToLoadFinished)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    // A platform set by the caller is kept; otherwise offscreen is used so the bench runs without
    // a display. This must happen before the QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Likewise, the GPU is turned off only when the caller has passed no engine flags of their
    // own.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    prepareWebEngine();
    QApplication app(argc, argv);
    // dir must outlive the benchmarks, because the pages are deleted along with it when main
    // returns.
    QTemporaryDir dir;
    writePages(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
