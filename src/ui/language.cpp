/*
 * Picks the program's language from the system locale and, unless that is English, installs the
 * translation files built into the program.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

bool speaksEnglish()
{
    return QLocale::system().language() == QLocale::English;
}

QLocale speechLocale()
{
    return speaksEnglish() ? QLocale::system() : QLocale(QLocale::Indonesian, QLocale::Indonesia);
}

void installTranslations(QCoreApplication &application)
{
    if (speaksEnglish())
        return;
    // Each folder's library carries its own translation as :/i18n/<folder>_id.qm.
    const QDir translations(QStringLiteral(":/i18n"));
    // Qt searches the translator installed last first, so name order decides which file wins where
    // two translate the same text.
    for (const QString &file : translations.entryList({QStringLiteral("*_id.qm")}, QDir::Files, QDir::Name)) {
        auto *translator = new QTranslator(&application);
        if (translator->load(translations.filePath(file)))
            application.installTranslator(translator);
        else
            qWarning("The translation %s built into the program cannot be read", qPrintable(file));
    }
}
