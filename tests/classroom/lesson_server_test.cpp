// The fetches of the lesson server's files: logon (status and directory list), a lesson
// list, the temporary files they pass through, and the lesson lists a server in a local
// folder may name.
#include "classroom/lesson_server.h"
#include "platform/fake/fake_http.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/settings.h"
#include "tests/support/temp_program_folder.h"

#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Drives the logon and lesson list fetches against a fake HTTP server and a temporary program
// folder. The tests check the answers, how many requests were made and that the temporary files
// end up empty. Rig fills both temporary files beforehand, so expectTempsEmpty shows that each
// fetch empties them. The last test shows how a server whose base is a local file URL keeps list
// addresses from leaving its site folder, and that a refused address sends no request.
const QString kBase = QStringLiteral("http://lessons.test/tovikhost/");

struct Rig {
    TempProgramFolder tmp;
    FakeHttp http;
    // Two temporary files sit under the program folder: one for the status and directory list, one
    // for a lesson list.
    ServerFileTemps temps{tmp.path(QStringLiteral("帮助/tempPAGE1.TXT")), tmp.path(QStringLiteral("帮助/tempPAGE2.TXT"))};

    Rig()
    {
        // Left over from an earlier fetch: emptied, not read.
        tmp.writeBytes(QStringLiteral("帮助/tempPAGE1.TXT"), "\"0\"\r\n");
        tmp.writeBytes(QStringLiteral("帮助/tempPAGE2.TXT"), "\"<filename>old\"\r\n");
    }
    void expectTempsEmpty() const
    {
        EXPECT_EQ(QFileInfo(temps.statusAndDirectories).size(), 0);
        EXPECT_EQ(QFileInfo(temps.lessonList).size(), 0);
    }
};

TEST(LessonServers, BasesFollowTheTwoHosts)
{
    TempProgramFolder tmp;
    Settings settings(tmp.folder());
    settings.set(Setting::SiteHost, QStringLiteral("http://site.test/"));
    settings.set(Setting::ToolHost, QStringLiteral("http://second.test/"));
    const LessonServers servers(settings);
    // Each server base is its host setting with tovikhost/ appended. site is the site host
    // unchanged.
    EXPECT_EQ(servers.server1, QStringLiteral("http://site.test/tovikhost/"));
    EXPECT_EQ(servers.server2, QStringLiteral("http://second.test/tovikhost/"));
    EXPECT_EQ(servers.site, QStringLiteral("http://site.test/"));
}

TEST(Logon, AnswersOpenClosedOrUnreachable)
{
    const struct {
        const char* name;
        const char* status;  // nullptr: the status fetch fails with 404
        bool directoryList;
        ServerStatus expected;
        int directories;
        int fetches;
    } cases[] = {
        {"open", "1\r\n", true, ServerStatus::Open, 2, 2},
        {"closed", "0", true, ServerStatus::Closed, 0, 1},
        {"empty status", "", true, ServerStatus::Unreachable, 0, 1},
        {"no digit", "<html>busy</html>", true, ServerStatus::Unreachable, 0, 1},
        {"status missing (404)", nullptr, true, ServerStatus::Unreachable, 0, 1},
        {"directory list missing", "1", false, ServerStatus::Unreachable, 0, 2},
    };
    // Each case gets its own Rig, so request counts and temporary files start fresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Leaving the status unanswered produces the 404 case.
        if (c.status)
            r.http.answer(kBase + QStringLiteral("webopen.txt"), c.status);
        if (c.directoryList)
            r.http.answer(kBase + QStringLiteral("webdir0.txt"),
                          gbk::encode(QStringLiteral("<dirname>第一单元<diraddress>u1/l.txt<end>\r\n"
                                                     "<dirname>Unit 2<diraddress>u2/l.txt<end>\r\n")));
        // By the expected counts, the directory list is fetched only after an open status, so
        // every other status makes one request. A missing directory list makes the whole logon
        // unreachable, even though the status was open.
        const LogonAnswer answer = fetchLogon(r.http, kBase, r.temps);
        EXPECT_EQ(answer.status, c.expected);
        EXPECT_EQ(answer.directories.size(), c.directories);
        EXPECT_EQ(r.http.requests().size(), c.fetches);
        r.expectTempsEmpty();
        if (c.directories == 2) {
            EXPECT_EQ(answer.directories[0].name, QStringLiteral("第一单元"));
            EXPECT_EQ(answer.directories[1].address, QStringLiteral("u2/l.txt"));
        }
    }
}

TEST(LessonListFetch, ReadsTheListBelowTheChosenHostPath)
{
    Rig r;
    r.http.answer(kBase + QStringLiteral("u1/l.txt"),
                  gbk::encode(QStringLiteral("<filename>课文一<waveaddress>http://a.test/1.mp3<end>")));
    // The address is taken relative to the base, so the request goes to kBase followed by
    // u1/l.txt.
    const LessonListAnswer answer = fetchLessonList(r.http, kBase, QStringLiteral("u1/l.txt"), r.temps);
    ASSERT_TRUE(answer.fetched);
    ASSERT_TRUE(answer.list.ok);
    ASSERT_EQ(answer.list.lessons.size(), 1);
    EXPECT_EQ(answer.list.lessons[0].name, QStringLiteral("课文一"));
    EXPECT_EQ(QFileInfo(r.temps.lessonList).size(), 0);

    // An address that nobody answers gives fetched false rather than an empty list.
    const LessonListAnswer missing = fetchLessonList(r.http, kBase, QStringLiteral("u9/l.txt"), r.temps);
    EXPECT_FALSE(missing.fetched);
}

TEST(LessonListFetch, ALocalServerKeepsItsListsInsideItsHostFolder)
{
    TempProgramFolder tmp;
    // A file URL for a folder inside the temporary program folder serves as the site, with the
    // host folder below it.
    const QString site = QUrl::fromLocalFile(tmp.path(QStringLiteral("帮助/site"))).toString() + u'/';
    const QString host = site + QStringLiteral("tovikhost/");
    const struct {
        const char* address;
        bool stays;
    } cases[] = {
        {"unit1/list.txt", true},
        {"../help/list.txt", true},  // still on the site
        {"unit1/../../tovikhost/list.txt", true},
        {"../../配置/Tovikrun.txt", false},
        {"../../../../../../etc/passwd", false},
        {"%2e%2e/%2e%2e/配置/x.txt", false},
        {"../", false},
    };
    // Addresses that resolve inside the site folder stay, even when they go through ../. Addresses
    // that climb above it, that use percent-encoded dots, or that resolve to the site folder
    // itself do not.
    for (const auto& c : cases)
        EXPECT_EQ(staysOnServer(host, host + QString::fromUtf8(c.address)), c.stays) << c.address;
    // A server on the network answers for its own paths.
    EXPECT_TRUE(staysOnServer(kBase, kBase + QStringLiteral("../../x.txt")));

    // A list outside is never fetched.
    FakeHttp http;
    const ServerFileTemps temps{tmp.path(QStringLiteral("帮助/tempPAGE1.TXT")), tmp.path(QStringLiteral("帮助/tempPAGE2.TXT"))};
    // The refused address is never requested, and fetched stays false.
    const LessonListAnswer refused = fetchLessonList(http, host, QStringLiteral("../../配置/Tovikrun.txt"), temps);
    EXPECT_FALSE(refused.fetched);
    EXPECT_TRUE(http.requests().isEmpty());
}

}  // namespace
