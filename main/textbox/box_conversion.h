#pragma once
// A conversion applied to the text box in place.

#include "main/textbox/char_conversions.h"

class RichTextBox;

// Converts every character of the box in one edit (one undo step): each run of equal
// formatting keeps its colour, size, bold and underline. The caret ends at the end of
// the text with nothing selected.
void convertInPlace(RichTextBox& box, Conversion conversion);
