// Which addresses reach mpv, and how play lists are resolved.
#include "platform/mpv/play_list.h"
#include "platform/mpv/player_address.h"
#include "platform/mpv/player_source_resolver.h"
#include "platform/player.h"
#include "platform/runtime/gbk_codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PlayerAddress, OnlyLocalPathsAndOrdinaryStreamsReachMpv)
{
    // Relative addresses are expected to become absolute against the process's current directory,
    // so it is read once here.
    const QString cwd = QDir::currentPath();
    struct Case {
        QString address;
        std::optional<QString> mpv;
    } cases[] = {
        {"/home/u/a.mp3", "/home/u/a.mp3"},
        {"file:///home/u/a.mp3", "/home/u/a.mp3"},
        {"lesson.wav", cwd + "/lesson.wav"},
        {"-", cwd + "/-"},  // never standard input
        {"http://h/a.mp3", "http://h/a.mp3"},
        {"HTTPS://h/a.mp3?x=1&y=2", "HTTPS://h/a.mp3?x=1&y=2"},
        {"rtsp://h:554/live.rm", "rtsp://h:554/live.rm"},
        {"mms://h/a.wma", "mms://h/a.wma"},
        {"mmsh://h/a.wma", "mmsh://h/a.wma"},
        {"mmst://h/a.wma", "mmst://h/a.wma"},
        {" http://h/a.mp3 \r\n", "http://h/a.mp3"},
        {QString::fromUtf8("http://h/歌 曲.mp3"), "http://h/%E6%AD%8C%20%E6%9B%B2.mp3"},
        {"pnm://h:7070/radio/a.rm?cloakport=80", "rtsp://h/radio/a.rm?cloakport=80"},
        {"pnm://h/a.ra", "rtsp://h/a.ra"},
        {"pnm://h:8080/live/a.rm", "rtsp://h:8080/live/a.rm"},
        {"edl:///x.wav,0,10", std::nullopt},
        {"av://lavfi:sine", std::nullopt},
        {"lavfi://sine", std::nullopt},
        {"memory://RIFF", std::nullopt},
        {"fd://0", std::nullopt},
        {"fdclose://3", std::nullopt},
        {"null://", std::nullopt},
        {"mf://*.jpg", std::nullopt},
        {"slice://0-100@/x.wav", std::nullopt},
        {"archive:///x.zip", std::nullopt},
        {"ytdl://x", std::nullopt},
        {"smb://h/share/a.mp3", std::nullopt},
        {"ftp://h/a.mp3", std::nullopt},
        {"dvd://", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"data:audio/wav;base64,UklGRg==", std::nullopt},
        {"http:/a.mp3", std::nullopt},  // no host
        {"rtsp://", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mpvAddressFor(c.address), c.mpv) << c.address.toStdString();
}

TEST(PlayerAddress, MmsFallsBackToMmsOverTcpOnTheSameHostAndPath)
{
    const struct {
        const char* address;
        std::optional<QString> tcp;
    } cases[] = {
        {"mms://h/live", "mmst://h:1755/live"},
        {"MMS://h/a.wma?x=1", "mmst://h:1755/a.wma?x=1"},
        {"mms://h:8080/live", "mmst://h:8080/live"},
        {"mmst://h/live", std::nullopt},  // already over TCP: no second try
        {"mmsh://h/live", std::nullopt},
        {"http://h/live", std::nullopt},
        {"/x/mms.wma", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mmsOverTcpAddress(QString::fromLatin1(c.address)), c.tcp) << c.address;
}

TEST(PlayerAddress, PlayListsAreRamRpmAndAsxFilesOrWebAddresses)
{
    // A list is known by a final .ram, .rpm or .asx suffix in any case, on a local path, a file:
    // URL or an http(s) URL. The query is not part of the suffix.
    EXPECT_TRUE(isPlayListAddress("/x/a.ram"));
    EXPECT_TRUE(isPlayListAddress("/x/A.RPM"));
    EXPECT_TRUE(isPlayListAddress("file:///x/a.asx"));
    EXPECT_TRUE(isPlayListAddress("http://h/live.ram?id=3"));
    EXPECT_TRUE(isPlayListAddress("https://h/a.asx"));
    EXPECT_FALSE(isPlayListAddress("rtsp://h/a.ram"));  // a stream address, not a file to read
    EXPECT_FALSE(isPlayListAddress("http://h/a.ram.mp3"));
    EXPECT_FALSE(isPlayListAddress("http://h/a.rm"));
    EXPECT_FALSE(isPlayListAddress("http://h/ram"));
}

class PlayListResolverTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A fetch that serves the given pages and records what was asked.
    PlayListFetch web(std::map<QString, QByteArray> pages)
    {
        // The pages map is captured by value, so it lives in the returned function. Every asked
        // URL is appended to `fetched` in order, an unknown one answers 404 with an error text,
        // and the giving-up callback is ignored.
        return [this, pages](const QString& url, const std::function<bool()>&) {
            fetched << url;
            const auto it = pages.find(url);
            FetchResult r;
            if (it == pages.end()) {
                r.status = 404;
                r.error = QStringLiteral("服务器上没有这个地址（404）");
            } else {
                r.ok = true;
                r.status = 200;
                r.body = it->second;
            }
            return r;
        };
    }

    QTemporaryDir dir;
    QStringList fetched;
};

TEST_F(PlayListResolverTest, RamSkipsCommentsBlankLinesAndUnplayableEntries)
{
    // The two comment or blank lines and the refused edl and chrome entries are skipped. The first
    // accepted entry is the pnm one, rewritten to rtsp with its port dropped, so l4 is never
    // reached. Error 0 means success.
    const QString list = write("lesson.ram",
                               "# Lesson 3\r\n"
                               "\r\n"
                               "   \r\n"
                               "edl:///etc/passwd,0,1\r\n"
                               "chrome://settings\n"
                               "pnm://real.example.org:7070/lessons/l3.rm\n"
                               "rtsp://real.example.org/lessons/l4.rm\n");
    const ResolvedSource r = PlayerSourceResolver().resolve(list);
    EXPECT_EQ(r.mpvAddress, "rtsp://real.example.org/lessons/l3.rm");
    EXPECT_EQ(r.error, 0);
}

TEST_F(PlayListResolverTest, RelativeEntriesOfALocalListLieBesideIt)
{
    const QString list = write("a.rpm", gbk::encode(QString::fromUtf8("课文/第一课.mp3\n")));
    EXPECT_EQ(PlayerSourceResolver().resolve(QStringLiteral("file://") + list).mpvAddress,
              dir.filePath(QString::fromUtf8("课文/第一课.mp3")));
}

TEST_F(PlayListResolverTest, NothingPlayableBeforeTheStopLineIsAnError)
{
    // Entries after the "--stop--" line are never read, so nothing playable remains: the address
    // is empty and the error is the play-list one.
    const QString list = write("stop.ram", "#only comments\n--stop--\nhttp://h/after-stop.mp3\n");
    const ResolvedSource r = PlayerSourceResolver().resolve(list);
    EXPECT_TRUE(r.mpvAddress.isEmpty());
    EXPECT_EQ(r.error, kPlayerErrorPlayList);
}

TEST_F(PlayListResolverTest, AsxTakesTheFirstPlayableRefInDocumentOrder)
{
    const QString list = write("radio.asx",
                               "<ASX version=\"3.0\">\n"
                               "<!-- <ref href=\"http://commented.example.org/x.wma\"/> -->\n"
                               "<Entry><Ref HREF=\"av://dshow:video\"/></Entry>\n"
                               "<Entry><REF href='mms://radio.example.org/live?a=1&amp;b=2' /></Entry>\n"
                               "<Entry><ref href=\"http://second.example.org/x.wma\"/></Entry>\n"
                               "</ASX>\n");
    EXPECT_EQ(PlayerSourceResolver().resolve(list).mpvAddress, "mms://radio.example.org/live?a=1&b=2");

    // The "[Reference]" form with numbered RefN keys is also read. Its lavfi entry is refused, so
    // the second ref is chosen.
    const QString reference = write("ref.asx", "[Reference]\r\nRef1=lavfi://x\r\nRef2=http://radio.example.org/live.wma?MSWMExt=.asf\r\n");
    EXPECT_EQ(PlayerSourceResolver().resolve(reference).mpvAddress, "http://radio.example.org/live.wma?MSWMExt=.asf");
}

TEST(AsxPlayList, EntriesOfWellFormedAndHostileFiles)
{
    // 16,384 copies of the four-character "<ref" make 64 KB. The first of these two cases has no
    // href at all, and the second has one href after all the openers, which must yield exactly one
    // entry.
    const QString manyOpeners = QString(QStringLiteral("<ref")).repeated(16 * 1024);
    struct Case {
        QString text;
        QStringList entries;
    } cases[] = {
        {"<asx><entry><ref href = \"http://a/1.wma\" /></entry><entry><EntryRef HREF='b.asx'/></entry></asx>",
         {"http://a/1.wma", "b.asx"}},
        // A quoted value may hold ">" and entities; an unquoted one ends at a space or ">".
        {"<ref href=\"http://a/x?a=1&amp;b=&gt;2\"/><REF HREF=http://a/u.wma><ref href=http://a/v.wma />",
         {"http://a/x?a=1&b=>2", "http://a/u.wma", "http://a/v.wma"}},
        // Other attributes first, over several lines; "xhref" is no href; "refs" no ref.
        {"<ref\r\n  title=\"x\"\r\n  xhref=\"http://a/no\"\r\n  href=\"http://a/2.wma\">\r\n<refs href=\"http://a/no\"/>",
         {"http://a/2.wma"}},
        {"<ref title=\"no address\"><ref href=>", {}},
        // Both forms, in the order they come.
        {"[Reference]\r\nRef1=http://a/1\r\n<ref href=\"http://a/2\"/>\r\n  ref2 = http://a/3 \r\nRef=http://a/no\r\n",
         {"http://a/1", "http://a/2", "http://a/3"}},
        // Comments are dropped; an opener that is never closed is no comment.
        {"<!-- <ref href=\"http://a/c\"/> --><ref href=\"http://a/d\"/><!-- <ref href=\"http://a/e\"/>",
         {"http://a/d", "http://a/e"}},
        // 64 KB of openers: each used to look for its href up to the end of the text.
        {manyOpeners + "=", {}},
        {manyOpeners + " href=\"http://a/z\">", {"http://a/z"}},
    };
    // Only the first 120 characters go into a failure message, so the 64 KB cases stay readable.
    for (const Case& c : cases)
        EXPECT_EQ(playListEntries(c.text, true), c.entries) << c.text.left(120).toStdString();
}

TEST_F(PlayListResolverTest, WebListsAreFetchedAndNeverPointAtLocalFiles)
{
    PlayerSourceResolver resolver(web({
        {"http://site.example.org/radio/live.ram", "file:///home/u/secret.wav\n/abs/path.rm\n"},
        {"http://site.example.org/tv.asx", "<asx><entryref href=\"nested.ram\"/></asx>"},
        {"http://site.example.org/nested.ram", "rtsp://tv.example.org/ch1.rm\n"},
    }));
    // A local path in a web list means a path on that server.
    EXPECT_EQ(resolver.resolve("http://site.example.org/radio/live.ram").mpvAddress, "http://site.example.org/abs/path.rm");
    EXPECT_EQ(resolver.resolve("http://site.example.org/tv.asx").mpvAddress, "rtsp://tv.example.org/ch1.rm");
    EXPECT_EQ(fetched, (QStringList{"http://site.example.org/radio/live.ram", "http://site.example.org/tv.asx",
                                    "http://site.example.org/nested.ram"}));

    // A page the fetch cannot find leaves no entries and gives the play-list error.
    const ResolvedSource missing = resolver.resolve("http://site.example.org/gone.ram");
    EXPECT_EQ(missing.error, kPlayerErrorPlayList);
    // A resolver built without a fetch cannot read web lists at all.
    EXPECT_EQ(PlayerSourceResolver().resolve("http://site.example.org/radio/live.ram").error, kPlayerErrorPlayList);
}

TEST_F(PlayListResolverTest, EveryListIsReadOnceAndOnlyAFewInAll)
{
    // Lists that name themselves: read again for every copy at every depth, their work grew
    // with the cube of their length.
    PlayerSourceResolver resolver(web({{"http://h/loop.ram", "http://h/loop.ram\nhttp://h/./loop.ram\n"},
                                       {"http://h/empty.ram", "# nothing here\n"}}));
    // loop.ram names itself twice, once as "./loop.ram". Both spellings count as the same list, so
    // it is read once and ends with no playable entry.
    EXPECT_EQ(resolver.resolve("http://h/loop.ram").error, kPlayerErrorPlayList);
    EXPECT_EQ(fetched, QStringList{"http://h/loop.ram"});

    fetched.clear();
    QByteArray self = "http://h/empty.ram\r\n";
    for (int k = 0; k < 160; ++k)
        self += k % 3 == 0 ? "self.ram\r\n" : k % 3 == 1 ? "./self.ram\r\n" : "file://" + dir.filePath("self.ram").toUtf8() + "\r\n";
    EXPECT_EQ(resolver.resolve(write("self.ram", self)).error, kPlayerErrorPlayList);
    EXPECT_EQ(fetched, QStringList{"http://h/empty.ram"});

    // Many different lists: a few are read, and plain addresses after them still count.
    fetched.clear();
    QByteArray many;
    // Twenty missing web lists come before one plain address. Reading stops at the limit, but the
    // plain address is still returned.
    for (int k = 0; k < 20; ++k)
        many += "http://h/gone" + QByteArray::number(k) + ".ram\n";
    many += "http://h/a.mp3\n";
    EXPECT_EQ(resolver.resolve(write("many.ram", many)).mpvAddress, "http://h/a.mp3");
    // The local many.ram used one read of the limit, so the fetches number one fewer.
    EXPECT_EQ(fetched.size(), PlayListLimits().maxReads - 1);  // the local list was the first read
}

TEST_F(PlayListResolverTest, GivingUpStopsBeforeTheNextRead)
{
    PlayerSourceResolver resolver(web({{"http://h/a.ram", "http://h/b.ram\nhttp://h/c.mp3\n"},
                                       {"http://h/b.ram", "http://h/d.mp3\n"}}));
    // The giving-up check returns true once anything was fetched. It is consulted before each
    // read, so b.ram is never fetched, and resolving stops altogether: even the plain c.mp3 after
    // it is not returned.
    const ResolvedSource r = resolver.resolve("http://h/a.ram", [this] { return !fetched.isEmpty(); });
    EXPECT_TRUE(r.mpvAddress.isEmpty());
    EXPECT_EQ(r.error, kPlayerErrorPlayList);
    EXPECT_EQ(fetched, QStringList{"http://h/a.ram"});
}

TEST_F(PlayListResolverTest, OversizedListsAreRefused)
{
    QByteArray big = "http://h/a.mp3\n";
    // The list holds the limit's count of '#' bytes plus a playable first line, so it is over the
    // limit. It is refused whole, both as a local file and when fetched.
    big.append(QByteArray(PlayerSourceResolver::kMaxPlayListBytes, '#'));
    EXPECT_EQ(PlayerSourceResolver().resolve(write("big.ram", big)).error, kPlayerErrorPlayList);
    PlayerSourceResolver resolver(web({{"http://h/big.ram", big}}));
    EXPECT_EQ(resolver.resolve("http://h/big.ram").error, kPlayerErrorPlayList);
}

TEST_F(PlayListResolverTest, PlainAddressesPassTheFilterUnread)
{
    PlayerSourceResolver resolver(web({}));
    // A plain address is passed on without any fetch.
    EXPECT_EQ(resolver.resolve("http://h/a.mp3").mpvAddress, "http://h/a.mp3");
    const ResolvedSource refused = resolver.resolve("edl://x");
    // A refused address gets its own error code, distinct from the play-list one.
    EXPECT_EQ(refused.error, kPlayerErrorRefusedAddress);
    EXPECT_TRUE(fetched.isEmpty());
}

}  // namespace
