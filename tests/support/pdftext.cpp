/*
 * Runs the pdftotext tool and turns its output into pages: one reader splits the layout text at
 * form feeds, the other parses XHTML for words and their boxes. Both share one run, which returns
 * the whole standard output or ends the process, so neither has an error value to pass on.
 */
#include "pdftext.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace {

QByteArray runPdftotext(const QStringList &arguments)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    // The wait also fails when the program could not start; the exit code means something only
    // after a normal exit, so it is tested last.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0)
        qFatal("pdftotext %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
               pdftotext.readAllStandardError().constData());
    return pdftotext.readAllStandardOutput();
}

}  // namespace

QList<QStringList> pdfTextPages(const QString &pdfFile)
{
    QStringList pages = QString::fromUtf8(runPdftotext({QStringLiteral("-layout"), pdfFile, QStringLiteral("-")}))
                            .split(QLatin1Char('\f'));
    // One piece at most goes, so a blank last page still counts: "a\f\f" splits into three pieces
    // and gives two pages.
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

QList<QList<PdfWord>> pdfWordPages(const QString &pdfFile)
{
    QXmlStreamReader xhtml(runPdftotext({QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")}));
    QList<QList<PdfWord>> pages;
    while (!xhtml.atEnd()) {
        if (xhtml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xhtml.name() == QLatin1String("page")) {
            pages.append(QList<PdfWord>());
        } else if (xhtml.name() == QLatin1String("word") && !pages.isEmpty()) {
            // Read before the text, as readElementText moves the reader on to the word's end tag.
            const QXmlStreamAttributes at = xhtml.attributes();
            const auto number = [&](QLatin1String name) { return at.value(name).toDouble(); };
            const QPointF topLeft(number(QLatin1String("xMin")), number(QLatin1String("yMin")));
            const QPointF bottomRight(number(QLatin1String("xMax")), number(QLatin1String("yMax")));
            pages.last().append({xhtml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    // An error also makes atEnd true, so only this check tells broken or empty output from a
    // finished document.
    if (xhtml.hasError())
        qFatal("pdftotext -bbox gave no XHTML for %s: %s", qPrintable(pdfFile), qPrintable(xhtml.errorString()));
    return pages;
}
