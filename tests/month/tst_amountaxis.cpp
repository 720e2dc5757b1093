// The marks of the month chart's amount axis: round steps in whole rupiah
// from zero past the highest day, few enough to read, labelled as the report
// prints amounts.
#include "amountchecks.h"
#include "thrownfailure.h"

#include "bandreport/reportformat.h"
#include "month/amountaxis.h"

#include <QTest>

using AmountChecks::count;

class TestAmountAxis : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void marksBeyondTheRangeOfAmountFail();
};

void TestAmountAxis::marks_data()
{
    // Limits are raw counts, so the four digits after the mark in 750'0000 are the decimals of 750
    // rupiah.
    QTest::addColumn<qint64>("lowest");  // ten-thousandths
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<QStringList>("expected");

    // A range of zero still gets one step, so that the axis has a length.
    QTest::newRow("a month without income") << qint64(0) << qint64(0) << QStringList{"Rp0", "Rp1.000"};
    QTest::newRow("a day below a thousand rupiah") << qint64(0) << qint64(750'0000) << QStringList{"Rp0", "Rp1.000"};
    QTest::newRow("a busiest day of Rp1.800.000")
        << qint64(0) << qint64(1800000'0000)
        << QStringList{"Rp0", "Rp500.000", "Rp1.000.000", "Rp1.500.000", "Rp2.000.000"};
    QTest::newRow("the highest day exactly on a mark")
        << qint64(0) << qint64(1000000'0000)
        << QStringList{"Rp0", "Rp200.000", "Rp400.000", "Rp600.000", "Rp800.000", "Rp1.000.000"};
    // Exactly Rp1.000.000 takes five steps of 200.000; one count more would need a sixth, so the
    // step grows to 500.000 and the top mark to 1.500.000.
    QTest::newRow("a ten-thousandth above a mark")
        << qint64(0) << qint64(1000000'0001) << QStringList{"Rp0", "Rp500.000", "Rp1.000.000", "Rp1.500.000"};
    QTest::newRow("a day of rates with four decimals")
        << qint64(0) << qint64(2214197'5237)
        << QStringList{"Rp0", "Rp500.000", "Rp1.000.000", "Rp1.500.000", "Rp2.000.000", "Rp2.500.000"};
    // Marks are multiples of the step on both sides of zero: -150.000 extends down to -200.000,
    // and zero stays a mark.
    QTest::newRow("a day with a negative total")
        << qint64(-150000'0000) << qint64(400000'0000) << QStringList{"-Rp200.000", "Rp0", "Rp200.000", "Rp400.000"};
    QTest::newRow("a month of thirty billion")
        << qint64(0) << qint64(30000000000'0000)
        << QStringList{"Rp0", "Rp10.000.000.000", "Rp20.000.000.000", "Rp30.000.000.000"};
}

void TestAmountAxis::marks()
{
    QFETCH(qint64, lowest);
    QFETCH(qint64, highest);
    QFETCH(QStringList, expected);

    QStringList labels;
    for (const Amount mark : amountAxisMarks(count(lowest), count(highest)))
        labels << formatReportAmount(mark);
    // Comparing the whole list checks the number of marks, their order and their format at once.
    QCOMPARE(labels, expected);
}

void TestAmountAxis::marksBeyondTheRangeOfAmountFail()
{
    // A round mark at or above the maximum doesn't fit in an Amount, so the call must fail with 6
    // rather than return wrapped marks.
    QCOMPARE(thrownFailureNumber([] { amountAxisMarks(Amount(), count(AmountChecks::Maximum)); }), 6);
}

QTEST_MAIN(TestAmountAxis)
#include "tst_amountaxis.moc"
