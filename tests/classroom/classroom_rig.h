#pragma once
// The classroom window built as its entry builds it, with fakes: scripted fetches that
// wait in the background until the test finishes them, boxes, shell, player and browsers.
// Lesson server 1 lies on "http://site.test/", lesson server 2 on "http://second.test/";
// the browser is laid out 9000 twips wide.

#include "classroom/frm_wave.h"
#include "classroom/lesson_playback.h"
#include "platform/browser.h"
#include "platform/fake/fake_browser.h"
#include "platform/fake/fake_player.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/widgets/flex_grid.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/tool_fakes.h"

#include <QAction>
#include <QTimer>
#include <memory>

struct ClassroomRig {
    static inline const QString kSite = QStringLiteral("http://site.test/");
    static inline const QString kServer1 = QStringLiteral("http://site.test/tovikhost/");
    static inline const QString kServer2 = QStringLiteral("http://second.test/tovikhost/");
    static constexpr int kBrowserWidth = 9000;

    TempProgramFolder tmp;
    ToolFakes fakes{tmp.folder()};
    FakePlayerFactory players;
    QList<FakeBrowser*> browsers;  // made in order: the window's first
    std::unique_ptr<ToolFrame> frame;
    std::unique_ptr<Frm_wave> window;

    // `makePlayer`: players other than the fakes of `players`.
    explicit ClassroomRig(const QString& site = kSite, PlayerFactory makePlayer = {})
    {
        fakes.settings.set(Setting::SiteHost, site);
        fakes.settings.set(Setting::ToolHost, QStringLiteral("http://second.test/"));
        ToolAdapters a = fakes.adapters();
        a.makePlayer = makePlayer ? std::move(makePlayer) : players.function();
        a.makeBrowser = [this] {
            auto b = std::make_unique<FakeBrowser>();
            browsers << b.get();
            return b;
        };
        frame = fakes.frame(Frm_wave::toolIdentity());
        window = std::make_unique<Frm_wave>(*frame, a);
        EXPECT_TRUE(window->Form_Load());
        window->Timer1->stop();  // the tests tick by hand
        window->applyLayout(kBrowserWidth + 400, 9000);
    }

    FakeHttp& http() { return fakes.http; }
    FakeDialogs& dialogs() { return fakes.dialogs; }
    FakePlayer& player() { return *players.lastMade; }
    FakeBrowser& browser() { return *browsers.at(0); }
    LessonPlayback& playback() { return window->playback(); }

    void serve(const QString& url, const QString& text) { http().answer(url, gbk::encode(text)); }
    // Lesson server 2, open, with these directory records.
    void serveServer2(const QString& directories)
    {
        serve(kServer2 + QStringLiteral("webopen.txt"), QStringLiteral("1"));
        serve(kServer2 + QStringLiteral("webdir0.txt"), directories);
    }
    static QString dir(const QString& name, const QString& address)
    {
        return QStringLiteral("<dirname>%1<diraddress>%2<end>\r\n").arg(name, address);
    }
    static QString lesson(const QString& name, const QString& audio, const QString& rest = {})
    {
        return QStringLiteral("<filename>%1<waveaddress>%2<end>\r\n").arg(name, audio) + rest;
    }
    static QString point(int ms, const QString& page)
    {
        return QStringLiteral("<time>%1<fileaddress>%2<end>\r\n").arg(ms).arg(page);
    }

    void finishFetches() { fakes.background.finishAll(); }
    void logon2()
    {
        window->menu_login2->trigger();
        finishFetches();
    }
    // Double-clicks cell (row, 2) of the directory grid and lets the fetch finish.
    void openDirectory(int row)
    {
        window->webGrid_dir->setRow(row);
        window->webGrid_dir->setCol(2);
        window->webGrid_dir_DblClick();
        finishFetches();
    }
    // Logs on to server 2 with one directory holding `list`, and opens it.
    void openList(const QString& list)
    {
        serveServer2(dir(QStringLiteral("Unit 1"), QStringLiteral("u1/list.txt")));
        serve(kServer2 + QStringLiteral("u1/list.txt"), list);
        logon2();
        openDirectory(1);
    }
    void openLesson(int row)
    {
        window->webGrid_file->setRow(row);
        window->webGrid_file->setCol(2);
        window->webGrid_file_DblClick();
    }
    QString dirCell(int row, int col) const { return window->webGrid_dir->textMatrix(row, col); }
    QString fileCell(int row, int col) const { return window->webGrid_file->textMatrix(row, col); }
};
