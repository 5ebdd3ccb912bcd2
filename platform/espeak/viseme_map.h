#pragma once
// The mouth shape (viseme 0..21, 0 = silence) for a phoneme as espeak-ng names it in IPA.
// The shapes: 1 æ ə ʌ, 2 ɑ, 3 ɔ, 4 eɪ ɛ ʊ, 5 ɜ ɚ, 6 i ɪ j, 7 u w, 8 oʊ, 9 aʊ, 10 ɔɪ, 11 aɪ,
// 12 h, 13 r, 14 l, 15 s z, 16 ʃ ʒ tʃ dʒ, 17 θ ð, 18 f v, 19 t d n, 20 k g ŋ, 21 p b m.

#include <QString>

int visemeForPhoneme(const QString& ipa);
