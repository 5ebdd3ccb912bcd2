#pragma once
// The search side of the browser on fakes, without the rest of the main window: the song
// box, the search buttons and their pop-up, the page-link buttons and the link-page button
// routed as in the window, the address bar routed too (its open button's pop-up holds the
// list items), and helpers that pop a menu up and click its items as a learner does.

#include "main/browse/address_routes.h"
#include "main/browse/search_part.h"
#include "main/browse/search_routes.h"
#include "tests/main/subsystem_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <memory>

// Presses the right button on `button` and clicks `caption` in the menu that pops up.
inline void clickPopupItem(QWidget* button, QMenu* menu, const QString& caption)
{
    QTest::mouseClick(button, Qt::RightButton);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    for (QAction* item : menu->actions()) {
        if (item->text() == caption) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return;
        }
    }
    FAIL() << "no item " << caption.toStdString();
}

struct SearchWindow : SubsystemFixture {
    std::unique_ptr<ErrorReporter> netReporter;
    std::unique_ptr<MainContext> net;
    std::unique_ptr<SearchPart> search_;

    // The part fetches with `http` when given (a real fetch against a server); otherwise
    // with the fake.
    explicit SearchWindow(IHttp* http = nullptr)
    {
        if (http) {
            const MainAdapters a = adapters();
            netReporter =
                std::make_unique<ErrorReporter>(a.dialogs, [this](const QString& text) { window.setWindowTitle(text); });
            net = std::make_unique<MainContext>(MainAdapters{a.voices, *http, a.dialogs, a.shell, a.clock, a.random,
                                                             a.settings, a.background, a.folder, a.lockFolder, a.workArea,
                                                             a.end},
                                                player, browser, g_, f_, ui_, window, *netReporter);
        }
        search_ = std::make_unique<SearchPart>(net ? *net : m_, address, layout);
        connectAddressBar(&window, ui_, browser, address);
        connectSearch(&window, ui_, *search_);
        window.show();
    }

    SearchPart& search() { return *search_; }
    const MainMenus& menus() { return ui_.menus; }
    QComboBox* songBox() { return ui_.text_song; }
    QStringList songBoxItems()
    {
        QStringList items;
        for (int i = 0; i < songBox()->count(); ++i)
            items << songBox()->itemText(i);
        return items;
    }
    QListWidget* list() { return ui_.List_file; }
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
};
