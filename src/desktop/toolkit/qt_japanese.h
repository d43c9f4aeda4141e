// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Qt's own texts (the file and font dialogs, the message boxes' buttons) in
// Japanese, whatever the user's locale, as the rest of the program speaks
// Japanese. They come from Qt's Japanese translation (Debian's
// qt6-translations-l10n); without it installed they stay in English.
// Qt's default locale becomes Japanese too, for the file kinds the file
// dialog shows; dates still follow the system's locale. Returns whether the translation was found.
bool installQtJapanese(QCoreApplication& application);
