/*
 * Checks the conversions between database values, typed text, dates and the fixed-point Amount,
 * whose smallest step is one ten-thousandth. Each test function runs once per row of the _data
 * function of the same name, and the locale is a column wherever the result depends on it. Outside
 * typedAmount and roundTrip, a row's name says what has gone wrong if the row fails, not what is
 * expected. Expected amounts are built from whole units, decimal text or a count of
 * ten-thousandths, so no double takes part. The last test joins FormatAmount and TextToAmount,
 * which are first checked apart.
 */
#include "conversions/conversions.h"

#include "amountchecks.h"
#include "thrownfailure.h"

#include <QTest>

// Lets QTest carry a DbValue in a data column for addColumn and QFETCH. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(DbValue)

using namespace AmountChecks;

namespace {

// The text has a point as its decimal separator whatever the row's locale, so an expected value
// doesn't depend on the parsing under test.
Amount decimal(const char16_t *text)
{
    return Amount::fromDecimalText(text);
}

// Builds a value that is present, even when its text is empty. The rows use a default-constructed
// DbValue for Null.
DbValue field(const QString &text, DbValue::Kind kind)
{
    return DbValue{text, kind};
}

const QString Euro = QStringLiteral("\u20AC");
// Written as escapes because these blanks look like ordinary spaces in an editor, yet the
// comparisons tell them apart.
const QString NoBreak = QStringLiteral("\u00A0");
const QString NarrowNoBreak = QStringLiteral("\u202F");
const QString Yen = QStringLiteral("\uFFE5");

struct CurrencyLocale
{
    const char *name;
    int decimals;  // of its currency
};

// The decimals must agree with what FormatAmount shows for the locale, since roundTrip rounds its
// expected amounts to them: 0 for yen and rial, 2 for the others.
const CurrencyLocale RoundTripLocales[] = {
    {"id_ID", 2}, {"en_US", 2}, {"de_DE", 2}, {"fr_FR", 2}, {"ja_JP", 0},
    {"C", 2},     {"ar_EG", 2}, {"fa_IR", 0}, {"hi_IN", 2},
};

}  // namespace

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void formatSqlDate_data();
    void formatSqlDate();
    void nullToEmpty_data();
    void nullToEmpty();
    void nullToZero_data();
    void nullToZero();
    void nullToZeroFailure_data();
    void nullToZeroFailure();
    void textToAmount_data();
    void textToAmount();
    void textToAmountOverflow_data();
    void textToAmountOverflow();
    void typedAmount_data();
    void typedAmount();
    void formatAmount_data();
    void formatAmount();
    void roundTrip_data();
    void roundTrip();
};

void TestConversions::formatSqlDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QLocale>("processLocale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("month and day not padded") << QDate(2012, 3, 5) << QLocale::c() << "2012-03-05";
    QTest::newRow("last day of the year misplaced") << QDate(9999, 12, 31) << QLocale::c() << "9999-12-31";
    QTest::newRow("early year not padded to four digits") << QDate(999, 1, 2) << QLocale::c() << "0999-01-02";
    // The last two rows change the process locale to show that the text for SQL keeps its ISO
    // order and its Latin digits on any desk.
    QTest::newRow("regional date format used") << QDate(1601, 1, 1) << QLocale("de_DE") << "1601-01-01";
    QTest::newRow("regional digits used") << QDate(2012, 10, 29) << QLocale("ar_EG") << "2012-10-29";
}

void TestConversions::formatSqlDate()
{
    QFETCH(QDate, date);
    QFETCH(QLocale, processLocale);
    QFETCH(QString, expected);
    // A default-constructed QLocale is the current default, so this copy must be taken before
    // setDefault replaces it.
    const QLocale previous;
    QLocale::setDefault(processLocale);
    const QString text = FormatSqlDate(date);
    // Restored before the comparison: a failing QCOMPARE returns at once, and the row's locale
    // would otherwise stay in force for the tests that follow.
    QLocale::setDefault(previous);
    QCOMPARE(text, expected);
}

void TestConversions::nullToEmpty_data()
{
    QTest::addColumn<DbValue>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    using Kind = DbValue::Kind;
    QTest::newRow("Null not empty") << DbValue() << QLocale("en_US") << "";
    QTest::newRow("empty text changed") << field("", Kind::Text) << QLocale("en_US") << "";
    QTest::newRow("integer changed") << field("3", Kind::Integer) << QLocale("id_ID") << "3";
    // Trailing zeros are dropped from a decimal's fraction only; those of a whole number are part
    // of its value.
    QTest::newRow("zeros of an integer dropped") << field("100", Kind::Integer) << QLocale("id_ID") << "100";
    QTest::newRow("whole decimal keeps its fraction")
        << field("450000.0000", Kind::Decimal) << QLocale("id_ID") << "450000";
    // The stored text has a point, the result the locale's separator: 12.5000 becomes 12,5 in
    // id_ID.
    QTest::newRow("fraction keeps the point or its zeros")
        << field("12.5000", Kind::Decimal) << QLocale("id_ID") << "12,5";
    QTest::newRow("negative fraction loses its sign") << field("-0.2500", Kind::Decimal) << QLocale("en_US") << "-0.25";
    // The kind decides, not the look of the text: the same digits as a Decimal would lose their
    // zeros and get a comma.
    QTest::newRow("text treated as a number") << field("10.500", Kind::Text) << QLocale("id_ID") << "10.500";
}

void TestConversions::nullToEmpty()
{
    QFETCH(DbValue, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(NullToEmpty(value, locale), expected);
}

void TestConversions::nullToZero_data()
{
    QTest::addColumn<DbValue>("value");
    QTest::addColumn<Amount>("expected");

    using Kind = DbValue::Kind;
    QTest::newRow("Null not zero") << DbValue() << Amount();
    QTest::newRow("integer misread") << field("25", Kind::Integer) << Amount::fromUnits(25);
    // The largest Amount has 19 significant digits, more than a double can hold, so a detour
    // through one would change the last places.
    QTest::newRow("decimal through double") << field("922337203685477.5807", Kind::Decimal) << count(Maximum);
    // Half a ten-thousandth is rounded away from zero: -0.00005 becomes -0.0001, a count of -1.
    QTest::newRow("fifth decimal not rounded") << field("-0.00005", Kind::Decimal) << count(-1);
}

void TestConversions::nullToZero()
{
    QFETCH(DbValue, value);
    QFETCH(Amount, expected);
    QCOMPARE(NullToZero(value), expected);
}

void TestConversions::nullToZeroFailure_data()
{
    QTest::addColumn<DbValue>("value");
    QTest::addColumn<qint64>("number");

    using Kind = DbValue::Kind;
    QTest::newRow("letters read as zero") << field("abc", Kind::Text) << qint64(13);
    // Only Null counts as zero here. Empty text is a failure like any other text that is no
    // number, with number 13; a number out of range fails with 6.
    QTest::newRow("empty text taken for Null") << field("", Kind::Text) << qint64(13);
    QTest::newRow("date read as a number") << field("2012-10-29", Kind::Date) << qint64(13);
    // One ten-thousandth above the maximum, the smallest excess there can be.
    QTest::newRow("decimal past the range wrapped") << field("922337203685477.5808", Kind::Decimal) << qint64(6);
}

void TestConversions::nullToZeroFailure()
{
    QFETCH(DbValue, value);
    QFETCH(qint64, number);
    // The lambda delays the call, so that the failure is thrown inside thrownFailureNumber, which
    // hands back its number for the comparison.
    QCOMPARE(thrownFailureNumber([&] { NullToZero(value); }), number);
}

void TestConversions::textToAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Amount>("expected");

    const QLocale id("id_ID");
    const QLocale en("en_US");
    const QLocale fr("fr_FR");
    QTest::newRow("empty text not zero") << "" << id << Amount();
    // Unlike NullToZero, TextToAmount answers zero for text it can't read, so a zero result alone
    // doesn't show that a zero was typed.
    QTest::newRow("letters not zero") << "abc" << id << Amount();
    QTest::newRow("digit and word read as the digit") << "3 abc" << id << Amount();
    QTest::newRow("plain digit not read") << "3" << id << Amount::fromUnits(3);
    QTest::newRow("blanks of every kind around refused")
        << NoBreak + " 3\t" + NarrowNoBreak << id << Amount::fromUnits(3);
    QTest::newRow("regional separators ignored") << "1.234,5" << id << decimal(u"1234.5");
    QTest::newRow("separators of another region used") << "1,234.5" << en << decimal(u"1234.5");
    // In id_ID the point separates groups, and a group of one digit is not valid, so this is no
    // number at all rather than 2.5 or 25.
    QTest::newRow("group separator taken as decimal") << "2.5" << id << Amount();
    QTest::newRow("group of two accepted last") << "12,34" << en << Amount();
    // Groups of two are accepted ahead of a last group of three; the row above shows that two
    // digits at the end are not.
    QTest::newRow("Indian groups refused") << "12,34,567.00" << QLocale("en_IN") << Amount::fromUnits(1234567);
    // The region's own group separator is a narrow no-break space, which a clerk can hardly type,
    // so an ordinary space does as well.
    QTest::newRow("ordinary space not taken for a narrow group") << "1 234,5" << fr << decimal(u"1234.5");
    // Half a ten-thousandth again goes away from zero, to a count of 1.
    QTest::newRow("decimals past the fourth not rounded") << "0,00005" << id << count(1);
    // The minus may stand on either side of the symbol, as this row and the next show.
    QTest::newRow("sign after the symbol refused") << "Rp-750,00" << id << Amount::fromUnits(-750);
    QTest::newRow("sign before the symbol refused") << "-Rp750" << id << Amount::fromUnits(-750);
    QTest::newRow("symbol after the number refused")
        << "1.234,50" + NoBreak + Euro << QLocale("de_DE") << decimal(u"1234.5");
    QTest::newRow("parentheses not negative") << "($750.00)" << en << Amount::fromUnits(-750);
    // Only one mark of a negative is allowed, be it a sign or parentheses, and only one symbol; a
    // second makes the text unreadable and the result zero.
    QTest::newRow("two signs accepted") << "--3" << en << Amount();
    QTest::newRow("sign inside parentheses accepted") << "(-3)" << en << Amount();
    QTest::newRow("two symbols accepted") << "$3$" << en << Amount();
    QTest::newRow("exponent read") << "1e3" << en << Amount();
    QTest::newRow("direction mark before parentheses refused")
        << QStringLiteral("\u200E(\u0631\u06CC\u0627\u0644\u00A0\u06F7\u06F5\u06F0)") << QLocale("fa_IR")
        << Amount::fromUnits(-750);
    QTest::newRow("regional digits refused")
        << QStringLiteral("\u0663\u066B\u0665") << QLocale("ar_EG") << decimal(u"3.5");
    QTest::newRow("C locale groups refused") << "1,234.5" << QLocale::c() << decimal(u"1234.5");
}

void TestConversions::textToAmount()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(Amount, expected);
    QCOMPARE(TextToAmount(text, locale), expected);
}

void TestConversions::textToAmountOverflow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("past the maximum wraps") << "922,337,203,685,477.5808" << QLocale("en_US");
    // The negative range reaches one step further than the positive one: .5808 still fits below
    // zero, .5809 doesn't.
    QTest::newRow("past the minimum wraps") << "(922,337,203,685,477.5809)" << QLocale("en_US");
    QTest::newRow("huge grouped number read as zero") << "Rp99.999.999.999.999.999,00" << QLocale("id_ID");
    // FormatAmount rounds 922337203685477.5807 up to the whole yen ending in 478, which is more
    // than an Amount can hold. Reading that text back must therefore fail instead of giving zero.
    QTest::newRow("maximum in whole yen read as zero")
        << FormatAmount(count(Maximum), QLocale("ja_JP")) << QLocale("ja_JP");
    QTest::newRow("most negative in whole yen read as zero")
        << FormatAmount(count(Minimum), QLocale("ja_JP")) << QLocale("ja_JP");
    QTest::newRow("maximum in whole rials read as zero")
        << FormatAmount(count(Maximum), QLocale("fa_IR")) << QLocale("fa_IR");
    QTest::newRow("most negative in whole rials read as zero")
        << FormatAmount(count(Minimum), QLocale("fa_IR")) << QLocale("fa_IR");
}

void TestConversions::textToAmountOverflow()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    // Text that reads as a number but doesn't fit throws failure 6, whereas text that is no number
    // gives zero without a throw.
    QCOMPARE(thrownFailureNumber([&] { TextToAmount(text, locale); }), qint64(6));
}

// Where the clerk must type an amount, no number is told from a typed zero.
void TestConversions::typedAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    // An empty optional stands for text that is no amount, which TextToAmount would turn into
    // zero.
    QTest::addColumn<std::optional<Amount>>("expected");
    const QLocale id("id_ID");
    QTest::newRow("nothing typed") << "" << id << std::optional<Amount>();
    QTest::newRow("words") << "lima ratus ribu" << id << std::optional<Amount>();
    QTest::newRow("markup") << "<b>500</b>" << id << std::optional<Amount>();
    // The optional holds a zero here, so it differs from the empty one in the rows above.
    QTest::newRow("a zero typed") << "0" << id << std::optional<Amount>(Amount());
    QTest::newRow("rupiah with groups and cents")
        << "Rp1.500.000,50" << id << std::optional<Amount>(decimal(u"1500000.5"));
    QTest::newRow("a German drawer") << "1.500,00" + NoBreak + Euro << QLocale("de_DE")
                                     << std::optional<Amount>(Amount::fromUnits(1500));
    QTest::newRow("the C locale") << "1,500.25" << QLocale::c() << std::optional<Amount>(decimal(u"1500.25"));
}

void TestConversions::typedAmount()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(std::optional<Amount>, expected);
    QCOMPARE(TypedAmount(text, locale), expected);
}

void TestConversions::formatAmount_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QLocale id("id_ID");
    const QLocale en("en_US");
    const QLocale fr("fr_FR");
    const QLocale ja("ja_JP");
    QTest::newRow("Rupiah symbol or groups lost") << Amount::fromUnits(450000) << id << "Rp450.000,00";
    QTest::newRow("Rupiah negative misplaced") << Amount::fromUnits(-750) << id << "Rp-750,00";
    QTest::newRow("zero shown empty") << Amount() << id << "Rp0,00";
    QTest::newRow("dollar groups lost") << Amount::fromUnits(450000) << en << "$450,000.00";
    QTest::newRow("dollar negative without parentheses") << Amount::fromUnits(-750) << en << "($750.00)";
    // A count of 50 is 0.0050, exactly half a cent; halves go away from zero, giving 0.01, and
    // -0.01 in the next row.
    QTest::newRow("half cent truncated") << count(50) << en << "$0.01";
    QTest::newRow("negative half cent rounded toward zero") << count(-50) << en << "($0.01)";
    // The sign is settled after rounding: -0.0049 becomes zero and is shown without parentheses.
    QTest::newRow("negative rounding to zero shown negative") << count(-49) << en << "$0.00";
    QTest::newRow("euro symbol not after a no-break space")
        << Amount::fromUnits(450000) << QLocale("de_DE") << "450.000,00" + NoBreak + Euro;
    QTest::newRow("narrow no-break groups lost")
        << Amount::fromUnits(450000) << fr << "450" + NarrowNoBreak + "000,00" + NoBreak + Euro;
    QTest::newRow("French negative without parentheses")
        << Amount::fromUnits(-750) << fr << "(750,00" + NoBreak + Euro + ")";
    QTest::newRow("yen shown with decimals") << Amount::fromUnits(450000) << ja << Yen + "450,000";
    QTest::newRow("half yen truncated") << decimal(u"450000.5") << ja << Yen + "450,001";
    QTest::newRow("C locale groups lost") << Amount::fromUnits(450000) << QLocale::c() << "450,000.00";
    // The C locale has no currency symbol and marks a negative with a minus, not with parentheses.
    QTest::newRow("C locale negative misplaced") << Amount::fromUnits(-750) << QLocale::c() << "-750.00";
    QTest::newRow("maximum through double") << count(Maximum) << id << "Rp922.337.203.685.477,58";
    QTest::newRow("most negative through double") << count(Minimum) << en << "($922,337,203,685,477.58)";
    // The rounded value lies above the largest Amount, yet it must still be shown, so rounding
    // can't go through an Amount here.
    QTest::newRow("maximum in whole yen overflows") << count(Maximum) << ja << Yen + "922,337,203,685,478";
}

void TestConversions::formatAmount()
{
    QFETCH(Amount, amount);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(FormatAmount(amount, locale), expected);
}

void TestConversions::roundTrip_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Amount>("expected");

    // 5000 is half a unit and 50 half a cent, the ties for currencies with no decimals and with
    // two. Maximum - 5000 is 922337203685477.0807, which rounds down to whole units and so stays
    // in range, as Minimum + 5000 does on the other side.
    const qint64 counts[] = {0,
                             1,
                             -1,
                             5000,
                             -5000,
                             50,
                             -50,
                             12345678901234567,
                             -12345678901234567,
                             Maximum - 5000,
                             Minimum + 5000,
                             Maximum,
                             Minimum};
    for (const CurrencyLocale &currency : RoundTripLocales) {
        for (qint64 tenThousandths : counts) {
            const Amount amount = count(tenThousandths);
            // The extremes in whole units are beyond the range: textToAmountOverflow.
            if (currency.decimals == 0 && (tenThousandths == Maximum || tenThousandths == Minimum))
                continue;
            // Formatting drops what the currency can't show, so the amount expected back is the
            // rounded one: 1234567890123.4567 returns as 1234567890123.46 in en_US and as
            // 1234567890123 in ja_JP.
            QTest::addRow("%s %s", currency.name, qPrintable(amount.toDecimalText()))
                << amount << QLocale(currency.name) << amount.roundedTo(currency.decimals);
        }
    }
}

void TestConversions::roundTrip()
{
    QFETCH(Amount, amount);
    QFETCH(QLocale, locale);
    QFETCH(Amount, expected);
    // Both calls must get the same locale, since a point that separates groups in one region is
    // the decimal separator in another.
    QCOMPARE(TextToAmount(FormatAmount(amount, locale), locale), expected);
}

// Runs without an application object, so the tests here can't rely on an event loop or on widgets.
QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
