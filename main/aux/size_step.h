#pragma once
// The arrows beside the settings window's two size boxes. A step starts from whatever
// the box holds, typed or not, and keeps a size inside 10..18 points as long as only the
// arrows are used.

#include <QString>

namespace sizestep {

enum class Arrow { Down, Up };

struct Outcome {
    enum Kind {
        Stepped,     // `size` is the new size, for the box and the program-wide value
        AtEnd,       // 10 going down, 18 going up (or beyond): nothing changes
        NotANumber,  // the box holds no 16-bit number: it shows the size in force again
    } kind;
    qint16 size = 0;
};

Outcome step(const QString& boxText, Arrow arrow);

}  // namespace sizestep
