// The entry window while the database server answers nothing (stopped by
// SIGSTOP, as a hung server PC or a dropped link looks): the keys and the
// window's events go on, an action shows that it waits and keeps what was
// typed, a change is sent once, and an answer that comes late for a code
// typed over never shows.
#include "entrywindowfixture.h"
#include "eventloopgaps.h"
#include "frozenserver.h"

#include <QtTest>

#include <memory>

namespace {
const QDate Day(2031, 7, 14);
}  // namespace

class TestFrozenServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingAndListingGoOnWhileFrozen();
    void saveWhileFrozenIsSentOnce();
    void saveFrozenBeyondTheLimitIsOfUnknownOutcome();
    void lateLookUpNeverOverwritesANewerOne_data();
    void lateLookUpNeverOverwritesANewerOne();

private:
    bool busy() const
    {
        return m_entry->window->cursor().shape() == Qt::BusyCursor
               && !m_entry->find<QPushButton>("SimpanCommand")->isEnabled();
    }
    QString fields() const
    {
        return QStringList{m_entry->text("KtpText")->text(), m_entry->text("NamaTamuText")->text(),
                           m_entry->text("KodeKamarText")->text(), m_entry->text("LamaInapText")->text()}
            .join(u'|');
    }
    bool saysServerSilent() const { return m_entry->window->windowTitle().contains(QLatin1String("not answering")); }

    EntryWindowFixture m_entry{{Day}, EntryWindowFixture::Failures::TheTestsOwn};
    std::unique_ptr<FrozenServer> m_server;
};

void TestFrozenServer::init()
{
    m_server = std::make_unique<FrozenServer>();
    m_entry.init();
}

void TestFrozenServer::cleanup()
{
    m_server.reset();  // thawed, whatever the test's outcome
    m_entry->waitForAnswers();
    m_entry.cleanup();
}

void TestFrozenServer::typingAndListingGoOnWhileFrozen()
{
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->fill(QStringLiteral("K1"), QStringLiteral("Sari"), QString(), QStringLiteral("2"), Day);
    m_server->freeze();

    EventLoopGaps gaps;
    QLineEdit *code = m_entry->text("KodeKamarText");
    const QString typed = QStringLiteral("1012345678901234567x");
    for (const QChar key : typed) {
        QTest::keyClick(code, key.toLatin1());
        QTest::qWait(20);
    }
    QCOMPARE(code->text(), typed);
    QVERIFY2(gaps.largestMilliseconds() < 200, qPrintable(QString::number(gaps.largestMilliseconds())));

    m_entry->press("TampilCommand");
    QTRY_VERIFY(busy());
    QTRY_VERIFY_WITH_TIMEOUT(saysServerSilent(), 6000);
    QCOMPARE(fields(), QStringLiteral("K1|Sari|") + typed + QStringLiteral("|2"));
    QCOMPARE(m_entry->rowCount(), 0);

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->rows(), QStringList({QStringLiteral("1|A100|Budi|Superior Double|450,000.00|3|1,350,000.00"),
                                           QStringLiteral("||||Total Pendapatan||1,350,000.00")}));
    QVERIFY(!saysServerSilent());
    QVERIFY(!busy());
    QCOMPARE(m_entry->failures.take(), QStringList());
}

void TestFrozenServer::saveWhileFrozenIsSentOnce()
{
    m_entry->fill(QStringLiteral("K2"), QStringLiteral("Sari"), QStringLiteral("101"), QStringLiteral("2"), Day);
    m_server->freeze();
    m_entry->press("SimpanCommand");
    QTRY_VERIFY(busy());
    m_entry->press("SimpanCommand");  // disabled: nothing happens
    QTest::mouseClick(m_entry->find<QPushButton>("SimpanCommand"), Qt::LeftButton);
    QCOMPARE(fields(), QStringLiteral("K2|Sari|101|2"));

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("K2|Sari|101|2")});
    QCOMPARE(fields(), QStringLiteral("|||"));
    QCOMPARE(m_entry->rowCount(), 2);
    QCOMPARE(m_entry->failures.take(), QStringList());
}

// The insert reaches the server, which then answers nothing until the
// statement's limit has passed: whether it was written is not known, it is
// not sent again, and the fields stay.
void TestFrozenServer::saveFrozenBeyondTheLimitIsOfUnknownOutcome()
{
    // Another desk's insert of the same bill, not yet committed, holds the
    // window's insert on the server until the server stops.
    m_entry->database.execute(QStringLiteral("start transaction"), {});
    m_entry->addBill(QStringLiteral("K3"), Day, QStringLiteral("Other"), QStringLiteral("201"), QStringLiteral("1"));
    m_entry->fill(QStringLiteral("K3"), QStringLiteral("Sari"), QStringLiteral("101"), QStringLiteral("2"), Day);
    m_entry->press("SimpanCommand");
    QTRY_VERIFY(busy());
    m_server->freeze();

    QTRY_VERIFY_WITH_TIMEOUT(!m_entry->worker()->isBusy(), 60000);
    const QStringList told = m_entry->failures.take();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String("whether it was written is not known")), qPrintable(told.first()));
    QCOMPARE(fields(), QStringLiteral("K3|Sari|101|2"));
    QVERIFY(!busy());

    m_server->thaw();
    m_entry->database.execute(QStringLiteral("rollback"), {});
    m_entry->waitForAnswers();
    QTest::qWait(1000);  // an insert sent again would have been written or refused by now
    QVERIFY(m_entry->storedBills(Day).size() <= 1);
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(fields(), QStringLiteral("K3|Sari|101|2"));
}

void TestFrozenServer::lateLookUpNeverOverwritesANewerOne_data()
{
    QTest::addColumn<QStringList>("typed");  // codes typed one after another, the first one's answer late
    QTest::addColumn<QString>("room");       // what the labels show at the end

    QTest::newRow("known room typed over by another") << QStringList{"101", "201"} << "Superior Double";
    QTest::newRow("known room cut to an unknown code") << QStringList{"101", "10"} << "";
    QTest::newRow("unknown code completed to a room") << QStringList{"10", "101"} << "Standard Single";
    QTest::newRow("back to the code of the late answer") << QStringList{"101", "201", "101"} << "Standard Single";
}

void TestFrozenServer::lateLookUpNeverOverwritesANewerOne()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, room);

    m_server->freeze();
    for (const QString &code : typed) {
        m_entry->typeWithoutWaiting("KodeKamarText", code);
        QCOMPARE(m_entry->caption("KamarLabel"), QString());  // nothing shown before its answer
    }
    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->text("KodeKamarText")->text(), typed.last());
    QCOMPARE(m_entry->caption("KamarLabel"), room);
    QCOMPARE(m_entry->failures.take(), QStringList());
}

QTEST_MAIN(TestFrozenServer)
#include "tst_frozenserver.moc"
