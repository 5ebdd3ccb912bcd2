#pragma once
// The main window's items that look words up or open the dictionary windows.

class DictionaryWindows;
class IBrowser;
class QObject;
class ViewSwitch;
struct MainControls;

void connectDictionary(QObject* owner, const MainControls& ui, IBrowser& browser, ViewSwitch& view,
                       DictionaryWindows& dictionary);
