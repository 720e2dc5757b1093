/*
 * Wraps libxlsxwriter so that its error codes become exceptions and its numbers do not depend on
 * the locale. XlsxWorkbook holds the library's workbook, the shared cell formats and the locale
 * guard; XlsxSheet converts Qt values and writes them to the sheet added last. The order is to
 * construct, fill one sheet after another, then call close() once, which produces the file. All of
 * it belongs in one thread, because the guard changes the locale only of the thread that
 * constructs it.
 */
#include "export/xlsxsheet.h"

#include "failure/failure.h"

#include <QFile>

#include <xlsxwriter.h>

#include <charconv>

#include <locale.h>

namespace {

// libxlsxwriter prints every number of the workbook (cells, column widths,
// margins) with the C library, which follows LC_NUMERIC, and Qt sets the
// C library's locale from the desk's environment: under id_ID the XML held
// "17,7109375". While one lives, this thread prints numbers the C way; the
// program's other threads are left as they are.
class CNumbersInThisThread
{
public:
    CNumbersInThisThread()
    {
        // Starting from a copy of the global locale keeps its other categories; only the number
        // format is replaced by "C".
        locale_t base = duplocale(LC_GLOBAL_LOCALE);
        m_c = base ? newlocale(LC_NUMERIC_MASK, "C", base) : locale_t(nullptr);
        // On success newlocale() has taken base over, and m_c is all there is to free. On failure
        // base is still ours.
        if (!m_c) {
            if (base)
                freelocale(base);
            throw Failure(FailureNumber::OutOfMemory, QStringLiteral("Out of memory"));
        }
        m_previous = uselocale(m_c);
    }
    ~CNumbersInThisThread()
    {
        // The thread has to leave m_c before it is freed, as a locale in use must not be.
        uselocale(m_previous);
        freelocale(m_c);
    }
    CNumbersInThisThread(const CNumbersInThisThread &) = delete;
    CNumbersInThisThread &operator=(const CNumbersInThisThread &) = delete;

private:
    locale_t m_c;
    locale_t m_previous = nullptr;
};

struct WorkbookDeleter
{
    // Runs only for a workbook that close() has not released, for instance after a cancel or an
    // exception.
    void operator()(lxw_workbook *workbook) const { lxw_workbook_free(workbook); }
};

constexpr const char *AmountFormat = "[$Rp-421]#,##0";
constexpr const char *PercentFormat = "0.0%";

}  // namespace

struct XlsxWorkbook
{
    XlsxWorkbook(const QString &scratchFile, const QString &fileName)
        : fileName(fileName)
        , scratch(QFile::encodeName(scratchFile))
    {
        lxw_workbook_options options{};
        workbook.reset(workbook_new_opt(scratch.constData(), &options));
        if (!workbook)
            throw Failure::fileAccess(fileName, QStringLiteral("the workbook could not be made"));
    }

    lxw_format *format(const char *numberFormat, bool bold)
    {
        // The workbook owns the format and frees it with itself. The constructor makes each format
        // once, and the cells of all sheets share them.
        lxw_format *made = workbook_add_format(workbook.get());
        if (numberFormat)
            format_set_num_format(made, numberFormat);
        if (bold)
            format_set_bold(made);
        return made;
    }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw Failure::fileAccess(fileName, QString::fromUtf8(lxw_strerror(error)));
    }

    const CNumbersInThisThread cNumbers;  // first made, last gone: it covers every write
    QString fileName;
    QByteArray scratch;
    QByteArray title;
    std::unique_ptr<lxw_workbook, WorkbookDeleter> workbook;
    lxw_worksheet *sheet = nullptr;
    lxw_format *bold = nullptr;
    lxw_format *text = nullptr;
    lxw_format *date = nullptr;
    lxw_format *boldDate = nullptr;
    lxw_format *whole = nullptr;
    lxw_format *boldWhole = nullptr;
    lxw_format *amount = nullptr;
    lxw_format *boldAmount = nullptr;
    lxw_format *percent = nullptr;
    lxw_format *boldPercent = nullptr;
};

XlsxSheet::XlsxSheet(const QString &scratchFile, const QString &fileName, const QString &sheetName,
                     const QString &title)
    : m_workbook(std::make_unique<XlsxWorkbook>(scratchFile, fileName))
{
    XlsxWorkbook &book = *m_workbook;
    book.title = title.toUtf8();
    addSheet(sheetName);
    book.bold = book.format(nullptr, true);
    // "@" is the spreadsheet's text format, so digits typed over such a cell later stay text as
    // well.
    book.text = book.format("@", false);
    book.date = book.format("yyyy-mm-dd", false);
    book.boldDate = book.format("yyyy-mm-dd", true);
    book.whole = book.format("0", false);
    book.boldWhole = book.format("0", true);
    book.amount = book.format(AmountFormat, false);
    book.boldAmount = book.format(AmountFormat, true);
    book.percent = book.format(PercentFormat, false);
    book.boldPercent = book.format(PercentFormat, true);
}

// Defaulted here because the unique_ptr needs the complete XlsxWorkbook to delete it, and the
// header only declares it.
XlsxSheet::~XlsxSheet() = default;

void XlsxSheet::addSheet(const QString &sheetName)
{
    // The library returns null for a name it refuses, such as one already used in the workbook or
    // one longer than 31 characters.
    m_workbook->sheet = workbook_add_worksheet(m_workbook->workbook.get(), sheetName.toUtf8().constData());
    if (!m_workbook->sheet)
        throw Failure::fileAccess(m_workbook->fileName, QStringLiteral("the sheet could not be made"));
}

void XlsxSheet::text(int row, int column, QStringView value, bool bold)
{
    m_workbook->check(worksheet_write_string(m_workbook->sheet, lxw_row_t(row), lxw_col_t(column),
                                             value.toUtf8().constData(), bold ? m_workbook->bold : m_workbook->text));
}

void XlsxSheet::number(int row, int column, Amount value, NumberFormat format, bool bold)
{
    const XlsxWorkbook &book = *m_workbook;
    lxw_format *shown = format == NumberFormat::Amount    ? (bold ? book.boldAmount : book.amount)
                        : format == NumberFormat::Percent ? (bold ? book.boldPercent : book.percent)
                                                          : (bold ? book.boldWhole : book.whole);
    // spreadsheetNumber() is evaluated first and may throw, so an amount that would change its
    // value is never written.
    m_workbook->check(
        worksheet_write_number(m_workbook->sheet, lxw_row_t(row), lxw_col_t(column), spreadsheetNumber(value), shown));
}

void XlsxSheet::date(int row, int column, QDate value, bool bold)
{
    // With the time of day at zero the cell holds a whole day number.
    lxw_datetime when{value.year(), value.month(), value.day(), 0, 0, 0};
    m_workbook->check(worksheet_write_datetime(m_workbook->sheet, lxw_row_t(row), lxw_col_t(column), &when,
                                               bold ? m_workbook->boldDate : m_workbook->date));
}

void XlsxSheet::setColumnWidth(int column, double characters)
{
    m_workbook->check(
        worksheet_set_column(m_workbook->sheet, lxw_col_t(column), lxw_col_t(column), characters, nullptr));
}

void XlsxSheet::freezeHeader()
{
    // The split stands above row 1 and left of column 0, so row 0 is held and no column is.
    worksheet_freeze_panes(m_workbook->sheet, 1, 0);
}

void XlsxSheet::close()
{
    lxw_doc_properties properties{};
    properties.title = m_workbook->title.data();
    m_workbook->check(workbook_set_properties(m_workbook->workbook.get(), &properties));
    // workbook_close() frees the workbook even when it fails, so ownership is given up first;
    // otherwise the deleter would free it again. The pointer is null from here on.
    const lxw_error error = workbook_close(m_workbook->workbook.release());
    if (error != LXW_NO_ERROR)
        throw Failure::fileAccess(m_workbook->fileName, QString::fromUtf8(lxw_strerror(error)));
}

double spreadsheetNumber(Amount amount)
{
    // The check is a round trip: decimal text to the nearest double, the double to the digits the
    // library will write, and those back to an Amount. 1234.5 comes back unchanged;
    // 1234567890123.4567 has 17 digits, is written as 1234567890123.457 and is refused.
    const QByteArray text = amount.toDecimalText().toLatin1();
    double number = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), number);
    char written[LXW_ATTR_32];
    lxw_sprintf_dbl(written, number);
    bool same = false;
    // Digits that do not read back as an Amount count as different, so the caller gets the
    // overflow message with the amount in it.
    try {
        same = Amount::fromDecimalText(QString::fromLatin1(written)) == amount;
    } catch (const Failure &) {}
    if (!same)
        throw Failure(FailureNumber::Overflow,
                      QStringLiteral("Overflow: the amount %1 has more digits than a spreadsheet number keeps")
                          .arg(amount.toDecimalText()));
    return number;
}
