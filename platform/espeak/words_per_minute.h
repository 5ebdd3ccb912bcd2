#pragma once
// Voice rate -10..10 to espeak-ng's words per minute: 175 at 0, times three for every 10
// steps, within the 80..450 that espeak-ng accepts.

int wordsPerMinute(int rate);
