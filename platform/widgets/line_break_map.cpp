#include "platform/widgets/line_break_map.h"

#include <algorithm>

namespace {

bool isBreak(QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

}  // namespace

LineBreakMap::LineBreakMap(const QString& rawText)
{
    text_.reserve(rawText.size() + rawText.size() / 16);
    for (int i = 0; i < rawText.size(); ++i) {
        const QChar c = rawText.at(i);
        if (isBreak(c)) {
            breaks_.append(i);
            text_ += QLatin1String("\r\n");
        } else {
            text_ += c;
        }
    }
}

int LineBreakMap::toTextPosition(int documentPosition) const
{
    const int d = std::max(0, documentPosition);
    const auto before = std::lower_bound(breaks_.cbegin(), breaks_.cend(), d) - breaks_.cbegin();
    return std::min(length(), d + int(before));
}

int LineBreakMap::toDocumentPosition(int textPosition) const
{
    const int p = std::clamp(textPosition, 0, length());
    // Break k has its CR at text position breaks_[k] + k; those positions ascend.
    int lo = 0;
    int hi = int(breaks_.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (breaks_[mid] + mid < p)
            lo = mid + 1;
        else
            hi = mid;
    }
    // lo breaks have their CR before p; p between the CR and the LF of the last of them
    // stands for the position after that break.
    if (lo > 0 && breaks_[lo - 1] + (lo - 1) + 1 == p)
        return breaks_[lo - 1] + 1;
    return p - lo;
}

int LineBreakMap::snap(int textPosition) const { return toTextPosition(toDocumentPosition(textPosition)); }
