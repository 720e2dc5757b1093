/*
 * Runs the external pdftotext with "-" as its output file, so that the text arrives on standard
 * output, then cuts it into pages at form feeds and into lines at line feeds.
 */
#include "pdftext.h"

#include <QProcess>

QList<QStringList> pdfTextPages(const QString &pdfFile)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started, so a machine without
    // pdftotext ends here too.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0)
        qFatal("pdftotext failed on %s: %s", qPrintable(pdfFile), pdftotext.readAllStandardError().constData());

    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();  // after the last page's form feed
    QList<QStringList> text;
    for (const QString &page : pages) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        text << lines;
    }
    return text;
}
