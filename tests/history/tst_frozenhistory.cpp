// "Riwayat" while the database server answers nothing (stopped by SIGSTOP,
// as a hung server PC or a dropped link looks): the window opens and paints,
// shows that it waits and says in its title that the server is silent, can
// be closed, and shows the day when the server answers again; a reading
// answered late for a day no longer shown never shows; "Kembalikan" is sent
// once.
#include "entrywindowfixture.h"
#include "eventloopgaps.h"
#include "frozenserver.h"
#include "historyview.h"

#include <QtTest>

#include <memory>

namespace {
const QDate Day(2031, 7, 15), OtherDay(2031, 7, 16);

// The test's days have no history from an earlier run.
void forgetTrailOfTheTestsDays()
{
    administer(QStringLiteral("delete from riwayat where tanggalcekout_lama between '2031-07-15' and '2031-07-16' "
                              "or tanggalcekout_baru between '2031-07-15' and '2031-07-16'"));
}
}  // namespace

class TestFrozenHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readingWhileFrozen_data();
    void readingWhileFrozen();
    void lateReadingOfAnotherDayNeverShows();
    void restoreWhileFrozenIsSentOnce();

private:
    // Opens "Riwayat" on the day as the clerk does, without waiting for its answer.
    HistoryWindow *openHistory(QDate day) const
    {
        m_entry->picker("ListViewDTPicker")->setDate(day);
        QApplication::setActiveWindow(m_entry->window.get());
        QTest::keyClick(m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
        return shownHistory();
    }
    void save(const QString &ktp, const QString &name, QDate day) const
    {
        m_entry->fill(ktp, name, QStringLiteral("101"), QStringLiteral("1"), day);
        m_entry->click("SimpanCommand");
    }
    static bool busy(const HistoryWindow *history) { return history->cursor().shape() == Qt::BusyCursor; }
    static bool saysServerSilent(const HistoryWindow *history)
    {
        return history->windowTitle().contains(QLatin1String("not answering"));
    }
    QPushButton *restoreButton() const
    {
        return shownHistory()->findChild<QPushButton *>(QStringLiteral("KembalikanCommand"));
    }

    EntryWindowFixture m_entry{{Day, OtherDay}, EntryWindowFixture::Failures::TheTestsOwn};
    std::unique_ptr<FrozenServer> m_server;
};

void TestFrozenHistory::init()
{
    forgetTrailOfTheTestsDays();
    m_server = std::make_unique<FrozenServer>();
    m_entry.init();
    attachHistory(*m_entry->window);  // as the program's start-up does
    // The history's connection is opened while the server answers, as it is
    // once the window has been open: the login has a shorter limit of its own.
    openHistory(Day)->close();
    m_entry->waitForAnswers();
}

void TestFrozenHistory::cleanup()
{
    m_server.reset();  // thawed, whatever the test's outcome
    m_entry->waitForAnswers();
    m_entry.cleanup();
    forgetTrailOfTheTestsDays();
}

void TestFrozenHistory::readingWhileFrozen_data()
{
    QTest::addColumn<bool>("leftOpen");  // or closed while the server is frozen
    QTest::newRow("left open") << true;
    QTest::newRow("closed while frozen") << false;
}

void TestFrozenHistory::readingWhileFrozen()
{
    QFETCH(bool, leftOpen);
    save(QStringLiteral("H1"), QStringLiteral("Hana"), Day);
    m_server->freeze();

    EventLoopGaps gaps;
    HistoryWindow *history = openHistory(Day);
    QVERIFY(history && QTest::qWaitForWindowExposed(history));
    QVERIFY(busy(history));
    QCOMPARE(historyRows(history), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(saysServerSilent(history), 6000);
    QVERIFY2(gaps.largestMilliseconds() < 200, qPrintable(QString::number(gaps.largestMilliseconds())));
    if (!leftOpen) {
        history->close();
        QVERIFY(!history->isVisible());
    }

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(history->isVisible(), leftOpen);
    QCOMPARE(historyLines(history).size(), 1);
    QVERIFY2(historyLines(history).first().contains(QLatin1String("Hana")), qPrintable(historyLines(history).first()));
    QVERIFY(!saysServerSilent(history));
    QVERIFY(!busy(history));
    QCOMPARE(m_entry->failures.take(), QStringList());
}

void TestFrozenHistory::lateReadingOfAnotherDayNeverShows()
{
    save(QStringLiteral("H2"), QStringLiteral("Hari pertama"), Day);
    save(QStringLiteral("H3"), QStringLiteral("Hari kedua"), OtherDay);
    m_entry->picker("ListViewDTPicker")->setDate(OtherDay);
    m_entry->click("TampilCommand");
    m_server->freeze();
    shownHistory()->open(Day);  // the window as a listing of the first day had left it
    HistoryWindow *history = openHistory(OtherDay);
    QCOMPARE(history->day(), OtherDay);
    // Every line the list shows on the way, the first day's answer coming first.
    QStringList shown;
    QTreeWidget *view = historyView(history);
    connect(view->model(), &QAbstractItemModel::rowsInserted, this, [&] { shown << historyLines(history); });

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(shown.filter(QStringLiteral("Hari pertama")), QStringList());
    const QStringList lines = historyLines(history);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("Hari kedua")), qPrintable(lines.first()));
    QCOMPARE(m_entry->failures.take(), QStringList());
}

void TestFrozenHistory::restoreWhileFrozenIsSentOnce()
{
    save(QStringLiteral("H4"), QStringLiteral("Kembali"), Day);
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    QCOMPARE(m_entry->storedBills(Day), QStringList());
    HistoryWindow *history = openHistory(Day);
    m_entry->waitForAnswers();
    selectFirst(history, QStringLiteral("Deleted"));

    m_server->freeze();
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    QVERIFY(busy(history));
    QVERIFY(!restoreButton()->isEnabled());
    QTest::mouseClick(restoreButton(), Qt::LeftButton);  // disabled: nothing happens
    QTRY_VERIFY_WITH_TIMEOUT(saysServerSilent(history), 6000);

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("H4|Kembali|101|1")});
    QCOMPARE(historyLines(history).filter(QRegularExpression(QStringLiteral("^Restored"))).size(), 1);
    QVERIFY(!saysServerSilent(history));
    QVERIFY(!busy(history));
}

QTEST_MAIN(TestFrozenHistory)
#include "tst_frozenhistory.moc"
