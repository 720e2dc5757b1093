// "Bayar" (its action, as Ctrl+B triggers it) through the entry window beside "Simpan" in the same window, and
// the procedure that stores a payment beside the insert of a bill.
#include "benchday.h"
#include "benchwindow.h"
#include "measures.h"

#include "db/connection.h"
#include "entry/entrystatements.h"
#include "payments/paymentstatements.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QTreeView>

#include <stdexcept>

namespace {

// Where "Simpan" saves, beside the benchmark's day.
const QDate SavedDay = BenchDay::date().addDays(1);

// Accepts the payment dialog as soon as it shows, as it opened (on what
// the bill owes): the clerk's typing is left out of the time.
class PaymentDialogAccepter : public QObject
{
public:
    PaymentDialogAccepter() { qApp->installEventFilter(this); }
    ~PaymentDialogAccepter() override { qApp->removeEventFilter(this); }
    PaymentDialogAccepter(const PaymentDialogAccepter &) = delete;
    PaymentDialogAccepter &operator=(const PaymentDialogAccepter &) = delete;
    int accepted = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("BayarDialog")) {
            ++accepted;
            QMetaObject::invokeMethod(static_cast<QDialog *>(watched), &QDialog::accept, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void measurePayment(const Runs &runs, BenchDay &day, int bills, std::vector<BenchRow> &table)
{
    Samples paid, saved, procedure, insert;
    {
        BenchWindow entry;
        WindowSaves windowSaves(entry);
        PaymentDialogAccepter accepter;
        const QDate date = BenchDay::date();
        entry.find<QDateEdit>("ListViewDTPicker")->setDate(date);
        entry.click("TampilCommand");
        QTreeView *list = entry.find<QTreeView>("ListView");
        auto *pay = entry.find<QAction>("BayarAction");
        // Bills spread over the day, each paid once, in whole.
        for (RunCounter run(runs.lists * 3, runs.budgetMilliseconds); run.more() && run.index() < bills;) {
            const QModelIndex row = list->model()->index(int((qint64(run.index()) * 7919) % bills), 0);
            list->setCurrentIndex(row);
            entry.waitForAnswers();
            paid.time([&] {
                pay->trigger();
                entry.waitForAnswers();
            });
            entry.check();
        }
        if (accepter.accepted != int(paid.count()))
            throw std::runtime_error("Bayar did not open its dialog each time");
        // The saves check out the next day, after a night no bill of the day
        // takes, so that no room is sold twice and nothing is asked; the
        // listed day is read again all the same.
        for (RunCounter run(runs.lists * 3, runs.budgetMilliseconds); run.more();)
            saved.time([&] { windowSaves.save(SavedDay); });
        entry.check();

        Connection connection;
        connection.open(WisnaraConnectionString);
        qint64 inserted = 0;
        for (RunCounter run(runs.lookups / 10, 0); run.more();) {
            const QString noktp = QStringLiteral("95%1").arg(++inserted, 14, 10, QLatin1Char('0'));
            insert.time([&] {
                insertBill(connection, BillFields{noktp, date, QStringLiteral("Tamu Bayar"), QStringLiteral("101"),
                                                  QStringLiteral("2")});
            });
            procedure.time([&] {
                addPayment(connection, {noktp, date, QStringLiteral("tunai"), Amount::fromUnits(1000), {}, {}});
            });
        }
    }
    // The payments go with the day's bills (BenchDay::remove), the saves
    // with their trail rows.
    day.remove();
    administerHotel(QStringLiteral("delete from bill where tanggalcekout = '%1';"
                                   "delete from riwayat where tanggalcekout_baru = '%1'")
                        .arg(SavedDay.toString(Qt::ISODate)));
    day.seed(bills);

    const QString count = formatCount(bills);
    table.push_back(ratioRow(QStringLiteral("Bayar in the window (Ctrl+B, amount and payments read, the dialog "
                                            "accepted at once, bayar_tambah, the day listed again)"),
                             count, paid, QStringLiteral("Simpan in the window"), saved, 0));
    table.push_back(ratioRow(QStringLiteral("bayar_tambah alone (a payment checked against its bill and stored)"),
                             count, procedure, QStringLiteral("the insert of a bill"), insert, 0));
}
