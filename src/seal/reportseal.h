#pragma once

#include "bandreport/reportlayout.h"
#include "db/rowset.h"
#include "money/amount.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

class Connection;

// The seal of a printed day: each time a day's report is printed or
// exported, what it showed is recorded in the table segel, so that a later
// opening of the day whose lines now differ can say so.

// What a seal keeps of one day's report as it prints.
struct PrintedDay
{
    int billCount = 0;
    Amount total;    // exact, as the report adds it up
    QString digest;  // SHA-256, hex, of every detail line's printed cells and the printed total
    // 16 bytes per detail line, in the report's order: the first 8 bytes of
    // the SHA-256 of its identity-card number, then the first 8 of the
    // SHA-256 of its other printed cells (all but the running number).
    QByteArray lines;
};

// The day's report reduced to a seal's contents, every cell formatted as
// the report prints it. Throws Failure 13 or 6 as the report would.
PrintedDay printedDay(const ReportLayout &layout, const RowSet &rows);

// How many lines differ between two seals' line lists: lines are matched by
// identity-card number; one whose other printed cells changed counts once,
// and so does one added or removed. The running number does not count, so
// one bill added shows as one line, not as every line after it.
int differingLines(const QByteArray &then, const QByteArray &now);

struct Seal
{
    int billCount = 0;
    Amount total;
    QString digest;
    QByteArray lines;
    QString way;                  // SealWay below
    QDateTime printedAt;          // the server's clock
    QString account;              // the database account, as USER() names it
    std::optional<QString> desk;  // the desk the program named, or Null
};

// How the report left the program, as the seal records it.
namespace SealWay {
inline constexpr QStringView Printed = u"Print";
inline constexpr QStringView Pdf = u"PDF";
inline constexpr QStringView Xlsx = u"XLSX";
inline constexpr QStringView Csv = u"CSV";
inline constexpr QStringView Closed = u"Close";  // sealed as the day was closed ("Tutup Hari")
}  // namespace SealWay

// Records a seal of the day. The server fills in the time, the account
// (USER()) and the desk (the session variable @frontdesk_desk, Null when the
// program set none). Throws Failure with the database's number and text.
void recordSeal(Connection &connection, QDate day, const PrintedDay &printed, QStringView way);

// The day's latest seal, or std::nullopt when it was never printed.
std::optional<Seal> latestSeal(Connection &connection, QDate day);

// The notice above the report page: empty when there is no seal or the day
// prints as it did then; else when it was last printed, how, by which
// account and desk, the total then and now, and how many lines differ. In
// the program's language (translated in the context "ReportSeal"), the time
// in the locale's long date and long time, to the second, without a zone.
QString sealNotice(const std::optional<Seal> &seal, const PrintedDay &now, const QLocale &locale);
