// Opening a long lesson with "阅读英语文本_句子重复": the opener in the main window (file
// read, the lesson cut into sentences, the text box loaded, the plan started), beside the
// text box loading the same file and nothing else.
#include "bench/support/lesson_dialogs.h"
#include "main/reading/sentence_cutter.h"
#include "main/reading/text_as_loaded.h"
#include "main/window/frm_netplay.h"
#include "platform/dialogs.h"
#include "platform/fake/fake_background_work.h"
#include "platform/fake/fake_browser.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_http.h"
#include "platform/fake/fake_player.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_voice.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text_file.h"
#include "platform/widgets/rich_text_box.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// About 30,000 characters of English sentences with their Chinese, two sentences a line:
// the longest lesson the sentence plan takes, and more sentences than it reads (599).
QString longLesson()
{
    QString text;
    for (int line = 1; text.size() < 30000; ++line)
        text += QStringLiteral("The learner listens to lesson %1 and repeats every sentence. 学习者重复每一个句子。\r\n").arg(line);
    return text;
}

struct Window {
    QTemporaryDir root, locks;
    FakeVoiceEngine voices;
    FakePlayer player;
    FakeBrowser browser;
    FakeHttp http;
    FakeBackgroundWork background;
    LessonDialogs dialogs;
    FakeShell shell;
    FakeClock clock;
    FakeRandom random;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Frm_netplay> w;

    Window()
    {
        for (const char* sub : {"配置", "课文/自考课文"})
            QDir(root.path()).mkpath(QString::fromUtf8(sub));
        const ProgramFolder folder(root.path());
        settings = std::make_unique<Settings>(folder);
        dialogs.lesson = folder.path(QStringLiteral("课文/自考课文/long.txt"));
        textfile::writeText(dialogs.lesson, longLesson());
        w = std::make_unique<Frm_netplay>(MainAdapters{voices, http, dialogs, shell, clock, random, *settings,
                                                       background, folder, locks.path(),
                                                       [] { return QRect(0, 0, 1024, 768); }},
                                          player, browser);
        w->Form_Load();
    }
};

void BM_SentencePlanOpensALongLesson(benchmark::State& state)
{
    Window win;
    QAction* open = win.w->controls().menus.menu_readen_concentence;
    for (auto _ : state) {
        open->trigger();
        benchmark::DoNotOptimize(win.w->globals().read_NUM);
    }
    if (win.w->globals().play_mod != 4)
        state.SkipWithError("the plan did not start");
    state.counters["sentences"] = win.w->globals().read_NUM;
    state.counters["characters"] = win.w->controls().rtfTEXT->textLength();
}
BENCHMARK(BM_SentencePlanOpensALongLesson)->Unit(benchmark::kMillisecond);

void BM_TextBoxLoadsTheSameFile(benchmark::State& state)
{
    Window win;  // the file, and a box placed as in the window
    RichTextBox& box = *win.w->controls().rtfTEXT;
    for (auto _ : state) {
        box.loadFile(win.dialogs.lesson);
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
    state.counters["characters"] = box.textLength();
}
BENCHMARK(BM_TextBoxLoadsTheSameFile)->Unit(benchmark::kMillisecond);

// The opener's own work on the text: the text as the box will hold it, and the cut.
void BM_CutAlone(benchmark::State& state)
{
    const QString text = longLesson();
    for (auto _ : state)
        benchmark::DoNotOptimize(cut_sentences(textAsLoaded(text)).size());
}
BENCHMARK(BM_CutAlone)->Unit(benchmark::kMillisecond);

}  // namespace
