#pragma once
// Marks of the start for the start-up bench: with TOVIK_BENCH_MARKS set in the environment
// a program writes "tovik-mark <name>" lines to stderr as it reaches them (the bench times
// their arrival); without it, nothing.

class QObject;

// Writes the mark (each name once per process).
void startMark(const char* name);

// Writes the mark when `window` or one of its widgets is first painted.
void startMarkOnFirstPaint(QObject* window, const char* name);
