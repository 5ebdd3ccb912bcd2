/*
 * Builds lesson documents: RTF data is parsed as RTF, any other data becomes one plain run, and
 * appended text takes the format of the document's last run.
 */
#include "main/follow/lesson_documents.h"

#include "platform/widgets/rtf_reader.h"

namespace {

QString withNewlines(QString text)
{
    // CR LF is folded first, so each pair yields one newline rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

RtfDocument documentOf(const QString& data)
{
    if (rtf::isRtf(data))
        return rtf::read(data).document;
    RtfDocument document;
    document.append(withNewlines(data), RtfCharFormat{});
    return document;
}

void appendInLastLook(RtfDocument& document, const QString& text)
{
    const RtfCharFormat look = document.isEmpty() ? RtfCharFormat{} : document.runs().last().format;
    document.append(withNewlines(text), look);
}
