// One tick of the 300 ms follow-along engine over a 30-paragraph lesson in the main
// window: the whole clip with the text box following the paragraph, and paragraph repeat
// with the sentence shown in the label; the position moves on by 300 ms every tick. Also
// a long lesson's sync marks rewritten as vorezu point marks in the text box.
#include "bench/support/lesson_dialogs.h"
#include "main/follow/follow_along.h"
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
#include "platform/widgets/rtf_writer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kParagraphs = 30;
constexpr qint32 kParagraphMs = 20000;
constexpr qint64 kClipMs = qint64(kParagraphs) * kParagraphMs + 400;

// A paragraph of five sentences.
QString paragraphText(int k)
{
    return QStringLiteral("Paragraph %1 begins here. The speaker reads it slowly. Listen to each word. "
                          "Then say it again. 然后再说一遍。\r\n")
        .arg(k);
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
        for (const char* sub : {"配置", "录音"})
            QDir(root.path()).mkpath(QString::fromUtf8(sub));
        const ProgramFolder folder(root.path());
        settings = std::make_unique<Settings>(folder);
        dialogs.lesson = folder.path(QStringLiteral("录音/lesson.mp3"));
        textfile::writeBytes(dialogs.lesson, "audio");
        // A sync text holds 28 marks at most; the last two paragraphs come as a vorezu
        // time list would give them.
        QString text;
        for (int k = 1; k <= 28; ++k)
            text += QStringLiteral("<同步点===%1>").arg((k - 1) * kParagraphMs) + paragraphText(k);
        textfile::writeText(folder.path(QStringLiteral("录音/lesson.txt")), text);
        w = std::make_unique<Frm_netplay>(MainAdapters{voices, http, dialogs, shell, clock, random, *settings,
                                                       background, folder, locks.path(),
                                                       [] { return QRect(0, 0, 1024, 768); }},
                                          player, browser);
        w->Form_Load();
        w->controls().menus.menu_open->trigger();
        MainFields& f = w->fields();
        for (int k = 29; k <= kParagraphs; ++k) {
            f.para_POINT[k] = (k - 1) * kParagraphMs;
            f.para_TEXT[k] = paragraphText(k);
        }
        f.para_NUM = kParagraphs;
        player.finishLoading(kClipMs);
        w->follow().engine().Timer1_Timer();
    }

    // The position 300 ms on, round the clip.
    void step()
    {
        player.pos = (player.pos + 300) % (kClipMs - 400);
    }
};

void BM_TickWholeClipFollowingTheText(benchmark::State& state)
{
    Window win;
    FollowEngine& engine = win.w->follow().engine();
    for (auto _ : state) {
        win.step();
        engine.Timer1_Timer();
    }
    if (win.w->globals().play_mod != 10 || !win.w->fields().end_MARK)
        state.SkipWithError("the lesson did not open");
}
BENCHMARK(BM_TickWholeClipFollowingTheText)->Unit(benchmark::kMicrosecond);

// The dearest tick: the position lands in another paragraph every time, so the text box
// selects and scrolls to it.
void BM_TickIntoAnotherParagraph(benchmark::State& state)
{
    Window win;
    FollowEngine& engine = win.w->follow().engine();
    bool early = false;
    for (auto _ : state) {
        early = !early;
        win.player.pos = (early ? 4 : 25) * qint64(kParagraphMs) + 100;
        engine.Timer1_Timer();
    }
    state.counters["caret"] = win.w->controls().rtfTEXT->selStart();
}
BENCHMARK(BM_TickIntoAnotherParagraph)->Unit(benchmark::kMicrosecond);

void BM_TickParagraphRepeatWithSentences(benchmark::State& state)
{
    Window win;
    MainFields& f = win.w->fields();
    f.para_REPEAT = true;
    f.sentence_MODE = true;
    f.para_TIMES = 1;
    for (int k = 1; k <= kParagraphs; ++k)
        win.w->follow().syncTexts().net_para_div_sentence(k);
    FollowEngine& engine = win.w->follow().engine();
    for (auto _ : state) {
        win.step();
        engine.Timer1_Timer();
    }
    state.counters["paragraph"] = f.para_NOW;
}
BENCHMARK(BM_TickParagraphRepeatWithSentences)->Unit(benchmark::kMicrosecond);

// 600 paragraphs, each a mark and a line of text: about 32,000 characters.
QString longLessonRtf()
{
    RtfDocument lesson;
    for (int k = 0; k < 600; ++k)
        lesson.append(QStringLiteral("<同步点===%1>Paragraph %2 is read slowly. 慢慢读。\n").arg(k * 5000).arg(k),
                      RtfCharFormat{});
    return rtf::write(lesson);
}

// "<Tovik>标记转化为<vorezu>标记", as opening a lesson the vorezu way also does: each
// mark selected and replaced where it stands in the text box.
void BM_RewriteMarksOfALongLessonInTheBox(benchmark::State& state)
{
    Window win;
    RichTextBox& box = *win.w->controls().rtfTEXT;
    const QString data = longLessonRtf();
    for (auto _ : state) {
        state.PauseTiming();
        box.setTextRTF(data);
        state.ResumeTiming();
        win.w->follow().vorezu().tovikMARK2vorezu();
    }
    if (box.text().contains(QStringLiteral("<同步点===")))
        state.SkipWithError("the marks were not rewritten");
}
BENCHMARK(BM_RewriteMarksOfALongLessonInTheBox)->Unit(benchmark::kMillisecond);

// The bare text box loading the same lesson.
void BM_TheSameLessonLoadedIntoATextBox(benchmark::State& state)
{
    RichTextBox box;
    const QString data = longLessonRtf();
    for (auto _ : state)
        box.setTextRTF(data);
}
BENCHMARK(BM_TheSameLessonLoadedIntoATextBox)->Unit(benchmark::kMillisecond);

}  // namespace
