#pragma once
// Routes the text box's pop-up, its edit menu items and the toolbar's text view to the
// text box's editing commands.

class QObject;
class TextBoxEdit;
class ViewSwitch;
struct MainControls;

void connectTextBox(QObject* owner, const MainControls& ui, TextBoxEdit& edit, ViewSwitch& view);
