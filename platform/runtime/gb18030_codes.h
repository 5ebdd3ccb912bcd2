#pragma once
// The codes GB18030 gives the characters that GBK does not hold, so that text files keep
// every character: a four-byte sequence for nearly all of them (those of the supplementary
// planes follow one another from 90 30 81 30), and for a few hundred private-use and
// ideographic description characters the two-byte code GB18030 adds where GBK has none.
// Only the codes GBK leaves free are used, so a GBK text reads and writes as before.

#include <QtGlobal>

namespace gb18030 {

// The bytes of a character GBK does not hold, written to `out`; their number (4 or 2),
// or 0 when GB18030 has no code for it either (a lone surrogate, a few private-use
// characters whose codes it gave to others).
int encode(char32_t c, unsigned char out[4]);

struct Decoded {
    int bytes = 0;       // how many bytes the code took; 0 when there is none at that place
    char32_t c = 0;
};
// The code that starts at `p`, of which `left` bytes are there: a four-byte sequence, or a
// pair that GBK leaves empty.
Decoded decodeAt(const unsigned char* p, qsizetype left);

}  // namespace gb18030
