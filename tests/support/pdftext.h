#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The text of a PDF file as `pdftotext -layout` reads it: one list per page
// of its non-empty lines, blanks inside a line collapsed to one space (so
// that an empty cell leaves no trace). Fails the process when pdftotext does.
QList<QStringList> pdfTextPages(const QString &pdfFile);

// A word of a PDF page as `pdftotext -bbox` reads it: its text and its box,
// in points from the page's top left corner.
struct PdfWord
{
    QString text;
    QRectF box;
};

// The words of a PDF file, one list per page, in the order pdftotext reads
// them. Fails the process when pdftotext does or its output is not XHTML.
QList<QList<PdfWord>> pdfWordPages(const QString &pdfFile);
