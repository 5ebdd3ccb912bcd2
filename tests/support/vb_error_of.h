#pragma once
// The number of the run-time error a call raises, 0 when it raises none.

#include "platform/runtime/vb_error.h"

#include <functional>

inline int vbErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}
