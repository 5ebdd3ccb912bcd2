/*
 * Gives one view of the server's tool list and the program folder. Server texts are fetched
 * through a shared temporary file in the "帮助" folder, and the text comes back from memory for
 * parsing. Each listed program's installed flag, version and run state are read from the program
 * folder, and install puts a signature-checked download in place and then writes the version.
 * Names that fail isBareName are refused before any path is built from them.
 */
#include "shared/tool_catalogue.h"

#include "platform/runtime/file_queries.h"
#include "shared/handshake.h"
#include "shared/program_download.h"
#include "shared/server_files.h"

namespace {

// A name that stands for a file in the program folder; an empty one names no file.
bool namesAFile(const QString& name) { return !name.isEmpty() && isBareName(name); }

}  // namespace

ToolCatalogue::ToolCatalogue(IHttp& http, const ProgramSignatureCheck& signature, ProgramFolder folder)
    : http_(http), signature_(signature), folder_(std::move(folder))
{
}

QString ToolCatalogue::tempFile() const { return folder_.path(QStringLiteral("帮助/tempPAGE1.TXT")); }

QString ToolCatalogue::programPath(const QString& fileName) const { return folder_.path(localProgramName(fileName)); }

std::optional<QList<ToolBlock>> ToolCatalogue::fetchList(const QString& host, const FetchCancel& cancel,
                                                         QString* why) const
{
    const QString temp = tempFile();
    // Emptying the file before and after leaves it empty whether the fetch succeeds or fails.
    emptyFileIfPresent(temp);
    // The text is parsed as fetched; the temporary file only keeps a copy meanwhile.
    QString text;
    const bool fetched =
        tool_download_FILE(http_, host + QStringLiteral("toviktool/toviktool0.txt"), temp, &text, cancel, why) == 1;
    emptyFileIfPresent(temp);
    if (!fetched)
        return std::nullopt;
    return parseToolList(text);
}

qint16 ToolCatalogue::serverVersion(const QString& url, const FetchCancel& cancel, QString* why) const
{
    return check_web_upver(http_, url, tempFile(), cancel, why);
}

bool ToolCatalogue::installed(const QString& fileName) const
{
    // An empty file name gives false without any look at the folder.
    return namesAFile(fileName) && files::fileExists(programPath(fileName));
}

void ToolCatalogue::checkLocal(tool_REC& t) const
{
    const bool present = installed(t.fileName);
    t.installed = present ? 1 : 0;
    // The ver and run files are named after the caption, so a caption that fails isBareName gives
    // version "0" and run state "0" without reading either file.
    const bool ownFiles = isBareName(t.caption);
    // The version is read only when the program file is present, so a leftover ver file of a
    // removed program still shows "0".
    t.localVersion = present && ownFiles ? QString::number(check_ver(folder_.verFile(t.caption))) : QStringLiteral("0");
    t.runState = ownFiles ? check_run(folder_.runFile(t.caption)) : QStringLiteral("0");
}

bool ToolCatalogue::install(const QString& url, const QString& fileName, const QString& caption,
                            std::optional<qint16> version, const FetchCancel& cancel) const
{
    // Both names are checked before the download, so a bad name costs no fetch.
    if (!namesAFile(fileName) || !isBareName(caption))
        return false;
    if (!downloadProgram(http_, signature_, url, programPath(fileName), cancel).ok)
        return false;
    // The ver file is written only after the program is in place, so a failed download leaves the
    // old version number.
    if (version)
        set_ver(folder_.verFile(caption), *version);
    return true;
}
