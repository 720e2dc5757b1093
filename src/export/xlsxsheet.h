#pragma once

#include "money/amount.h"

#include <QDate>
#include <QString>

#include <memory>

struct XlsxWorkbook;

// A workbook of sheets written one after another with libxlsxwriter to a
// scratch file: text cells, number cells in a whole-number, the printed
// report's amount format ("Rp" and whole rupiah in Indonesian digit groups)
// or a percentage with one decimal, date cells (yyyy-mm-dd), each optionally
// bold. While it lives, the thread that made
// it prints numbers the C way whatever the desk's locale (libxlsxwriter
// prints the workbook's numbers with the C library). Failures throw
// Failure: 75 naming fileName (the file the workbook is for) when the
// scratch file cannot be written, 6 for an amount that a spreadsheet number
// cannot hold to the ten-thousandth.
class XlsxSheet
{
public:
    // Percent: a share written as its fraction (0.625 shows as 62.5%).
    enum class NumberFormat { WholeNumber, Amount, Percent };

    // The workbook with its first sheet.
    XlsxSheet(const QString &scratchFile, const QString &fileName, const QString &sheetName, const QString &title);
    ~XlsxSheet();
    XlsxSheet(const XlsxSheet &) = delete;
    XlsxSheet &operator=(const XlsxSheet &) = delete;

    // Starts the next sheet: the cells, widths and the frozen header that
    // follow are its own.
    void addSheet(const QString &sheetName);

    // Rows and columns from 0, of the sheet started last.
    void text(int row, int column, QStringView value, bool bold = false);
    void number(int row, int column, Amount value, NumberFormat format, bool bold = false);
    void date(int row, int column, QDate value, bool bold = false);
    void setColumnWidth(int column, double characters);
    void freezeHeader();  // the first row stays in view

    // Writes the workbook out; the sheet takes no cell after.
    void close();

private:
    std::unique_ptr<XlsxWorkbook> m_workbook;
};

// The double a spreadsheet stores for an amount: the nearest one to its
// exact decimal, which libxlsxwriter writes with 16 significant digits.
// Throws Failure 6 when those digits do not give the amount back exactly.
double spreadsheetNumber(Amount amount);
