// The lessons shipped with the program, opened as the learner opens them: the vorezu lesson
// beside the first lesson's audio, the template with a sync text, and the linked lessons.
#include "platform/runtime/text_file.h"
#include "tests/main/follow/follow_window.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads a file from data/content under TOVIK_SOURCE_DIR, so these tests need that variable to
// point at the source tree.
QByteArray shipped(const QString& relative)
{
    return textfile::readBytes(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/") + relative);
}

TEST(ShippedLessons, TheVorezuLessonOfTheFirstLessonPlaysByItsTimeList)
{
    FollowWindow t;
    // The audio, its time-list text and its rtf are copied side by side under the same name, as
    // they are shipped.
    for (const char* file : {"录音/第一课.mp3", "录音/第一课.txt", "录音/第一课.rtf"})
        t.tmp.writeBytes(QString::fromUtf8(file), shipped(QString::fromUtf8(file)));
    // 41690 ms is the length the fake player reports once loading finishes.
    t.openVorezu(t.tmp.path(QStringLiteral("录音/第一课.mp3")), 41690);
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_EQ(t.f().para_NUM, 5);
    EXPECT_EQ(t.f().para_SYNC, 1);
    // para_POINT is indexed from 1, so elements 1 to 5 hold the five paragraph starts in ms.
    EXPECT_EQ((std::vector<int>(t.f().para_POINT.begin() + 1, t.f().para_POINT.begin() + 6)),
              (std::vector<int>{0, 6000, 15300, 26800, 36800}));
    EXPECT_TRUE(t.box().text().contains(QStringLiteral("[news:/p/00:06.0]Listen to each paragraph.")));

    // Double-clicking inside an /s/ tag sets an A-B repeat over its two times, 6.0 s to 15.3 s; a
    // /p/ tag instead seeks to its one time and plays.
    t.doubleClickOn(QStringLiteral("[news:/s/00:06.0_00:15.3]"), 4);
    EXPECT_TRUE(t.f().ab_REPEAT);
    EXPECT_EQ((std::vector<int>{t.f().ab_START, t.f().ab_END}), (std::vector<int>{6000, 15300}));
    t.player.calls.clear();
    t.doubleClickOn(QStringLiteral("[news:/p/00:26.8]"), 4);
    EXPECT_EQ(t.player.calls, (QStringList{"seek 26800", "play"}));
}

TEST(ShippedLessons, TheTemplateTakesASyncTextAsItsLesson)
{
    FollowWindow t;
    t.tmp.writeBytes(QStringLiteral("配置/temp.rtf"), shipped(QStringLiteral("配置/temp.rtf")));
    // The shipped sync text is copied as own.txt, so the opener must pair it with own.mp3 through
    // the shared name.
    t.tmp.writeBytes(QStringLiteral("录音/own.txt"), shipped(QStringLiteral("录音/第一课.txt")));
    t.openVorezu(t.audio(QStringLiteral("录音/own.mp3")));
    EXPECT_EQ(t.f().para_NUM, 5);
    EXPECT_TRUE(t.box().text().startsWith(QStringLiteral("Tovik 课文\r\n")));
    EXPECT_TRUE(t.box().text().contains(QStringLiteral("\r\n[news:/p/00:00.0]Welcome to Tovik.")));
    // The sync points are rewritten as [news:/p/mm:ss.t] tags, so no raw 同步点 marker remains in the
    // text.
    EXPECT_FALSE(t.box().text().contains(QStringLiteral("同步点")));
}

TEST(ShippedLessons, TheLinkedLessonsPlayTheFirstLessonAndShowItsText)
{
    const std::pair<QAction* MainMenus::*, const char*> lessons[] = {
        {&MainMenus::menu_i_hate_read_english, "我恨读英语/第一课链接.rtf"},
        {&MainMenus::menu_i_love_read_english, "我爱读英语/第一课链接.rtf"}};
    // Both linked lessons, whatever folder they sit in, must resolve the clip to 录音/第一课.mp3 at the
    // top of tmp.
    for (const auto& [item, file] : lessons) {
        FollowWindow t;
        const QString lesson = t.tmp.writeBytes(QString::fromUtf8(file), shipped(QString::fromUtf8(file)));
        t.dialogs.answerFile(lesson);
        (t.menus().*item)->trigger();
        t.player.calls.clear();
        t.doubleClickOn(QStringLiteral("第一课.mp3"));
        EXPECT_EQ(t.player.calls, (QStringList{"setSource " + t.tmp.path(QStringLiteral("录音/第一课.mp3")), "play"}))
            << file;
    }
    FollowWindow t;
    t.dialogs.answerFile(t.tmp.writeBytes(QStringLiteral("我爱读英语/第一课链接.rtf"),
                                          shipped(QStringLiteral("我爱读英语/第一课链接.rtf"))));
    t.menus().menu_i_love_read_english->trigger();
    // Offset 1 lands inside the .txt link, which must open in the browser and not in the player.
    t.doubleClickOn(QStringLiteral("第一课.txt"), 1);
    EXPECT_EQ(t.browser.calls, QStringList{"navigate " + t.tmp.path(QStringLiteral("录音/第一课.txt"))});
}

}  // namespace
