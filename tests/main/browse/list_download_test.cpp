// The download of the selected list entries, against a loopback server: the stored names,
// the progress bar, the failures one box at a time, old files kept, the window free while
// a slow entry comes in, and the run's end with the program.
#include "tests/main/browse/list_window.h"

#include "main/shutdown/shutdown.h"
#include "platform/curl/curl_http.h"
#include "tests/support/loopback/loopback_server.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;  // ms

// Dialogs that note, at every message box, how many requests the server has had.
class WatchedDialogs : public FakeDialogs {
public:
    explicit WatchedDialogs(const LoopbackServer& server) : server_(server) {}
    QList<qsizetype> requestsAtBoxes;

    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override
    {
        requestsAtBoxes << server_.requests().size();
        return FakeDialogs::messageBox(text, buttons, icon, title);
    }

private:
    const LoopbackServer& server_;
};

struct Downloads {
    QTemporaryDir files;  // what the server serves
    LoopbackServer server{files.path()};
    CurlHttp curl{ProgramFolder(files.path())};
    WatchedDialogs boxes{server};
    ListWindow t{&curl, &boxes};
    QTemporaryDir chosen;  // holds the folder the learner chooses
    QString target = chosen.path() + QStringLiteral("/下载");

    Downloads()
    {
        EXPECT_TRUE(server.listen());
        QDir().mkpath(target);
    }

    QString serve(const QString& path, const QByteArray& bytes)
    {
        const QString full = files.path() + u'/' + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return server.url(path);
    }
    QString stored(const QString& name) const { return target + u'/' + name; }
    QByteArray bytesOf(const QString& name) const { return TempProgramFolder::readBytes(stored(name)); }
    void keep(const QString& name, const QByteArray& bytes) const
    {
        QFile f(stored(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Selects every entry, chooses the target folder and runs "下载文件" to its end.
    void downloadAll()
    {
        t.menus().pop_menu_selectall->trigger();
        start();
        finish();
    }
    void start()
    {
        boxes.answerFolder(target);
        t.menus().pop_menu_downloandone->trigger();
    }
    void finish() { ASSERT_TRUE(QTest::qWaitFor([this] { return !t.panel().downloading(); }, kWait)); }
    QStringList failures() const { return boxes.messages(); }
};

QList<int> values(const QSignalSpy& spy)
{
    QList<int> v;
    for (const QList<QVariant>& args : spy)
        v << args.at(0).toInt();
    return v;
}

TEST(ListDownload, SelectedEntriesAreStoredUnderTheirLowerCaseNamesWithTheProgressShown)
{
    Downloads d;
    d.t.fill({d.serve(QStringLiteral("a.mp3"), "song A") + QStringLiteral("[Song A]"),
              d.serve(QStringLiteral("never.mp3"), "not selected"),
              d.serve(QStringLiteral("Dir/UPPER.MP3"), "upper"),
              d.serve(QStringLiteral("page.htm"), "<html>page</html>") + QStringLiteral("[页]")});
    ctrlClickRows(d.t.list(), {0, 2, 3});
    QProgressBar* bar = d.t.ui().ProgressBar_file;
    bar->setValue(50);
    QSignalSpy progress(bar, &QProgressBar::valueChanged);
    d.start();
    d.finish();

    EXPECT_EQ(values(progress), (QList<int>{0, 33, 66, 100}));
    EXPECT_EQ(d.bytesOf(QStringLiteral("a.mp3")), "song A");
    EXPECT_EQ(d.bytesOf(QStringLiteral("upper.mp3")), "upper");
    EXPECT_EQ(d.bytesOf(QStringLiteral("page.htm")), "<html>page</html>");
    EXPECT_FALSE(QFileInfo::exists(d.stored(QStringLiteral("never.mp3"))));
    EXPECT_FALSE(d.server.requests().contains(QStringLiteral("/never.mp3")));
    EXPECT_TRUE(d.failures().isEmpty());

    ASSERT_EQ(d.boxes.calls().size(), 1);
    EXPECT_EQ(d.boxes.calls()[0].kind, FakeDialogs::Kind::Folder);
    EXPECT_EQ(d.boxes.calls()[0].title, QStringLiteral("请选择下载后保存的文件夹"));
    EXPECT_EQ(d.boxes.calls()[0].request.startFolder, d.t.tmp.path(QStringLiteral("录音/新下载文件")));
}

TEST(ListDownload, EachFailureIsOneBoxAfterItsTransferAndOldFilesStayWhole)
{
    Downloads d;
    d.keep(QStringLiteral("1"), "old one");
    d.keep(QStringLiteral("missing.mp3"), "old missing");
    d.t.fill({d.server.url(QStringLiteral("_bytes/1")),              // one byte is too short
              d.server.url(QStringLiteral("missing.mp3")),           // 404
              d.server.url(QStringLiteral("dir/")),                  // no file name
              d.server.url(QStringLiteral("x%2F..%2F..%2Fout.mp3")),  // a name that would leave the folder
              d.server.url(QStringLiteral("_status/500")),           // an error page
              d.serve(QStringLiteral("good.mp3"), "good")});
    d.downloadAll();

    EXPECT_EQ(d.failures(), QStringList(5, QStringLiteral("下载失败")));
    // Each box comes after its own transfer and before the next one starts.
    EXPECT_EQ(d.boxes.requestsAtBoxes, (QList<qsizetype>{1, 2, 2, 2, 3}));
    EXPECT_EQ(d.server.requests().size(), 4);
    EXPECT_EQ(d.bytesOf(QStringLiteral("1")), "old one");
    EXPECT_EQ(d.bytesOf(QStringLiteral("missing.mp3")), "old missing");
    EXPECT_FALSE(QFileInfo::exists(d.stored(QStringLiteral("500"))));
    EXPECT_EQ(d.bytesOf(QStringLiteral("good.mp3")), "good");
    EXPECT_EQ(QDir(d.target).entryList(QDir::Files | QDir::NoDotAndDotDot),
              (QStringList{"1", "good.mp3", "missing.mp3"}));
    EXPECT_EQ(QDir(d.chosen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"下载"});
    EXPECT_EQ(d.t.ui().ProgressBar_file->value(), 100);
}

TEST(ListDownload, TheSameNameTwiceKeepsTheLastTransfer)
{
    Downloads d;
    d.keep(QStringLiteral("song.mp3"), "older");
    d.t.fill({d.serve(QStringLiteral("a/song.mp3"), "first"), d.serve(QStringLiteral("b/Song.MP3"), "second")});
    d.downloadAll();
    EXPECT_EQ(d.bytesOf(QStringLiteral("song.mp3")), "second");
    EXPECT_TRUE(d.failures().isEmpty());
}

TEST(ListDownload, TheWindowStaysFreeDuringASlowEntryAndTheRunKeepsItsSelection)
{
    Downloads d;
    d.server.setSlowInterval(std::chrono::milliseconds(100));
    d.t.fill({d.server.url(QStringLiteral("_slow/5")), d.serve(QStringLiteral("next.mp3"), "next")});
    d.t.menus().pop_menu_selectall->trigger();
    d.start();

    const MainMenus& m = d.t.menus();
    const QList<QAction*> heldBack = {m.pop_menu_downloandone, m.menu_open_manynet2, m.pop_menuin,
                                      m.pop_menu_open_netlist,  m.pop_menu_play,      m.pop_menu_playall,
                                      m.pop_menu_playselect,    m.menu_circle};
    for (QAction* item : heldBack)
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(m.pop_menu_selectno->isEnabled());

    bool fired = false;
    bool runningWhenFired = false;
    QTimer::singleShot(0, &d.t.window, [&] {
        fired = true;
        runningWhenFired = d.t.panel().downloading();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired; }, kWait));
    EXPECT_TRUE(runningWhenFired);
    // A selection changed meanwhile does not change what the run fetches.
    m.pop_menu_selectno->trigger();
    d.finish();

    EXPECT_EQ(d.bytesOf(QStringLiteral("5")).size(), 5);
    EXPECT_EQ(d.bytesOf(QStringLiteral("next.mp3")), "next");
    for (QAction* item : heldBack)
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// The program ends while a server holds an entry's transfer open: the transfer ends at
// once with its connection and leaves no file.
TEST(ListDownload, AStalledEntryEndsWithTheProgram)
{
    Downloads d;
    d.serve(QStringLiteral("news.mp3"), "news");
    d.t.fill({d.server.url(QStringLiteral("_stall/news.mp3"))});
    d.t.menus().pop_menu_selectall->trigger();
    d.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.server.openConnections() == 1; }, kWait));

    QElapsedTimer ending;
    ending.start();
    d.curl.endTransfers();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.t.panel().downloading(); }, 1000));
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.server.openConnections() == 0; }, 1000));
    EXPECT_FALSE(QFile::exists(d.stored(QStringLiteral("news.mp3"))));
}

// The exit answered Yes while a server holds an entry's transfer open: the transfer ends at
// once with its connection, and the run stops there, with no "下载失败" over the farewell
// and no fetch of the entries after it.
TEST(ListDownload, TheExitEndsTheRunQuietly)
{
    Downloads d;
    d.t.fill({d.server.url(QStringLiteral("_stall/news.mp3")), d.serve(QStringLiteral("a.mp3"), "A"),
              d.serve(QStringLiteral("b.mp3"), "B")});
    d.serve(QStringLiteral("news.mp3"), "news");
    d.t.menus().pop_menu_selectall->trigger();
    d.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.server.openConnections() == 1; }, kWait));

    Shutdown shutdown(*d.t.net, d.t.readers, [] {});
    d.boxes.answerMessage(MsgResult::Yes);
    QElapsedTimer ending;
    ending.start();
    shutdown.Form_QueryUnload();
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.server.openConnections() == 0; }, 1000));
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.t.panel().downloading(); }, 1000));
    EXPECT_EQ(d.boxes.messages().filter(QStringLiteral("下载失败")), QStringList());
    EXPECT_EQ(d.server.requests(), QStringList{"/_stall/news.mp3"});
    EXPECT_EQ(QDir(d.target).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

TEST(ListDownload, NoSelectionACancelledFolderAndARunTimeError)
{
    Downloads d;
    QProgressBar* bar = d.t.ui().ProgressBar_file;
    d.t.fill({d.serve(QStringLiteral("a.mp3"), "AA"), QString(40000, u'x')});
    bar->setValue(50);
    d.t.menus().pop_menu_downloandone->trigger();
    EXPECT_EQ(d.boxes.messages(), QStringList{"没有选中下载文件！"});
    EXPECT_EQ(d.boxes.calls().size(), 1);  // no folder dialog
    EXPECT_EQ(bar->value(), 0);

    d.boxes.clear();
    clickRow(d.t.list(), 0);
    d.boxes.answerFolder(QString());
    d.t.menus().pop_menu_downloandone->trigger();
    EXPECT_EQ(bar->value(), 100);
    EXPECT_FALSE(d.t.panel().downloading());
    EXPECT_TRUE(d.server.requests().isEmpty());

    // An entry too long for the address helper ends the run with its error.
    d.boxes.clear();
    d.t.menus().pop_menu_selectall->trigger();
    d.start();
    d.finish();
    ASSERT_EQ(d.boxes.messages().size(), 1);
    EXPECT_TRUE(d.boxes.messages()[0].startsWith(QStringLiteral("错误号：6"))) << d.boxes.messages()[0].toStdString();
    EXPECT_TRUE(d.boxes.messages()[0].endsWith(QStringLiteral("下载时发生错误！")));
    EXPECT_EQ(d.bytesOf(QStringLiteral("a.mp3")), "AA");  // fetched before the run ended
    EXPECT_EQ(bar->value(), 100);
    EXPECT_TRUE(d.t.menus().pop_menu_downloandone->isEnabled());
}

}  // namespace
