/*
 * Turns the report rows of several days into an XLSX workbook or a CSV file, with one row per
 * bill. Both exports first build an ExportPlan, which settles how each column is written and where
 * each day's rows hold it, then walk days and bills in order and ask the progress callback at
 * intervals whether to go on. The CSV is written straight into a QSaveFile; the workbook is
 * finished in a scratch file first and then copied through a QSaveFile. Any return or exception
 * before the commit therefore leaves the target as it was.
 */
#include "export/reportexport.h"

#include "bandreport/reportcolumns.h"
#include "export/csvwriter.h"
#include "export/xlsxsheet.h"
#include "failure/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

// Progress is told about every this many bills.
constexpr qint64 ProgressStep = 256;

const QString DayTotalLabel = QStringLiteral("Total Pendapatan");
const QString ClosedDayTotalLabel = QStringLiteral("Total Pendapatan (ditutup)");
const QString GrandTotalLabel = QStringLiteral("Total Keseluruhan");
// The CSV's last column: whether the bill's day is closed.
const QString ClosedDayColumnTitle = QStringLiteral("Hari Ditutup");
// writeTaxSheet() has the same two words as literals of its own, so a change of wording has to be
// made there too.
const QString ClosedDayYes = QStringLiteral("ya");
const QString ClosedDayNo = QStringLiteral("tidak");
// The last column of both: the bill's room code, which the printed page
// leaves out.
const QString RoomCodeField = QStringLiteral("idkamar");

// How a column's cells are written.
enum class CellKind { Text, WholeNumber, Amount };

struct ExportColumn
{
    // A view, which owns no characters: the text has to outlive the plan, and not just the
    // ReportColumn vector, which is gone once planExport() returns.
    QStringView title;
    CellKind kind;
};

// A day's rows read by the report's columns.
struct BoundDay
{
    // Borrowed from the caller's vector of days, which must stay in place while the plan is used.
    const ReportDay *day;
    std::vector<int> columns;  // index in the rows, -1 when absent
    int roomCode;              // the same for the room code
};

std::vector<ExportColumn> exportColumns(const std::vector<ReportColumn> &columns, const std::vector<ReportDay> &days)
{
    // A column gets one kind for the whole export, so its cells do not change type from one day to
    // the next.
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
                // The first day whose rows have the field decides, and later days are not asked. A
                // field that no day has stays Text.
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
    // The places are looked up day by day, because each day brings its own RowSet and a field may
    // stand elsewhere in it or be absent.
    std::vector<BoundDay> bound;
    for (const ReportDay &day : days) {
        BoundDay one{&day, {}, day.rows->columnIndex(RoomCodeField)};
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
    // Both vectors are built from the same columns in the same order, so cells[i] and columns[i]
    // of each bound day speak of the same report column. The export loops rely on that.
    ExportPlan plan{exportColumns(columns, days), bindDays(columns, days), 0};
    for (const ReportDay &day : days)
        plan.total += qint64(day.rows->rowCount());
    return plan;
}

// The bill's room code, Null when the rows have none.
DbValue roomCodeOf(const BoundDay &day, std::size_t bill)
{
    return day.roomCode < 0 ? DbValue{} : day.day->rows->value(bill, day.roomCode);
}

// The value of a number cell: the amount itself, or for a whole number the
// amount rounded as the report rounds it.
Amount numberOf(const DbValue &value, CellKind kind)
{
    // The text is dereferenced unchecked, so the value must not be Null; both exports test
    // isNull() first. Reading the decimal text rather than a double keeps the amount exact.
    const Amount amount = Amount::fromDecimalText(*value.text);
    return kind == CellKind::WholeNumber ? amount.roundedTo(0) : amount;
}

XlsxSheet::NumberFormat numberFormatOf(CellKind kind)
{
    // Text columns go through sheet.text() and do not come here, so whatever is not an Amount is a
    // whole number.
    return kind == CellKind::Amount ? XlsxSheet::NumberFormat::Amount : XlsxSheet::NumberFormat::WholeNumber;
}

// The nights' sheet of the workbook: its columns, in order.
constexpr QStringView NightColumnTitles[] = {
    u"Malam",  u"Kamar", u"Kamar Terisi", u"Kamar Terjual",         u"Pendapatan Kamar",
    u"Hunian", u"ADR",   u"RevPAR",       u"Kamar Terjual Dua Kali"};
// Matched to the titles by place. The loop that sets them runs over the number of titles, so a new
// title needs a width here as well.
constexpr double NightColumnWidths[] = {12, 8, 13, 14, 18, 9, 14, 14, 48};
// The total row of the tax sheet uses this label too.
const QString NightsTotalLabel = QStringLiteral("Keseluruhan");

// A night's rooms sold twice, in the workbook's own words.
QString soldTwiceCell(const std::vector<RoomSoldTwice> &rooms)
{
    QStringList cells;
    for (const RoomSoldTwice &room : rooms) {
        // Both values go into one arg() call, which replaces them in a single pass: a "%2" inside
        // the room's own text is not filled in.
        QString cell = QStringLiteral("%1: %2").arg(room.room, room.noktp.join(QStringLiteral(", ")));
        // The list may hold fewer numbers than there were bills, and the rest are only counted.
        // Room 101 with A100 and B200 but 3 bills gives "101: A100, B200 dan 1 lainnya".
        if (room.bills > room.noktp.size())
            cell += QStringLiteral(" dan %1 lainnya").arg(room.bills - room.noktp.size());
        cells << cell;
    }
    return cells.join(QStringLiteral("; "));
}

// One row of the nights' sheet from its second column on.
void writeNightFigures(XlsxSheet &sheet, int row, const Occupancy &figures, bool bold)
{
    using Format = XlsxSheet::NumberFormat;
    // Column 0 is left to the caller, who puts a date there for a night and the label for the
    // total.
    sheet.number(row, 1, Amount::fromUnits(figures.rooms), Format::WholeNumber, bold);
    sheet.number(row, 2, Amount::fromUnits(figures.occupied), Format::WholeNumber, bold);
    sheet.number(row, 3, Amount::fromUnits(figures.sold), Format::WholeNumber, bold);
    sheet.number(row, 4, figures.income, Format::Amount, bold);
    // Tenths of a percent as the fraction: 625 is 0.625, 6,250 ten-thousandths.
    if (const std::optional<qint64> occupancy = occupancyTenthsOfPercent(figures))
        sheet.number(row, 5, Amount::fromTenThousandths(*occupancy * 10), Format::Percent, bold);
    // Without a value the cell is not written at all, so it stays blank instead of showing a rate
    // of zero.
    if (const std::optional<Amount> rate = averageDailyRate(figures))
        sheet.number(row, 6, *rate, Format::Amount, bold);
    if (const std::optional<Amount> revenue = revenuePerAvailableRoom(figures))
        sheet.number(row, 7, *revenue, Format::Amount, bold);
}

void writeNightsSheet(XlsxSheet &sheet, const std::vector<NightOccupancy> &nights)
{
    // From here on the sheet calls land on this sheet. XlsxSheet keeps only the sheet started
    // last, so the one before must be complete.
    sheet.addSheet(QStringLiteral("Hunian"));
    for (std::size_t column = 0; column < std::size(NightColumnTitles); ++column) {
        sheet.text(0, int(column), NightColumnTitles[column], true);
        sheet.setColumnWidth(int(column), NightColumnWidths[column]);
    }
    sheet.freezeHeader();
    int row = 1;
    for (const NightOccupancy &night : nights) {
        sheet.date(row, 0, night.night);
        writeNightFigures(sheet, row, night.figures, false);
        if (!night.soldTwice.empty())
            sheet.text(row, 8, soldTwiceCell(night.soldTwice));
        ++row;
    }
    // The loop leaves row just past the last night: after three nights in rows 1 to 3 the total
    // goes into row 4.
    sheet.text(row, 0, NightsTotalLabel, true);
    // The ratios of this row are worked out from the added-up figures, not averaged over the
    // nights' ratios.
    writeNightFigures(sheet, row, addedUp(nights), true);
}

// The tax sheet of the workbook: its columns, in order.
constexpr QStringView TaxColumnTitles[] = {u"Tanggal",    u"Ditutup",       u"Jumlah Tagihan", u"Pendapatan",
                                           u"DPP",        u"Layanan",       u"PBJT",           u"Dibayar Tamu",
                                           u"Tarif PBJT", u"Tarif Layanan", u"Tarif Termasuk"};
// One width for each title, matched by place as on the nights' sheet.
constexpr double TaxColumnWidths[] = {12, 9, 15, 16, 16, 14, 14, 22, 11, 14, 15};

// A rate in basis points as its fraction: 1000 (10 %) is 0.1, 1,000 ten-thousandths.
Amount rateFraction(int basisPoints)
{
    return Amount::fromTenThousandths(basisPoints);
}

// One row of the tax sheet from its third column on, to the rates.
void writeTaxFigures(XlsxSheet &sheet, int row, const DayTax &day, bool bold)
{
    using Format = XlsxSheet::NumberFormat;
    // Columns 0 and 1 are filled by the caller, and the rates in 8 to 10 are kept out because this
    // also writes the total row.
    sheet.number(row, 2, Amount::fromUnits(day.bills), Format::WholeNumber, bold);
    sheet.number(row, 3, day.income, Format::Amount, bold);
    sheet.number(row, 4, day.split.base, Format::Amount, bold);
    sheet.number(row, 5, day.split.service, Format::Amount, bold);
    sheet.number(row, 6, day.split.tax, Format::Amount, bold);
    sheet.number(row, 7, day.split.total(), Format::Amount, bold);
}

void writeTaxSheet(XlsxSheet &sheet, const std::vector<DayTax> &days)
{
    const DayTax total = addedUp(days);  // throws before the sheet begins
    sheet.addSheet(QStringLiteral("Pajak"));
    for (std::size_t column = 0; column < std::size(TaxColumnTitles); ++column) {
        sheet.text(0, int(column), TaxColumnTitles[column], true);
        sheet.setColumnWidth(int(column), TaxColumnWidths[column]);
    }
    sheet.freezeHeader();
    int row = 1;
    for (const DayTax &day : days) {
        sheet.date(row, 0, day.day);
        sheet.text(row, 1, day.closed ? u"ya" : u"tidak");
        writeTaxFigures(sheet, row, day, false);
        // The rates are read only when the day has them. Otherwise columns 8 and 9 stay blank, so
        // that a day without rates does not look like one taxed at 0 %.
        if (day.rated) {
            sheet.number(row, 8, rateFraction(day.rates.taxBasisPoints), XlsxSheet::NumberFormat::Percent);
            sheet.number(row, 9, rateFraction(day.rates.serviceBasisPoints), XlsxSheet::NumberFormat::Percent);
            sheet.text(row, 10, day.rates.inclusive ? u"termasuk" : u"tidak");
        } else {
            sheet.text(row, 10, u"belum diatur");  // no rates: none were set yet
        }
        ++row;
    }
    sheet.text(row, 0, NightsTotalLabel, true);
    // The total row shows no rates, since the days added up may each have had different ones.
    writeTaxFigures(sheet, row, total, true);
}

// Puts the bytes of a finished file in place under fileName, through a
// temporary file beside it.
void putInPlace(const QString &fileName, QIODevice &source)
{
    // A QSaveFile destroyed without commit() discards its temporary file, so each throw below
    // leaves the old file under fileName.
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
        throw Failure::fileAccess(fileName, target.errorString());
    char buffer[64 * 1024];
    for (;;) {
        // A result of 0 is the end and a negative one an error. Taking the two for the same would
        // commit a file cut short. Either way the failure names fileName, the file that was asked
        // for, and not the scratch file.
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0)
            throw Failure::fileAccess(fileName, source.errorString());
        if (read == 0)
            break;
        if (target.write(buffer, read) != read)
            throw Failure::fileAccess(fileName, target.errorString());
    }
    // The new file takes the name only here. An earlier write error makes commit() fail too, so
    // its result has to be checked.
    if (!target.commit())
        throw Failure::fileAccess(fileName, target.errorString());
}

}  // namespace

QString plainDecimal(Amount amount)
{
    // This relies on the text having a decimal point: "450000.0000" loses its four zeros, the loop
    // stops at the point, and the point goes next. Without one, the loop would eat the zeros of
    // the number itself.
    QString text = amount.toDecimalText();
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// nights and taxDays are written as they come. Nothing here compares them with days, so it is up
// to the caller that they cover the same range.
WorkOutcome exportDaysToXlsx(const ReportLayout &layout, const std::vector<ReportDay> &days, const QString &fileName,
                             const WorkProgress &progress, const std::vector<NightOccupancy> &nights,
                             const std::vector<DayTax> &taxDays)
{
    const auto [cells, bound, total] = planExport(layout, days);
    // Where the day totals and the grand total stand: their label in the
    // column before the amount, as on the printed page.
    const int amountColumn = int(cells.size());  // Tagihan, after the date column
    // Column 0 holds the date, so report column i stands in column i + 1. With 10 report columns
    // the amount is in column 10, its label in 9 and the room code in 11. The layout's last column
    // has to be the amount for the totals to stand under it.
    const int labelColumn = amountColumn - 1;
    const int roomCodeColumn = amountColumn + 1;

    // Opening it creates the file and its unique name; the workbook library then writes to that
    // name by itself. Declared before the sheet, it is destroyed after it, and takes the scratch
    // file away however the function ends.
    QTemporaryFile scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("frontdesk-XXXXXX.xlsx")));
    if (!scratch.open())
        throw Failure::fileAccess(scratch.fileTemplate(), scratch.errorString());
    XlsxSheet sheet(scratch.fileName(), fileName, QStringLiteral("Laporan"),
                    QStringLiteral("Laporan Pendapatan Harian"));

    sheet.text(0, 0, CheckOutColumnTitle, true);
    sheet.setColumnWidth(0, 17);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        sheet.text(0, int(i + 1), cells[i].title, true);
        sheet.setColumnWidth(int(i + 1), cells[i].kind == CellKind::Text ? 24 : 15);
    }
    // Narrows the first report column. It has to follow the loop, which has just given that column
    // a general width.
    sheet.setColumnWidth(0 + 1, 6);
    sheet.text(0, roomCodeColumn, RoomCodeColumnTitle, true);
    sheet.setColumnWidth(roomCodeColumn, 12);
    sheet.freezeHeader();

    // Row 0 has the titles. row counts bills and total rows alike, while done counts bills only,
    // so that it ends equal to total.
    int row = 1;
    qint64 done = 0;
    Amount grandTotal;
    for (const BoundDay &day : bound) {
        const RowSet &rows = *day.day->rows;
        for (std::size_t bill = 0; bill < rows.rowCount(); ++bill, ++row) {
            sheet.date(row, 0, day.day->day);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const int index = day.columns[i];
                // The day's rows lack this field. The cell is skipped, just as for a Null, and the
                // cells after it keep their places because each is written by column number.
                if (index < 0)
                    continue;
                const DbValue value = rows.value(bill, index);
                if (value.isNull())
                    continue;
                if (cells[i].kind == CellKind::Text)
                    sheet.text(row, int(i + 1), *value.text);
                else
                    sheet.number(row, int(i + 1), numberOf(value, cells[i].kind), numberFormatOf(cells[i].kind));
            }
            if (const DbValue roomCode = roomCodeOf(day, bill); !roomCode.isNull())
                sheet.text(row, roomCodeColumn, *roomCode.text);
            // done goes up before the test, so with 600 bills the callback is asked after bills
            // 256 and 512, and once more after the loop.
            if (++done % ProgressStep == 0 && !mayContinue(progress, done, total))
                return WorkOutcome::Cancelled;
        }
        // The total is taken from the rows and not from the cells written above. A day without
        // bills still gets its total row.
        const Amount dayTotal = reportTotal(layout, rows);
        grandTotal += dayTotal;
        sheet.date(row, 0, day.day->day, true);
        sheet.text(row, labelColumn, day.day->closed ? ClosedDayTotalLabel : DayTotalLabel, true);
        sheet.number(row, amountColumn, dayTotal, XlsxSheet::NumberFormat::Amount, true);
        ++row;
    }
    sheet.text(row, labelColumn, GrandTotalLabel, true);
    sheet.number(row, amountColumn, grandTotal, XlsxSheet::NumberFormat::Amount, true);
    // The last point where a cancel is heeded: after it the further sheets are written and the
    // file is put in place.
    if (!mayContinue(progress, done, total))
        return WorkOutcome::Cancelled;
    if (!nights.empty())
        writeNightsSheet(sheet, nights);
    if (!taxDays.empty())
        writeTaxSheet(sheet, taxDays);
    // libxlsxwriter puts the file together on closing, so this has to come before the scratch file
    // is read.
    sheet.close();
    // Opened afresh by name, because the library wrote to the path and not through scratch.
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

    // No library asks for a path here, so the records can go straight into the QSaveFile without a
    // scratch file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure::fileAccess(fileName, file.errorString());
    CsvWriter csv(file);
    // The titles must follow the order in which each record below adds its fields: date, report
    // columns, closed day, room code.
    csv.addText(CheckOutColumnTitle);
    for (const ExportColumn &cell : cells)
        csv.addText(cell.title);
    csv.addText(ClosedDayColumnTitle);
    csv.addText(RoomCodeColumnTitle);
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
                // A missing column is treated as Null. Unlike a workbook cell, the field must
                // still be written, or all fields after it would move one place to the left.
                const DbValue value = index < 0 ? DbValue{} : rows.value(bill, index);
                if (value.isNull())
                    csv.addEmpty();
                else if (cells[i].kind == CellKind::Text)
                    csv.addText(*value.text);
                else
                    csv.addNumber(plainDecimal(numberOf(value, cells[i].kind)));
            }
            csv.addText(day.day->closed ? ClosedDayYes : ClosedDayNo);
            if (const DbValue roomCode = roomCodeOf(day, bill); roomCode.isNull())
                csv.addEmpty();
            else
                csv.addText(*roomCode.text);
            csv.endRecord();
            if (++done % ProgressStep == 0) {
                // The writer's calls are not checked one by one. Looking at the file's error here
                // lets a full disk end a long export early instead of at the commit.
                if (file.error() != QFileDevice::NoError)
                    throw Failure::fileAccess(fileName, file.errorString());
                if (!mayContinue(progress, done, total))
                    return WorkOutcome::Cancelled;
            }
        }
    }
    // What the writer still holds has to reach the file before commit(), which closes it.
    csv.flush();
    if (!mayContinue(progress, done, total))
        return WorkOutcome::Cancelled;
    // Also catches a write that failed after the last check in the loop, since commit() refuses a
    // file with a write error.
    if (!file.commit())
        throw Failure::fileAccess(fileName, file.errorString());
    return WorkOutcome::Done;
}
