// "Riwayat" on a large trail: many bills, each with the trail row its insert
// left, and one day's history opened through the real entry window.
#include "benchday.h"
#include "benchwindow.h"
#include "measures.h"

#include "db/connection.h"
#include "history/dayhistory.h"
#include "history/historywindow.h"

#include <QApplication>
#include <QDateEdit>
#include <QTest>
#include <QTreeWidget>

#include <stdexcept>

namespace {

// The bills go on days from here on, BillsPerDay a day: days nothing else uses.
const QDate FirstDay(2200, 1, 1);
constexpr int BillsPerDay = 20;
constexpr int SeedChunk = 500000;  // bills per insert statement

// Bills on days of their own, written and removed as the administrator, with
// no time limit: millions of rows take minutes. Their trail rows are removed
// with them.
class HistoryDays
{
public:
    explicit HistoryDays(const BenchDay &client) : m_client(client) { remove(); }
    ~HistoryDays()
    {
        try {
            remove();
        } catch (const std::exception &) {
            // scripts/bench removes them again when the program has ended.
        }
    }
    HistoryDays(const HistoryDays &) = delete;
    HistoryDays &operator=(const HistoryDays &) = delete;

    void seed(int bills) const
    {
        for (int first = 1; first <= bills; first += SeedChunk) {
            run(QStringLiteral("insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)"
                               " select concat('98', lpad(seq, 14, '0')), date '%1' + interval ((seq - 1) div %2) day,"
                               " concat('Tamu ', seq), elt(1 + seq % 6, '101', '102', '201', '202', '301', 'S1'),"
                               " 1 + seq % 5 from seq_%3_to_%4")
                    .arg(FirstDay.toString(Qt::ISODate))
                    .arg(BillsPerDay)
                    .arg(first)
                    .arg(std::min(first + SeedChunk - 1, bills)));
        }
    }

    // A few corrections and deletions on one day, as a clerk's day has.
    void changeSome(QDate day) const
    {
        const QString date = day.toString(Qt::ISODate);
        run(QStringLiteral("update bill set lamainap = lamainap + 1 where tanggalcekout = '%1' order by noktp limit 5;"
                           "delete from bill where tanggalcekout = '%1' order by noktp desc limit 2")
                .arg(date));
    }

    void remove() const
    {
        const QString first = FirstDay.toString(Qt::ISODate);
        run(QStringLiteral("delete from bill where tanggalcekout >= '%1';"
                           "delete from riwayat where tanggalcekout_lama >= '%1' or tanggalcekout_baru >= '%1'")
                .arg(first));
    }

private:
    void run(const QString &sql) const { m_client.administerWithoutTimeLimit(sql); }

    const BenchDay &m_client;
};

}  // namespace

void measureHistory(const Runs &runs, const BenchDay &day, int bills, std::vector<BenchRow> &table)
{
    HistoryDays days(day);
    days.seed(bills);
    const QDate measured = FirstDay.addDays(bills / BillsPerDay / 2);
    days.changeSome(measured);
    constexpr int expectedRows = BillsPerDay + 5 + 2;

    BenchWindow entry;
    attachHistory(*entry.window);  // as the program's start-up does
    entry.find<QDateEdit>("ListViewDTPicker")->setDate(measured);
    entry.click("TampilCommand");
    QTreeWidget *view = nullptr;
    const auto openHistory = [&] {
        QTest::keyClick(entry.window.get(), Qt::Key_H, Qt::ControlModifier);
        if (!view) {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String("RiwayatWindow"))
                    view = widget->findChild<QTreeWidget *>(QStringLiteral("RiwayatView"));
            }
        }
    };
    openHistory();
    Connection bare;
    bare.open(WisnaraConnectionString);
    readDayHistory(bare, measured);  // prepared before it is timed, as the window's is
    Samples window, select;
    for (RunCounter run(runs.lists, runs.budgetMilliseconds); run.more();) {
        window.time(openHistory);
        if (!view || view->topLevelItemCount() != expectedRows)
            throw std::runtime_error(QStringLiteral("Riwayat showed %1 rows of %2")
                                         .arg(view ? view->topLevelItemCount() : -1)
                                         .arg(expectedRows)
                                         .toStdString());
        select.time([&] {
            if (readDayHistory(bare, measured).size() != std::size_t(expectedRows))
                throw std::runtime_error("the day's history came back short");
        });
    }
    entry.check();
    const QString billsText = formatCount(bills);
    table.push_back({QStringLiteral("Riwayat (Ctrl+H to the day's %1 changes listed; as many trail rows as bills)")
                         .arg(expectedRows),
                     billsText,
                     QString::number(window.count()),
                     formatDuration(window.median()),
                     {},
                     QStringLiteral("its select alone %1").arg(formatDuration(select.median())),
                     window.median() / select.median(),
                     QStringLiteral("< 50 ms"),
                     window.median() < 50e6});
}
