// Two desks on one database, each with its own window and connection.
#include "entrywindow.h"

#include <QtTest>

namespace {
// The day both windows show and save to, and the one cleanup() empties.
const QDate Day(2031, 10, 10);
}  // namespace

class TestTwoDesks : public QObject
{
    Q_OBJECT

private slots:
    void eachSeesTheOthersBills();
    void samePairSavedAtBothIsStoredOnce();
    void cleanup();

private:
    // Fills in the desk's fields but leaves the saving to the test, which decides in what order
    // the two desks act.
    static void enter(EntryWindow &desk, const QString &ktp, const QString &name)
    {
        desk.picker("ListViewDTPicker")->setDate(Day);
        desk.fill(ktp, name, QStringLiteral("101"), QStringLiteral("1"), Day);
    }
};

void TestTwoDesks::cleanup()
{
    // A window of its own, since the desks of the test are already gone when this runs. It also
    // runs after a failed check, so no bill is left for the next test.
    EntryWindow desk;
    desk.removeBills(Day);
}

void TestTwoDesks::eachSeesTheOthersBills()
{
    EntryWindow front, back;
    enter(front, QStringLiteral("F1"), QStringLiteral("At the front"));
    front.click("SimpanCommand");
    enter(back, QStringLiteral("B1"), QStringLiteral("At the back"));
    back.click("SimpanCommand");

    // The front desk saved first and has not read the day since, so it must ask again to see the
    // other bill.
    front.click("TampilCommand");
    QCOMPARE(front.rows(), back.rows());
    QCOMPARE(front.rows().size(), 3);
    QCOMPARE(front.failures.take() + back.failures.take(), QStringList());
}

void TestTwoDesks::samePairSavedAtBothIsStoredOnce()
{
    EntryWindow front, back;
    // Both desks are filled before either saves, so neither could have seen the other's bill.
    enter(front, QStringLiteral("S1"), QStringLiteral("Front's guest"));
    enter(back, QStringLiteral("S1"), QStringLiteral("Back's guest"));
    front.click("SimpanCommand");
    back.click("SimpanCommand");

    // Each desk's catcher answers whatever message is up, so the one message
    // may land in either; the fields tell which desk was refused.
    const QStringList told = front.failures.take() + back.failures.take();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String("'1062'")), qPrintable(told.first()));
    // An emptied field marks the desk whose bill was stored; the refused one still holds its
    // entry.
    QCOMPARE(front.text("KtpText")->text(), QString());
    QCOMPARE(back.text("NamaTamuText")->text(), QStringLiteral("Back's guest"));
    QCOMPARE(front.storedBills(Day), QStringList{QStringLiteral("S1|Front's guest|101|1")});
}

QTEST_MAIN(TestTwoDesks)
#include "tst_twodesks.moc"
