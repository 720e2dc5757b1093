#pragma once

#include "ui/language.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

// The main() of a suite that runs as the program does on a machine whose
// language is `language` (a LANG value, "id_ID.UTF-8"): LC_ALL and LANG set
// before the application is made, then the program's translations installed
// as its start-up does. On the offscreen platform the one screen is 1280 x
// 800 pixels, the smallest a front desk has; on another platform (xcb under
// Xvfb) the screen is what it is.
template <typename Test>
int runSpeaking(const char *language, int argc, char *argv[])
{
    qputenv("LC_ALL", language);
    qputenv("LANG", language);
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = QDir::temp().filePath(QStringLiteral("screen-1280.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(R"({"screens": [{"name": "Desk", "x": 0, "y": 0, "width": 1280, "height": 800,
                              "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})")
                   < 0)
            qFatal("cannot write %s", qPrintable(config));
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    installTranslations(application);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
