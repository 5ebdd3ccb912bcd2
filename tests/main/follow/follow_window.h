#pragma once
// Following recorded lessons on fakes, without the rest of the main window: lessons
// written as GBK into the program folder, the dialogs answered, the player scripted and
// the timers ticked by hand.

#include "main/follow/follow_along.h"
#include "main/follow/follow_routes.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/subsystem_fixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

struct FollowWindow : SubsystemFixture {
    std::unique_ptr<FollowAlong> follow_;

    FollowWindow()
    {
        follow_ = std::make_unique<FollowAlong>(m_, readers, layout, address, transport);
        connectFollowAlong(&window, ui_, player, *follow_);
        readers.make();
        g_.tts_OK = true;
        layout.net_setREAL(0);
        dialogs.clear();
    }

    FollowAlong& follow() { return *follow_; }
    const MainMenus& menus() { return ui_.menus; }
    RichTextBox& box() { return *ui_.rtfTEXT; }
    QString label() { return ui_.Label_english->text(); }
    FakeVoice& eVoice() { return *voices.made.at(0); }
    FakeVoice& cnVoice() { return *voices.made.at(1); }

    QString write(const QString& relative, const QString& text) { return tmp.writeGbk(relative, text); }
    QString audio(const QString& relative) { return tmp.writeBytes(relative, QByteArray("not really audio")); }

    // Chooses `path` in the open dialog of "打开音频文件"; the clip then loads with `length`.
    void open(const QString& path, qint64 length = 0)
    {
        dialogs.answerFile(path);
        ui_.menus.menu_open->trigger();
        if (length > 0)
            player.finishLoading(length);
    }
    void tick() { follow().engine().Timer1_Timer(); }
    void second() { follow().display().Timer2_Timer(); }
    // Playing time passes and the engine ticks.
    void play(qint64 ms)
    {
        player.advance(ms);
        tick();
    }
    int windowWidth() { return m_.formWidth(); }

    // Chooses `path` in the open dialog of "vorezu兼容方式打开音频文件"; the clip then loads.
    void openVorezu(const QString& path, qint64 length = 0)
    {
        dialogs.answerFile(path);
        ui_.menus.menu_vorezu->trigger();
        if (length > 0)
            player.finishLoading(length);
    }
    // The watchdogs' ticks.
    void tick3() { follow().watch().Timer3_Timer(); }
    void tick4() { follow().watch().Timer4_Timer(); }

    // Double-clicks the shown text box `offset` characters into the first `text` it holds,
    // as the user does.
    void doubleClickOn(const QString& text, int offset = 2)
    {
        window.resize(1000, 700);
        window.show();
        RichTextBox& b = box();
        const QTextCursor found = b.document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor at(b.document());
        at.setPosition(found.selectionStart() + offset);
        b.setTextCursor(at);
        b.ensureCursorVisible();
        QTest::mouseDClick(b.viewport(), Qt::LeftButton, {}, b.cursorRect(at).center() + QPoint(2, 0));
    }
};

// A sync text of paragraphs starting at the given times, each "Paragraph k." on its line.
inline QString syncLesson(std::initializer_list<int> starts)
{
    QString text;
    int k = 0;
    for (int ms : starts)
        text += QStringLiteral("<同步点===%1>Paragraph %2.\r\n").arg(ms).arg(++k);
    return text;
}
