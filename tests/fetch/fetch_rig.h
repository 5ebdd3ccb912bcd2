#pragma once
// The resource browser built as its entry builds it, with fakes: a scripted browser, a
// player factory, scripted fetches that wait in the background until the test finishes
// them, boxes and shell. The product site is "http://site.test/"; the search engines lie
// on hosts of their own. load() runs the window's start; the loading indicator is then
// ticked by hand.

#include "fetch/frm_an.h"
#include "fetch/frm_an_report.h"
#include "fetch/frm_down.h"
#include "platform/browser.h"
#include "platform/fake/fake_browser.h"
#include "platform/fake/fake_player.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/history_combo_box.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/tool_fakes.h"

#include <QTimer>
#include <memory>

struct FetchRig {
    static inline const QString kSite = QStringLiteral("http://site.test/");
    static inline const QString kKeywordFile = QStringLiteral("网站/关键字列表/关键字列表1.txt");

    TempProgramFolder tmp;
    ToolFakes fakes{tmp.folder()};
    FakePlayerFactory players;
    FakeBrowser* browser = nullptr;
    std::unique_ptr<ToolFrame> frame;
    std::unique_ptr<Frm_down> window;

    FetchRig()
    {
        fakes.settings.set(Setting::SiteHost, kSite);
        fakes.settings.set(Setting::SearchBaiduWeb, QStringLiteral("http://baidu.test/"));
        fakes.settings.set(Setting::SearchGoogle, QStringLiteral("http://google.test/"));
        fakes.settings.set(Setting::SearchSohu, QStringLiteral("http://sohu.test/"));
        fakes.settings.set(Setting::SearchNetEase, QStringLiteral("http://netease.test/"));
        QDir().mkpath(tmp.path(QStringLiteral("网站/关键字列表")));
        QDir().mkpath(tmp.path(QStringLiteral("网站/下载文件列表")));
        ToolAdapters a = fakes.adapters();
        a.makePlayer = players.function();
        a.makeBrowser = [this] {
            auto b = std::make_unique<FakeBrowser>();
            browser = b.get();
            return b;
        };
        frame = fakes.frame(Frm_down::toolIdentity());
        window = std::make_unique<Frm_down>(*frame, a);
    }

    // The start, with the keyword list file holding `keywords` (none: no file), the start
    // page loaded and the boxes of the start forgotten.
    void load(const QStringList& keywords = {QStringLiteral("大学英语"), QStringLiteral("四级听力")})
    {
        if (!keywords.isEmpty()) {
            QString text;
            for (const QString& k : keywords)
                text += u'"' + k + QStringLiteral("\"\r\n");
            tmp.writeGbk(kKeywordFile, text);
        }
        window->Form_Load();
        window->timTimer->stop();
        browser->finishLoad();
    }
    void forget()
    {
        browser->calls.clear();
        dialogs().clear();
    }

    FakeDialogs& dialogs() { return fakes.dialogs; }
    FakeHttp& http() { return fakes.http; }

    // Types an address into the address box and goes there, as the learner does, then
    // lets the page load.
    void visit(const QString& address)
    {
        window->txt_add->setEditText(address);
        window->txt_Add_CLICK();
        browser->finishLoad();
    }
    QStringList history() const
    {
        QStringList items;
        for (int i = 0; i < window->txt_add->count(); ++i)
            items << window->txt_add->itemText(i);
        return items;
    }

    Frm_an& analyser()
    {
        window->menu_an->trigger();
        return *window->analyser();
    }
    Frm_an_report& report() { return window->report(); }
    QString cell(int row, int col) { return report().Gridadd->textMatrix(row, col); }
    // Column 2 of rows 1 to `last`.
    QStringList rows(int last = 20)
    {
        QStringList list;
        for (int r = 1; r <= last; ++r)
            list << cell(r, 2);
        while (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list;
    }
    void finishFetches() { fakes.background.finishAll(); }
};
