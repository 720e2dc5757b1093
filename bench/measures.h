#pragma once

#include "benchtable.h"

#include <QDate>

#include <vector>

class BenchDay;

// How many times each measurement runs; its median (and p99) is over these.
struct Runs
{
    int lookups = 2000;  // each of the window and the bare round trip
    int lists = 9;
    int reports = 5;
    int openings = 7;
    int startups = 11;
    qint64 budgetMilliseconds = 3000;  // the lists, openings and reports of one day run more while under it
};

// Each appends its rows to the table. They need a QApplication; those on a
// day of bills expect the day seeded with that many bills.

// The room lookup per keystroke, through the window, beside a bare ODBC
// round trip of the same select.
void measureRoomLookup(const Runs &runs, std::vector<BenchRow> &table);

// "Tampil" through the window (its worker), beside the MariaDB client
// printing the same select, the same statement and list on the window's
// thread with no worker, and the select fetched bare; returns the window's
// median in nanoseconds.
double measureDayList(const Runs &runs, const BenchDay &day, int bills, std::vector<BenchRow> &table);

// From a click on "Laporan" to the first paint of the report's page view,
// beside the floor: the day-list select fetched bare.
void measureReportOpening(const Runs &runs, int bills, std::vector<BenchRow> &table);

// The report fetched, laid out and rendered to PDF, beside a bare QPdfWriter
// drawing the same strings at the same places.
// A listed bill's receipt to its preview's page, its window new and open,
// beside the daily report's first page of the same day.
void measureReceiptOpening(const Runs &runs, int bills, std::vector<BenchRow> &table);

void measureReportPdf(const Runs &runs, int bills, std::vector<BenchRow> &table);

// A PDF export of the day from the report window, in the background: from
// its start to the file complete, beside the same export on this thread,
// and the window thread's worst lateness meanwhile.
void measureBackgroundExport(const Runs &runs, int bills, std::vector<BenchRow> &table);

// "Riwayat" of one day among bills many bills seeded on days of their own,
// each with its trail row (seeded and removed here: minutes for millions),
// through the window by its shortcut, beside its select alone.
void measureHistory(const Runs &runs, const BenchDay &day, int bills, std::vector<BenchRow> &table);

// "Cari Tamu" by a number's and a name word's beginning among that many
// stays seeded on days of their own (minutes for millions), beside the same
// search on one day's bills; then the returning guest's look-up per
// character of a number beside the room's.
void measureGuestSearch(const Runs &runs, const BenchDay &client, int stays, std::vector<BenchRow> &table);

// "Bayar" of bills spread over the benchmark's day (seeded with that many
// bills) through the window, its dialog accepted at once, beside "Simpan"
// in the same window; and bayar_tambah alone beside the insert of a bill.
// The day is seeded again afterwards.
void measurePayment(const Runs &runs, BenchDay &day, int bills, std::vector<BenchRow> &table);

// Start-up of bench_startup (the program's own start-up) as a process of its own.
void measureStartup(const Runs &runs, std::vector<BenchRow> &table);

// Peak memory of a process that lists the day's bills and opens their report.
void measurePeakMemory(int bills, std::vector<BenchRow> &table);

// The clerk's four actions on one day of bills, each timed over several runs.
struct DayActions
{
    Samples tampil;  // click on "Tampil" to the list painted
    Samples lookup;  // room lookup per keystroke
    Samples load;    // a click on a listed bill until its fields are filled
    Samples report;  // "Laporan" click to the first page painted, its window already open
};
DayActions measureDayActions(const Runs &runs, QDate day, int bills);

// The four actions on a day of 5,000,000 bills over ten years, beside the
// same day alone in the table (BenchYears seeds and removes them); prints
// the EXPLAIN of each statement before the table. Each state is measured by
// a bench_frontdesk of its own (--day-actions-of DAY), so that neither
// measurement runs after the other in one process. Then, among the same
// bills, measureSaveAmongClosedYears.
void measureScale(const Runs &runs, std::vector<BenchRow> &table);

// "Tutup Hari" of the benchmark's day (seeded with that many bills) through
// the report window, question answered at once, beside the server's close
// alone and each statement of the close timed on its own, the longest beside
// the statement time-out; the day is reopened by the administrator after
// each run.
void measureCloseDay(const Runs &runs, int bills, std::vector<BenchRow> &table);

// The benchmark's day (seeded with that many bills) read as "Laporan" and
// "Tampil" read it, closed (the amounts its close kept) beside open, in
// rounds taking turns; then the server's close beside the same close
// without keeping its bills' amounts (the procedure as it was before them).
void measureClosedDayReads(const Runs &runs, int bills, std::vector<BenchRow> &table);

// With BenchYears seeded: closes every day of the ten years but the measured
// one, then times saves on that open day, as a statement and through the
// window's "Simpan", with the lock of closed days and without it (its
// triggers dropped), in rounds taking turns.
void measureSaveAmongClosedYears(const Runs &runs, std::vector<BenchRow> &table);

// "Bulanan" showing the month of the day: its statements through the
// window's worker, the chart and the table, painted; monthBills is set to
// the month's bills.
Samples measureMonthWindow(const Runs &runs, QDate day, qint64 &monthBills);
// "Rekap Pajak Bulanan" showing the month of the day: its statements through
// the window's worker and its table, painted.
Samples measureMonthTaxWindow(const Runs &runs, QDate day);

// "Bulanan" among ten years of bills (BenchYears seeded and removed here):
// the window showing the measured day's month with each night's occupancy,
// beside the month's reads as they were before the nights (the days' income
// and the closed days) and with them, in rounds taking turns; first with the
// month's days open, then with all but the measured day closed by the
// server's close (their bills' amounts kept, as a closed day is read).
void measureMonthOccupancy(const Runs &runs, std::vector<BenchRow> &table);

// "Laporan Shift" of a closed shift of 2,000 payments (seeded by a clerk of
// its own on the program's desk, removed afterwards): the shift read, laid
// out and its first page drawn as the window shows it, and every page to PDF.
void measureShiftPage(const Runs &runs, std::vector<BenchRow> &table);

// What such a process does: measures the four actions on the day and
// prints every sample, a line an action.
void printDayActions(const Runs &runs, QDate day);
