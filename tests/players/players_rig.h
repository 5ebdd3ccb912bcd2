#pragma once
// A player's window as its entry makes it, with fake adapters (or another player factory) in
// a program folder of its own; `prepare` sets the fakes up before the window is made.

#include "platform/fake/fake_player.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/tool_fakes.h"

#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>

template <class Window>
struct PlayerRig {
    explicit PlayerRig(const std::function<void(ToolFakes&)>& prepare = {})
    {
        if (prepare)
            prepare(fakes);
        frame = fakes.frame(Window::toolIdentity());
        window = std::make_unique<Window>(*frame, fakes.adapters());
        loaded = window->Form_Load();
    }

    // The fake players, in the order the window made them.
    FakePlayer& player(int i) { return *fakes.players.made.at(i); }
    QString title() const { return frame->programTitle(); }

    TempProgramFolder tmp;
    ToolFakes fakes{tmp.folder()};
    std::unique_ptr<ToolFrame> frame;
    std::unique_ptr<Window> window;
    bool loaded = false;
};

// The list's lines, top to bottom.
inline QStringList linesOf(const QListWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

// Double-clicks the `nth` line (0-based among equal ones) with this text, as the mouse does.
inline void doubleClickLine(QListWidget& list, const QString& text, int nth = 0)
{
    const QList<QListWidgetItem*> items = list.findItems(text, Qt::MatchExactly);
    ASSERT_GT(items.size(), nth) << text.toStdString();
    QListWidgetItem* item = items.at(nth);
    list.scrollToItem(item);
    // A double click arrives as a press and release, then the second press as the double click.
    const QPoint at = list.visualItemRect(item).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}
