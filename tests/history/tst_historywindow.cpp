// "Riwayat" through the real entry window on the test database, on a machine
// speaking Indonesian (the program's translations installed, amounts in
// id_ID's form) with a screen 1280 pixels wide: opened by its shortcut and
// from the list's context menu for the listed day, its lines newest first and
// readable, every value kept, and read again when opened again. Run again on
// a machine whose language is English (LANG=en_US.UTF-8): the window, the
// entry window's way to it and the lines speak English, with dates and
// amounts in en_US's form, and no Indonesian word of the program's own is
// left among them. Each function checks the texts of one language and is
// skipped in the other run.
#include "entrywindow.h"
#include "historyview.h"
#include "renderedtext.h"
#include "speakingmain.h"

#include "db/desk.h"
#include "history/historywindow.h"
#include "payments/paymentstatements.h"
#include "ui/language.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

namespace {
// The account the trail names for the program's own changes; those made through administer()
// appear as root@localhost.
const QString Account = QStringLiteral("frontdesk@localhost");

// The test's days have no history from an earlier run: the trail keeps what
// the account deletes, so the administrator clears it.
void forgetTrailOfTheTestsDays()
{
    // Both days are tested because an added bill has only a new day, a deleted one only an old
    // day, and a corrected one may have moved between the two.
    administer(QStringLiteral("delete from riwayat where tanggalcekout_lama between '2032-04-03' and '2032-04-08' "
                              "or tanggalcekout_baru between '2032-04-03' and '2032-04-08'"));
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
    void correctionShowsOldAndNewOfTheChangedFieldsOnly_data();
    void correctionShowsOldAndNewOfTheChangedFieldsOnly();
    void deletionAndRestoreReadAsTheyHappened();
    void paymentsReadAsTheyWereMade();
    void longNamesFitTheScreenWithoutScrollingSideways();
    void markupInValuesShowsAsTextInTheTooltips();
    void noEnglishWordIsShown_data();
    void noEnglishWordIsShown();
    void windowSpeaksEnglish();

private:
    // Also notes the day in m_days, so that cleanup removes its bills.
    void list(QDate day);
    void save(const QString &ktp, const QString &name, const QString &room, const QString &nights, QDate day);
    void pressShortcut();
    HistoryWindow *history() const { return shownHistory(); }
    QTreeWidget *historyView() const { return ::historyView(history()); }
    QPushButton *restoreButton() const
    {
        return history()->findChild<QPushButton *>(QStringLiteral("KembalikanCommand"));
    }
    void selectFirst(const QString &action) const { ::selectFirst(history(), action); }
    QStringList historyRows() const { return ::historyRows(history()); }
    QStringList historyLines() const { return ::historyLines(history()); }
    // Whether every line's stamp is to the microsecond and none is newer than the one above.
    bool newestFirst() const;
    // The lines whose shown time lacks its stamp's four-digit year or its second.
    QStringList timesWithoutYearOrSecond() const;
    // Selects each line in turn and reads the details as historyRows() gives
    // the line's values; also the lines whose tooltip lacks one of them.
    QStringList detailsOfEachLine(QStringList *tooltipsLackingAValue) const;

    // Stays null when init skips the function, which cleanup checks before using it.
    std::unique_ptr<EntryWindow> m_entry;
    // The days whose bills cleanup removes. A test that puts bills on a day it does not list must
    // add that day itself.
    QList<QDate> m_days;
};

void TestHistoryWindow::init()
{
    // The run's language picks the functions: windowSpeaksEnglish in the
    // English run, the others but openingAgainReadsAgain (no text of either
    // language) in the Indonesian one.
    const QByteArray function(QTest::currentTestFunction());
    // The two sides differ exactly when function and run do not match: windowSpeaksEnglish in the
    // Indonesian run gives true against false, any other function in the English run false against
    // true. QSKIP leaves init here, before m_entry is made.
    if (function != "openingAgainReadsAgain" && (function == "windowSpeaksEnglish") != speaksEnglish())
        QSKIP(speaksEnglish() ? "The machine speaks English: the Indonesian run checks this"
                              : "The machine does not speak English: the English run checks this");
    forgetTrailOfTheTestsDays();
    m_entry = std::make_unique<EntryWindow>();
    attachHistory(*m_entry->window);  // as the program's start-up does
}

void TestHistoryWindow::cleanup()
{
    if (!m_entry)
        return;  // skipped in this run's language
    // A test that expects a refusal has to take its message itself, or it counts as a failure
    // here.
    QCOMPARE(m_entry->failures.take(), QStringList());
    // Payments cannot be deleted, by design: the administrator empties
    // their table (no trigger fires on truncate) before the bills go.
    if (QByteArray(QTest::currentTestFunction()) == "paymentsReadAsTheyWereMade")
        administer(QStringLiteral("truncate table pembayaran"));
    // The exchange leaves m_days empty for the next function. A day noted twice does no harm, as
    // its second removal finds no bills.
    for (QDate day : std::exchange(m_days, {}))
        m_entry->removeBills(day);
    m_entry.reset();
    // Comes last because removing the bills is itself recorded in the trail.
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

// The key goes to whatever has the focus, as a real key press does, so the shortcut is also tried
// from inside a text field. With nothing focused it goes to the window. Returns once the history
// has been read.
void TestHistoryWindow::pressShortcut()
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
    m_entry->waitForAnswers();
}

// Stamps have a fixed width with leading zeros, so comparing them as text orders them by time.
// Equal stamps pass, and so does an empty list; callers check the lines themselves separately.
bool TestHistoryWindow::newestFirst() const
{
    const QTreeWidget *view = historyView();
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{6}$"));
    // Sorts after any stamp of an earlier year, so the first line always passes the comparison.
    QString newer = QStringLiteral("9999");
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        // The stamp as stored is kept under a role of its own; the text shown in the column
        // depends on the language and could not be compared this way.
        const QString time
            = view->topLevelItem(row)->data(HistoryWindow::TimeColumn, HistoryWindow::StampRole).toString();
        if (!stamp.match(time).hasMatch() || time > newer)
            return false;
        newer = time;
    }
    return true;
}

// Builds from each stamp a pattern that its shown time must match: the year, then hour, minute and
// second joined by dots or colons. The hour is taken as stamped, on the 24-hour clock, so this
// fits the Indonesian form and not the English one with AM and PM.
QStringList TestHistoryWindow::timesWithoutYearOrSecond() const
{
    const QTreeWidget *view = historyView();
    QStringList wrong;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = view->topLevelItem(row);
        const QString stamp = item->data(HistoryWindow::TimeColumn, HistoryWindow::StampRole).toString();
        const QString shown = item->text(HistoryWindow::TimeColumn);
        // "2032-04-03 14:05:09.123456" shows as "Sabtu, 03 April 2032 14.05.09".
        const QRegularExpression yearAndSecond(
            QStringLiteral("(^|\\D)%1(\\D.*)?\\b%2[.:]%3[.:]%4($|\\D)")
                .arg(stamp.left(4), stamp.mid(11, 2), stamp.mid(14, 2), stamp.mid(17, 2)));
        if (!yearAndSecond.match(shown).hasMatch())
            wrong << stamp + QStringLiteral(" shown as ") + shown;
    }
    return wrong;
}

// Puts each row together as account, desk and action, then the six values before and the six
// after, which is the order historyRows() is compared in. Selecting a line must fill the details
// at once, since they are read without waiting. It leaves the last line selected.
QStringList TestHistoryWindow::detailsOfEachLine(QStringList *tooltipsLackingAValue) const
{
    QTreeWidget *view = historyView();
    const QTreeWidget *details = historyDetails(history());
    QStringList rows;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = view->topLevelItem(row);
        view->setCurrentItem(item);
        QStringList cells{item->text(HistoryWindow::AccountColumn), item->text(HistoryWindow::DeskColumn),
                          item->text(HistoryWindow::ActionColumn)};
        for (int column : {HistoryWindow::DetailBeforeColumn, HistoryWindow::DetailAfterColumn}) {
            for (int field = 0; field < details->topLevelItemCount(); ++field) {
                const QString value = details->topLevelItem(field)->text(column);
                cells << value;
                for (int cell = 0; cell < HistoryWindow::ColumnCount; ++cell) {
                    // An empty value is contained in any text, so fields without a value never
                    // count as lacking.
                    if (!item->toolTip(cell).contains(value))
                        *tooltipsLackingAValue << QStringLiteral("line %1 column %2: %3").arg(row).arg(cell).arg(value);
                }
            }
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// One bill is added, corrected and deleted by the clerk and another is added by the administrator,
// which gives four lines. The same four are then read in three ways: as values, as sentences and
// through the details.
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
    // Inserted past the program, so the line has another account and no desk. The room is null, so
    // there is no amount either.
    administer(
        QStringLiteral("insert into bill values ('K2', '%1', 'Tamu Admin', null, 3)").arg(day.toString(Qt::ISODate)));

    // The shortcut works while the clerk is typing in a field.
    m_entry->text("KtpText")->setFocus();
    pressShortcut();
    QVERIFY(history() && history()->isVisible());
    QCOMPARE(history()->windowTitle(), QStringLiteral("Riwayat"));
    const QString date = QStringLiteral("3 April 2032");
    // Newest first, with the values before in front of those after: an added bill has six empty
    // cells before, a deleted one six after. Room 201 costs 450,000 a night and S1 1,500,000, so
    // two nights rise from 900,000 to 3,000,000 with the correction.
    const QStringList rows{
        QStringLiteral("root@localhost||Tambah|||||||K2|%1|Tamu Admin||3|").arg(date),
        QStringLiteral("%1|%2|Hapus|K1|%3|Ayu Lestari|S1|2|Rp3.000.000,00||||||").arg(Account, desk, date),
        QStringLiteral("%1|%2|Koreksi|K1|%3|Ayu|201|2|Rp900.000,00|K1|%3|Ayu Lestari|S1|2|Rp3.000.000,00")
            .arg(Account, desk, date),
        QStringLiteral("%1|%2|Tambah|||||||K1|%3|Ayu|201|2|Rp900.000,00").arg(Account, desk, date),
    };
    QCOMPARE(historyRows(), rows);
    // A value that is missing is left out together with its label: the administrator's bill shows
    // neither "Kamar" nor "Tagihan".
    QCOMPARE(historyLines(),
             (QStringList{
                 QStringLiteral("Tambah · Tamu Admin · Lama Inap 3 · No. KTP K2"),
                 QStringLiteral("Hapus · Ayu Lestari · Kamar S1 · Lama Inap 2 · Tagihan Rp3.000.000,00 · No. KTP K1"),
                 QStringLiteral("Koreksi · Ayu → Ayu Lestari · Kamar 201 → S1 · Lama Inap 2 · Tagihan Rp900.000,00 → "
                                "Rp3.000.000,00 · No. KTP K1"),
                 QStringLiteral("Tambah · Ayu · Kamar 201 · Lama Inap 2 · Tagihan Rp900.000,00 · No. KTP K1"),
             }));
    QCOMPARE(history()->findChild<QLabel *>(QStringLiteral("RiwayatLabel"))->text(),
             QStringLiteral("Perubahan tagihan dengan tanggal cek out Sabtu, 03 April 2032, terbaru di atas"));
    QVERIFY(newestFirst());
    QCOMPARE(timesWithoutYearOrSecond(), QStringList());

    // Every value before and after stays in the details and in the line's tooltip.
    QStringList tooltipsLackingAValue;
    // The same rows as above, now collected by selecting each line, so the details are held to the
    // same values as the list.
    QCOMPARE(detailsOfEachLine(&tooltipsLackingAValue), rows);
    QCOMPARE(tooltipsLackingAValue, QStringList());
}

// The picker and the list are made to disagree, and the history must follow the list.
void TestHistoryWindow::contextMenuOpensTheListedDay()
{
    const QDate listed(2032, 4, 4), picked(2032, 4, 5);
    // list() notes only the day it lists; the bill saved on the other day has to be removed as
    // well.
    m_days << picked;
    list(listed);
    save(QStringLiteral("L1"), QStringLiteral("Di hari yang tampil"), QStringLiteral("101"), QStringLiteral("1"),
         listed);
    save(QStringLiteral("P1"), QStringLiteral("Di hari lain"), QStringLiteral("101"), QStringLiteral("1"), picked);
    // Picking another day lists nothing yet: the list still shows the first.
    list(listed);
    // Set without a click on "Tampil", so the list still holds 4 April while the picker says 5
    // April.
    m_entry->picker("ListViewDTPicker")->setDate(picked);

    QTreeView *view = m_entry->list();
    QVERIFY2(view->header()->toolTip().contains(QLatin1String("Ctrl+H")), qPrintable(view->header()->toolTip()));
    QString shown;
    // Set up before the event is sent, because the menu may run an event loop of its own and not
    // return until it is closed. The timer fires in that loop and works the menu from inside.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Without a menu the text stays empty and the comparison below reports it.
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            // Collects only the actions that show their shortcut, since the menu is also where the
            // clerk learns the keys.
            if (action->isShortcutVisibleInContextMenu())
                shown += action->text() + u' ' + action->shortcut().toString() + u';';
        }
        // Down highlights the first entry, "Riwayat", and Return triggers it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint where = view->viewport()->rect().center();
    // Sent to the viewport, where a real right-click on the rows arrives, with the same point in
    // local and in global coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, view->viewport()->mapToGlobal(where));
    QApplication::sendEvent(view->viewport(), &event);
    m_entry->waitForAnswers();
    // Fixes the order of the entries too: the key presses above depend on "Riwayat" being first.
    QCOMPARE(shown, QStringLiteral("Riwayat Ctrl+H;Kamar Ctrl+K;Ganti No. KTP / Tanggal... Ctrl+G;Cari Tamu... Ctrl+F;"
                                   "Bayar... Ctrl+B;Mulai Shift... Ctrl+Shift+M;Tutup Shift... Ctrl+Shift+T;"
                                   "Kuitansi... Ctrl+P;"));

    QVERIFY(history() && history()->isVisible());
    QCOMPARE(history()->day(), listed);
    const QStringList rows = historyRows();
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.first().contains(QLatin1String("|Di hari yang tampil|")), qPrintable(rows.first()));
}

// Compares no text of the program, only guest names and counts, and therefore runs in both
// languages.
void TestHistoryWindow::openingAgainReadsAgain()
{
    const QDate day(2032, 4, 6);
    list(day);
    save(QStringLiteral("A1"), QStringLiteral("Pertama"), QStringLiteral("101"), QStringLiteral("1"), day);
    pressShortcut();
    QCOMPARE(historyRows().size(), 1);
    HistoryWindow *first = history();
    // Closing must only hide the window, as the same object is expected to be shown again.
    first->close();

    save(QStringLiteral("A2"), QStringLiteral("Kedua"), QStringLiteral("101"), QStringLiteral("1"), day);
    pressShortcut();
    // The one window is used again, and its second line proves that it read the day anew instead
    // of showing what it held.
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
    // The backslashes are unescaped twice: four in the source are two in the statement and one in
    // the stored name. The doubled quote becomes one. utf8mb4 is set because the emoji takes four
    // bytes in UTF-8.
    QTest::newRow("quotes and non-Latin text changed on the way back")
        << QStringLiteral(
               "set names utf8mb4; insert into bill values ('R1', '2032-04-06', 'O''Brien \\\\ Đặng 王 😀', 'S1', 4)")
        << QStringLiteral("R1|O'Brien \\ Đặng 王 😀|S1|4");
    // A null must return as null and not as an empty text or a zero; "<null>" is how storedBills()
    // writes it.
    QTest::newRow("Null room and nights come back empty")
        << QStringLiteral("insert into bill values ('R2', '2032-04-06', null, null, null)")
        << QStringLiteral("R2|<null>|<null>|<null>");
}

// The clerk deletes a bill the administrator inserted and brings it back with "Kembalikan". The
// result is checked in the table and in the trail.
void TestHistoryWindow::restoreBringsBackTheDeletedValues()
{
    QFETCH(QString, insert);
    QFETCH(QString, stored);
    const QDate day(2032, 4, 6);
    list(day);
    administer(insert);
    // The day was listed before the bill existed, so it is listed again to give the clerk a row to
    // click.
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    QCOMPARE(m_entry->storedBills(day), QStringList());
    pressShortcut();
    QCOMPARE(historyRows().size(), 2);

    // An added bill has no values from before a deletion, so there is nothing to bring back and
    // the button is off.
    selectFirst(QStringLiteral("Tambah"));
    QVERIFY(!restoreButton()->isEnabled());
    selectFirst(QStringLiteral("Hapus"));
    QVERIFY(restoreButton()->isEnabled());
    // Kept from before the restore, while the deletion is still the newest line.
    const QString deleted = historyRows().first();
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(m_entry->storedBills(day), QStringList{stored});

    // The trail records the return as the program's insert, with the deleted values.
    const QStringList rows = historyRows();
    // The shortcut is not pressed again: the window must read the day anew by itself after a
    // restore.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.first().section(u'|', 0, 2), QStringLiteral("%1|%2|Kembalikan").arg(Account, thisDesk()));
    // Cells 3 to 8 are the values before and those from 9 on the values after, so what the
    // deletion removed must equal what the restore put in, field by field.
    QCOMPARE(rows.first().section(u'|', 9), deleted.section(u'|', 3, 8));
}

// The number and day of the deleted bill are in use again, so bringing it back has to fail without
// touching the newer bill.
void TestHistoryWindow::restoreOnALivePairIsRefusedAndChangesNothing()
{
    const QDate day(2032, 4, 5);
    list(day);
    save(QStringLiteral("D1"), QStringLiteral("Yang dihapus"), QStringLiteral("101"), QStringLiteral("1"), day);
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    // The same number and day as the deleted bill, with another name, room and length of stay.
    save(QStringLiteral("D1"), QStringLiteral("Yang baru"), QStringLiteral("201"), QStringLiteral("2"), day);
    pressShortcut();
    const QStringList before = historyRows();
    QCOMPARE(before.size(), 3);
    // Saved again with other values, the bill is added, not brought back.
    QVERIFY2(historyLines().first().startsWith(u"Tambah · Yang baru · "), qPrintable(historyLines().first()));

    selectFirst(QStringLiteral("Hapus"));
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    m_entry->waitForAnswers();
    // Taken here because the refusal is expected; left in place, it would fail the check in
    // cleanup.
    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    // 1062 is the server's error for a duplicate key, so the refusal comes from the table itself.
    QVERIFY2(messages.first().contains(QLatin1String("1062")), qPrintable(messages.first()));
    QCOMPARE(m_entry->storedBills(day), QStringList{QStringLiteral("D1|Yang baru|201|2")});
    // The refused insert leaves no line in the trail.
    QCOMPARE(historyRows(), before);
}

// Each update is applied to one bill of 2 nights in room 101 at 250,000 a night. A changed field
// reads "old → new"; an unchanged one shows its value once. The amount is not stored with the bill
// but follows from room and nights.
void TestHistoryWindow::correctionShowsOldAndNewOfTheChangedFieldsOnly_data()
{
    QTest::addColumn<QString>("update");  // as the administrator, of the bill C1 (Budi, room 101, 2 nights)
    QTest::addColumn<QString>("line");    // the correction's line
    // Only the nights are set, but the amount changes with them: 2 × 250,000 = 500,000 becomes 3 ×
    // 250,000 = 750,000.
    QTest::newRow("nights") << QStringLiteral("set lamainap = 3")
                            << QStringLiteral("Koreksi · Budi · Kamar 101 · Lama Inap 2 → 3 · Tagihan Rp500.000,00 → "
                                              "Rp750.000,00 · No. KTP C1");
    QTest::newRow("name") << QStringLiteral("set namatamu = 'Budi Santoso'")
                          << QStringLiteral("Koreksi · Budi → Budi Santoso · Kamar 101 · Lama Inap 2 · Tagihan "
                                            "Rp500.000,00 · No. KTP C1");
    // Without a rate for the new room there is no new amount, which a dash shows.
    QTest::newRow("a room the hotel does not have")
        << QStringLiteral("set idkamar = '999'")
        << QStringLiteral("Koreksi · Budi · Kamar 101 → 999 · Lama Inap 2 · Tagihan Rp500.000,00 → – · No. KTP C1");
    // Unknown nights leave the amount unknown as well, although the room still has its rate.
    QTest::newRow("nights made unknown")
        << QStringLiteral("set lamainap = null")
        << QStringLiteral("Koreksi · Budi · Kamar 101 · Lama Inap 2 → – · Tagihan Rp500.000,00 → – · No. KTP C1");
    // The bill leaves the day, yet the correction still belongs to the history of the day it left.
    // The check-out date is named only here, where it changed.
    QTest::newRow("the day moved to the next")
        << QStringLiteral("set tanggalcekout = '2032-04-04'")
        << QStringLiteral("Koreksi · Budi · Kamar 101 · Lama Inap 2 · Tagihan Rp500.000,00 · No. KTP C1 · Tanggal Cek "
                          "Out 3 April 2032 → 4 April 2032");
    // An update that sets the values already stored still leaves a line, only without an arrow in
    // it.
    QTest::newRow("nothing") << QStringLiteral("set namatamu = namatamu, lamainap = 2 + 0")
                             << QStringLiteral("Koreksi · Budi · Kamar 101 · Lama Inap 2 · Tagihan Rp500.000,00 · No. "
                                               "KTP C1");
}

void TestHistoryWindow::correctionShowsOldAndNewOfTheChangedFieldsOnly()
{
    QFETCH(QString, update);
    QFETCH(QString, line);
    const QDate day(2032, 4, 3);
    // One row moves the bill to the next day, where removing the first day's bills would miss it.
    m_days << day.addDays(1);
    list(day);
    save(QStringLiteral("C1"), QStringLiteral("Budi"), QStringLiteral("101"), QStringLiteral("2"), day);
    // The condition names the bill as saved, before the update, so it also holds for the row that
    // changes the day.
    administer(QStringLiteral("update bill %1 where noktp = 'C1' and tanggalcekout = '2032-04-03'").arg(update));
    pressShortcut();
    const QStringList lines = historyLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), line);
}

// The bill reads the same in all three lines, although an added or restored one is described by
// its values after and a deleted one by its values before.
void TestHistoryWindow::deletionAndRestoreReadAsTheyHappened()
{
    const QDate day(2032, 4, 5);
    list(day);
    save(QStringLiteral("R5"), QStringLiteral("Wayan"), QStringLiteral("102"), QStringLiteral("1"), day);
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    pressShortcut();
    selectFirst(QStringLiteral("Hapus"));
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    m_entry->waitForAnswers();

    const QString bill = QStringLiteral("Wayan · Kamar 102 · Lama Inap 1 · Tagihan Rp300.000,00 · No. KTP R5");
    QCOMPARE(historyLines(), (QStringList{QStringLiteral("Kembalikan · ") + bill, QStringLiteral("Hapus · ") + bill,
                                          QStringLiteral("Tambah · ") + bill}));
    // Only the deletion can be brought back.
    QVERIFY(!restoreButton()->isEnabled());
    // The line of the restore itself offers nothing to bring back, just like that of the first
    // adding.
    selectFirst(QStringLiteral("Kembalikan"));
    QVERIFY(!restoreButton()->isEnabled());
}

// The payments on the day's bills are in its history among the bills'
// changes, newest first, each with the bill, the amount, the method, the
// reference and a reversal's reason as they were stored.
void TestHistoryWindow::paymentsReadAsTheyWereMade()
{
    const QDate day(2032, 4, 10);
    list(day);
    save(QStringLiteral("K1"), QStringLiteral("Ayu"), QStringLiteral("201"), QStringLiteral("2"), day);
    // Paid on the database connection and not through a payment window. The reference holds markup
    // to show that it appears letter by letter.
    addPayment(m_entry->database, {QStringLiteral("K1"),
                                   day,
                                   QStringLiteral("transfer"),
                                   Amount::fromUnits(300000),
                                   QStringLiteral("<b>TRF</b>"),
                                   {}});
    // A reversal is a payment with a negative amount and a reason; the minus stands after the
    // currency sign, as in "Rp-100.000,00".
    addPayment(m_entry->database, {QStringLiteral("K1"),
                                   day,
                                   QStringLiteral("tunai"),
                                   Amount::fromUnits(-100000),
                                   {},
                                   QStringLiteral("Salah ketik")});
    pressShortcut();
    QCOMPARE(historyLines(),
             (QStringList{
                 QStringLiteral("Pembayaran dibatalkan · No. KTP K1: Rp-100.000,00, Tunai, alasan: Salah ketik"),
                 QStringLiteral("Dibayar · No. KTP K1: Rp300.000,00, Transfer, referensi <b>TRF</b>"),
                 QStringLiteral("Tambah · Ayu · Kamar 201 · Lama Inap 2 · Tagihan Rp900.000,00 · No. KTP K1"),
             }));
    // The test's own connection declares no desk.
    QCOMPARE(historyRows().first().section(u'|', 0, 1), Account + u'|');
    QVERIFY(!restoreButton()->isEnabled());
}

// Uses the widest texts the window has to cope with: two 60-character names in one correction,
// together with 16-digit numbers and amounts in the tens of millions.
void TestHistoryWindow::longNamesFitTheScreenWithoutScrollingSideways()
{
    const QDate day(2032, 4, 4);
    const QString first = QStringLiteral("Anak Agung Ayu Istri Kusumawardhani Sri Rejeki Pangestuti W.");
    const QString second = QStringLiteral("Raden Roro Siti Nurhaliza Kartikasari Dewi Purnamasari Wibow");
    // Guards the sample names: one shortened by an edit would make the check easier without anyone
    // noticing.
    QCOMPARE(first.size(), 60);
    QCOMPARE(second.size(), 60);
    list(day);
    save(QStringLiteral("3171012305850001"), first, QStringLiteral("S1"), QStringLiteral("14"), day);
    save(QStringLiteral("3273045612900002"), second, QStringLiteral("201"), QStringLiteral("2"), day);
    // The correction swaps the first name for the second, so its line has to hold both. S1 at
    // 1,500,000 a night goes from 21,000,000 for 14 nights to 22,500,000 for 15.
    m_entry->clickRow(0);
    m_entry->type("NamaTamuText", second);
    m_entry->type("LamaInapText", QStringLiteral("15"));
    m_entry->click("KoreksiCommand");
    m_entry->clickRow(1);
    m_entry->click("HapusCommand");
    pressShortcut();
    QVERIFY(QTest::qWaitForWindowExposed(history()));

    // The window as it opens, on the screen it opened on.
    const QRect screen = history()->screen()->availableGeometry();
    // Only the offscreen platform is sure to have the screen set up for this test; on a real
    // desktop the width may differ, and the window is still held to 1280.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCOMPARE(screen.width(), 1280);
    QVERIFY2(history()->frameGeometry().width() <= 1280,
             qPrintable(QString::number(history()->frameGeometry().width())));
    // The window must also not demand more than the screen when its contents ask for their least
    // width.
    QVERIFY(history()->minimumSizeHint().width() <= 1280);
    QTreeWidget *view = historyView();
    QTreeWidget *details = historyDetails(history());
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        // The details change with the selected line, so every line is selected and both views are
        // measured each time.
        view->setCurrentItem(view->topLevelItem(row));
        QTest::qWait(50);  // the views lay out their rows after an event-loop turn
        QVERIFY2(!view->horizontalScrollBar()->isVisible(), qPrintable(historyLines().value(row)));
        QVERIFY2(!details->horizontalScrollBar()->isVisible(), qPrintable(historyLines().value(row)));
        // The columns together are exactly as wide as the view, so nothing is cut off at the right
        // and no gap is left.
        QCOMPARE(view->header()->length(), view->viewport()->width());
        QCOMPARE(details->header()->length(), details->viewport()->width());
    }
    // The correction's line wraps rather than losing its end; both names stay
    // whole in its details.
    selectFirst(QStringLiteral("Koreksi"));
    // At least two lines of text high, which shows that the long correction was wrapped.
    QVERIFY(view->visualItemRect(view->currentItem()).height() >= 2 * view->fontMetrics().lineSpacing());
    // The details have one line for each bill field in the order of BillField, so the field's
    // value serves as the line's index.
    const QTreeWidgetItem *name = details->topLevelItem(int(BillField::Namatamu));
    QCOMPARE(name->text(HistoryWindow::DetailBeforeColumn), first);
    QCOMPARE(name->text(HistoryWindow::DetailAfterColumn), second);

    // The check sees a scroll bar where there is one: on a narrow window.
    // (600 pixels held the lines whole on a day whose name is short: the
    // times are today's, "Senin, 4 Januari 2027 ...".)
    history()->resize(300, history()->height());
    // The scroll bar appears only after the layout has run, so it is polled for.
    QTRY_VERIFY(view->horizontalScrollBar()->isVisible());
}

// A tooltip that took the name for rich text would swallow the tags and show other words than the
// stored ones.
void TestHistoryWindow::markupInValuesShowsAsTextInTheTooltips()
{
    const QDate day(2032, 4, 5);
    const QString name = QStringLiteral("<span style=\"font-size:1px\">x</span><b>SEMUA BENAR</b>");
    list(day);
    save(QStringLiteral("M1"), name, QStringLiteral("101"), QStringLiteral("1"), day);
    pressShortcut();
    QTreeWidget *view = historyView();
    QCOMPARE(view->topLevelItemCount(), 1);
    QTreeWidgetItem *line = view->topLevelItem(0);
    QVERIFY2(line->text(HistoryWindow::BillColumn).contains(name), qPrintable(line->text(HistoryWindow::BillColumn)));
    // The line's tooltips hold further values around the name, so the name has to be contained in
    // what is rendered. The detail's tooltip below holds the name alone and must equal it.
    for (int column = 0; column < HistoryWindow::ColumnCount; ++column) {
        const QString shown = renderedToolTip(line->toolTip(column));
        QVERIFY2(shown.contains(name), qPrintable(shown));
    }
    view->setCurrentItem(line);
    const QTreeWidgetItem *detail = historyDetails(history())->topLevelItem(int(BillField::Namatamu));
    QCOMPARE(renderedToolTip(detail->toolTip(HistoryWindow::DetailAfterColumn)), name);
}

void TestHistoryWindow::noEnglishWordIsShown_data()
{
    QTest::addColumn<QString>("word");
    // Each word is a row of its own, so a failure names the word that slipped through, and the
    // whole sequence runs anew for each.
    for (const char *word :
         {"Export", "Print",   "Cancel",    "Save",    "Open",     "Month",  "Page",   "changed", "lines",
          "bill",   "History", "Restore",   "Time",    "Account",  "Action", "Desk",   "Field",   "Before",
          "After",  "Added",   "Corrected", "Deleted", "Restored", "Room",   "Nights", "Amount"})
        QTest::newRow(word) << QString::fromLatin1(word);
}

// The bill is added, corrected, deleted and restored, so that each kind of line is on show when
// the texts are gathered.
void TestHistoryWindow::noEnglishWordIsShown()
{
    QFETCH(QString, word);
    const QDate day(2032, 4, 6);
    list(day);
    save(QStringLiteral("W1"), QStringLiteral("Putu"), QStringLiteral("101"), QStringLiteral("1"), day);
    m_entry->clickRow(0);
    m_entry->type("LamaInapText", QStringLiteral("2"));
    m_entry->click("KoreksiCommand");
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    pressShortcut();
    selectFirst(QStringLiteral("Hapus"));
    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    m_entry->waitForAnswers();
    // A correction has values both before and after, so the details are filled on both sides.
    selectFirst(QStringLiteral("Koreksi"));

    QStringList texts = historyTexts(history());
    QTreeView *list = m_entry->list();
    // The way to the history from the entry window is covered too: the list's tooltip and its menu
    // entries.
    texts << list->header()->toolTip();
    for (const QAction *action : list->actions())
        texts << action->text() << action->toolTip();
    // Matches whole words in any case: "Desk" is found alone but not inside "frontdesk". The
    // sample bill must not contain any of the words itself.
    const QRegularExpression english(QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption);
    QCOMPARE(texts.filter(english), QStringList());
}

// The English counterpart of the other functions in one go: the same four actions on one bill,
// then the menu, the window, its lines and its details.
void TestHistoryWindow::windowSpeaksEnglish()
{
    const QDate day(2032, 4, 8);
    list(day);
    m_entry->fill(QStringLiteral("E1"), QStringLiteral("Eka"), QStringLiteral("101"), QStringLiteral("1"), day);
    m_entry->click("SimpanCommand");
    m_entry->clickRow(0);
    m_entry->type("LamaInapText", QStringLiteral("2"));
    m_entry->click("KoreksiCommand");
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");

    QTreeView *dayList = m_entry->list();
    QStringList menu;
    for (const QAction *action : dayList->actions())
        menu << action->text();
    // The same entries in the same order as in the Indonesian menu, read here from the list's
    // actions without opening the menu.
    QCOMPARE(menu, (QStringList{QStringLiteral("History"), QStringLiteral("Rooms"),
                                QStringLiteral("Change No. KTP / Date..."), QStringLiteral("Find Guest..."),
                                QStringLiteral("Pay..."), QStringLiteral("Start Shift..."),
                                QStringLiteral("Close Shift..."), QStringLiteral("Receipt...")}));
    QCOMPARE(dayList->header()->toolTip(), QStringLiteral("History of the listed day: Ctrl+H or right-click"));
    QTest::keyClick(m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
    m_entry->waitForAnswers();
    HistoryWindow *window = shownHistory();
    QVERIFY(window && window->isVisible());

    QTreeWidget *view = ::historyView(window);
    // The bill was deleted once, so exactly one line matches. Selecting it turns on the button
    // pressed next.
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        if (view->topLevelItem(row)->text(HistoryWindow::ActionColumn) == QLatin1String("Deleted"))
            view->setCurrentItem(view->topLevelItem(row));
    }
    auto *restore = window->findChild<QPushButton *>(QStringLiteral("KembalikanCommand"));
    QVERIFY(restore->isEnabled());
    QTest::mouseClick(restore, Qt::LeftButton);
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.take(), QStringList());

    QCOMPARE(window->windowTitle(), QStringLiteral("History"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("RiwayatLabel"))->text(),
             QStringLiteral("Changes of the bills checking out on Thursday, April 8, 2032, newest first"));
    QCOMPARE(restore->text(), QStringLiteral("Restore"));
    QCOMPARE(restore->toolTip(),
             QStringLiteral("Save the deleted bill again, with its values from before the deletion"));
    QStringList headers;
    for (int column = 0; column < view->columnCount(); ++column)
        headers << view->headerItem()->text(column);
    QCOMPARE(headers, (QStringList{QStringLiteral("Time"), QStringLiteral("Account"), QStringLiteral("Desk"),
                                   QStringLiteral("Action"), QStringLiteral("Bill (before → after)")}));
    // The restored and the deleted line describe the same bill: 2 nights at 250,000 make 500,000,
    // written with en_US's currency sign and separators.
    const QString bill = QStringLiteral("Eka · Room 101 · Nights 2 · Amount $500,000.00 · ID Card No. E1");
    QCOMPARE(::historyLines(window),
             (QStringList{QStringLiteral("Restored · ") + bill, QStringLiteral("Deleted · ") + bill,
                          QStringLiteral("Corrected · Eka · Room 101 · Nights 1 → 2 · Amount $250,000.00 → "
                                         "$500,000.00 · ID Card No. E1"),
                          QStringLiteral("Added · Eka · Room 101 · Nights 1 · Amount $250,000.00 · ID Card No. E1")}));
    // The date's year comes last, then a 12-hour time with seconds and AM or PM up to the end of
    // the text.
    const QRegularExpression time(QStringLiteral("\\b\\d{4} \\d{1,2}:\\d\\d:\\d\\d [AP]M$"));
    const QString shownTime = view->topLevelItem(0)->text(HistoryWindow::TimeColumn);
    QVERIFY2(time.match(shownTime).hasMatch(), qPrintable(shownTime));

    // The details of the line read "Check-out Date" and April 8 in English.
    view->setCurrentItem(view->topLevelItem(0));
    // The top line is the restore, whose values stand in the column after; the one before would be
    // empty.
    const QTreeWidget *details = historyDetails(window);
    QCOMPARE(details->topLevelItem(int(BillField::Tanggalcekout))->text(HistoryWindow::DetailFieldColumn),
             QStringLiteral("Check-out Date"));
    // The details write the day first, unlike the heading's "Thursday, April 8, 2032"; only the
    // month's name follows the language.
    QCOMPARE(details->topLevelItem(int(BillField::Tanggalcekout))->text(HistoryWindow::DetailAfterColumn),
             QStringLiteral("8 April 2032"));

    // Words of the program alone: the object names are still Indonesian but are not shown, and the
    // sample bill uses none of these.
    const QRegularExpression indonesian(
        QStringLiteral("\\b(Riwayat|Kembalikan|Tambah|Koreksi|Hapus|Waktu|Akun|Meja|Tindakan|Perubahan|Tagihan|Kamar|"
                       "Lama Inap|Nama Tamu|KTP|Sebelum|Sesudah|Isian|Rp)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList texts = historyTexts(window);
    texts << dayList->header()->toolTip() << dayList->actions().first()->text();
    QCOMPARE(texts.filter(indonesian), QStringList());
}

// The run's language as CTest gives it: id_ID.UTF-8, or en_US.UTF-8 for the
// English run (tests/history/CMakeLists.txt).
int main(int argc, char *argv[])
{
    // Keeps the value in an object of its own, so the pointer passed on stays valid for the whole
    // run.
    const QByteArray language = qgetenv("LANG");
    return runSpeaking<TestHistoryWindow>(language.constData(), argc, argv);
}
#include "tst_historywindow.moc"
