#include "shared/tool_list.h"

#include "platform/runtime/record_file.h"

#include <exception>

namespace {

constexpr int kMaxBlocks = 29;
const QString kOpen = QStringLiteral("<tcaption>");

// The positions of the later tags, each searched from the one before and lying beyond it.
bool readBlock(const QString& block, ToolBlock* out)
{
    static const QString tags[] = {QStringLiteral("<endcaption>"), QStringLiteral("<saddress>"),
                                   QStringLiteral("<endaddress>"), QStringLiteral("<ver>"),
                                   QStringLiteral("<endver>"),     QStringLiteral("<path>"),
                                   QStringLiteral("<endpath>")};
    qsizetype at[7];
    qsizetype from = kOpen.size();
    for (int i = 0; i < 7; ++i) {
        at[i] = block.indexOf(tags[i], from);
        // The caption must not be empty: "<endcaption>" lies beyond the opening tag.
        if (at[i] < 0 || (i == 0 ? at[i] <= kOpen.size() : at[i] <= at[i - 1]))
            return false;
        from = at[i];
    }
    auto between = [&](int open, int close) {
        const qsizetype start = at[open] + tags[open].size();
        return block.mid(start, at[close] - start);
    };
    out->caption = block.mid(kOpen.size(), at[0] - kOpen.size());
    out->serverAddress = between(1, 2);
    out->serverVersion = between(3, 4);
    out->fileName = between(5, 6);
    out->bareNames = isBareName(out->caption) && isBareName(out->fileName);
    return true;
}

}  // namespace

bool isBareName(const QString& name)
{
    if (name.contains(u'\\') || name.contains(u'/') || name.contains(u':'))
        return false;
    // Dots only ("." or "..") name folders, never a program; an empty name is allowed.
    for (const QChar c : name) {
        if (c != u'.')
            return true;
    }
    return name.isEmpty();
}

QList<ToolBlock> parseToolList(const QString& text)
{
    QList<qsizetype> starts;
    for (qsizetype at = text.indexOf(kOpen); at >= 0 && starts.size() < kMaxBlocks; at = text.indexOf(kOpen, at + 1))
        starts.append(at);
    QList<ToolBlock> blocks;
    for (int i = 0; i < starts.size(); ++i) {
        // A block runs up to and including the first character of the next "<tcaption>".
        const qsizetype next = text.indexOf(kOpen, starts[i] + 1);
        const QString block = next < 0 ? text.mid(starts[i]) : text.mid(starts[i], next + 1 - starts[i]);
        ToolBlock b;
        if (readBlock(block, &b))
            blocks.append(b);
    }
    return blocks;
}

qint16 serverVersionFromText(const QString& text)
{
    try {
        const qint16 v = records::RecordReader(text).readInteger();
        return v < 100 ? 0 : v;
    } catch (const std::exception&) {
        return 0;
    }
}

QString localProgramName(const QString& name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}
