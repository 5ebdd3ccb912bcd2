/*
 * Fetches the lesson servers' text files through temporary files, each fetch starting and ending
 * with its temporary file emptied. The logon reads the status first, then the directories; a
 * lesson list's address is first checked to stay inside a local server's folder.
 */
#include "classroom/lesson_server.h"

#include "platform/http.h"
#include "platform/runtime/settings.h"
#include "shared/server_files.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kServerFolder = QStringLiteral("tovikhost/");

// Empties the temporary file, fetches the address into it and gives the text; false on
// any failure.
bool fetchThrough(IHttp& http, const QString& url, const QString& temp, QString* text, const FetchCancel& cancel)
{
    emptyFileIfPresent(temp);
    return tool_download_FILE(http, url, temp, text, cancel) == 1;
}

}  // namespace

LessonServers::LessonServers(const Settings& settings)
    : server1(settings.get(Setting::SiteHost) + kServerFolder),
      server2(settings.get(Setting::ToolHost) + kServerFolder),
      site(settings.get(Setting::SiteHost))
{
}

LogonAnswer fetchLogon(IHttp& http, const QString& serverBase, const ServerFileTemps& temps, const FetchCancel& cancel)
{
    LogonAnswer answer;
    QString text;
    // Closed is answered without directories; Open counts only if the directory list also arrives,
    // otherwise the answer stays Unreachable.
    if (fetchThrough(http, serverBase + QStringLiteral("webopen.txt"), temps.statusAndDirectories, &text, cancel)) {
        const ServerStatus status = serverStatusOf(text);
        if (status == ServerStatus::Closed) {
            answer.status = status;
        } else if (status == ServerStatus::Open &&
                   fetchThrough(http, serverBase + QStringLiteral("webdir0.txt"), temps.statusAndDirectories, &text,
                                cancel)) {
            answer.status = status;
            answer.directories = parseDirectoryList(text);
        }
    }
    // Both temporary files are emptied, not only the one this fetch used.
    emptyFileIfPresent(temps.statusAndDirectories);
    emptyFileIfPresent(temps.lessonList);
    return answer;
}

LessonListAnswer fetchLessonList(IHttp& http, const QString& hostPath, const QString& directoryAddress,
                                 const ServerFileTemps& temps, const FetchCancel& cancel)
{
    LessonListAnswer answer;
    const QString url = hostPath + directoryAddress;
    QString text;
    // The containment check comes first, so a refused address is never fetched and fetched stays
    // false.
    if (staysOnServer(hostPath, url) && fetchThrough(http, url, temps.lessonList, &text, cancel)) {
        answer.fetched = true;
        answer.list = parseLessonList(text);
    }
    emptyFileIfPresent(temps.lessonList);
    return answer;
}

bool staysOnServer(const QString& hostPath, const QString& url)
{
    const QUrl base(hostPath);
    if (!base.isLocalFile())
        return true;  // a server on the network answers for its own paths
    // The base is the host folder followed by "tovikhost/".
    const QString hostFolder = QFileInfo(QDir::cleanPath(base.toLocalFile())).path();
    const QString file = QDir::cleanPath(QUrl(url).toLocalFile());
    // The added slash keeps a sibling folder such as /srv/lessons2 from matching.
    return file.startsWith(hostFolder + u'/');
}
