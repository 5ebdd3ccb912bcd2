#pragma once
// Keeps a reading label's text inside the part of the label that can be seen.

class QLabel;

// From the font size the label has, the size goes down a point at a time until its text
// (wrapped at words where the label wraps) fits the label's width and the top
// `visibleHeight` pixels of it, down to 6 points; a text that does not fit even then is
// cut at its end with "…". A single line counts by the height of its letters, so that a
// word in large type is not shrunk for the tall line box of the CJK fonts.
void fitLabelText(QLabel* label, int visibleHeight);
