#pragma once

class QCoreApplication;

// Qt's own texts (the file and font dialogs, the message boxes' buttons) in
// Japanese, whatever the user's locale, as the rest of the program speaks
// Japanese. They come from Qt's Japanese translation (Debian's
// qt6-translations-l10n); without it installed they stay in English.
// Returns whether the translation was found.
bool installQtJapanese(QCoreApplication& application);
