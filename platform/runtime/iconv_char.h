#pragma once
// One character through iconv, for the code tables built from the C library's converters.

#include <cstddef>
#include <iconv.h>

// The one basic-plane character that `size` bytes (at most 4) give through `toUtf16`, a
// converter to UTF-16LE; 0 when they give no character, more than one, or a surrogate.
char16_t convertToOneChar(iconv_t toUtf16, const unsigned char* bytes, size_t size);
