#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A cell of an XLSX sheet as a spreadsheet reads it from the file's XML.
struct XlsxCell
{
    bool isNumber = false;  // a number cell (dates too); else a text cell
    bool isFormula = false;
    QString value;   // the number as written, or the text itself
    QString format;  // the cell's number format code ("General" when none)
    bool bold = false;
};

// Rows from 1, columns from 0 (A = 0), as in the file.
using XlsxRows = QMap<int, QMap<int, XlsxCell>>;

// One part of the file as `unzip -p` gives it; fails the process when unzip fails.
QString xlsxPart(const QString &file, const QString &part);

// The names of the file's parts, in the order they are stored.
QStringList xlsxPartNames(const QString &file);

// A sheet's cells (1 is the first), shared strings resolved and formats looked up.
XlsxRows readXlsxSheet(const QString &file, int sheet = 1);

// The sheets' names, in their order.
QStringList xlsxSheetNames(const QString &file);
