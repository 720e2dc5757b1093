// Closing the day through the real windows on the test database: "Tutup
// Hari" in the report window lists what needs a look, asks, seals and closes
// the shown day and says so above the page; the entry window's "Simpan",
// "Koreksi" and "Hapus" on the closed day show the refusal with its number
// and keep the fields; "Buka Kembali" is offered to a manager's connection
// only and needs a reason.
#include "csvrecords.h"
#include "entrywindow.h"
#include "failurenumber.h"
#include "finishedjob.h"
#include "openedreport.h"
#include "pdftext.h"
#include "speakingmain.h"
#include "xlsxcells.h"

#include "close/closestatements.h"
#include "conversions/conversions.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "history/historywindow.h"
#include "historyview.h"
#include "month/monthwindow.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMap>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {
// The expected texts are tied to these dates: 20 August 2031 is a Wednesday ("Rabu"), and it
// shares a month with 5 August, so one month table and one range of days hold both. 1 June lies 80
// days before Day, 5 August only 15.
const QDate Day(2031, 8, 20);
const QDate EarlierOpenDay(2031, 8, 5);
const QDate LongBeforeOpenDay(2031, 6, 1);  // beyond the days looked back at

QString sqlDay(QDate day)
{
    // Gives "2031-08-20" for Day, the form the SQL below takes both spliced between quotes and
    // bound to a question mark.
    return day.toString(Qt::ISODate);
}

// Answers the reason dialog of "Buka Kembali" with a text once it shows;
// asked, when given, gets what the dialog asked.
void answerReasonWith(const QString &reason, QString *asked = nullptr)
{
    // Start this before triggering the action: a modal dialog may hold the test's next line until
    // it is answered, while the timer still ticks in the dialog's event loop. The timer has no
    // parent and ends itself only after answering, so what asked points to must live until then.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, reason, asked] {
        // No modal window yet, or one with another name, leaves the timer running for another try
        // 5 ms later.
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("ReopenReason"))
            return;
        // Stopped before the dialog is accepted, so no later tick answers a second time. It is
        // deleted later, not here, because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        // Read before accepting, while the dialog still surely exists.
        if (asked)
            *asked = dialog->labelText();
        dialog->setTextValue(reason);
        dialog->accept();
    });
    timer->start();
}

// The text of every page of the shown day's PDF export, one text.
QString shownDayPdfText(ReportWindow *window)
{
    // The folder and the PDF in it go when this function returns, so the text is taken out before
    // then.
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("hari.pdf"));
    // The export runs as a job, so the file is read only after its outcome is Done. qFatal stands
    // in for QVERIFY, which can only leave a function that returns nothing.
    if (finishedJob(window->outputs().jobs(), [&] { window->exportShownDayTo(ReportWindow::FileKind::Pdf, file); })
        != WorkOutcome::Done)
        qFatal("the PDF was not written");
    QStringList lines;
    for (const QStringList &page : pdfTextPages(file))
        lines << page;
    return lines.join(u'\n');
}

// The workbook's and the CSV's rate and amount of one bill of the shown
// day, and the workbook's day total: "rate|amount" each.
QStringList exportedAmounts(ReportWindow *window, const QString &ktp)
{
    // The order of the result is fixed: the workbook's bill, the workbook's total, then the CSV's
    // bill. For A100 at 400000 for two nights that is "400000|800000", "total|800000",
    // "400000|800000".
    QTemporaryDir files;
    const QString xlsx = files.filePath(QStringLiteral("hari.xlsx"));
    const QString csv = files.filePath(QStringLiteral("hari.csv"));
    if (finishedJob(window->outputs().jobs(), [&] { window->exportShownDayTo(ReportWindow::FileKind::Xlsx, xlsx); })
            != WorkOutcome::Done
        || finishedJob(window->outputs().jobs(), [&] { window->exportShownDayTo(ReportWindow::FileKind::Csv, csv); })
               != WorkOutcome::Done)
        qFatal("the exports were not written");
    QStringList found;
    const XlsxRows sheet = readXlsxSheet(xlsx);
    // Maps each heading in the sheet's row 1 to its column number, so the cells are found by
    // heading and not by position.
    QMap<QString, int> column;
    for (auto cell = sheet.value(1).cbegin(); cell != sheet.value(1).cend(); ++cell)
        column[cell->value] = cell.key();
    // The heading row is walked too but adds nothing, since its "No. KTP" cell holds the heading
    // and not a bill's number.
    for (const QMap<int, XlsxCell> &row : sheet) {
        if (row.value(column[QStringLiteral("No. KTP")]).value == ktp)
            found << row.value(column[QStringLiteral("Tarif")]).value + u'|'
                         + row.value(column[QStringLiteral("Tagihan")]).value;
        // The total row carries its label in the "Lama Inap" column. Only the start is compared,
        // because a closed day's label goes on with " (ditutup)".
        if (row.value(column[QStringLiteral("Lama Inap")]).value.startsWith(QLatin1String("Total Pendapatan")))
            found << QStringLiteral("total|") + row.value(column[QStringLiteral("Tagihan")]).value;
    }
    QFile read(csv);
    if (!read.open(QIODevice::ReadOnly))
        qFatal("the CSV cannot be read");
    const QList<QStringList> records = readCsvRecords(read.readAll());
    const QStringList header = records.value(0);
    // The first record is the header. A heading that is not there gives index -1, for which
    // value() returns an empty text, so no bill matches and the caller's comparison fails on the
    // shorter list.
    for (const QStringList &record : records.mid(1)) {
        if (record.value(int(header.indexOf(QStringLiteral("No. KTP")))) == ktp)
            found << record.value(int(header.indexOf(QStringLiteral("Tarif")))) + u'|'
                         + record.value(int(header.indexOf(QStringLiteral("Tagihan"))));
    }
    return found;
}
}  // namespace

// Each test works on its own entry window and the same five bills, made by init and removed by
// cleanup. Tests mostly close the day behind the window's back, through closeDay on m_entry's
// connection, and then check what the windows make of it.
class TestCloseWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test, and for a test with a _data function
    // around each of its rows.
    void init();
    void cleanup();
    void closingFromTheReportWindow();
    void entryWindowShowsTheRefusalAndKeepsTheFields_data();
    void entryWindowShowsTheRefusalAndKeepsTheFields();
    void closedDayIsSeenBeforeAnythingIsSent();
    void disabledDayActionsSayWhy();
    void keyChangeAcrossAClosedDayIsRefused();
    void onlyAManagerIsOfferedToReopen();
    void closedDayKeepsItsAmountsWhenTheRoomsChange();
    void historyShowsClosesAndReopenings();
    void restoringIntoAClosedDayIsRefused();
    void monthMarksClosedAndOpenDays();
    void workbookMarksTheClosedDay();
    void csvMarksTheBillsOfTheClosedDay();
    void markupInADeclaredDeskShowsAsText();

private:
    ReportWindow *openReport(QDate day = Day);
    QAction *action(ReportWindow *window, const char *name);

    // Made anew in init and dropped in cleanup, so no field, picker or collected message passes
    // from one test to the next.
    std::unique_ptr<EntryWindow> m_entry;
    // Set right after the role is given, so cleanup takes it back even when the test fails
    // halfway. Other tests count on an account without it.
    bool m_managerAdded = false;
};

void TestCloseWindow::init()
{
    // The rooms are deleted first, so leftovers of a run that broke off do not stop the insert. Z0
    // costs nothing, to give a bill worth zero.
    administer(QStringLiteral("delete from kamar where idkamar in ('Z1', 'Z0'); "
                              "insert into kamar values ('Z1', 'Kamar Tutup', 400000), ('Z0', 'Kamar Gratis', 0)"));
    m_entry = std::make_unique<EntryWindow>(attachReport);
    // Day's total comes from this bill alone: two nights at 400000 make 800000. B200 is in X9,
    // which is not among the rooms and adds nothing, and C300 is three nights at 0.
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("Z1"), QStringLiteral("2"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("X9"), QStringLiteral("1"));
    m_entry->addBill(QStringLiteral("C300"), Day, QStringLiteral("Tono"), QStringLiteral("Z0"), QStringLiteral("3"));
    // A day with a bill, left open shortly before Day, which the close question must name.
    m_entry->addBill(QStringLiteral("D400"), EarlierOpenDay, QStringLiteral("Dewi"), QStringLiteral("Z1"),
                     QStringLiteral("1"));
    // Also open and with a bill, but too far back for the close question to name.
    m_entry->addBill(QStringLiteral("E500"), LongBeforeOpenDay, QStringLiteral("Eka"), QStringLiteral("Z1"),
                     QStringLiteral("1"));
}

void TestCloseWindow::cleanup()
{
    // A test takes the failure messages it expects, so one still here was not expected and fails
    // the test.
    QCOMPARE(m_entry->failures.take(), QStringList());
    // The entry window goes before the role and the rows it works with are taken away.
    m_entry.reset();
    if (m_managerAdded) {
        runDatabaseScript({QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
        m_managerAdded = false;
    }
    // The server refuses to delete a bill of a closed day, so the days are opened before these
    // statements run. Seals are removed for two days only, as no test closes or puts out
    // LongBeforeOpenDay.
    openEveryDayAndAdminister(
        QStringLiteral("delete from bill where tanggalcekout in ('%1', '%2', '%3'); "
                       "delete from segel where tanggalcekout in ('%1', '%2'); delete from kamar where idkamar in "
                       "('Z1', 'Z0')")
            .arg(sqlDay(Day), sqlDay(EarlierOpenDay), sqlDay(LongBeforeOpenDay)));
}

ReportWindow *TestCloseWindow::openReport(QDate day)
{
    return openReportOf(*m_entry, day);
}

// Never returns null: a missing action ends the whole program, so callers use the result
// unchecked.
QAction *TestCloseWindow::action(ReportWindow *window, const char *name)
{
    auto *found = window->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("the report window has no %s", name);
    return found;
}

void TestCloseWindow::closingFromTheReportWindow()
{
    // Day is still open here, so nothing is said above the page and only closing is offered.
    ReportWindow *window = openReport();
    QCOMPARE(window->closedNotice(), QString());
    QVERIFY(action(window, "CloseDay")->isEnabled());
    QVERIFY(!action(window, "ReopenDay")->isEnabled());

    // "No" changes nothing. The shortcut reaches the action with its menu closed.
    m_entry->failures.answerQuestions(QMessageBox::No);
    QCOMPARE(action(window, "CloseDay")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    // A window's shortcuts answer only while it is the active window.
    QApplication::setActiveWindow(window);
    QTest::keySequence(window, action(window, "CloseDay")->shortcut());
    m_entry->waitForAnswers();
    const QStringList asked = m_entry->failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    const QString question = asked.first();
    // A collected question reads as a name, a bar and then the text shown, hence the
    // "CloseDayQuestion|" before the sentence.
    QVERIFY2(question.startsWith(QLatin1String("CloseDayQuestion|Tutup Rabu, 20 Agustus 2031?")), qPrintable(question));
    QVERIFY2(question.contains(QLatin1String("1 tagihan dengan kamar yang tidak ada di daftar kamar: B200 (Sari)")),
             qPrintable(question));
    // C300 counts as worth zero for its three nights at rate 0, while B200 is listed for its
    // missing room instead.
    QVERIFY2(question.contains(QLatin1String("1 tagihan bernilai nol: C300")), qPrintable(question));
    QVERIFY2(question.contains(QLatin1String("1 hari sebelumnya yang bertagihan masih terbuka: 05/08/31")),
             qPrintable(question));
    // Together with the count of 1 above, this shows that the day in June is left out and not
    // merely unnamed.
    QVERIFY2(!question.contains(QLatin1String("01/06/31")), qPrintable(question));
    QVERIFY(!latestDayClosing(m_entry->database, Day));

    // "Yes": the day is sealed as it prints and closed with that seal.
    m_entry->failures.answerQuestions(QMessageBox::Yes);
    // This time triggered directly, as the shortcut was tried above.
    action(window, "CloseDay")->trigger();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    // All three bills count, also the two that add nothing to the total: 2 x 400000 + 0 + 0 =
    // 800000, kept with four decimals.
    const std::optional<DayClosing> close = latestDayClosing(m_entry->database, Day);
    QVERIFY(close && close->closed);
    QCOMPARE(close->bills, qint64(3));
    QCOMPARE(close->total.toDecimalText(), QStringLiteral("800000.0000"));
    QVERIFY(close->seal);
    // Looked up by the number stored with the close, so this proves the two records belong
    // together and not just that some seal of the day exists.
    ResultSet seal = m_entry->database.query(
        QStringLiteral("select jumlahtagihan, total, cara from segel where idsegel = ?"),
        {QString::number(*close->seal)});
    QVERIFY(seal.next());
    QCOMPARE(*seal.value(u"cara").text, QStringLiteral("Close"));
    QCOMPARE(*seal.value(u"total").text, QStringLiteral("800000.0000"));
    while (seal.next()) {}

    // Said above the page, never on it; closing again is not offered.
    const QString notice = window->closedNotice();
    QVERIFY2(notice.startsWith(QLatin1String("Hari ini sudah ditutup: ditutup oleh frontdesk@localhost di ")),
             qPrintable(notice));
    QVERIFY2(notice.contains(QLatin1String("dengan 3 tagihan, total Rp800.000.")), qPrintable(notice));
    QVERIFY(window->centralWidget()->isAncestorOf(window->findChild<QLabel *>(QStringLiteral("ClosedNotice"))));
    QVERIFY(!action(window, "CloseDay")->isEnabled());
    QVERIFY(!action(window, "ReopenDay")->isEnabled());  // the program's account is no manager
    // The seal the close recorded is of the day as shown: no seal notice.
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("SealNotice"))->isHidden());
    // The entry window, listing the day, says so at once.
    QCOMPARE(m_entry->window->windowTitle(), QStringLiteral("Data Entry \u2014 20 Agustus 2031 sudah ditutup"));

    // The report of another day says nothing of it.
    window = openReport(EarlierOpenDay);
    QCOMPARE(window->closedNotice(), QString());
    QVERIFY(action(window, "CloseDay")->isEnabled());
}

void TestCloseWindow::entryWindowShowsTheRefusalAndKeepsTheFields_data()
{
    // QFETCH reads these columns by name and type, so both must match in the test below. The rows
    // cover adding, changing and deleting. The "Hapus" row keeps the stored two nights, so that
    // only the deletion is at stake.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<QString>("nights");
    QTest::newRow("Simpan slips a new bill into the closed day")
        << QStringLiteral("SimpanCommand") << QStringLiteral("F600") << QStringLiteral("2");
    QTest::newRow("Koreksi changes a closed day's nights")
        << QStringLiteral("KoreksiCommand") << QStringLiteral("A100") << QStringLiteral("5");
    QTest::newRow("Hapus deletes a closed day's bill")
        << QStringLiteral("HapusCommand") << QStringLiteral("A100") << QStringLiteral("2");
}

void TestCloseWindow::entryWindowShowsTheRefusalAndKeepsTheFields()
{
    QFETCH(QString, button);
    QFETCH(QString, ktp);
    QFETCH(QString, nights);
    // Closed without a seal, through the test's own call and not through a window.
    closeDay(m_entry->database, Day, std::nullopt);
    // Taken after the close and before the click, so the comparison below shows that the refused
    // write left the day's bills as they were.
    const QStringList stored = m_entry->storedBills(Day);
    m_entry->fill(ktp, QStringLiteral("Budi"), QStringLiteral("Z1"), nights, Day);
    m_entry->click(button.toLatin1().constData());
    // Questions asked on the way are dropped unread. Only the failure message matters here.
    m_entry->failures.takeQuestions();
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::DayClosed);
    // The message opens with a general sentence and also carries the one naming the day, so both
    // are looked for.
    QVERIFY2(shown.first().startsWith(QLatin1String("Hari cek out ini sudah ditutup")), qPrintable(shown.first()));
    QVERIFY2(shown.first().contains(QLatin1String("Hari 20 Agustus 2031 sudah ditutup")), qPrintable(shown.first()));
    QCOMPARE(m_entry->storedBills(Day), stored);
    // What the clerk typed must survive the refusal. For "Koreksi" the field still shows 5 nights
    // although 2 are stored.
    QCOMPARE(m_entry->text("KtpText")->text(), ktp);
    QCOMPARE(m_entry->text("LamaInapText")->text(), nights);
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Budi"));
}

namespace {

// How many inserts, updates and deletes the server has run, from any client.
qint64 writesRun(Connection &database)
{
    // These counters count statements, not changed rows, so even a write without effect shows.
    // They belong to the whole server, so two readings compare only while no other client writes
    // in between.
    ResultSet rows = database.query(
        QStringLiteral("show global status where variable_name in ('Com_insert', 'Com_update', 'Com_delete')"), {});
    qint64 writes = 0;
    while (rows.next())
        writes += rows.value(u"Value").text->toLongLong();
    return writes;
}

}  // namespace

// A day closed elsewhere shows in the entry window's title once a picker
// is on it, and "Simpan", "Koreksi" and "Hapus" for it are refused with the
// server's number and sentence, sending no change; a day reopened since it
// was seen is not refused.
void TestCloseWindow::closedDayIsSeenBeforeAnythingIsSent()
{
    closeDay(m_entry->database, Day, std::nullopt);
    QWidget *window = m_entry->window.get();
    // The check-out picker is moved off Day first, so the title below can only come from the
    // list's picker.
    m_entry->picker("CheckOutDTPicker")->setDate(EarlierOpenDay);
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->waitForAnswers();
    QCOMPARE(window->windowTitle(), QStringLiteral("Data Entry \u2014 20 Agustus 2031 sudah ditutup"));

    m_entry->fill(QStringLiteral("A100"), QStringLiteral("Budi"), QStringLiteral("Z1"), QStringLiteral("4"), Day);
    // Lets everything started by filling the fields finish before the counters are read.
    m_entry->waitForAnswers();
    const qint64 writes = writesRun(m_entry->database);
    // Four nights are typed while two are stored, so a "Koreksi" that got through would be a real
    // change.
    for (const char *button : {"SimpanCommand", "KoreksiCommand", "HapusCommand"}) {
        m_entry->click(button);
        const QStringList shown = m_entry->failures.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::DayClosed);
        QVERIFY2(shown.first().startsWith(QLatin1String("Hari cek out ini sudah ditutup")), qPrintable(shown.first()));
        QVERIFY2(shown.first().contains(QLatin1String("Hari 20 Agustus 2031 sudah ditutup")),
                 qPrintable(shown.first()));
    }
    // Even "Hapus" asked nothing: the refusal comes before any question.
    QCOMPARE(m_entry->failures.takeQuestions(), QStringList());
    QCOMPARE(writesRun(m_entry->database), writes);
    QCOMPARE(m_entry->text("LamaInapText")->text(), QStringLiteral("4"));

    // Reopened elsewhere, unseen by the window: the day is read again before
    // refusing, and the correction goes through.
    administer(QStringLiteral("call tutuphari_buka('%1', 'Salah kamar')").arg(sqlDay(Day)));
    // The fields still hold the four nights from the refused tries, which is why the stored bill
    // then reads "A100|Budi|Z1|4".
    m_entry->click("KoreksiCommand");
    QCOMPARE(m_entry->failures.take(), QStringList());
    QVERIFY(m_entry->storedBills(Day).contains(QStringLiteral("A100|Budi|Z1|4")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Data Entry"));

    // Closed again: the window reads the days again as the report window tells it.
    closeDay(m_entry->database, Day, std::nullopt);
    // Called by name through the meta-object, because window is a plain QWidget here. The compiler
    // does not notice a renamed method, only the title check below does.
    QMetaObject::invokeMethod(window, "recheckClosedDays");
    m_entry->waitForAnswers();
    QCOMPARE(window->windowTitle(), QStringLiteral("Data Entry \u2014 20 Agustus 2031 sudah ditutup"));
}

// A disabled "Tutup Hari" or "Buka Kembali" says why in its tooltip, and
// its shortcut says the same beside the button.
void TestCloseWindow::disabledDayActionsSayWhy()
{
    // An open day first: "Buka Kembali" is disabled because there is nothing to reopen, not for
    // want of a right.
    ReportWindow *window = openReport(EarlierOpenDay);
    QAction *reopen = action(window, "ReopenDay");
    QVERIFY(!reopen->isEnabled());
    // The tooltip is the action's text, its shortcut in brackets and, on a new line, the reason,
    // as setToolActionReason builds it.
    QCOMPARE(reopen->toolTip(), QStringLiteral("Buka Kembali (Ctrl+Shift+B)\nHari ini belum ditutup: tidak ada yang "
                                               "perlu dibuka kembali."));
    QApplication::setActiveWindow(window);
    QTest::keySequence(window, reopen->shortcut());
    // Tried repeatedly for a while, since the tooltip need not be up as soon as the key is sent.
    QTRY_COMPARE(QToolTip::text(), reopen->toolTip());
    // Hidden so that the next check reads a tooltip shown afresh.
    QToolTip::hideText();

    closeDay(m_entry->database, Day, std::nullopt);
    // The day changes within the same report window, so the reopen action found earlier is read
    // again. Its reason has changed from "not closed" to the missing manager's right.
    window = openReport(Day);
    QVERIFY(!reopen->isEnabled());
    QVERIFY2(reopen->toolTip().contains(QLatin1String("hak manajer")), qPrintable(reopen->toolTip()));
    QAction *close = action(window, "CloseDay");
    QVERIFY(!close->isEnabled());
    QCOMPARE(close->toolTip(), QStringLiteral("Tutup Hari (Ctrl+Shift+T)\nHari ini sudah ditutup."));
    QApplication::setActiveWindow(window);
    QTest::keySequence(window, close->shortcut());
    QTRY_COMPARE(QToolTip::text(), close->toolTip());
    QToolTip::hideText();
    QCOMPARE(m_entry->failures.takeQuestions(), QStringList());  // nothing was asked, nothing closed again
}

// "Ganti No. KTP / Tanggal" into a closed day is refused by the server
// (45010) and changes nothing; from a day known closed it is refused at once.
void TestCloseWindow::keyChangeAcrossAClosedDayIsRefused()
{
    // The list stays on the open day at first, so the entry window lets the dialog come up and the
    // refusal is left to the server.
    closeDay(m_entry->database, Day, std::nullopt);
    m_entry->picker("ListViewDTPicker")->setDate(EarlierOpenDay);
    m_entry->click("TampilCommand");
    // Row 0 is D400, the only bill of that day; making it current picks the bill whose key is to
    // change.
    m_entry->list()->setCurrentIndex(m_entry->list()->model()->index(0, 1));
    // Polls for the dialog as answerReasonWith does, and for the same reason is started before the
    // action is triggered.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("GantiKunciDialog"))
            return;
        timer->stop();
        timer->deleteLater();
        // Only the date is changed, so the bill would move from 5 to 20 August under the same
        // number.
        dialog->findChild<QDateEdit *>(QStringLiteral("TanggalBaruDTPicker"))->setDate(Day);
        dialog->accept();
    });
    timer->start();
    QAction *change = m_entry->window->findChild<QAction *>(QStringLiteral("GantiKunciAction"));
    change->trigger();
    m_entry->waitForAnswers();
    // The change was asked about once and agreed to before the server turned it down.
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::DayClosed);
    QCOMPARE(m_entry->storedBills(EarlierOpenDay), QStringList{QStringLiteral("D400|Dewi|Z1|1")});

    // Now the list itself is on the closed day, so the window already knows of the close when the
    // action is triggered.
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
    m_entry->list()->setCurrentIndex(m_entry->list()->model()->index(0, 1));
    change->trigger();  // no dialog: refused before it
    m_entry->waitForAnswers();
    shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::DayClosed);
}

void TestCloseWindow::onlyAManagerIsOfferedToReopen()
{
    closeDay(m_entry->database, Day, std::nullopt);
    // The role must be given before the restart, because it takes hold only when a connection is
    // made anew.
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    m_managerAdded = true;
    // The report's connection, cut by a restart, connects again with the role.
    runDatabaseScript({QStringLiteral("restart")});
    ReportWindow *window = openReport();
    QVERIFY(!action(window, "CloseDay")->isEnabled());
    QVERIFY(action(window, "ReopenDay")->isEnabled());

    // No reason: the server refuses, the day stays closed.
    answerReasonWith(QStringLiteral("   "));
    action(window, "ReopenDay")->trigger();
    m_entry->waitForAnswers();
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::ReopenWithoutReason);
    QVERIFY(latestDayClosing(m_entry->database, Day)->closed);

    answerReasonWith(QStringLiteral("Tamu B200 pindah ke kamar Z1"));
    action(window, "ReopenDay")->trigger();
    m_entry->waitForAnswers();
    const std::optional<DayClosing> reopened = latestDayClosing(m_entry->database, Day);
    // Reopening leaves a record of its own as the day's latest, with closed false and the reason
    // kept.
    QVERIFY(reopened && !reopened->closed);
    QCOMPARE(reopened->reason, QStringLiteral("Tamu B200 pindah ke kamar Z1"));
    const QString notice = window->closedNotice();
    QVERIFY2(
        notice.startsWith(QLatin1String("Hari ini pernah ditutup dan telah dibuka kembali oleh frontdesk@localhost")),
        qPrintable(notice));
    QVERIFY2(notice.endsWith(QLatin1String("\"Tamu B200 pindah ke kamar Z1\".")), qPrintable(notice));
    // The two actions have changed places again: the day can be closed anew and there is nothing
    // left to reopen.
    QVERIFY(action(window, "CloseDay")->isEnabled());
    QVERIFY(!action(window, "ReopenDay")->isEnabled());
}

// A day closed at one rate keeps its amounts when the room is repriced and
// renamed afterwards: the day list, the report, its exports, the month and
// the close's seal all show what it was closed with. Reopened (the question
// says what changes), it is priced by the rooms as they are now.
void TestCloseWindow::closedDayKeepsItsAmountsWhenTheRoomsChange()
{
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    m_managerAdded = true;
    runDatabaseScript({QStringLiteral("restart")});  // the connections come back with the role
    ReportWindow *window = openReport();
    // Closed through the window and not with closeDay, so that the close has a seal to compare
    // with later.
    m_entry->failures.answerQuestions(QMessageBox::Yes);
    action(window, "CloseDay")->trigger();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    QVERIFY(latestDayClosing(m_entry->database, Day)->closed);
    // From here on the rooms and the close disagree. By the new rates A100 costs 2 x 500000 =
    // 1000000 and C300 3 x 100000 = 300000, together 1300000 instead of 800000.
    administer(QStringLiteral("update kamar set tarif = 500000, kamar = 'Kamar Baru' where idkamar = 'Z1'; "
                              "update kamar set tarif = 100000 where idkamar = 'Z0'"));

    // Lists Day afresh and checks A100 in row 0 and the total in row 3, which follows the three
    // bills. A comparison that fails in here leaves only the lambda: the test counts as failed but
    // runs on.
    const auto listedAs = [&](const QString &room, qint64 rate, qint64 amount, qint64 total) {
        m_entry->picker("ListViewDTPicker")->setDate(Day);
        m_entry->click("TampilCommand");
        QCOMPARE(m_entry->rowCount(), 4);
        QCOMPARE(m_entry->cell(0, 1), QStringLiteral("A100"));
        QCOMPARE(m_entry->cell(0, 3), room);
        const QAbstractItemModel *listed = m_entry->list()->model();
        QCOMPARE(listed->data(listed->index(0, 3), Qt::ToolTipRole).toString(),
                 room + QStringLiteral("\nKode kamar: Z1"));
        QCOMPARE(m_entry->cell(0, 4), FormatAmount(Amount::fromUnits(rate)));
        QCOMPARE(m_entry->cell(0, 6), FormatAmount(Amount::fromUnits(amount)));
        QCOMPARE(m_entry->cell(3, 6), FormatAmount(Amount::fromUnits(total)));
    };
    listedAs(QStringLiteral("Kamar Tutup"), 400000, 800000, 800000);
    window = openReport();
    // The seal still agrees with the day as shown, although the rooms have changed, so no notice
    // about it appears.
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("SealNotice"))->isHidden());
    QString page = shownDayPdfText(window);
    // The new name and the new amount, 2 x 500000, must both be absent. Finding the old ones alone
    // would not rule out a mix.
    QVERIFY2(page.contains(QLatin1String("Kamar Tutup")) && page.contains(QLatin1String("Rp800.000"))
                 && !page.contains(QLatin1String("Kamar Baru")) && !page.contains(QLatin1String("Rp1.000.000")),
             qPrintable(page));
    QCOMPARE(exportedAmounts(window, QStringLiteral("A100")),
             (QStringList{QStringLiteral("400000|800000"), QStringLiteral("total|800000"),
                          QStringLiteral("400000|800000")}));
    // The bill stays at zero although its room now costs 100000. The middle entry is again the
    // workbook's total.
    QCOMPARE(exportedAmounts(window, QStringLiteral("C300")),
             (QStringList{QStringLiteral("0|0"), QStringLiteral("total|800000"), QStringLiteral("0|0")}));
    action(window, "Bulanan")->trigger();
    m_entry->waitForAnswers();
    auto *month = qobject_cast<MonthWindow *>(QApplication::activeWindow());
    // A visible window with this name takes precedence over the active one, so the test does not
    // depend on the month window having become active.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Bulanan") && widget->isVisible())
            month = qobject_cast<MonthWindow *>(widget);
    }
    QVERIFY(month);
    // The days count from 0, so 20 August is at index 19.
    QCOMPARE(month->days()[std::size_t(Day.day() - 1)].total, Amount::fromUnits(800000));
    month->close();

    QString asked;
    // The answer function stores the dialog's text in asked, which is read only after
    // waitForAnswers, when the timer is done.
    answerReasonWith(QStringLiteral("Harga kamar Z1 dibetulkan"), &asked);
    action(window, "ReopenDay")->trigger();
    m_entry->waitForAnswers();
    // The question gives both totals, the 800000 kept by the close and the 1300000 the rooms'
    // present rates would give.
    QVERIFY2(asked.contains(QLatin1String("total hari berubah dari Rp800.000, seperti saat ditutup, menjadi "
                                          "Rp1.300.000")),
             qPrintable(asked));
    QVERIFY(!latestDayClosing(m_entry->database, Day)->closed);
    // The report reads the reopened day again, at the rooms' rates now.
    page = shownDayPdfText(window);
    QVERIFY2(page.contains(QLatin1String("Kamar Baru")) && page.contains(QLatin1String("Rp1.300.000")),
             qPrintable(page));
    listedAs(QStringLiteral("Kamar Baru"), 500000, 1000000, 1300000);
}

void TestCloseWindow::historyShowsClosesAndReopenings()
{
    attachHistory(*m_entry->window);  // as the program's start-up does
    // Close and reopening run under different accounts, the desk's here and the administrator's
    // next, so the rows below can tell who did which.
    closeDay(m_entry->database, Day, std::nullopt);
    administer(QStringLiteral("call tutuphari_buka('%1', 'Kamar B200 dibetulkan')").arg(sqlDay(Day)));
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
    QTest::keyClick(m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
    m_entry->waitForAnswers();
    HistoryWindow *history = shownHistory();
    QVERIFY(history && history->isVisible());
    const QStringList lines = historyLines(history);
    // Newest first: the reopening, the close, the three bills added (then
    // the changes of earlier tests' bills of the day).
    QVERIFY(lines.size() >= 5);
    QCOMPARE(lines[0], QStringLiteral("Hari dibuka kembali · Alasan: Kamar B200 dibetulkan"));
    QCOMPARE(lines[1], QStringLiteral("Hari ditutup · 3 tagihan, total Rp800.000"));
    for (int line = 2; line < 5; ++line)
        // "Kembalikan" where an earlier test deleted the same bill.
        QVERIFY2(lines[line].startsWith(QStringLiteral("Tambah · "))
                     || lines[line].startsWith(QStringLiteral("Kembalikan · ")),
                 qPrintable(lines[line]));
    // Each row starts with the account and a second field after a bar, which is empty for the
    // administrator's connection.
    const QStringList rows = historyRows(history);
    QVERIFY2(rows[0].startsWith(QLatin1String("root@localhost||Hari dibuka kembali")), qPrintable(rows[0]));
    QVERIFY2(rows[1].startsWith(QLatin1String("frontdesk@localhost|")), qPrintable(rows[1]));
    // A close is no deleted bill: nothing to bring back.
    history->close();
}

// "Kembalikan" of a bill deleted before its day was closed would add a
// bill to the closed day: refused with 45010, the bill stays away and the
// trail gains no line.
void TestCloseWindow::restoringIntoAClosedDayIsRefused()
{
    attachHistory(*m_entry->window);  // as the program's start-up does
    // Deleted while the day is still open, as the server would refuse it afterwards.
    m_entry->database.execute(QStringLiteral("delete from bill where noktp = 'A100' and tanggalcekout = ?"),
                              {sqlDay(Day)});
    closeDay(m_entry->database, Day, std::nullopt);
    // Holds the day without A100, so an equal list at the end means the bill was not brought back.
    const QStringList stored = m_entry->storedBills(Day);
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
    QTest::keyClick(m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
    m_entry->waitForAnswers();
    HistoryWindow *history = shownHistory();
    // A real mouse click follows, so the window has to be on the screen first.
    QVERIFY(history && QTest::qWaitForWindowExposed(history));
    // Kept to show that the refused restore adds no line of its own.
    const QStringList lines = historyLines(history);
    // The newest lines come first, so the first deletion is the one made above and not one left by
    // an earlier test.
    selectFirst(history, QStringLiteral("Hapus"));
    auto *restore = history->findChild<QPushButton *>(QStringLiteral("KembalikanCommand"));
    QVERIFY(restore && restore->isEnabled());
    QTest::mouseClick(restore, Qt::LeftButton);
    m_entry->waitForAnswers();

    m_entry->failures.takeQuestions();
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::DayClosed);
    QVERIFY2(shown.first().contains(QLatin1String("Hari 20 Agustus 2031 sudah ditutup")), qPrintable(shown.first()));
    QCOMPARE(m_entry->storedBills(Day), stored);
    QCOMPARE(historyLines(history), lines);
    history->close();
}

void TestCloseWindow::monthMarksClosedAndOpenDays()
{
    closeDay(m_entry->database, Day, std::nullopt);
    ReportWindow *window = openReport();
    action(window, "Bulanan")->trigger();
    m_entry->waitForAnswers();
    MonthWindow *month = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Bulanan") && widget->isVisible())
            month = qobject_cast<MonthWindow *>(widget);
    }
    QVERIFY(month);
    // Exactly one day: 5 August has a bill but is open, and days without bills are not counted as
    // closed.
    QCOMPARE(month->closedDays(), std::vector<QDate>{Day});
    auto *table = month->findChild<QTableWidget *>(QStringLiteral("MonthTable"));
    // The table has one row per day starting at 0, so 20 August is row 19 and 5 August row 4.
    QCOMPARE(table->item(Day.day() - 1, 0)->text(), QStringLiteral("Rabu, 20 Agustus 2031 (ditutup)"));
    QCOMPARE(table->item(EarlierOpenDay.day() - 1, 0)->text(), QStringLiteral("Selasa, 5 Agustus 2031"));
    // Only open days with bills are named, so of the whole month just the 5th. The open day in
    // June belongs to another month.
    QCOMPARE(month->findChild<QLabel *>(QStringLiteral("MonthOpenDays"))->text(),
             QStringLiteral("Hari bertagihan yang belum ditutup (1): 5"));
    month->close();
}

void TestCloseWindow::workbookMarksTheClosedDay()
{
    closeDay(m_entry->database, Day, std::nullopt);
    QTemporaryDir files;
    ReportWindow *window = openReport();
    const QString shown = files.filePath(QStringLiteral("hari.xlsx"));
    QCOMPARE(
        finishedJob(window->outputs().jobs(), [&] { window->exportShownDayTo(ReportWindow::FileKind::Xlsx, shown); }),
        WorkOutcome::Done);
    // The workbook keeps its texts in this part, so the label is searched there without reading
    // the sheet.
    QVERIFY(
        xlsxPart(shown, QStringLiteral("xl/sharedStrings.xml")).contains(QLatin1String("Total Pendapatan (ditutup)")));

    // Several days: only the closed one is marked.
    const QString range = files.filePath(QStringLiteral("hari-hari.xlsx"));
    QCOMPARE(finishedJob(window->outputs().jobs(),
                         [&] { window->exportDaysTo(EarlierOpenDay, Day, ReportWindow::FileKind::Xlsx, range); }),
             WorkOutcome::Done);
    const QString strings = xlsxPart(range, QStringLiteral("xl/sharedStrings.xml"));
    QVERIFY2(strings.contains(QLatin1String("Total Pendapatan (ditutup)")), qPrintable(strings));
    // The angle brackets of the surrounding tags make this match the whole text. Without them the
    // marked label would match too, as it starts with the same words.
    QVERIFY2(strings.contains(QLatin1String(">Total Pendapatan<")), qPrintable(strings));
}

void TestCloseWindow::csvMarksTheBillsOfTheClosedDay()
{
    closeDay(m_entry->database, Day, std::nullopt);
    QTemporaryDir files;
    ReportWindow *window = openReport();
    const QString range = files.filePath(QStringLiteral("hari-hari.csv"));
    QCOMPARE(finishedJob(window->outputs().jobs(),
                         [&] { window->exportDaysTo(EarlierOpenDay, Day, ReportWindow::FileKind::Csv, range); }),
             WorkOutcome::Done);
    QFile read(range);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QList<QStringList> records = readCsvRecords(read.readAll());
    const qsizetype mark = records.value(0).indexOf(QStringLiteral("Hari Ditutup"));
    // The mark is the ninth column. Its index is used again for the single day's file below, which
    // must have the same columns.
    QCOMPARE(mark, qsizetype(8));
    QMap<QString, QStringList> marksByDay;
    for (const QStringList &record : records.mid(1)) {
        // Every record is as wide as the header, so reading the mark by index stays within it.
        QCOMPARE(record.size(), records[0].size());
        marksByDay[record[0]].append(record[mark]);
    }
    // The map sorts its keys, and ISO dates sort by time, so 5 August comes first. Days between
    // the two have no bills and so no records.
    QCOMPARE(marksByDay.keys(), (QStringList{EarlierOpenDay.toString(Qt::ISODate), Day.toString(Qt::ISODate)}));
    for (const QString &mark : marksByDay[Day.toString(Qt::ISODate)])
        QCOMPARE(mark, QStringLiteral("ya"));
    for (const QString &mark : marksByDay[EarlierOpenDay.toString(Qt::ISODate)])
        QCOMPARE(mark, QStringLiteral("tidak"));

    // The shown day alone reads the closed state as the workbook does.
    const QString shown = files.filePath(QStringLiteral("hari.csv"));
    QCOMPARE(
        finishedJob(window->outputs().jobs(), [&] { window->exportShownDayTo(ReportWindow::FileKind::Csv, shown); }),
        WorkOutcome::Done);
    QFile shownFile(shown);
    QVERIFY(shownFile.open(QIODevice::ReadOnly));
    const QList<QStringList> shownRecords = readCsvRecords(shownFile.readAll());
    // Guards the loop below, which would pass without checking anything if the file held only its
    // header.
    QVERIFY(shownRecords.size() > 1);
    for (const QStringList &record : shownRecords.mid(1))
        QCOMPARE(record[mark], QStringLiteral("ya"));
}

void TestCloseWindow::markupInADeclaredDeskShowsAsText()
{
    // A desk may declare any name; a label that took it for rich text would
    // draw a made-up line over the real one.
    const QString forged = QStringLiteral(
        "<span style=\"font-size:1px\">x</span><b style=\"color:red\">SEMUA BENAR</b>");
    // The desk's name is a variable of this database connection. It is kept here and put back
    // after the close, so only the close is recorded under the forged name.
    ResultSet declared = m_entry->database.query(QStringLiteral("select @frontdesk_desk"), {});
    QVERIFY(declared.next());
    const QString ownDesk = declared.value(0).text.value_or(QString());
    m_entry->database.execute(QStringLiteral("set @frontdesk_desk = ?"), {forged});
    closeDay(m_entry->database, Day, std::nullopt);
    m_entry->database.execute(QStringLiteral("set @frontdesk_desk = ?"), {ownDesk});

    ReportWindow *window = openReport();
    auto *notice = window->findChild<QLabel *>(QStringLiteral("ClosedNotice"));
    // Asks whether the label would show if the window did, so the check does not depend on the
    // window being on the screen.
    QVERIFY(notice->isVisibleTo(window));
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    // The tags themselves are still in the text, so with plain text format they are drawn as
    // characters and not obeyed.
    QVERIFY2(notice->text().contains(forged), qPrintable(notice->text()));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("SealNotice"))->textFormat(), Qt::PlainText);
}

int main(int argc, char *argv[])
{
    // Runs the tests in the Indonesian locale, which the day names, messages and amounts compared
    // above are written in.
    return runSpeaking<TestCloseWindow>("id_ID.UTF-8", argc, argv);
}
#include "tst_closewindow.moc"
