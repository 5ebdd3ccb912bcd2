/*
 * Builds a document run by run: empty text is dropped, and text in the same format as the last run
 * joins that run instead of starting a new one.
 */
#include "platform/widgets/rtf_document.h"

void RtfDocument::append(const QString& text, const RtfCharFormat& format)
{
    if (text.isEmpty())
        return;
    if (!runs_.isEmpty() && runs_.last().format == format)
        runs_.last().text += text;
    else
        runs_.append({text, format});
}

QString RtfDocument::plainText() const
{
    QString text;
    for (const RtfRun& run : runs_)
        text += run.text;
    return text;
}
