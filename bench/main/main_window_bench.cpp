// What a learner waits for when Tovik's window is made again in a running process: from the
// start to the main window shown with its home page loaded, beside a bare window holding a
// browser view that loads the same page, the engine already running. The cold start, each
// in a process of its own, is start_bench's (bench/startup).
#include "main/window/frm_netplay.h"
#include "main/window/program_start.h"
#include "platform/background_work.h"
#include "platform/clock.h"
#include "platform/curl/curl_http.h"
#include "platform/dialogs.h"
#include "platform/espeak/espeak_voice_engine.h"
#include "platform/mpv/mpv_player.h"
#include "platform/random.h"
#include "platform/runtime/settings.h"
#include "platform/shell/desktop_shell.h"
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

// Answers every box at once: No to questions, OK otherwise.
class SilentDialogs : public IDialogs {
public:
    MsgResult messageBox(const QString&, MsgButtons buttons, MsgIcon, const QString&) override
    {
        return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QStringList openFiles(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

// A program folder holding the shipped site, and a folder for the instance lock.
struct Folders {
    QTemporaryDir root;
    QTemporaryDir locks;
    Folders()
    {
        const QString site = QStringLiteral(TOVIK_SOURCE_DIR "/data/content/帮助");
        for (const char* sub : {"配置", "帮助/site/ins"})
            QDir(root.path()).mkpath(QString::fromUtf8(sub));
        for (const char* file : {"site/index.html", "site/ins/tovikinstall.html", "no_realplay.htm"})
            QFile::copy(site + u'/' + QString::fromUtf8(file), root.filePath(QStringLiteral("帮助/") + QString::fromUtf8(file)));
    }
    ProgramFolder folder() const { return ProgramFolder(root.path()); }
    QString homePage() const { return root.filePath(QStringLiteral("帮助/site/index.html")); }
};

template <class Condition>
bool spinUntil(Condition done)
{
    QDeadlineTimer deadline(20000);
    QTimer tick;
    tick.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The real program on its real adapters, up to the home page loaded in the shown window.
class TovikStart {
public:
    explicit TovikStart(IVoiceEngine& voices) : voices_(voices)
    {
        // No update server: the tool list fails at once instead of timing a network.
        settings_.set(Setting::ToolHost, QStringLiteral("http://127.0.0.1:9/"));
    }

    bool run()
    {
        PlayerFactory players = [](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
            MpvPlayerOptions options;
            options.panels = panels;
            options.audioOutput = QStringLiteral("null");
            return MpvPlayer::create(options, why);
        };
        bool loaded = false;
        IBrowser* browser = nullptr;
        TovikProgram program(TovikAdapters{players,
                                           [&] {
                                               auto b = std::make_unique<WebEngineBrowser>(settings_.get(Setting::HomePage));
                                               browser = b.get();
                                               QObject::connect(b.get(), &IBrowser::navigateComplete, b.get(),
                                                                [&loaded] { loaded = true; });
                                               return b;
                                           },
                                           MainAdapters{voices_, http_, dialogs_, shell_, clock_, random_, settings_,
                                                        background_, f_.folder(), f_.locks.path()}});
        program.Main();
        return program.window() && spinUntil([&] { return loaded && program.window()->isVisible(); });
    }

private:
    IVoiceEngine& voices_;
    Folders f_;
    Settings settings_{f_.folder()};
    CurlHttp http_{f_.folder()};
    ThreadWork background_;
    SilentDialogs dialogs_;
    DesktopShell shell_;
    SystemClock clock_;
    ClockSeededRandom random_;
};

// A bare window with a browser view loading the same page.
bool bareStart(const QString& page)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QWebEngineView(&window);
    layout->addWidget(view);
    bool loaded = false;
    QObject::connect(view, &QWebEngineView::loadFinished, &window, [&loaded] { loaded = true; });
    window.resize(1280, 773);
    window.show();
    view->load(QUrl::fromLocalFile(page));
    return spinUntil([&] { return loaded; });
}

EspeakVoiceEngine* g_voices = nullptr;

void BM_TovikWindowWithHomePage(benchmark::State& state)
{
    for (auto _ : state) {
        TovikStart start(*g_voices);
        if (!start.run())
            state.SkipWithError("the home page did not load");
    }
}
BENCHMARK(BM_TovikWindowWithHomePage)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_BareViewWithTheSamePage(benchmark::State& state)
{
    Folders f;
    for (auto _ : state) {
        if (!bareStart(f.homePage()))
            state.SkipWithError("the page did not load");
    }
}
BENCHMARK(BM_BareViewWithTheSamePage)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    prepareWebEngine();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    app.setQuitOnLastWindowClosed(false);
    EspeakVoiceEngine voices;
    g_voices = &voices;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
