/*
 * Keeps the spaces and every character that gbk::charClass rates at most zero, in order, then
 * trims the runs of spaces at both ends.
 */
#include "shared/link_names.h"

#include "platform/runtime/gbk_codec.h"

QString net_cut_english(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' || gbk::charClass(c) <= 0)
            kept += c;
    }
    // Inner spaces stay; only the runs at each end are cut.
    qsizetype from = 0;
    qsizetype to = kept.size();
    while (from < to && kept.at(from) == u' ')
        ++from;
    while (to > from && kept.at(to - 1) == u' ')
        --to;
    return kept.mid(from, to - from);
}
