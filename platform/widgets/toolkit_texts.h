#pragma once
// The toolkit's own texts (the buttons of message and input boxes, the file dialog, the
// context menus of text fields) in Chinese, as on the systems the programs were made for,
// whatever the user's locale.

class QCoreApplication;

// Installs Qt's Chinese translations into the application and makes Chinese (China) the
// default locale. False when the translations are not installed (Debian's
// qt6-translations-l10n): the toolkit's texts then stay English.
bool loadChineseToolkitTexts(QCoreApplication& app);
