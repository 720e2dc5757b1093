// "Riwayat" through the real entry window on the test database: opened by
// its shortcut and from the list's context menu for the listed day, its rows
// newest first, and read again when opened again. Amounts show in the C
// locale's form.
#include "entrywindow.h"
#include "historyview.h"

#include "db/desk.h"
#include "history/historywindow.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QString Account = QStringLiteral("frontdesk@localhost");

// The test's days have no history from an earlier run: the trail keeps what
// the account deletes, so the administrator clears it.
void forgetTrailOfTheTestsDays()
{
    administer(QStringLiteral("delete from riwayat where tanggalcekout_lama between '2032-04-03' and '2032-04-06' "
                              "or tanggalcekout_baru between '2032-04-03' and '2032-04-06'"));
}
}  // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shortcutShowsTheDaysChangesNewestFirst();
    void contextMenuOpensTheListedDay();
    void openingAgainReadsAgain();
    void restoreBringsBackTheDeletedValues_data();
    void restoreBringsBackTheDeletedValues();
    void restoreOnALivePairIsRefusedAndChangesNothing();

private:
    void list(QDate day);
    void save(const QString &ktp, const QString &name, const QString &room, const QString &nights, QDate day);
    void pressShortcut();
    HistoryWindow *history() const { return shownHistory(); }
    QTreeWidget *historyView() const { return ::historyView(history()); }
    QPushButton *restoreButton() const
    {
        return history()->findChild<QPushButton *>(QStringLiteral("KembalikanCommand"));
    }
    // Selects the history's first row whose action is the one given, as a click would.
    void selectFirst(const QString &action) const;
    QStringList historyRows() const { return ::historyRows(history()); }
    // Whether every row's time is to the microsecond and none is newer than the one above.
    bool newestFirst() const;

    std::unique_ptr<EntryWindow> m_entry;
    QList<QDate> m_days;
};

void TestHistoryWindow::init()
{
    forgetTrailOfTheTestsDays();
    m_entry = std::make_unique<EntryWindow>();
    attachHistory(*m_entry->window);  // as the program's start-up does
}

void TestHistoryWindow::cleanup()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    for (QDate day : std::exchange(m_days, {}))
        m_entry->removeBills(day);
    m_entry.reset();
    forgetTrailOfTheTestsDays();
}

void TestHistoryWindow::list(QDate day)
{
    m_days << day;
    m_entry->picker("ListViewDTPicker")->setDate(day);
    m_entry->click("TampilCommand");
}

void TestHistoryWindow::save(const QString &ktp, const QString &name, const QString &room, const QString &nights,
                             QDate day)
{
    m_entry->fill(ktp, name, room, nights, day);
    m_entry->click("SimpanCommand");
}

void TestHistoryWindow::pressShortcut()
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
}

void TestHistoryWindow::selectFirst(const QString &action) const
{
    QVERIFY(QTest::qWaitForWindowExposed(history()));
    QTreeWidget *view = historyView();
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = view->topLevelItem(row);
        if (item->text(HistoryWindow::TindakanColumn) == action) {
            view->scrollToItem(item);
            // The row is wider than the window: click its part in sight.
            const QPoint where = view->visualItemRect(item).intersected(view->viewport()->rect()).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
            QCOMPARE(view->currentItem(), item);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + action));
}

bool TestHistoryWindow::newestFirst() const
{
    const QTreeWidget *view = historyView();
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{6}$"));
    QString newer = QStringLiteral("9999");
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QString time = view->topLevelItem(row)->text(HistoryWindow::WaktuColumn);
        if (!stamp.match(time).hasMatch() || time > newer)
            return false;
        newer = time;
    }
    return true;
}

void TestHistoryWindow::shortcutShowsTheDaysChangesNewestFirst()
{
    const QDate day(2032, 4, 3);
    const QString desk = thisDesk();
    list(day);
    save(QStringLiteral("K1"), QStringLiteral("Ayu"), QStringLiteral("201"), QStringLiteral("2"), day);
    m_entry->clickRow(0);
    m_entry->type("NamaTamuText", QStringLiteral("Ayu Lestari"));
    m_entry->type("KodeKamarText", QStringLiteral("S1"));
    m_entry->click("KoreksiCommand");
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    administer(
        QStringLiteral("insert into bill values ('K2', '%1', 'Tamu Admin', null, 3)").arg(day.toString(Qt::ISODate)));

    // The shortcut works while the clerk is typing in a field.
    m_entry->text("KtpText")->setFocus();
    pressShortcut();
    QVERIFY(history() && history()->isVisible());
    QCOMPARE(history()->windowTitle(), QStringLiteral("Riwayat"));
    const QString date = day.toString(Qt::ISODate);
    QCOMPARE(historyRows(),
             (QStringList{
                 QStringLiteral("root@localhost||Tambah|||||||K2|%1|Tamu Admin||3|").arg(date),
                 QStringLiteral("%1|%2|Hapus|K1|%3|Ayu Lestari|S1|2|3,000,000.00||||||").arg(Account, desk, date),
                 QStringLiteral("%1|%2|Koreksi|K1|%3|Ayu|201|2|900,000.00|K1|%3|Ayu Lestari|S1|2|3,000,000.00")
                     .arg(Account, desk, date),
                 QStringLiteral("%1|%2|Tambah|||||||K1|%3|Ayu|201|2|900,000.00").arg(Account, desk, date),
             }));
    QVERIFY(newestFirst());
}

void TestHistoryWindow::contextMenuOpensTheListedDay()
{
    const QDate listed(2032, 4, 4), picked(2032, 4, 5);
    m_days << picked;
    list(listed);
    save(QStringLiteral("L1"), QStringLiteral("Di hari yang tampil"), QStringLiteral("101"), QStringLiteral("1"),
         listed);
    save(QStringLiteral("P1"), QStringLiteral("Di hari lain"), QStringLiteral("101"), QStringLiteral("1"), picked);
    // Picking another day lists nothing yet: the list still shows the first.
    list(listed);
    m_entry->picker("ListViewDTPicker")->setDate(picked);

    QTreeView *view = m_entry->list();
    QVERIFY2(view->toolTip().contains(QLatin1String("Ctrl+H")), qPrintable(view->toolTip()));
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->isShortcutVisibleInContextMenu())
                shown += action->text() + u' ' + action->shortcut().toString() + u';';
        }
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint where = view->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, view->viewport()->mapToGlobal(where));
    QApplication::sendEvent(view->viewport(), &event);
    QCOMPARE(shown, QStringLiteral("Riwayat Ctrl+H;"));

    QVERIFY(history() && history()->isVisible());
    QCOMPARE(history()->day(), listed);
    const QStringList rows = historyRows();
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.first().contains(QLatin1String("|Di hari yang tampil|")), qPrintable(rows.first()));
}

void TestHistoryWindow::openingAgainReadsAgain()
{
    const QDate day(2032, 4, 6);
    list(day);
    save(QStringLiteral("A1"), QStringLiteral("Pertama"), QStringLiteral("101"), QStringLiteral("1"), day);
    pressShortcut();
    QCOMPARE(historyRows().size(), 1);
    HistoryWindow *first = history();
    first->close();

    save(QStringLiteral("A2"), QStringLiteral("Kedua"), QStringLiteral("101"), QStringLiteral("1"), day);
    pressShortcut();
    QCOMPARE(history(), first);
    QVERIFY(first->isVisible());
    const QStringList rows = historyRows();
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows.first().contains(QLatin1String("|Kedua|")), qPrintable(rows.first()));
}

void TestHistoryWindow::restoreBringsBackTheDeletedValues_data()
{
    QTest::addColumn<QString>("insert");  // as the administrator; the bill is then deleted by the clerk
    QTest::addColumn<QString>("stored");  // the bill as stored after its return
    QTest::newRow("quotes and non-Latin text changed on the way back")
        << QStringLiteral(
               "set names utf8mb4; insert into bill values ('R1', '2032-04-06', 'O''Brien \\\\ Đặng 王 😀', 'S1', 4)")
        << QStringLiteral("R1|O'Brien \\ Đặng 王 😀|S1|4");
    QTest::newRow("Null room and nights come back empty")
        << QStringLiteral("insert into bill values ('R2', '2032-04-06', null, null, null)")
        << QStringLiteral("R2|<null>|<null>|<null>");
}

void TestHistoryWindow::restoreBringsBackTheDeletedValues()
{
    QFETCH(QString, insert);
    QFETCH(QString, stored);
    const QDate day(2032, 4, 6);
    list(day);
    administer(insert);
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    QCOMPARE(m_entry->storedBills(day), QStringList());
    pressShortcut();
    QCOMPARE(historyRows().size(), 2);

    selectFirst(QStringLiteral("Tambah"));
    QVERIFY(!restoreButton()->isEnabled());
    selectFirst(QStringLiteral("Hapus"));
    QVERIFY(restoreButton()->isEnabled());
    const QString deleted = historyRows().first();
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(m_entry->storedBills(day), QStringList{stored});

    // The trail records the return as the program's insert, with the deleted values.
    const QStringList rows = historyRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.first().section(u'|', 0, 2), QStringLiteral("%1|%2|Tambah").arg(Account, thisDesk()));
    QCOMPARE(rows.first().section(u'|', 9), deleted.section(u'|', 3, 8));
}

void TestHistoryWindow::restoreOnALivePairIsRefusedAndChangesNothing()
{
    const QDate day(2032, 4, 5);
    list(day);
    save(QStringLiteral("D1"), QStringLiteral("Yang dihapus"), QStringLiteral("101"), QStringLiteral("1"), day);
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    save(QStringLiteral("D1"), QStringLiteral("Yang baru"), QStringLiteral("201"), QStringLiteral("2"), day);
    pressShortcut();
    const QStringList before = historyRows();
    QCOMPARE(before.size(), 3);

    selectFirst(QStringLiteral("Hapus"));
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QLatin1String("1062")), qPrintable(messages.first()));
    QCOMPARE(m_entry->storedBills(day), QStringList{QStringLiteral("D1|Yang baru|201|2")});
    QCOMPARE(historyRows(), before);
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
