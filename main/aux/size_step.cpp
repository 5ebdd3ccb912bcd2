/*
 * Turns an arrow press into a size: the box text is parsed as a 16-bit integer and moved one
 * point, unless it is already at or past the end the arrow points to.
 */
#include "main/aux/size_step.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/vb_error.h"

namespace sizestep {

namespace {
constexpr qint16 kSmallest = 10;
constexpr qint16 kLargest = 18;
}  // namespace

Outcome step(const QString& boxText, Arrow arrow)
{
    qint16 n = 0;
    try {
        n = vb::cInt(boxText);
    } catch (const vb::VbError&) {
        return {Outcome::NotANumber};
    }
    // A typed 25 going down becomes 24, because only the end the arrow points at stops a step.
    if (arrow == Arrow::Down)
        return n > kSmallest ? Outcome{Outcome::Stepped, qint16(n - 1)} : Outcome{Outcome::AtEnd, n};
    return n < kLargest ? Outcome{Outcome::Stepped, qint16(n + 1)} : Outcome{Outcome::AtEnd, n};
}

}  // namespace sizestep
