// The database worker's answers in parts, with requests that never touch
// the connection: their order, the failure that ends them, when the worker
// counts as answered, and that none comes once the worker has gone.
#include "dbworker/databaseworker.h"
#include "failure/failure.h"
#include "failure/failurenumbers.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <latch>
#include <memory>
#include <optional>

namespace {

// What an answer in parts said, as "part N" or "failure N".
QString said(const Caught<int> &answer)
{
    if (const std::optional<Failure> &failure = answer.failure())
        return QStringLiteral("failure %1").arg(failure->number());
    return QStringLiteral("part %1").arg(Caught<int>(answer).take());
}

}  // namespace

class TestDatabaseWorker : public QObject
{
    Q_OBJECT

private slots:
    void partsComeInOrderThenTheEnd_data();
    void partsComeInOrderThenTheEnd();
    void partsNotTakenWhenTheWorkerGoesNeverCome();
};

void TestDatabaseWorker::partsComeInOrderThenTheEnd_data()
{
    QTest::addColumn<bool>("throwsAtTheEnd");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("every part, nothing after the last")
        << false << QStringList{QStringLiteral("part 1"), QStringLiteral("part 2"), QStringLiteral("part 3")};
    QTest::newRow("a failure after the parts given, as the last answer")
        << true
        << QStringList{QStringLiteral("part 1"), QStringLiteral("part 2"), QStringLiteral("part 3"),
                       QStringLiteral("failure 2013")};
}

void TestDatabaseWorker::partsComeInOrderThenTheEnd()
{
    QFETCH(bool, throwsAtTheEnd);
    QFETCH(QStringList, expected);
    DatabaseWorker worker;
    QSignalSpy idle(&worker, &DatabaseWorker::idle);
    QStringList answers;
    bool busyAtEachAnswer = true;
    worker.askInParts<int>(
        [throwsAtTheEnd](Connection &, const auto &give) {
            for (int part = 1; part <= 3; ++part)
                give(part);
            if (throwsAtTheEnd)
                throw Failure(FailureNumber::LostDuringStatement,
                              QStringLiteral("Lost connection to server during query"), QStringLiteral("08S01"));
        },
        [&](const Caught<int> &answer) {
            answers << said(answer);
            busyAtEachAnswer = busyAtEachAnswer && worker.isBusy();
        });
    QVERIFY(worker.isBusy());
    QVERIFY(idle.wait(10000));
    QCOMPARE(answers, expected);
    QVERIFY(busyAtEachAnswer);  // answered only after the last part
    QVERIFY(!worker.isBusy());
    QCOMPARE(idle.count(), 1);
}

// Parts given and still on their way to the window's thread when the
// worker goes never arrive (their watcher went with it).
void TestDatabaseWorker::partsNotTakenWhenTheWorkerGoesNeverCome()
{
    auto worker = std::make_unique<DatabaseWorker>();
    auto given = std::make_shared<std::latch>(1);
    QStringList answers;
    worker->askInParts<int>(
        [given](Connection &, const auto &give) {
            give(1);
            give(2);
            given->count_down();
        },
        [&](const Caught<int> &answer) { answers << said(answer); });
    given->wait();
    // The request ends microseconds after its last part: the worker then
    // has no request under way and goes whole.
    QTest::qSleep(500);
    worker.reset();
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QCOMPARE(answers, QStringList());
}

QTEST_MAIN(TestDatabaseWorker)
#include "tst_databaseworker.moc"
