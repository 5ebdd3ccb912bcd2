#include "main/follow/lesson_documents.h"

#include "main/follow/vorezu_face.h"
#include "main/follow/vorezu_marks.h"
#include "platform/widgets/rtf_reader.h"

namespace {

QString withNewlines(QString text)
{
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

RewrittenMarks rewriteSyncMarks(const RtfDocument& document)
{
    RewrittenMarks out;
    const vorezu::MarksToRewrite scan = vorezu::scanMarksToRewrite(document.plainText());
    out.error = scan.error;
    out.count = static_cast<int>(scan.marks.size());
    qsizetype at = 0;  // position in the plain text
    int next = 0;      // the next mark to rewrite
    for (const RtfRun& run : document.runs()) {
        qsizetype from = 0;  // start of the run's text not yet copied
        for (qsizetype i = 0; i < run.text.size(); ++i, ++at) {
            if (next >= scan.marks.size() || at < scan.marks[next].start)
                continue;
            out.document.append(run.text.mid(from, i - from), run.format);
            from = i + 1;
            const vorezu::SyncMarkSpan& mark = scan.marks[next];
            if (at == mark.start) {
                // The mark takes the look of its first character, blue at size 10.
                RtfCharFormat look = run.format;
                look.color = QColor::fromRgb(kMarkBlue);
                look.halfPoints = 20;
                out.document.append(vorezu::pointMark(mark.ms), look);
            }
            if (at == mark.end)
                ++next;
        }
        out.document.append(run.text.mid(from), run.format);
    }
    return out;
}
