#include "shared/program_download.h"

#include "platform/http.h"
#include "platform/signature/program_signature.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace {

constexpr qsizetype kShortestProgram = 11;

ProgramDownload failed(const QString& reason) { return {false, reason}; }

}  // namespace

ProgramDownload downloadProgram(IHttp& http, const ProgramSignatureCheck& signature, const QString& url,
                                const QString& targetPath, const FetchCancel& cancel)
{
    const FetchResult fetched = http.getBytes(url, FetchKind::Program, false, cancel);
    if (!fetched.ok)
        return failed(fetched.error);
    if (fetched.body.size() < kShortestProgram)
        return failed(QStringLiteral("too short"));
    QString reason;
    if (!signature.verify(url, fetched.body, &reason, cancel))
        return failed(reason);
    // Cancelled meanwhile: whoever asked has gone, so nothing is replaced.
    if (cancel && cancel())
        return failed(QStringLiteral("cancelled"));

    const QFileInfo target(targetPath);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(true);
    // The size after the flush as well: a disk that takes a write only in part (full) can
    // leave the flush looking done.
    if (!temp.open() || temp.write(fetched.body) != fetched.body.size() || !temp.flush() ||
        temp.size() != fetched.body.size())
        return failed(QStringLiteral("cannot write ") + temp.fileName());
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOther);
    temp.close();
    // rename(2) replaces the old file in one step; a running program keeps its own copy.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return failed(QStringLiteral("cannot replace ") + target.absoluteFilePath());
    temp.setAutoRemove(false);
    return {true, {}};
}
