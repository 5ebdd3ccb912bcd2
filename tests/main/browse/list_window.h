#pragma once
// The list panel on fakes, without the rest of the main window: both readers made, the
// list shown in its layout, and helpers that click rows on the list's viewport as a
// learner does.

#include "main/browse/list_panel.h"
#include "main/browse/list_panel_routes.h"
#include "tests/main/subsystem_fixture.h"

#include <QListWidget>
#include <QTest>
#include <memory>

// Rows of the list clicked on its viewport; ctrl-clicks toggle a row's selection.
inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     Qt::MouseButton button = Qt::LeftButton)
{
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), button, modifiers, list->visualItemRect(item).center());
}

inline void ctrlClickRows(QListWidget* list, std::initializer_list<int> rows)
{
    for (int row : rows)
        clickRow(list, row, Qt::ControlModifier);
}

inline QList<int> selectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows << i;
    }
    return rows;
}

struct ListWindow : SubsystemFixture {
    std::unique_ptr<ErrorReporter> netReporter;
    std::unique_ptr<MainContext> net;
    std::unique_ptr<ListPanel> panel_;

    // The panel fetches with `http` and asks `boxes` when given (a real fetch against a
    // server, dialogs that watch when each box comes); otherwise with the fakes.
    explicit ListWindow(IHttp* http = nullptr, IDialogs* boxes = nullptr)
    {
        readers.make();
        g_.tts_OK = true;
        if (http) {
            const MainAdapters a = adapters();
            IDialogs& d = boxes ? *boxes : a.dialogs;
            netReporter = std::make_unique<ErrorReporter>(d, [this](const QString& text) { window.setWindowTitle(text); });
            net = std::make_unique<MainContext>(MainAdapters{a.voices, *http, d, a.shell, a.clock, a.random, a.settings,
                                                             a.background, a.folder, a.lockFolder, a.workArea, a.end},
                                                player, browser, g_, f_, ui_, window, *netReporter);
        }
        panel_ = std::make_unique<ListPanel>(net ? *net : m_, layout, readers, transport);
        connectListPanel(&window, ui_, *panel_);
        layout.net_setREAL(3);
        window.show();
    }

    ListPanel& panel() { return *panel_; }
    QListWidget* list() { return ui_.List_file; }
    const MainMenus& menus() { return ui_.menus; }
    void fill(const QStringList& entries)
    {
        list()->clear();
        list()->addItems(entries);
    }
    QStringList entries()
    {
        QStringList all;
        for (int i = 0; i < list()->count(); ++i)
            all << list()->item(i)->text();
        return all;
    }
    FakeVoice& eVoice() { return *voices.made.at(0); }
    FakeVoice& cnVoice() { return *voices.made.at(1); }
};
