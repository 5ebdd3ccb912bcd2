/*
 * Fits a label's text to its width and visible height: fits() measures with the label's own wrap
 * and alignment flags, and fitLabelText steps the font down, then binary-searches the longest
 * beginning that fits with an ellipsis.
 */
#include "main/reading/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

constexpr int kSmallestPoints = 6;
const QString kEllipsis = QStringLiteral("…");

bool fits(const QLabel* label, int visibleHeight, const QFont& font, const QString& text)
{
    const QRect area = label->contentsRect();
    // The smaller of the content height and the visible height is used, so text below the visible
    // pixels counts as not fitting.
    const int height = std::min(area.height(), visibleHeight);
    const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | int(label->alignment());
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), height), flags, text);
    if (needed.width() > area.width())
        return false;
    if (needed.height() <= height)
        return true;
    // A one-line text whose line box is too tall is still accepted when it fits across and its ink
    // height from tightBoundingRect fits.
    const bool oneLine = !text.contains(u'\n') && metrics.horizontalAdvance(text) <= area.width();
    return oneLine && metrics.tightBoundingRect(text).height() <= height;
}

}  // namespace

void fitLabelText(QLabel* label, int visibleHeight)
{
    const QString text = label->text();
    // Empty text, an empty content area or no visible height leave the label untouched.
    if (text.isEmpty() || label->contentsRect().isEmpty() || visibleHeight <= 0)
        return;
    QFont font = label->font();
    // The loop stops at 6 points even when the text still does not fit, and the font is set either
    // way.
    while (!fits(label, visibleHeight, font, text) && font.pointSize() > kSmallestPoints)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    if (fits(label, visibleHeight, font, text))
        return;
    // The longest beginning that fits with the mark of the cut.
    qsizetype low = 0;
    qsizetype high = text.size() - 1;
    while (low < high) {
        // mid rounds up so low always advances; e.g. low 0 and high 9 try 5. If no beginning fits,
        // low stays 0 and the label shows only the ellipsis.
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(label, visibleHeight, font, text.left(mid) + kEllipsis))
            low = mid;
        else
            high = mid - 1;
    }
    label->setText(text.left(low) + kEllipsis);
}
