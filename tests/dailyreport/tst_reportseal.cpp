// The seal of a printed day, through the real entry window, the report
// window and the test database: the notice above the page appears exactly
// when a day printed before now prints otherwise (a rate changed in kamar,
// a bill corrected or added), says how, and goes once the day is printed
// again; the seal records what was printed, by whom, and when.
#include "dayofbills.h"
#include "entrywindow.h"
#include "failurenumber.h"
#include "finishedjob.h"
#include "openedreport.h"

#include "bandreport/reportlayout.h"
#include "reportrows.h"

#include "dailyreport/laporandataenvironment.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/laporanlayout.h"
#include "dailyreport/reportwindow.h"
#include "failure/failure.h"
#include "seal/reportseal.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The notice above the report's page, as the clerk reads it; empty when none is shown.
QString shownNotice(const ReportWindow *window)
{
    const auto *notice = window->findChild<QLabel *>(QStringLiteral("SealNotice"));
    return notice && !notice->isHidden() ? notice->text() : QString();
}

const QDate Day(2031, 7, 14);

QString money(const char *text)
{
    return QString::fromLatin1(text);
}

}  // namespace

class TestReportSeal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noticeExactlyWhenThePrintedDayChanged();
    void sealRecordsWhatWasPrintedAndByWhom();
    void noticeIsOfTheShownDayOnly();
    void differingLinesMatchedByIdentityCard_data();
    void differingLinesMatchedByIdentityCard();

private:
    ReportWindow *openReport(QDate day = Day);
    QString exportDay(ReportWindow::FileKind kind);

    std::unique_ptr<EntryWindow> m_entry;
    QTemporaryDir m_files;
};

void TestReportSeal::init()
{
    administer(QStringLiteral("delete from kamar where idkamar in ('Z1', 'Z2'); "
                              "insert into kamar values ('Z1', 'Kamar Segel', 400000), ('Z2', 'Kamar Lain', 100000)"));
    administer(QStringLiteral("delete from segel where tanggalcekout = '%1'").arg(Day.toString(Qt::ISODate)));
    m_entry = std::make_unique<EntryWindow>(attachReport);
    m_entry->removeBills(Day);
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("Z1"), QStringLiteral("2"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("Z1"), QStringLiteral("1"));
    m_entry->addBill(QStringLiteral("C300"), Day, QStringLiteral("Tono"), QStringLiteral("Z2"), QStringLiteral("3"));
}

void TestReportSeal::cleanup()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry->removeBills(Day);
    m_entry.reset();
    administer(QStringLiteral("delete from kamar where idkamar in ('Z1', 'Z2')"));
}

ReportWindow *TestReportSeal::openReport(QDate day)
{
    return openReportOf(*m_entry, day);
}

QString TestReportSeal::exportDay(ReportWindow::FileKind kind)
{
    ReportWindow *window = openReport();
    const QString file = m_files.filePath(QStringLiteral("day%1").arg(int(kind)));
    [&] {
        QCOMPARE(finishedJob(window->outputs().jobs(), [&] { window->exportShownDayTo(kind, file); }),
                 WorkOutcome::Done);
    }();
    return file;
}

void TestReportSeal::noticeExactlyWhenThePrintedDayChanged()
{
    // Never printed: nothing to say, whatever changes.
    QCOMPARE(shownNotice(openReport()), QString());
    administer(QStringLiteral("update kamar set tarif = 450000 where idkamar = 'Z1'"));
    QCOMPARE(shownNotice(openReport()), QString());

    exportDay(ReportWindow::FileKind::Pdf);  // 2 x 450,000 + 450,000 + 3 x 100,000
    ReportWindow *window = openReport();
    QCOMPARE(shownNotice(window), QString());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("SealNotice"))->isHidden());

    // The room's rate changed: the two bills in Z1 print otherwise.
    administer(QStringLiteral("update kamar set tarif = 500000 where idkamar = 'Z1'"));
    window = openReport();
    QString notice = shownNotice(window);
    QVERIFY2(notice.contains(QLatin1String("exported to PDF by frontdesk@localhost")), qPrintable(notice));
    QVERIFY2(notice.contains(money("Total then Rp1.650.000, now Rp1.800.000; 2 lines differ.")), qPrintable(notice));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("SealNotice"))->isVisible());
    // Above the page, not on it: the page's own text has no trace of it.
    QVERIFY(window->centralWidget()->isAncestorOf(window->findChild<QLabel *>(QStringLiteral("SealNotice"))));

    // The rate back as it was: the day prints as sealed again.
    administer(QStringLiteral("update kamar set tarif = 450000 where idkamar = 'Z1'"));
    QCOMPARE(shownNotice(openReport()), QString());

    // A bill corrected through the entry window: one line differs.
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
    m_entry->clickRow(2);
    QCOMPARE(m_entry->text("KtpText")->text(), QStringLiteral("C300"));
    m_entry->type("LamaInapText", QStringLiteral("4"));
    m_entry->click("KoreksiCommand");
    notice = shownNotice(openReport());
    QVERIFY2(notice.contains(money("Total then Rp1.650.000, now Rp1.750.000; 1 line differs.")), qPrintable(notice));
    // The day list says nothing of it.
    QCOMPARE(m_entry->window->findChildren<QLabel *>(QStringLiteral("SealNotice")).size(), 0);

    // Printed again (as CSV): the notice goes at once, and stays away.
    window = openReport();
    QVERIFY(!shownNotice(window).isEmpty());
    QCOMPARE(finishedJob(window->outputs().jobs(),
                         [&] {
                             window->exportShownDayTo(ReportWindow::FileKind::Csv,
                                                      m_files.filePath(QStringLiteral("again.csv")));
                         }),
             WorkOutcome::Done);
    QCOMPARE(shownNotice(window), QString());
    QCOMPARE(shownNotice(openReport()), QString());

    // A bill added before the others: one line, not every renumbered one.
    m_entry->addBill(QStringLiteral("0001"), Day, QStringLiteral("Awal"), QStringLiteral("Z2"), QStringLiteral("1"));
    notice = shownNotice(openReport());
    QVERIFY2(notice.contains(QLatin1String("exported to CSV")), qPrintable(notice));
    QVERIFY2(notice.contains(money("now Rp1.850.000; 1 line differs.")), qPrintable(notice));
}

void TestReportSeal::sealRecordsWhatWasPrintedAndByWhom()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    exportDay(ReportWindow::FileKind::Xlsx);
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    const std::optional<Seal> seal = latestSeal(m_entry->database, Day);
    QVERIFY(seal);
    QCOMPARE(seal->billCount, 3);
    QCOMPARE(seal->total.toDecimalText(), QStringLiteral("1500000.0000"));  // 800,000 + 400,000 + 300,000
    QCOMPARE(seal->way, QStringLiteral("XLSX"));
    QCOMPARE(seal->account, QStringLiteral("frontdesk@localhost"));
    QCOMPARE(seal->digest.size(), 64);
    QCOMPARE(seal->lines.size(), 3 * 16);
    QVERIFY2(seal->printedAt >= before && seal->printedAt <= after, qPrintable(seal->printedAt.toString(Qt::ISODate)));
    // The digest is that of the report as the window shows it.
    const RowSet rows = reportRowsOf(Day);
    QCOMPARE(seal->digest, printedDay(laporanDataReportLayout(), rows).digest);
    QCOMPARE(seal->lines, printedDay(laporanDataReportLayout(), rows).lines);

    // The program's account keeps seals as written.
    QCOMPARE(failureOf(m_entry->database, QStringLiteral("update segel set total = 0")), 1142);
    QCOMPARE(failureOf(m_entry->database, QStringLiteral("delete from segel")), 1142);
    QCOMPARE(latestSeal(m_entry->database, Day)->total, seal->total);
}

// Another day opened while the first is still being compared with its
// seal: the first day's notice never shows on the second.
void TestReportSeal::noticeIsOfTheShownDayOnly()
{
    exportDay(ReportWindow::FileKind::Csv);
    administer(QStringLiteral("update kamar set tarif = 500000 where idkamar = 'Z1'"));
    QVERIFY(!shownNotice(openReport()).isEmpty());

    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("LaporanCommand");
    ReportWindow *window = openReport(Day.addDays(1));
    QCOMPARE(window->day(), Day.addDays(1));
    QTest::qWait(200);
    QCOMPARE(shownNotice(window), QString());
}

void TestReportSeal::differingLinesMatchedByIdentityCard_data()
{
    // Each line: "ktp|name|room|rate|nights|amount", in the report's order.
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QStringList>("now");
    QTest::addColumn<int>("differing");
    const QStringList day{QStringLiteral("A|Budi|Z1|400000|2|800000"), QStringLiteral("B|Sari|Z1|400000|1|400000"),
                          QStringLiteral("C|Tono|Z2|100000|3|300000")};
    QTest::newRow("unchanged day counted as changed") << day << day << 0;
    QStringList corrected = day;
    corrected[1] = QStringLiteral("B|Sari|Z1|400000|2|800000");
    QTest::newRow("a corrected line counted twice, as removed and added") << day << corrected << 1;
    QTest::newRow("one line added renumbers every later line")
        << day << (QStringList{QStringLiteral("0|Awal|Z2|100000|1|100000")} + day) << 1;
    QTest::newRow("a removed line missed") << day << day.mid(1) << 1;
    QStringList renamed = day;
    renamed[2] = QStringLiteral("C|Tono W.|Z2|100000|3|300000");
    QTest::newRow("a name change missed") << day << renamed << 1;
    QStringList moved = day;
    moved[0] = QStringLiteral("A2|Budi|Z1|400000|2|800000");
    QTest::newRow("a new identity-card number taken as a change of the same line") << day << moved << 2;
    QTest::newRow("nothing printed then") << QStringList() << day << 3;
}

void TestReportSeal::differingLinesMatchedByIdentityCard()
{
    QFETCH(QStringList, then);
    QFETCH(QStringList, now);
    QFETCH(int, differing);
    const auto printed = [](const QStringList &lines) {
        RowSet rows = printedColumnsOfBills();
        int number = 0;
        for (const QString &line : lines) {
            const QStringList cells = line.split(u'|');
            rows.appendRow({QString::number(++number), cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]});
        }
        return printedDay(laporanDataReportLayout(), rows);
    };
    const PrintedDay before = printed(then);
    const PrintedDay after = printed(now);
    QCOMPARE(differingLines(before.lines, after.lines), differing);
    QCOMPARE(before.digest == after.digest, differing == 0);
}

QTEST_MAIN(TestReportSeal)
#include "tst_reportseal.moc"
