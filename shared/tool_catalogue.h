#pragma once
// The programs of the update server's tool list as the Tools menu of the main program
// and the updater both see them: fetching the list, the state of each program in the
// program folder, its server version, and putting a newer program in place.

#include "platform/http.h"
#include "platform/runtime/program_folder.h"
#include "platform/signature/program_signature.h"
#include "shared/tool_list.h"

#include <QList>
#include <QString>
#include <optional>

// A copy holds only the fetcher by reference, so the fetches may run on a copy in the
// background after the window that made it is gone.
class ToolCatalogue {
public:
    ToolCatalogue(IHttp& http, const ProgramSignatureCheck& signature, ProgramFolder folder);

    // The temporary file that keeps a copy of each fetched server text meanwhile.
    QString tempFile() const;
    // A listed file name's program in the program folder ("Fetchora.exe" is `Fetchora`).
    QString programPath(const QString& fileName) const;

    // The blocks of "toviktool/toviktool0.txt" below `host`; nullopt when it cannot be
    // fetched, with the reason in `why` when given. The temporary file is emptied before
    // and after.
    std::optional<QList<ToolBlock>> fetchList(const QString& host, const FetchCancel& cancel = {},
                                              QString* why = nullptr) const;
    // A server version file's number, 0 when it cannot be had; `why` (when given) says why
    // it could not be fetched.
    qint16 serverVersion(const QString& url, const FetchCancel& cancel = {}, QString* why = nullptr) const;

    // Installed flag, local version and run state of a listed program. A program that
    // is not there has local version 0; names that could point outside the program
    // folder read as not installed and not running.
    void checkLocal(tool_REC& tool) const;
    bool installed(const QString& fileName) const;

    // Fetches the program at `url` and puts it in place of `fileName` when it carries the
    // publisher's signature; then the ver file of `caption` gets `version`, if given.
    // False, with everything as it was, on any failure.
    bool install(const QString& url, const QString& fileName, const QString& caption, std::optional<qint16> version,
                 const FetchCancel& cancel = {}) const;

private:
    IHttp& http_;
    ProgramSignatureCheck signature_;
    ProgramFolder folder_;
};
