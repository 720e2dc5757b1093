#pragma once

#include <QLocale>

class QCoreApplication;

// The program speaks Indonesian to its clerks, and English where the
// machine's language is English. Its texts are written in English and
// translated; the entry window's and the printed report's own captions are
// Indonesian in every language.

// Whether the machine's language (LANG, LC_ALL, LC_MESSAGES) is English.
bool speaksEnglish();

// The locale of the dates and numbers inside the program's own texts
// (notices, the history window): Indonesian, or the machine's English one.
QLocale speechLocale();

// Installs the Indonesian translations of the program's folders and of the
// Qt dialogs it opens, unless the machine speaks English. Call once, after
// the application object is made.
void installTranslations(QCoreApplication &application);
