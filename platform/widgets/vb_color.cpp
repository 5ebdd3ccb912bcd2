/*
 * Turns colour numbers into QColors in one of two ways. If the value has the top bit set, its low
 * byte picks a palette role, and the result is that role's Active colour from the given palette.
 * Otherwise the value is read as red in bits 0–7, green in 8–15 and blue in 16–23.
 */
#include "platform/widgets/vb_color.h"

#include <QGuiApplication>

namespace vbcolor {
namespace {

constexpr quint32 kSystemColor = 0x80000000u;

QPalette::ColorRole roleOf(quint32 index)
{
    switch (index) {
    case 5: return QPalette::Base;              // window background
    case 7: return QPalette::WindowText;        // menu text
    case 8: return QPalette::Text;              // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Dark;             // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;            // button highlight
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;           // desktop, captions, borders, menus
    }
}

}  // namespace

QColor toQColor(quint32 value, const QPalette& palette)
{
    // Only the low byte picks the role, so 0x80000105 gives Base just as 0x80000005 does. Any
    // index not in the switch gives Window.
    if (value & kSystemColor)
        return palette.color(QPalette::Active, roleOf(value & 0xFFu));
    // The top byte is dropped. For example, 0x123456 gives red 0x56, green 0x34 and blue 0x12, and
    // 0x0000FF gives pure red.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor toQColor(quint32 value) { return toQColor(value, QGuiApplication::palette()); }

}  // namespace vbcolor
