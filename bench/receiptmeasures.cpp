// "Kuitansi" of a listed bill to its preview's page, beside "Laporan" of the
// bill's day to its first page, both from the same entry window.
#include "benchday.h"
#include "benchtable.h"
#include "benchwindow.h"
#include "measures.h"
#include "reportpaintwaiter.h"

#include "db/connection.h"
#include "db/desk.h"
#include "receipt/receiptwindow.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrintPreviewWidget>
#include <QTimer>

#include <stdexcept>

namespace {

// Shows the bill's receipt in the window and waits until its preview has
// drawn the page of that bill; the time it took.
qint64 timePreview(ReceiptWindow &window, const BillKey &bill)
{
    auto *preview = window.findChild<QPrintPreviewWidget *>(QStringLiteral("KuitansiPratinjau"));
    QEventLoop loop;
    bool drawn = false;
    // After the window's own drawing, which connected first.
    const QMetaObject::Connection done = QObject::connect(preview, &QPrintPreviewWidget::paintRequested, &loop, [&] {
        if (window.receipt() && window.receipt()->bill == bill) {
            drawn = true;
            loop.quit();
        }
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(60000);
    QElapsedTimer clock;
    clock.start();
    window.showBill(bill);
    loop.exec();
    const qint64 took = clock.nsecsElapsed();
    QObject::disconnect(done);
    if (!drawn)
        throw std::runtime_error("the receipt's preview was never drawn");
    return took;
}

}  // namespace

void measureReceiptOpening(const Runs &runs, int bills, std::vector<BenchRow> &table)
{
    Connection connection;
    openWindowConnection(connection);
    std::vector<BillKey> keys;
    ResultSet rows = connection.query(QStringLiteral("select noktp from bill where tanggalcekout = ? order by noktp"),
                                      {BenchDay::date().toString(Qt::ISODate)});
    while (rows.next())
        keys.push_back({*rows.value(u"noktp").text, BenchDay::date()});
    if (keys.empty())
        throw std::runtime_error("the bench day has no bill");

    ReportPaintWaiter waiter;
    Samples firstReceipt, againReceipt, reportPage, reportWhole;
    for (RunCounter run(runs.openings, runs.budgetMilliseconds); run.more();) {
        BenchWindow entry;
        entry.find<QDateEdit>("ListViewDTPicker")->setDate(BenchDay::date());
        waiter.clickReport(entry, reportPage, reportWhole);
        // A window of its own: its connection is opened at its first reading.
        ReceiptWindow receipt(entry.window->clerkWorker());
        receipt.show();
        firstReceipt.add(timePreview(receipt, keys[std::size_t(run.index()) % keys.size()]));
        againReceipt.add(timePreview(receipt, keys[std::size_t(run.index() + 1) % keys.size()]));
        entry.check();
    }
    const QString baseline
        = QStringLiteral("\"Laporan\" to its first page %1").arg(formatDuration(reportPage.median()));
    const auto row = [&](const QString &what, const Samples &samples) {
        table.push_back({what,
                         formatCount(bills),
                         QString::number(samples.count()),
                         formatDuration(samples.median()),
                         {},
                         baseline,
                         samples.median() / reportPage.median(),
                         {},
                         std::nullopt});
    };
    row(QStringLiteral("\"Kuitansi\" to its preview's page, window and connection new"), firstReceipt);
    row(QStringLiteral("\"Kuitansi\" of another bill to its preview's page, window open"), againReceipt);
}
