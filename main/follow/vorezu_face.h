#pragma once
// What the commands of vorezu lessons share: they work in play_mod 18 only and on a shown
// text box, and the marks they write are blue at size 10.

#include <QString>

struct MainContext;
class RichTextBox;

// False after the critical box that asks for a lesson opened the vorezu way.
bool inVorezuMode(MainContext& m);
// False after "文本框没有显示！".
bool textBoxShown(MainContext& m);
// Writes `mark` at the caret, in place of any selection, blue at size 10.
void writeMark(RichTextBox& box, const QString& mark);

// The colour of marks and links.
inline constexpr unsigned kMarkBlue = 0x0000FF;  // RGB
