/*
 * Converts up to four bytes through an iconv converter and returns the one UTF-16 unit they
 * produce, or 0 when they produce nothing, more than one unit, a surrogate, or an error.
 */
#include "platform/runtime/iconv_char.h"

char16_t convertToOneChar(iconv_t toUtf16, const unsigned char* bytes, size_t size)
{
    if (size > 4)
        return 0;
    char in[4];
    for (size_t i = 0; i < size; ++i)
        in[i] = static_cast<char>(bytes[i]);
    char16_t out[4] = {};
    char* inPtr = in;
    size_t inLeft = size;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    // Resets the converter's shift state, so that state left by an earlier call cannot change how
    // these bytes decode.
    iconv(toUtf16, nullptr, nullptr, nullptr, nullptr);
    if (iconv(toUtf16, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return 0;
    // Exactly one unit written leaves 8 − 2 = 6 of the 8 output bytes free.
    if (outLeft != sizeof out - 2 || (out[0] >= 0xD800 && out[0] <= 0xDFFF))
        return 0;
    return out[0];
}
