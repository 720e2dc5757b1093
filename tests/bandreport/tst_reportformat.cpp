/*
 * Checks how amounts, database fields, column sums and the date heading come out as text on a
 * printed report. Each data function fills a table of inputs and expected texts, and the function
 * it is named after runs once per row. Amounts are given as counts of ten-thousandths or as
 * decimal text, so no input passes through floating point. Where a failure is expected,
 * thrownFailure catches it, and the test makes sure there is one before reading its number.
 */
#include "thrownfailure.h"

#include "bandreport/reportformat.h"
#include "db/rowset.h"
#include "failure/failure.h"
#include "money/amount.h"

#include <QTest>

#include <limits>

class TestReportFormat : public QObject
{
    Q_OBJECT

private slots:
    void amount_data();
    void amount();
    void field_data();
    void field();
    void fieldThatIsNotANumberFails();
    void sumSkipsNullsAndFailsOnOverflow();
    void dateHeading_data();
    void dateHeading();
};

void TestReportFormat::amount_data()
{
    QTest::addColumn<qint64>("tenThousandths");
    QTest::addColumn<QString>("expected");

    // The digit separator stands where the decimal point would: 750'0000 is 750.0000 and 2'5000 is
    // 2.5.
    QTest::newRow("zero without grouping") << qint64(0) << "Rp0";
    QTest::newRow("below a thousand gets no separator") << qint64(750'0000) << "Rp750";
    QTest::newRow("exactly a thousand groups once") << qint64(1000'0000) << "Rp1.000";
    QTest::newRow("thousands grouped by dots") << qint64(450000'0000) << "Rp450.000";
    QTest::newRow("millions grouped twice") << qint64(1500000'0000) << "Rp1.500.000";
    QTest::newRow("half rounds up, not to even") << qint64(2'5000) << "Rp3";
    QTest::newRow("just below half rounds down") << qint64(2'4999) << "Rp2";
    QTest::newRow("negative half rounds away from zero") << qint64(-750'5000) << "-Rp751";
    QTest::newRow("negative sign before the currency") << qint64(-750'0000) << "-Rp750";
    QTest::newRow("small negative that rounds to zero has no sign") << qint64(-4999) << "Rp0";
    // The largest count is 922337203685477.5807, which rounds to 922337203685478, one whole unit
    // more than Amount itself can hold. The smallest count has no positive counterpart in qint64,
    // so simply negating it would overflow.
    QTest::newRow("largest amount exact, no double") << std::numeric_limits<qint64>::max() << "Rp922.337.203.685.478";
    QTest::newRow("smallest amount exact, no overflow")
        << std::numeric_limits<qint64>::min() << "-Rp922.337.203.685.478";
    QTest::newRow("digits beyond double precision kept") << qint64(900719925474099'3000) << "Rp900.719.925.474.099";
}

void TestReportFormat::amount()
{
    QFETCH(qint64, tenThousandths);
    QFETCH(QString, expected);
    QCOMPARE(formatReportAmount(Amount::fromTenThousandths(tenThousandths)), expected);
}

void TestReportFormat::field_data()
{
    QTest::addColumn<bool>("null");
    QTest::addColumn<QString>("text");
    // The format travels as an int, and field() casts it back to ValueFormat.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("null amount empty, not Rp0") << true << "" << int(ValueFormat::Amount) << "";
    QTest::newRow("null whole number empty, not 0") << true << "" << int(ValueFormat::WholeNumber) << "";
    QTest::newRow("decimal text as the database sends it")
        << false << "1500000.0000" << int(ValueFormat::Amount) << "Rp1.500.000";
    QTest::newRow("whole number not grouped") << false << "1234" << int(ValueFormat::WholeNumber) << "1234";
    QTest::newRow("whole number from a decimal rounds half up")
        << false << "2.5" << int(ValueFormat::WholeNumber) << "3";
    QTest::newRow("unformatted text kept as it is, blanks too")
        << false << " 3175 " << int(ValueFormat::None) << " 3175 ";
}

void TestReportFormat::field()
{
    QFETCH(bool, null);
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(QString, expected);
    // A null row ignores its text column. Every row is passed with the kind Decimal, so the rows
    // differ by null, text and format only.
    const DbValue value{null ? std::nullopt : std::optional<QString>(text), DbValue::Kind::Decimal};
    QCOMPARE(formatReportField(value, ValueFormat(format)), expected);
}

void TestReportFormat::fieldThatIsNotANumberFails()
{
    const std::optional<Failure> failure = thrownFailure([&] {
        formatReportField(DbValue{QStringLiteral("abc"), DbValue::Kind::Text}, ValueFormat::Amount);
    });
    // QVERIFY2 leaves the function when it fails, so the line below never dereferences an empty
    // optional.
    QVERIFY2(failure, "a text that is no number was formatted as an amount");
    QCOMPARE(failure->number(), 13);
}

void TestReportFormat::sumSkipsNullsAndFailsOnOverflow()
{
    RowSet rows({{QStringLiteral("tagihan"), DbValue::Kind::Decimal}});
    QCOMPARE(sumReportColumn(rows, 0), Amount());  // a day without bills: Rp0

    rows.appendRow({QStringLiteral("450000.0000")});
    rows.appendRow({std::nullopt});
    rows.appendRow({QStringLiteral("0.5000")});
    rows.appendRow({QStringLiteral("-0.2500")});
    // The rows give 450000 + 0.5 - 0.25 = 450000.25, the null row adding nothing.
    QCOMPARE(sumReportColumn(rows, 0), Amount::fromTenThousandths(450000'2500));
    QCOMPARE(sumReportColumn(rows, -1), Amount());  // no such column

    // This value fits into Amount by itself. Only together with the 450000.25 already in the
    // column does it pass the maximum of 922337203685477.5807.
    rows.appendRow({QStringLiteral("922337203685477.0000")});
    const std::optional<Failure> failure = thrownFailure([&] { sumReportColumn(rows, 0); });
    QVERIFY2(failure, "a sum beyond the range of Amount did not fail");
    QCOMPARE(failure->number(), 6);
}

void TestReportFormat::dateHeading_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Indonesian long date") << "id_ID"
                                          << "Tanggal : Senin, 29 Oktober 2012";
    QTest::newRow("regional setting, not a fixed language") << "en_US"
                                                            << "Tanggal : Monday, October 29, 2012";
}

void TestReportFormat::dateHeading()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(reportDateHeading(QDate(2012, 10, 29), QLocale(locale)), expected);
}

// No application object is created. The moc file has to be included here, after the class, because
// Q_OBJECT stands in a source file and not in a header.
QTEST_APPLESS_MAIN(TestReportFormat)
#include "tst_reportformat.moc"
