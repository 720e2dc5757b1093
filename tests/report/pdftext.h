#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text of a PDF file as `pdftotext -layout` reads it: one list per page
// of its non-empty lines, blanks inside a line collapsed to one space (so
// that an empty cell leaves no trace). Fails the process when pdftotext does.
QList<QStringList> pdfTextPages(const QString &pdfFile);
