// "Riwayat" through the real entry window on the test database: opened by
// its shortcut and from the list's context menu for the listed day, its rows
// newest first, and read again when opened again. Amounts show in the C
// locale's form.
#include "entrywindow.h"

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
} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shortcutShowsTheDaysChangesNewestFirst();
    void contextMenuOpensTheListedDay();
    void openingAgainReadsAgain();

private:
    void list(QDate day);
    void save(const QString &ktp, const QString &name, const QString &room, const QString &nights, QDate day);
    void pressShortcut();
    HistoryWindow *history() const;
    // The history's rows without their time, each cell joined by '|'.
    QStringList historyRows() const;
    // Whether every row's time is to the microsecond and none is newer than the one above.
    bool newestFirst() const;

    std::unique_ptr<EntryWindow> m_entry;
    QList<QDate> m_days;
};

void TestHistoryWindow::init()
{
    forgetTrailOfTheTestsDays();
    m_entry = std::make_unique<EntryWindow>();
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
    m_entry->type("KtpText", ktp);
    m_entry->type("NamaTamuText", name);
    m_entry->type("KodeKamarText", room);
    m_entry->type("LamaInapText", nights);
    m_entry->picker("CheckOutDTPicker")->setDate(day);
    m_entry->click("SimpanCommand");
}

void TestHistoryWindow::pressShortcut()
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
}

HistoryWindow *TestHistoryWindow::history() const
{
    HistoryWindow *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("RiwayatWindow")) {
            if (found)
                qFatal("more than one history window");
            found = qobject_cast<HistoryWindow *>(widget);
        }
    }
    return found;
}

QStringList TestHistoryWindow::historyRows() const
{
    auto *view = history()->findChild<QTreeWidget *>(QStringLiteral("RiwayatView"));
    QStringList rows;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = view->topLevelItem(row);
        QStringList cells;
        for (int column = HistoryWindow::AkunColumn; column < HistoryWindow::ColumnCount; ++column)
            cells << item->text(column);
        rows << cells.join(u'|');
    }
    return rows;
}

bool TestHistoryWindow::newestFirst() const
{
    auto *view = history()->findChild<QTreeWidget *>(QStringLiteral("RiwayatView"));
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
    administer(QStringLiteral("insert into bill values ('K2', '%1', 'Tamu Admin', null, 3)").arg(day.toString(Qt::ISODate)));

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
    save(QStringLiteral("L1"), QStringLiteral("Di hari yang tampil"), QStringLiteral("101"), QStringLiteral("1"), listed);
    save(QStringLiteral("P1"), QStringLiteral("Di hari lain"), QStringLiteral("101"), QStringLiteral("1"), picked);
    // Picking another day lists nothing yet: the list still shows the first.
    list(listed);
    m_entry->picker("ListViewDTPicker")->setDate(picked);

    QTreeWidget *view = m_entry->list();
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

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
