// The hotel's own name, set by the administrator (scripts/db hotel-name, as
// frontdesk-admin hotel-name): the entry window's heading and the report's
// title show it from the program's start; without one they are the form's,
// exactly. A name is plain text, keeps the heading's place and size, and
// one that is no name is refused with its number.
#include "entrywindow.h"
#include "openedreport.h"
#include "pdftext.h"

#include "bandreport/reportpageview.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/laporandatareport.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate Day(2033, 3, 3);
const QStringList OnTestDatabase{QStringLiteral("FRONTDESK_DATABASE=hotel_test")};

ScriptRun hotelName(const QString &name)
{
    return runScript(QStringLiteral("db"), {QStringLiteral("hotel-name"), name}, OnTestDatabase);
}

// The report's first line, its title, as the PDF of the shown day reads.
QString reportTitle(ReportWindow *window)
{
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("hari.pdf"));
    exportReportToPdf(*window->findChild<ReportPageView *>(QStringLiteral("ReportPageView"))->report(), file);
    return pdfTextPages(file).value(0).value(0);
}

}  // namespace

class TestHotelName : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void formsNameWithoutOne();
    void administratorsNameInTheHeadingAndTheTitle();
    void whatIsNoNameIsRefused_data();
    void whatIsNoNameIsRefused();
};

void TestHotelName::cleanupTestCase()
{
    hotelName(QString());
}

void TestHotelName::formsNameWithoutOne()
{
    QCOMPARE(hotelName(QString()).status, 0);
    EntryWindow entry(attachReport);
    QCOMPARE(entry.caption("Label1"), QStringLiteral("DATA ENTRY TAMU HOTEL SERANTI"));
    QCOMPARE(reportTitle(openReportOf(entry, Day)), QStringLiteral("Laporan Pendapatan Hotel SERANTI"));
}

void TestHotelName::administratorsNameInTheHeadingAndTheTitle()
{
    const QString name = QStringLiteral("Hotel <b>Melati</b> & \"Ana's\" Kota Raya!");
    QCOMPARE(name.size(), 40);
    const ScriptRun set = hotelName(name);
    QVERIFY2(set.status == 0, qPrintable(set.output));
    EntryWindow entry(attachReport);
    QLabel *label = entry.find<QLabel>("Label1");
    QCOMPARE(entry.caption("Label1"), QStringLiteral("DATA ENTRY TAMU HOTEL <B>MELATI</B> & \"ANA'S\" KOTA RAYA!"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Its place and size are the form's; the text fits it in a smaller font.
    QCOMPARE(label->geometry(), QRect(147, 8, 433, 41));
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(reportTitle(openReportOf(entry, Day)), QStringLiteral("Laporan Pendapatan ") + name);
}

void TestHotelName::whatIsNoNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("41 characters") << QString(41, u'x');
    QTest::newRow("a line break") << QStringLiteral("Hotel\nMelati");
    QTest::newRow("a control character") << QStringLiteral("Hotel \x01Melati");
    QTest::newRow("blanks at its end") << QStringLiteral("Hotel Melati ");
    QTest::newRow("blanks only") << QStringLiteral("   ");
}

void TestHotelName::whatIsNoNameIsRefused()
{
    QFETCH(QString, name);
    hotelName(QStringLiteral("Hotel Kenanga"));
    const ScriptRun refused = hotelName(name);
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.output.contains(QLatin1String("(45030); nothing changed")), qPrintable(refused.output));
    QCOMPARE(runScript(QStringLiteral("db"), {QStringLiteral("hotel-name")}, OnTestDatabase).output.trimmed(),
             QStringLiteral("Hotel Kenanga"));
}

QTEST_MAIN(TestHotelName)
#include "tst_hotelname.moc"
