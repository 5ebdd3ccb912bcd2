#pragma once
// The two lesson servers and the fetches of their files. A lesson server's base is its
// host's base address followed by "tovikhost/"; server 1 lies on the product site's host,
// server 2 on the second host. The fetches wait on the network, so they run away from the
// windows and touch nothing but their arguments.

#include "classroom/lesson_server_files.h"
#include "platform/http.h"

class Settings;

struct LessonServers {
    explicit LessonServers(const Settings& settings);

    QString server1;  // lesson server 1's base
    QString server2;  // lesson server 2's base
    QString site;     // the product site: the closed-server page and the help lie below it
};

// The temporary files of the "帮助" folder that receive the fetched server files.
struct ServerFileTemps {
    QString statusAndDirectories;  // "帮助/tempPAGE1.TXT"
    QString lessonList;            // "帮助/tempPAGE2.TXT"
};

struct LogonAnswer {
    ServerStatus status = ServerStatus::Unreachable;
    QVector<DirectoryRecord> directories;  // read when the server is open
};

// The status file and, on an open server, the directory list. A failed fetch of either
// is a failed contact. The temporary files are empty again afterwards.
LogonAnswer fetchLogon(IHttp& http, const QString& serverBase, const ServerFileTemps& temps,
                       const FetchCancel& cancel = {});

struct LessonListAnswer {
    bool fetched = false;  // false: refused or not fetched; nothing was read
    LessonListParse list;
};

// The lesson list `hostPath` + `directoryAddress`. The temporary file is empty again
// afterwards.
LessonListAnswer fetchLessonList(IHttp& http, const QString& hostPath, const QString& directoryAddress,
                                 const ServerFileTemps& temps, const FetchCancel& cancel = {});

// False for the address of a lesson list on a server in a local folder (a file: base)
// that lies outside that server's host folder once its "." and ".." segments are resolved.
bool staysOnServer(const QString& hostPath, const QString& url);
