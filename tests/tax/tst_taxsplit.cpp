/*
 * Checks how an amount is split into base, service and tax, how a percent text becomes basis
 * points and which rates apply on a day. Qt Test calls a test once for each row its _data slot
 * lays down, and QFETCH picks the row's values by column name, so the names in both slots must
 * agree. Refusals are expected as thrown failures, whose number thrownFailureNumber hands back for
 * comparison. The tests share no state, so their order does not matter.
 */
#include "failure/failurenumbers.h"
#include "tax/taxsettings.h"
#include "tax/taxsplit.h"

#include "amountchecks.h"
#include "thrownfailure.h"

#include <QTest>

using namespace AmountChecks;

// Lets QFETCH carry the type through Qt's meta-type system; the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(TaxRates)

namespace {

// Takes the amount as text, so that a value such as 123456.7891 is not rounded by a double on the
// way.
Amount rupiah(const char *text)
{
    return Amount::fromDecimalText(QString::fromLatin1(text));
}

// Tax comes first and service second, in hundredths of a percent: inclusive(1000, 2100) means 10 %
// tax and 21 % service, both already contained in the amount.
TaxRates inclusive(int taxBasisPoints, int serviceBasisPoints)
{
    return {taxBasisPoints, serviceBasisPoints, true};
}

TaxRates exclusive(int taxBasisPoints, int serviceBasisPoints)
{
    return {taxBasisPoints, serviceBasisPoints, false};
}

}  // namespace

class TestTaxSplit : public QObject
{
    Q_OBJECT

private slots:
    void splitAmount_data();
    void splitAmount();
    void overflowRefused_data();
    void overflowRefused();
    void inclusiveExtremesAddUp_data();
    void inclusiveExtremesAddUp();
    void alikeBillsSplitAsOneTimesTheirCount();
    void basisPointsOfPercent_data();
    void basisPointsOfPercent();
    void ratesOn_data();
    void ratesOn();
};

// Each row's DPP, service and PBJT worked out by hand from the rule in the
// README ("Pajak dan layanan").
void TestTaxSplit::splitAmount_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<TaxRates>("rates");
    QTest::addColumn<Amount>("base");
    QTest::addColumn<Amount>("service");
    QTest::addColumn<Amount>("tax");

    // 450000 / (1.1 x 1.1) = 371900.83 -> 371901; x 0.1 = 37190.1 -> 37190;
    // (371901 + 37190) x 0.1 = 40909.1 -> 40909; 450000 - 37190 - 40909 = 371901.
    QTest::newRow("inclusive, service and tax 10 %")
        << rupiah("450000") << inclusive(1000, 1000) << rupiah("371901") << rupiah("37190") << rupiah("40909");
    // 450000 x 0.1 = 45000; (450000 + 45000) x 0.1 = 49500: tax is charged on the service too.
    QTest::newRow("exclusive, service and tax 10 %")
        << rupiah("450000") << exclusive(1000, 1000) << rupiah("450000") << rupiah("45000") << rupiah("49500");
    // 3 / 1.331 = 2.25 -> 2; service 0.42 -> 0; tax 0.2 -> 0: DPP takes
    // back the rupiah that rounding left, 3 - 0 - 0.
    QTest::newRow("inclusive 3 rupiah, the remainder on DPP")
        << rupiah("3") << inclusive(1000, 2100) << rupiah("3") << rupiah("0") << rupiah("0");
    // 1 / 1.331 = 0.75 -> 1; service 0.21 -> 0; tax 0.1 -> 0.
    QTest::newRow("inclusive one rupiah")
        << rupiah("1") << inclusive(1000, 2100) << rupiah("1") << rupiah("0") << rupiah("0");
    // Service and tax round to nothing, while DPP keeps the fraction of a rupiah unrounded.
    QTest::newRow("inclusive one ten-thousandth")
        << count(1) << inclusive(1000, 2100) << count(1) << rupiah("0") << rupiah("0");
    QTest::newRow("inclusive zero") << rupiah("0") << inclusive(1000, 2100) << rupiah("0") << rupiah("0")
                                    << rupiah("0");
    QTest::newRow("exclusive zero") << rupiah("0") << exclusive(1000, 2100) << rupiah("0") << rupiah("0")
                                    << rupiah("0");
    // 10 x 0.05 = 0.5 -> 1; (10 + 1) x 0.1 = 1.1 -> 1.
    QTest::newRow("exclusive, service of half a rupiah")
        << rupiah("10") << exclusive(1000, 500) << rupiah("10") << rupiah("1") << rupiah("1");
    // 5 x 0.1 = 0.5 -> 1.
    QTest::newRow("exclusive, tax of half a rupiah")
        << rupiah("5") << exclusive(1000, 0) << rupiah("5") << rupiah("0") << rupiah("1");
    // 0.5 x 0.1 = 0.05 -> 0.
    QTest::newRow("exclusive half a rupiah")
        << rupiah("0.5") << exclusive(1000, 0) << rupiah("0.5") << rupiah("0") << rupiah("0");
    // 12345.67891 -> 12346; (123456.7891 + 12346) x 0.1 = 13580.28 -> 13580.
    QTest::newRow("exclusive amount with decimals") << rupiah("123456.7891") << exclusive(1000, 1000)
                                                    << rupiah("123456.7891") << rupiah("12346") << rupiah("13580");
    // 107500 / 1.075 = 100000 exactly.
    QTest::newRow("inclusive 7.5 % tax, no service")
        << rupiah("107500") << inclusive(750, 0) << rupiah("100000") << rupiah("0") << rupiah("7500");
    QTest::newRow("inclusive, no tax and no service")
        << rupiah("450000") << inclusive(0, 0) << rupiah("450000") << rupiah("0") << rupiah("0");
    // 1331000 / 1.331 = 1000000; service 210000; tax 121000.
    QTest::newRow("inclusive at the highest rates")
        << rupiah("1331000") << inclusive(1000, 2100) << rupiah("1000000") << rupiah("210000") << rupiah("121000");
    // The inclusive row above turned round: 1000000 + 210000 + 121000 = 1331000.
    QTest::newRow("exclusive at the highest rates")
        << rupiah("1000000") << exclusive(1000, 2100) << rupiah("1000000") << rupiah("210000") << rupiah("121000");
}

void TestTaxSplit::splitAmount()
{
    QFETCH(Amount, amount);
    QFETCH(TaxRates, rates);
    QFETCH(Amount, base);
    QFETCH(Amount, service);
    QFETCH(Amount, tax);
    // The leading :: is needed: inside the class the plain name means the test slot, which takes
    // no arguments.
    const TaxSplit split = ::splitAmount(amount, rates);
    QCOMPARE(split.base, base);
    QCOMPARE(split.service, service);
    QCOMPARE(split.tax, tax);
    // Inclusive rates must give back the very amount that went in, whatever rounding did to the
    // parts; exclusive rates add service and tax to it.
    QCOMPARE(split.total(), rates.inclusive ? amount : base + service + tax);
    QCOMPARE(split.base + split.service + split.tax, split.total());
}

void TestTaxSplit::overflowRefused_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<TaxRates>("rates");

    QTest::newRow("exclusive largest amount with service") << count(Maximum) << exclusive(0, 2100);
    QTest::newRow("exclusive largest amount with tax only") << count(Maximum) << exclusive(1000, 0);
    // Overflow counts at the negative end as well: service and tax on a negative amount push it
    // further below zero.
    QTest::newRow("exclusive most negative amount with tax") << count(Minimum) << exclusive(1000, 2100);
}

void TestTaxSplit::overflowRefused()
{
    QFETCH(Amount, amount);
    QFETCH(TaxRates, rates);
    QCOMPARE(thrownFailureNumber([&] { ::splitAmount(amount, rates); }), FailureNumber::Overflow);
}

void TestTaxSplit::inclusiveExtremesAddUp_data()
{
    QTest::addColumn<Amount>("amount");

    QTest::newRow("largest amount") << count(Maximum);
    // Cuts off the part below one rupiah, so the amount is a whole number of rupiah.
    QTest::newRow("largest whole rupiah") << count(Maximum - Maximum % Amount::Scale);
    QTest::newRow("most negative amount") << count(Minimum);
}

void TestTaxSplit::inclusiveExtremesAddUp()
{
    QFETCH(Amount, amount);
    const TaxSplit split = ::splitAmount(amount, inclusive(1000, 2100));
    QCOMPARE(split.total(), amount);
    // Service and tax are whole rupiah even when the amount is not; a fraction can only sit in the
    // base.
    QCOMPARE(split.service.tenThousandths() % Amount::Scale, 0);
    QCOMPARE(split.tax.tenThousandths() % Amount::Scale, 0);
}

// Multiplying one split must equal adding it up bill by bill: 371901, 37190 and 40909 three times
// give 1115703, 111570 and 122727, together 1350000.
void TestTaxSplit::alikeBillsSplitAsOneTimesTheirCount()
{
    const TaxSplit one = ::splitAmount(rupiah("450000"), inclusive(1000, 1000));
    // The sum relies on a default TaxSplit being zero in each part.
    TaxSplit added;
    for (int bill = 0; bill < 3; ++bill)
        added += one;
    QCOMPARE(one.times(3), added);
    // Half the maximum with no rates still fits, so it is the multiplication by 3 that goes out of
    // range.
    QCOMPARE(thrownFailureNumber([&] { ::splitAmount(count(Maximum / 2), exclusive(0, 0)).times(3); }),
             FailureNumber::Overflow);
}

void TestTaxSplit::basisPointsOfPercent_data()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("basisPoints");  // 0 where the text is refused (13)

    QTest::newRow("as the database keeps it") << "10.00" << 1000;
    QTest::newRow("a half percent") << "7.5" << 750;
    QTest::newRow("a hundredth") << "0.01" << 1;
    QTest::newRow("the whole") << "100" << 10000;
    // 7.505 % would be 750.5 basis points, which no int can hold; it is refused, not rounded.
    QTest::newRow("finer than a hundredth") << "7.505" << 0;
    QTest::newRow("a letter") << "1O" << 0;
    QTest::newRow("below zero") << "-1" << 0;
    // 100.01 % would be 10001 basis points, one above the 10000 of the whole.
    QTest::newRow("more than the whole") << "100.01" << 0;
}

void TestTaxSplit::basisPointsOfPercent()
{
    QFETCH(QString, percent);
    QFETCH(int, basisPoints);
    // 0 marks a refusal here, so a row for an accepted "0" would need another marker.
    if (basisPoints == 0) {
        QCOMPARE(thrownFailureNumber([&] { ::basisPointsOfPercent(percent); }), FailureNumber::TypeMismatch);
        return;
    }
    QCOMPARE(::basisPointsOfPercent(percent), basisPoints);
}

void TestTaxSplit::ratesOn_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<TaxRates>("expected");

    // No setting applies yet, and the default rates are expected instead of a failure.
    QTest::newRow("before the first setting") << QDate(2026, 12, 31) << TaxRates{};
    QTest::newRow("the first setting's day") << QDate(2027, 1, 1) << inclusive(1000, 500);
    QTest::newRow("the day before a change in mid-month") << QDate(2027, 1, 14) << inclusive(1000, 500);
    QTest::newRow("a change's day, the later given of two") << QDate(2027, 1, 15) << exclusive(750, 2100);
    QTest::newRow("long after the last") << QDate(2030, 6, 1) << exclusive(750, 2100);
}

void TestTaxSplit::ratesOn()
{
    QFETCH(QDate, day);
    QFETCH(TaxRates, expected);
    // Two settings share 15 January; the one further back in the vector must win, so their order
    // here matters to the expected rates.
    const std::vector<TaxSetting> settings{{QDate(2027, 1, 1), inclusive(1000, 500)},
                                           {QDate(2027, 1, 15), inclusive(500, 0)},
                                           {QDate(2027, 1, 15), exclusive(750, 2100)}};
    QCOMPARE(::ratesOn(settings, day), expected);
}

// Runs without a GUI application, as nothing here needs a window.
QTEST_GUILESS_MAIN(TestTaxSplit)
#include "tst_taxsplit.moc"
