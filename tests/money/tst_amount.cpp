/*
 * Tests money amounts held as a signed 64-bit count of ten-thousandths, from parsing and printing
 * through arithmetic to shares and proportions. Each check is a pair of slots: the one ending in
 * _data fills a table, and Qt Test then runs its partner once per row, which fetches the columns
 * and compares. Row names tell the mistake a row would catch, not the result it expects, so "minus
 * sign lost" expects the sign to be kept. The rows share two rules: halves round away from zero,
 * and a result outside the 64-bit range raises a failure whose number is compared.
 */
#include "failure/failure.h"
#include "money/amount.h"

#include "amountchecks.h"
#include "thrownfailure.h"

#include <QTest>

using namespace AmountChecks;

class TestAmount : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table by name, the test's own name plus _data, so the two slots of a pair
    // have to be renamed together.
    void fromDecimalText_data();
    void fromDecimalText();
    void fromDecimalTextFailure_data();
    void fromDecimalTextFailure();
    void toDecimalText_data();
    void toDecimalText();
    void roundedTo_data();
    void roundedTo();
    void arithmetic_data();
    void arithmetic();
    void overflow_data();
    void overflow();
    void dividedBy_data();
    void dividedBy();
    void dividedWithRemainder_data();
    void dividedWithRemainder();
    void roundedProportion_data();
    void roundedProportion();
    void shareInUnits_data();
    void shareInUnits();
};

void TestAmount::fromDecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Amount>("expected");

    // The expected side is in ten-thousandths, so "3" is 3 * 10000 = 30000.
    QTest::newRow("whole number taken as ten-thousandths") << "3" << count(30000);
    QTest::newRow("blanks around not ignored") << " 12.5 " << count(125000);
    QTest::newRow("minus sign lost") << "-123.4567" << count(-1234567);
    QTest::newRow("plus sign refused") << "+0.0001" << count(1);
    // The fifth decimal decides the rounding: 0.00005 is 0.5 ten-thousandths and goes to 1, and
    // below, -2.00005 is -20000.5 and goes to -20001.
    QTest::newRow("fifth decimal truncated") << "0.00005" << count(1);
    QTest::newRow("negative half rounded toward zero") << "-2.00005" << count(-20001);
    QTest::newRow("digits past the fifth rounded up") << "0.000049999" << count(0);
    // Leading zeros don't count towards the range, however many there are; only the value 1.5
    // matters.
    QTest::newRow("leading zeros counted as overflow") << "000000000000000000000001.5" << count(15000);
    QTest::newRow("maximum rejected") << "922337203685477.5807" << count(Maximum);
    // The lowest value has a magnitude one greater than the maximum, so it can't be read as a
    // positive 64-bit number and negated afterwards.
    QTest::newRow("most negative rejected") << "-922337203685477.5808" << count(Minimum);
    // The fifth decimal, 4, rounds down and leaves exactly the maximum, so extra decimals alone
    // are no reason to refuse a text.
    QTest::newRow("decimals past the fourth at the maximum called overflow")
        << "922337203685477.58074" << count(Maximum);
}

void TestAmount::fromDecimalText()
{
    // QFETCH looks a column up by the variable's name and requires the type given to addColumn, so
    // a change to either has to be made in both slots.
    QFETCH(QString, text);
    QFETCH(Amount, expected);
    QCOMPARE(Amount::fromDecimalText(text), expected);
}

void TestAmount::fromDecimalTextFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("number");

    // Number 13 is expected where the text is not a well-formed decimal, and 6 where it is well
    // formed but its value doesn't fit.
    QTest::newRow("empty text read as zero") << "" << qint64(13);
    QTest::newRow("sign alone read as zero") << "-" << qint64(13);
    QTest::newRow("point alone read as zero") << "." << qint64(13);
    QTest::newRow("second point ignored") << "1.2.3" << qint64(13);
    QTest::newRow("comma taken as decimal point") << "1,5" << qint64(13);
    QTest::newRow("trailing letter ignored") << "12a" << qint64(13);
    QTest::newRow("exponent read") << "1e5" << qint64(13);
    // The digits alone would be out of range, yet 13 is expected: bad form takes precedence over
    // size, so the whole text has to be checked before a range failure is raised.
    QTest::newRow("long text with a letter called overflow") << "99999999999999999999x" << qint64(13);
    QTest::newRow("one past the maximum accepted") << "922337203685477.5808" << qint64(6);
    QTest::newRow("one below the minimum accepted") << "-922337203685477.5809" << qint64(6);
    // The text before rounding is less than one ten-thousandth above the maximum; the fifth
    // decimal, 5, carries .5807 to .5808, so the range has to be checked after rounding too.
    QTest::newRow("rounding past the maximum accepted") << "922337203685477.58075" << qint64(6);
    QTest::newRow("twenty digits wrapped around") << "99999999999999999999" << qint64(6);
}

void TestAmount::fromDecimalTextFailure()
{
    QFETCH(QString, text);
    QFETCH(qint64, number);
    QCOMPARE(thrownFailureNumber([&] { Amount::fromDecimalText(text); }), number);
}

void TestAmount::toDecimalText_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero without decimals") << Amount() << "0.0000";
    // The whole part is 0 and can't carry a sign, so the minus has to come from the amount itself.
    QTest::newRow("small negative loses its sign") << count(-1) << "-0.0001";
    QTest::newRow("trailing zeros dropped") << count(1234500) << "123.4500";
    QTest::newRow("most negative negated in 64 bits") << count(Minimum) << "-922337203685477.5808";
}

void TestAmount::toDecimalText()
{
    QFETCH(Amount, amount);
    QFETCH(QString, expected);
    QCOMPARE(amount.toDecimalText(), expected);
}

void TestAmount::roundedTo_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<Amount>("expected");

    // 1250 is 0.1250, or 12.5 hundredths; the half goes up to 13 hundredths, which is 1300. With
    // 1249 it is 12.49 hundredths and falls to 1200.
    QTest::newRow("half cent truncated") << count(1250) << 2 << count(1300);
    QTest::newRow("negative half cent rounded toward zero") << count(-1250) << 2 << count(-1300);
    QTest::newRow("below half rounded up") << count(1249) << 2 << count(1200);
    QTest::newRow("negative half unit rounded toward zero") << count(-25000) << 0 << count(-30000);
    QTest::newRow("four decimals changed") << count(-1) << 4 << count(-1);
    // The last two digits, 08 of 100, are below half, so the result moves towards zero and stays
    // in range. The expected value is parsed from text, so this row also relies on
    // fromDecimalText.
    QTest::newRow("most negative negated before rounding")
        << count(Minimum) << 2 << Amount::fromDecimalText(u"-922337203685477.58");
}

void TestAmount::roundedTo()
{
    QFETCH(Amount, amount);
    QFETCH(int, decimals);
    QFETCH(Amount, expected);
    QCOMPARE(amount.roundedTo(decimals), expected);
}

void TestAmount::arithmetic_data()
{
    QTest::addColumn<Amount>("left");
    QTest::addColumn<QChar>("operation");
    QTest::addColumn<Amount>("right");
    QTest::addColumn<Amount>("expected");

    const Amount maximum = count(Maximum);
    const Amount minimum = count(Minimum);
    QTest::newRow("sum wrong") << count(15000) << QChar(u'+') << count(-25001) << count(-10001);
    QTest::newRow("difference wrong") << count(15000) << QChar(u'-') << count(25001) << count(-10001);
    QTest::newRow("sum onto the maximum refused") << count(Maximum - 1) << QChar(u'+') << count(1) << maximum;
    QTest::newRow("difference onto the minimum refused") << count(Minimum + 1) << QChar(u'-') << count(1) << minimum;
    QTest::newRow("product not scaled back")
        << Amount::fromUnits(3) << QChar(u'*') << Amount::fromDecimalText(u"450000.5")
        << Amount::fromDecimalText(u"1350001.5");
    // 5 * 5000 is 25000, and scaling back by 10000 gives 2.5, which rounds to 3. Both factors
    // carry the scale, so the raw product has it once too often.
    QTest::newRow("product half truncated") << count(5) << QChar(u'*') << count(5000) << count(3);
    QTest::newRow("negative product half rounded toward zero") << count(-5) << QChar(u'*') << count(5000) << count(-3);
    QTest::newRow("product below half rounded up") << count(1) << QChar(u'*') << count(4999) << count(0);
    // The result fits, but the raw product is the maximum times 10000, so the intermediate value
    // needs more than 64 bits before it is scaled back.
    QTest::newRow("maximum times one overflows 64 bits") << maximum << QChar(u'*') << Amount::fromUnits(1) << maximum;
    QTest::newRow("minimum times one overflows 64 bits") << minimum << QChar(u'*') << Amount::fromUnits(1) << minimum;
    QTest::newRow("large times fraction loses digits") << Amount::fromDecimalText(u"900000000000001") << QChar(u'*')
                                                       << count(5000) << Amount::fromDecimalText(u"450000000000000.5");
    // Negation takes one operand; the right column is filled only because each row needs a value
    // for each column.
    QTest::newRow("negation wrong") << count(7) << QChar(u'n') << Amount() << count(-7);
}

void TestAmount::arithmetic()
{
    QFETCH(Amount, left);
    QFETCH(QChar, operation);
    QFETCH(Amount, right);
    QFETCH(Amount, expected);
    // A row with a new operation character needs its own case here, since an unmatched character
    // compares nothing.
    switch (operation.unicode()) {
    case u'+': QCOMPARE(left + right, expected); break;
    case u'-': QCOMPARE(left - right, expected); break;
    case u'*': QCOMPARE(left * right, expected); break;
    case u'n': QCOMPARE(-left, expected); break;
    }
}

void TestAmount::overflow_data()
{
    QTest::addColumn<Amount>("left");
    QTest::addColumn<QChar>("operation");
    QTest::addColumn<Amount>("right");

    const Amount maximum = count(Maximum);
    const Amount minimum = count(Minimum);
    QTest::newRow("sum past the maximum wraps") << maximum << QChar(u'+') << count(1);
    QTest::newRow("sum past the minimum wraps") << minimum << QChar(u'+') << count(-1);
    // Half the maximum, rounded down, plus one, is 2^62; added to itself it gives 2^63, exactly
    // one past the maximum. The '=' character selects += so that the compound operator is checked
    // apart from +.
    QTest::newRow("running total past the maximum wraps")
        << count(Maximum / 2 + 1) << QChar(u'=') << count(Maximum / 2 + 1);
    QTest::newRow("difference past the minimum wraps") << minimum << QChar(u'-') << count(1);
    // Zero minus the lowest value would be 2^63, one more than the maximum; negating it or
    // multiplying it by minus one runs into the same limit.
    QTest::newRow("zero minus the minimum wraps") << Amount() << QChar(u'-') << minimum;
    QTest::newRow("negated minimum wraps") << minimum << QChar(u'n') << Amount();
    QTest::newRow("product past the maximum truncated to 64 bits")
        << Amount::fromUnits(10000000000) << QChar(u'*') << Amount::fromUnits(10000000000);
    QTest::newRow("minimum times minus one wraps") << minimum << QChar(u'*') << Amount::fromUnits(-1);
    QTest::newRow("product rounding past the maximum unchecked") << maximum << QChar(u'*') << count(10001);
    // The maximum ends in .5807, so rounding to whole units goes up to a unit that no longer fits.
    QTest::newRow("maximum rounded to units unchecked") << maximum << QChar(u'r') << Amount();
    // Both amounts are placeholders here; the 'u' branch builds its own operand.
    QTest::newRow("units past the range wrap") << Amount() << QChar(u'u') << Amount();
    QTest::newRow("proportion past 64 bits wraps") << count(Maximum) << QChar(u'p') << Amount();
}

void TestAmount::overflow()
{
    QFETCH(Amount, left);
    QFETCH(QChar, operation);
    QFETCH(Amount, right);
    // The branches must all return an Amount, because the lambda's return type is deduced from
    // them; that is why the plain integer from roundedProportion is wrapped in count.
    const auto operate = [&] {
        switch (operation.unicode()) {
        case u'+': return left + right;
        case u'=': {
            Amount total = left;
            total += right;
            return total;
        }
        case u'-': return left - right;
        case u'*': return left * right;
        case u'n': return -left;
        case u'r': return left.roundedTo(0);
        // The leading :: is needed because the test class has a slot of the same name, which would
        // otherwise be found first. The maximum * 2 / 1 can't fit in 64 bits.
        case u'p': return count(::roundedProportion(left.tenThousandths(), 1, 2));
        // Maximum / Scale is the largest number of whole units that fits, so one more has to fail.
        default: return Amount::fromUnits(Maximum / Amount::Scale + 1);  // u'u'
        }
    };
    QCOMPARE(thrownFailureNumber(operate), qint64(6));
}

void TestAmount::dividedBy_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<Amount>("expected");

    QTest::newRow("half truncated") << count(5) << qint64(2) << count(3);
    QTest::newRow("negative half rounded toward zero") << count(-5) << qint64(2) << count(-3);
    QTest::newRow("below half rounded up") << count(7) << qint64(3) << count(2);
    QTest::newRow("whole rupiah not kept") << Amount::fromUnits(1350000) << qint64(3) << Amount::fromUnits(450000);
    QTest::newRow("maximum by one overflows") << count(Maximum) << qint64(1) << count(Maximum);
    QTest::newRow("minimum by two negated in 64 bits") << count(Minimum) << qint64(2) << count(Minimum / 2);
    // The exact half ends in .5 and rounds up, hence the + 1 after the truncating integer
    // division.
    QTest::newRow("maximum by two rounded through 64 bits") << count(Maximum) << qint64(2) << count(Maximum / 2 + 1);
}

void TestAmount::dividedBy()
{
    QFETCH(Amount, amount);
    // This local variable hides the helper count used in the tables, so the helper can't be called
    // by its plain name in this body.
    QFETCH(qint64, count);
    QFETCH(Amount, expected);
    QCOMPARE(amount.dividedBy(count), expected);
}

void TestAmount::dividedWithRemainder_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<Amount>("quotient");
    QTest::addColumn<Amount>("remainder");

    // The quotient is cut towards zero rather than rounded, and quotient * count + remainder gives
    // back the amount: 3 * 3 + 2 = 11.
    QTest::newRow("quotient rounded up") << count(11) << qint64(3) << count(3) << count(2);
    // The remainder takes the sign of the amount, as with C++ / and %: -3 * 3 - 2 = -11.
    QTest::newRow("remainder of the wrong sign") << count(-11) << qint64(3) << count(-3) << count(-2);
    QTest::newRow("remainder without a quotient lost") << count(2) << qint64(3) << Amount() << count(2);
    QTest::newRow("exact division left a remainder")
        << Amount::fromUnits(900000) << qint64(2) << Amount::fromUnits(450000) << Amount();
    QTest::newRow("a single share changed the amount") << count(Maximum) << qint64(1) << count(Maximum) << Amount();
    QTest::newRow("maximum's last ten-thousandth lost")
        << count(Maximum) << qint64(2) << count(Maximum / 2) << count(1);
    // The remainder here is -1, since 2^63 leaves 1 when divided by 7.
    QTest::newRow("minimum's remainder lost")
        << count(Minimum) << qint64(7) << count(Minimum / 7) << count(Minimum % 7);
}

void TestAmount::dividedWithRemainder()
{
    QFETCH(Amount, amount);
    QFETCH(qint64, count);
    QFETCH(Amount, quotient);
    QFETCH(Amount, remainder);
    const Amount::Division division = amount.dividedWithRemainder(count);
    QCOMPARE(division.quotient, quotient);
    QCOMPARE(division.remainder, remainder);
}

void TestAmount::roundedProportion_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("scale");
    QTest::addColumn<qint64>("expected");

    // The result is numerator * scale / denominator: 6 * 1000 / 7 = 857.14, which rounds to 857. A
    // scale of 1000 gives tenths of a percent.
    QTest::newRow("tenths of a percent truncated") << qint64(6) << qint64(7) << qint64(1000) << qint64(857);
    QTest::newRow("half truncated") << qint64(1) << qint64(8) << qint64(1000) << qint64(125);
    // 1000 / 16 is 62.5, so the half rounds up to 63.
    QTest::newRow("half of a tenth truncated") << qint64(1) << qint64(16) << qint64(1000) << qint64(63);
    QTest::newRow("all not a hundred percent") << qint64(40) << qint64(40) << qint64(1000) << qint64(1000);
    // Numerator times scale exceeds 64 bits although the final 1000 is small, so the
    // multiplication needs a wider intermediate value.
    QTest::newRow("product of numerator and scale wrapped in 64 bits")
        << qint64(Maximum) << qint64(Maximum) << qint64(1000) << qint64(1000);
}

void TestAmount::roundedProportion()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, scale);
    QFETCH(qint64, expected);
    QCOMPARE(::roundedProportion(numerator, denominator, scale), expected);
}

void TestAmount::shareInUnits_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<Amount>("expected");  // ignored where overflow
    QTest::addColumn<bool>("overflow");

    // A share to whole units: 10 % of 5 is 0.5, half a unit, up to 1.
    QTest::newRow("half a unit truncated") << count(50000) << qint64(1000) << qint64(10000) << count(10000) << false;
    // The share is 4999.9 ten-thousandths, just under half a unit. Rounding it to four decimals
    // first would make it 5000 and then a whole unit, so the rounding has to happen once, straight
    // to units.
    QTest::newRow("just under half kept") << count(49999) << qint64(1000) << qint64(10000) << count(0) << false;
    QTest::newRow("negative half toward zero")
        << count(-50000) << qint64(1000) << qint64(10000) << count(-10000) << false;
    QTest::newRow("ten-thousandths of the amount ignored")
        << count(4499999) << qint64(1000) << qint64(10000) << count(450000) << false;
    // The largest amount over 1.331, as an inclusive DPP is taken: the
    // product passes 64 bits on the way.
    QTest::newRow("product beyond 64 bits wrapped")
        << count(Maximum) << qint64(100000000) << qint64(133100000) << Amount::fromUnits(692965592551073) << false;
    // Twice the maximum can't fit, so the last column sends this row to the failure check.
    QTest::newRow("a share above the range kept") << count(Maximum) << qint64(2) << qint64(1) << count(0) << true;
}

void TestAmount::shareInUnits()
{
    QFETCH(Amount, amount);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(Amount, expected);
    QFETCH(bool, overflow);
    // Overflow rows expect failure number 6 and return early, so their placeholder result is not
    // compared.
    if (overflow) {
        QCOMPARE(thrownFailureNumber([&] { amount.shareInUnits(numerator, denominator); }), qint64(6));
        return;
    }
    QCOMPARE(amount.shareInUnits(numerator, denominator), expected);
}

// The tests run without an application object. The moc file has to be included after the class,
// because a class with Q_OBJECT defined in a source file needs its generated code in the same
// translation unit.
QTEST_APPLESS_MAIN(TestAmount)
#include "tst_amount.moc"
