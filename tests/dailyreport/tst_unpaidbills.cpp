// The bills not fully paid of a day where the clerk looks before closing
// it, in Indonesian: the report window's UnpaidNotice (above the page,
// never on it) and the question of "Tutup Hari", for an open day priced by
// its rooms now and a closed day as its close kept it.
#include "entrywindow.h"
#include "openedreport.h"
#include "speakingmain.h"

#include "close/closestatements.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "payments/paymentstatements.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

namespace {

// The suite's days: no other suite's bills check out on them.
const QDate OpenDay(2045, 9, 10);
const QDate PaidDay(2045, 9, 11);
const QDate ClosedDay(2045, 9, 12);

QString sqlDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

}  // namespace

class TestUnpaidBills : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportSaysWhatTheDayOwes_data();
    void reportSaysWhatTheDayOwes();
    void closeReviewListsTheBillsNotFullyPaid();

private:
    void pay(const char *noktp, QDate day, qint64 units);

    std::unique_ptr<EntryWindow> m_entry;
};

void TestUnpaidBills::pay(const char *noktp, QDate day, qint64 units)
{
    addPayment(m_entry->database,
               {QLatin1String(noktp), day, QStringLiteral("tunai"), Amount::fromUnits(units), {}, {}});
}

// Room U1 costs 200.000 a night, until it costs 300.000 after the close.
void TestUnpaidBills::initTestCase()
{
    administer(QStringLiteral("insert into kamar values ('U1', 'Kamar Bayar', 200000); "
                              "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap) values "
                              "('U01', '%1', 'Sebagian <b>', 'U1', 2), ('U02', '%1', 'Belum', 'U1', 1), "
                              "('U03', '%1', 'Lunas', 'U1', 1), ('U04', '%1', 'Tanpa kamar', null, 1), "
                              "('U05', '%2', 'Lunas', 'U1', 1), ('U06', '%3', 'Ditutup', 'U1', 3)")
                   .arg(sqlDay(OpenDay), sqlDay(PaidDay), sqlDay(ClosedDay)));
    m_entry = std::make_unique<EntryWindow>(attachReport);
    pay("U01", OpenDay, 150000);
    pay("U03", OpenDay, 200000);
    pay("U05", PaidDay, 200000);
    pay("U06", ClosedDay, 100000);
    closeDay(m_entry->database, ClosedDay, std::nullopt);
    administer(QStringLiteral("update kamar set tarif = 300000 where idkamar = 'U1'"));
}

// Payments cannot be deleted, by design: the administrator empties the
// table (no trigger fires on truncate), the closes and the suite's rows.
void TestUnpaidBills::cleanupTestCase()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry.reset();
    openEveryDayAndAdminister(QStringLiteral("truncate table pembayaran; delete from bill where noktp like 'U0%'; "
                                             "delete from kamar where idkamar = 'U1'"));
}

void TestUnpaidBills::reportSaysWhatTheDayOwes_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("notice");

    // U01 owes 600.000 - 150.000, U02 300.000; U03 is paid at the rate of
    // its payment's day no more, and owes 100.000; U04 has no amount.
    QTest::newRow("an open day") << OpenDay << "3 tagihan hari ini belum lunas: sisa tagihan Rp850.000,00.";
    QTest::newRow("a day paid in full, at its rate then")
        << PaidDay << "1 tagihan hari ini belum lunas: sisa tagihan Rp100.000,00.";
    QTest::newRow("a closed day, as its close kept it")
        << ClosedDay << "1 tagihan hari ini belum lunas: sisa tagihan Rp500.000,00.";
}

void TestUnpaidBills::reportSaysWhatTheDayOwes()
{
    QFETCH(QDate, day);
    QFETCH(QString, notice);

    ReportWindow *report = openReportOf(*m_entry, day);
    m_entry->waitForAnswers();
    QCOMPARE(report->unpaidNotice(), notice);
    const auto *label = report->findChild<QLabel *>(QStringLiteral("UnpaidNotice"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Above the page, never on it.
    QVERIFY(report->centralWidget()->isAncestorOf(label));
}

void TestUnpaidBills::closeReviewListsTheBillsNotFullyPaid()
{
    ReportWindow *report = openReportOf(*m_entry, OpenDay);
    m_entry->failures.answerQuestions(QMessageBox::No);
    report->findChild<QAction *>(QStringLiteral("CloseDay"))->trigger();
    m_entry->waitForAnswers();
    const QStringList asked = m_entry->failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral(
                 "3 tagihan belum lunas, sisa seluruhnya Rp850.000,00: U01 (Sebagian <b>) sisa Rp450.000,00, "
                 "U02 (Belum) sisa Rp300.000,00, U03 (Lunas) sisa Rp100.000,00")),
             qPrintable(asked.first()));
    QVERIFY(!latestDayClosing(m_entry->database, OpenDay));
}

int main(int argc, char *argv[])
{
    return runSpeaking<TestUnpaidBills>("id_ID.UTF-8", argc, argv);
}
#include "tst_unpaidbills.moc"
