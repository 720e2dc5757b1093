#include "export/reportexport.h"

#include "export/csvwriter.h"
#include "failure/failure.h"
#include "report/reportcolumns.h"
#include "report/reportformat.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <charconv>
#include <memory>

#include <locale.h>

namespace {

// Progress is told about every this many bills.
constexpr qint64 ProgressStep = 256;

const QString DayTotalLabel = QStringLiteral("Total Pendapatan");
const QString GrandTotalLabel = QStringLiteral("Total Keseluruhan");

// How a column's cells are written.
enum class CellKind { Text, WholeNumber, Amount };

struct ExportColumn
{
    QStringView title;
    CellKind kind;
};

// A day's rows read by the report's columns.
struct BoundDay
{
    const ReportDay *day;
    std::vector<int> columns;  // index in the rows, -1 when absent
};

std::vector<ExportColumn> exportColumns(const std::vector<ReportColumn> &columns, const std::vector<ReportDay> &days)
{
    std::vector<ExportColumn> result;
    for (const ReportColumn &column : columns) {
        CellKind kind = CellKind::Text;
        if (column.format == ValueFormat::Amount)
            kind = CellKind::Amount;
        else if (column.format == ValueFormat::WholeNumber)
            kind = CellKind::WholeNumber;
        else {
            // An unformatted column the procedure sends as an integer (no) stays a number.
            for (const ReportDay &day : days) {
                const int index = day.rows->columnIndex(column.field);
                if (index >= 0) {
                    if (day.rows->columns()[std::size_t(index)].kind == DbValue::Kind::Integer)
                        kind = CellKind::WholeNumber;
                    break;
                }
            }
        }
        result.push_back({column.title, kind});
    }
    return result;
}

std::vector<BoundDay> bindDays(const std::vector<ReportColumn> &columns, const std::vector<ReportDay> &days)
{
    std::vector<BoundDay> bound;
    for (const ReportDay &day : days) {
        BoundDay one{&day, {}};
        for (const ReportColumn &column : columns)
            one.columns.push_back(day.rows->columnIndex(column.field));
        bound.push_back(std::move(one));
    }
    return bound;
}

// What both exports need of the days: the columns, how to write their
// cells, each day's rows bound to them, and the number of bills.
struct ExportPlan
{
    std::vector<ExportColumn> cells;
    std::vector<BoundDay> bound;
    qint64 total = 0;
};

ExportPlan planExport(const ReportLayout &layout, const std::vector<ReportDay> &days)
{
    const std::vector<ReportColumn> columns = reportColumns(layout);
    ExportPlan plan{exportColumns(columns, days), bindDays(columns, days), 0};
    for (const ReportDay &day : days)
        plan.total += qint64(day.rows->rowCount());
    return plan;
}

// The value of a number cell: the amount itself, or for a whole number the
// amount rounded as the report rounds it.
Amount numberOf(const DbValue &value, CellKind kind)
{
    const Amount amount = Amount::fromDecimalText(*value.text);
    return kind == CellKind::WholeNumber ? amount.roundedTo(0) : amount;
}

// The double a spreadsheet stores for an amount: the nearest one to its
// exact decimal, which libxlsxwriter writes with 16 significant digits. An
// amount that does not come back exactly from those digits is refused.
double spreadsheetNumber(Amount amount)
{
    const QByteArray text = amount.toDecimalText().toLatin1();
    double number = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), number);
    char written[LXW_ATTR_32];
    lxw_sprintf_dbl(written, number);
    bool same = false;
    try {
        same = Amount::fromDecimalText(QString::fromLatin1(written)) == amount;
    } catch (const Failure &) {}
    if (!same)
        throw Failure(6, QStringLiteral("Overflow: the amount %1 has more digits than a spreadsheet number keeps")
                             .arg(amount.toDecimalText()));
    return number;
}

// Puts the bytes of a finished file in place under fileName, through a
// temporary file beside it.
void putInPlace(const QString &fileName, QIODevice &source)
{
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
        throw Failure::fileAccess(fileName, target.errorString());
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0)
            throw Failure::fileAccess(fileName, source.errorString());
        if (read == 0)
            break;
        if (target.write(buffer, read) != read)
            throw Failure::fileAccess(fileName, target.errorString());
    }
    if (!target.commit())
        throw Failure::fileAccess(fileName, target.errorString());
}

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
        locale_t base = duplocale(LC_GLOBAL_LOCALE);
        m_c = base ? newlocale(LC_NUMERIC_MASK, "C", base) : locale_t(nullptr);
        if (!m_c) {
            if (base)
                freelocale(base);
            throw Failure(7, QStringLiteral("Out of memory"));
        }
        m_previous = uselocale(m_c);
    }
    ~CNumbersInThisThread()
    {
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
    void operator()(lxw_workbook *workbook) const { lxw_workbook_free(workbook); }
};

class XlsxSheet
{
public:
    XlsxSheet(const QString &scratchFile, const QString &fileName)
        : m_fileName(fileName)
        , m_scratch(QFile::encodeName(scratchFile))
    {
        lxw_workbook_options options{};
        m_workbook.reset(workbook_new_opt(m_scratch.constData(), &options));
        if (!m_workbook)
            throw Failure::fileAccess(fileName, QStringLiteral("the workbook could not be made"));
        m_sheet = workbook_add_worksheet(m_workbook.get(), "Laporan");
        m_bold = workbook_add_format(m_workbook.get());
        format_set_bold(m_bold);
        m_text = workbook_add_format(m_workbook.get());
        format_set_num_format(m_text, "@");
        m_date = workbook_add_format(m_workbook.get());
        format_set_num_format(m_date, "yyyy-mm-dd");
        m_whole = workbook_add_format(m_workbook.get());
        format_set_num_format(m_whole, "0");
        m_amount = workbook_add_format(m_workbook.get());
        format_set_num_format(m_amount, AmountFormat);
        m_boldAmount = workbook_add_format(m_workbook.get());
        format_set_num_format(m_boldAmount, AmountFormat);
        format_set_bold(m_boldAmount);
        m_boldDate = workbook_add_format(m_workbook.get());
        format_set_num_format(m_boldDate, "yyyy-mm-dd");
        format_set_bold(m_boldDate);
    }

    void text(lxw_row_t row, lxw_col_t column, QStringView value, bool bold = false)
    {
        check(worksheet_write_string(m_sheet, row, column, value.toUtf8().constData(), bold ? m_bold : m_text));
    }
    void number(lxw_row_t row, lxw_col_t column, Amount value, CellKind kind, bool bold = false)
    {
        lxw_format *format = kind == CellKind::Amount ? (bold ? m_boldAmount : m_amount) : m_whole;
        check(worksheet_write_number(m_sheet, row, column, spreadsheetNumber(value), format));
    }
    void date(lxw_row_t row, lxw_col_t column, QDate value, bool bold = false)
    {
        lxw_datetime when{value.year(), value.month(), value.day(), 0, 0, 0};
        check(worksheet_write_datetime(m_sheet, row, column, &when, bold ? m_boldDate : m_date));
    }
    void setColumnWidth(lxw_col_t column, double characters)
    {
        check(worksheet_set_column(m_sheet, column, column, characters, nullptr));
    }
    void freezeHeader() { worksheet_freeze_panes(m_sheet, 1, 0); }

    void close()
    {
        lxw_doc_properties properties{};
        QByteArray title = QByteArrayLiteral("Laporan Pendapatan Harian");
        properties.title = title.data();
        check(workbook_set_properties(m_workbook.get(), &properties));
        const lxw_error error = workbook_close(m_workbook.release());
        if (error != LXW_NO_ERROR)
            throw Failure::fileAccess(m_fileName, QString::fromUtf8(lxw_strerror(error)));
    }

private:
    static constexpr const char *AmountFormat = "[$Rp-421]#,##0";

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw Failure::fileAccess(m_fileName, QString::fromUtf8(lxw_strerror(error)));
    }

    QString m_fileName;
    QByteArray m_scratch;
    std::unique_ptr<lxw_workbook, WorkbookDeleter> m_workbook;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_bold = nullptr;
    lxw_format *m_text = nullptr;
    lxw_format *m_date = nullptr;
    lxw_format *m_whole = nullptr;
    lxw_format *m_amount = nullptr;
    lxw_format *m_boldAmount = nullptr;
    lxw_format *m_boldDate = nullptr;
};

}  // namespace

QString plainDecimal(Amount amount)
{
    QString text = amount.toDecimalText();
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

WorkOutcome exportDaysToXlsx(const ReportLayout &layout, const std::vector<ReportDay> &days, const QString &fileName,
                             const WorkProgress &progress)
{
    const CNumbersInThisThread cNumbers;
    const auto [cells, bound, total] = planExport(layout, days);
    // Where the day totals and the grand total stand: their label in the
    // column before the amount, as on the printed page.
    const auto amountColumn = lxw_col_t(cells.size());  // the last: Tagihan, after the date column
    const lxw_col_t labelColumn = amountColumn - 1;

    QTemporaryFile scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("frontdesk-XXXXXX.xlsx")));
    if (!scratch.open())
        throw Failure::fileAccess(scratch.fileTemplate(), scratch.errorString());
    XlsxSheet sheet(scratch.fileName(), fileName);

    sheet.text(0, 0, CheckOutColumnTitle, true);
    sheet.setColumnWidth(0, 17);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        sheet.text(0, lxw_col_t(i + 1), cells[i].title, true);
        sheet.setColumnWidth(lxw_col_t(i + 1), cells[i].kind == CellKind::Text ? 24 : 15);
    }
    sheet.setColumnWidth(0 + 1, 6);
    sheet.freezeHeader();

    lxw_row_t row = 1;
    qint64 done = 0;
    Amount grandTotal;
    for (const BoundDay &day : bound) {
        const RowSet &rows = *day.day->rows;
        for (std::size_t bill = 0; bill < rows.rowCount(); ++bill, ++row) {
            sheet.date(row, 0, day.day->day);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const int index = day.columns[i];
                if (index < 0)
                    continue;
                const DbValue value = rows.value(bill, index);
                if (value.isNull())
                    continue;
                if (cells[i].kind == CellKind::Text)
                    sheet.text(row, lxw_col_t(i + 1), *value.text);
                else
                    sheet.number(row, lxw_col_t(i + 1), numberOf(value, cells[i].kind), cells[i].kind);
            }
            if (++done % ProgressStep == 0 && !mayContinue(progress, done, total))
                return WorkOutcome::Cancelled;
        }
        const Amount dayTotal = reportTotal(layout, rows);
        grandTotal += dayTotal;
        sheet.date(row, 0, day.day->day, true);
        sheet.text(row, labelColumn, DayTotalLabel, true);
        sheet.number(row, amountColumn, dayTotal, CellKind::Amount, true);
        ++row;
    }
    sheet.text(row, labelColumn, GrandTotalLabel, true);
    sheet.number(row, amountColumn, grandTotal, CellKind::Amount, true);
    if (!mayContinue(progress, done, total))
        return WorkOutcome::Cancelled;
    sheet.close();
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly))
        throw Failure::fileAccess(written.fileName(), written.errorString());
    putInPlace(fileName, written);
    return WorkOutcome::Done;
}

WorkOutcome exportDaysToCsv(const ReportLayout &layout, const std::vector<ReportDay> &days, const QString &fileName,
                            const WorkProgress &progress)
{
    const auto [cells, bound, total] = planExport(layout, days);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure::fileAccess(fileName, file.errorString());
    CsvWriter csv(file);
    csv.addText(CheckOutColumnTitle);
    for (const ExportColumn &cell : cells)
        csv.addText(cell.title);
    csv.endRecord();

    qint64 done = 0;
    for (const BoundDay &day : bound) {
        const RowSet &rows = *day.day->rows;
        const QString date = day.day->day.toString(Qt::ISODate);
        // The day's total is worked out as the printed report does, so that
        // a field the report would refuse fails the export too.
        reportTotal(layout, rows);
        for (std::size_t bill = 0; bill < rows.rowCount(); ++bill) {
            csv.addText(date);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const int index = day.columns[i];
                const DbValue value = index < 0 ? DbValue{} : rows.value(bill, index);
                if (value.isNull())
                    csv.addEmpty();
                else if (cells[i].kind == CellKind::Text)
                    csv.addText(*value.text);
                else
                    csv.addNumber(plainDecimal(numberOf(value, cells[i].kind)));
            }
            csv.endRecord();
            if (++done % ProgressStep == 0) {
                if (file.error() != QFileDevice::NoError)
                    throw Failure::fileAccess(fileName, file.errorString());
                if (!mayContinue(progress, done, total))
                    return WorkOutcome::Cancelled;
            }
        }
    }
    csv.flush();
    if (!mayContinue(progress, done, total))
        return WorkOutcome::Cancelled;
    if (!file.commit())
        throw Failure::fileAccess(fileName, file.errorString());
    return WorkOutcome::Done;
}
