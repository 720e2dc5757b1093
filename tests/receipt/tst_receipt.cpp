/*
 * Tests printed receipts from the stored bill to the text of the PDF. Most tests add a bill
 * through the fixture's database connection, open the receipt window from the entry window's list
 * with Ctrl+P, export it and read the file back with pdftotext. Others call printReceipt, the page
 * functions or plain SQL directly, to look at numbering, layout and the accounts' rights without
 * the window. The tests share one fixture and one temporary folder; cleanup deletes the receipt
 * window and empties payments and tax settings before the fixture tidies up. Receipts and their
 * trail stay in the database, so checks on them start from a known number or compare with an
 * earlier count.
 */
#include "entrywindowfixture.h"
#include "finishedjob.h"
#include "frozenserver.h"
#include "pdftext.h"
#include "thrownfailure.h"

#include "db/connection.h"
#include "failure/failurenumbers.h"
#include "history/historywindow.h"
#include "historyview.h"
#include "receipt/receiptpage.h"
#include "receipt/receiptwindow.h"
#include "ui/jobrunner.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

// A Friday, which the receipt spells out as "Jumat, 10 Mei 2041". The date also stands as text in
// several SQL statements below, so the two change together.
const QDate Day(2041, 5, 10);
// Kept apart from Day because one test closes it, and a closed day refuses payments.
const QDate ClosedDay(2041, 5, 11);

struct Payment
{
    QString metode;
    QString jumlah;
    QString referensi;  // empty: Null
    QString alasan;     // empty: Null
};

// The page size pdfinfo reads, "226.77 x 412 pts".
QString pdfPageSize(const QString &file)
{
    QProcess pdfinfo;
    // If pdfinfo cannot start, does not end within the default wait or fails, the result is empty
    // and the caller's check on the number of parts fails.
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
        return {};
    // The capture keeps the unit, so "420 x 595 pts" splits at its blanks into four parts: width,
    // x, height, pts.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+ pts)"))
                                             .match(QString::fromUtf8(pdfinfo.readAll()));
    return size.captured(1);
}

// Page boundaries are lost here, so callers that care about the number of pages check it on the
// list itself.
QString joined(const QList<QStringList> &pages)
{
    QStringList lines;
    for (const QStringList &page : pages)
        lines << page;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The tests share m_window and m_folder. What cleanup does not reset, such as a room's rate or the
// hotel's name, is put back by the test that changed it.
class TestReceipt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_window.init(); }
    void cleanup();

    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row, with init and cleanup around each run.
    void receiptPrintsTheBillAndItsPayments_data();
    void receiptPrintsTheBillAndItsPayments();
    void closedDayIsPricedAsItsCloseKeptIt();
    void taxSettingSplitsTheAmount_data();
    void taxSettingSplitsTheAmount();
    void paperHasItsSize_data();
    void paperHasItsSize();
    void paperIsKeptForTheDesk();
    void reprintIsACopyUntilTheBillChanges();
    void twoDesksAtOnceGetDifferentNumbers();
    void rolledBackNumberIsNotHandedOutAgain();
    void accountMayNotWriteReceipts_data();
    void accountMayNotWriteReceipts();
    void noAccountChangesAReceipt_data();
    void noAccountChangesAReceipt();
    void hostileNamePrintsAsPlainTextOnOnePage_data();
    void hostileNamePrintsAsPlainTextOnOnePage();
    void nameOfTwoHundredCharactersStaysOnOnePage();
    void noListedBillOpensNoReceipt();
    void billDeletedMeanwhileIsRefusedAndPrintsNothing();
    void hotelNameIsTheAdministrators();
    void printWaitingForAFrozenServerIsSentOnce();

private:
    // Lists the day, picks the bill's row and opens its receipt with Ctrl+P.
    ReceiptWindow *openReceipt(QDate day, int row = 0);
    // The receipt printed to a PDF by its window: the file's pages.
    QList<QStringList> printToPdf(ReceiptWindow *receipt, const QString &name);
    // Writes straight to the server, past the window: a receipt already open shows the payment
    // only after it reads the bill again.
    void addPayment(const QString &noktp, QDate day, const Payment &payment);
    // The bill's prints in the trail from a receipt's number on, each
    // "number|copy|account|desk given".
    QStringList trailOf(const QString &noktp, QDate day, qint64 fromNumber);

    // The callback attaches the receipt and the history to the entry form; Ctrl+P and "Riwayat" in
    // the tests depend on it. Failures are declared as not expected, so the test that provokes one
    // takes it from the list itself.
    EntryWindowFixture m_window{{Day, ClosedDay}, EntryWindowFixture::Failures::NoneExpected, [](EntryForm &entry) {
                                    attachReceipt(entry);
                                    attachHistory(entry);
                                }};
    QTemporaryDir m_folder;  // the PDFs and this desk's settings
};

void TestReceipt::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Must come before the first receipt window, because a QSettings object keeps the path it was
    // made with. The paper chosen in a test then lands in the temporary folder and not in the
    // user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    // No payment is ever deleted; the administrator empties the table, which
    // fires no trigger, to start afresh.
    openEveryDayAndAdminister(QStringLiteral("truncate table pembayaran"));
}

void TestReceipt::cleanup()
{
    // openReceipt finds the window by searching the entry window's children, so one left over
    // would be taken for the next test's. Deleting null, where no receipt was opened, does
    // nothing.
    delete m_window->window->findChild<ReceiptWindow *>();
    // Goes before the fixture's own cleanup, since the server refuses to delete a bill that has
    // payments (45038). A tax setting left behind would change the amounts the next test expects.
    openEveryDayAndAdminister(QStringLiteral("truncate table pembayaran; truncate table pajakhotel"));
    m_window.cleanup();
}

// Goes the way a user does, through the list and its shortcut. Returns null if no receipt window
// appeared; otherwise the entry window owns it, and it lives until cleanup or the test deletes it.
ReceiptWindow *TestReceipt::openReceipt(QDate day, int row)
{
    m_window->picker("ListViewDTPicker")->setDate(day);
    m_window->click("TampilCommand");
    m_window->clickRow(row);
    // The list and the row's answers must have arrived before the key is pressed, since the
    // shortcut works on the bill that is selected.
    m_window->waitForAnswers();
    // Qt delivers shortcuts only to the active window; without this the Ctrl+P below could go
    // unheard.
    m_window->window->activateWindow();
    QTest::keyClick(m_window->list(), Qt::Key_P, Qt::ControlModifier);
    auto *receipt = m_window->window->findChild<ReceiptWindow *>(QStringLiteral("Kuitansi"));
    // The window reads its bill from the server after it opens. Waiting here lets callers look at
    // receipt() straight away.
    if (receipt)
        m_window->waitForAnswers();
    return receipt;
}

QList<QStringList> TestReceipt::printToPdf(ReceiptWindow *receipt, const QString &name)
{
    const QString file = m_folder.filePath(name + QStringLiteral(".pdf"));
    // The export starts inside the callback, so that finishedJob is already watching when the job
    // ends.
    const std::optional<WorkOutcome> outcome = finishedJob(receipt->jobs(), [&] { receipt->exportTo(file); });
    // An empty optional, where no outcome came, also differs from Done. Either way the caller gets
    // no pages, even if a file was written.
    if (outcome != WorkOutcome::Done)
        return {};
    return pdfTextPages(file);
}

void TestReceipt::addPayment(const QString &noktp, QDate day, const Payment &payment)
{
    // An empty text becomes SQL NULL, so that no reference and no reason are stored as absent and
    // not as empty strings.
    const auto orNull = [](const QString &text) { return text.isEmpty() ? std::optional<QString>() : text; };
    // The order is that of the procedure's parameters: KTP number, checkout day, method, amount,
    // reference, reason. Nothing but the position ties a value to its placeholder.
    const std::optional<QString> values[] = {noktp,          day.toString(Qt::ISODate), payment.metode,
                                             payment.jumlah, orNull(payment.referensi), orNull(payment.alasan)};
    m_window->database.insert(QStringLiteral("{ CALL bayar_tambah(?, ?, ?, ?, ?, ?) }"), values);
}

// Rows come in the order of printing. Passing 0 lists the bill's whole trail, while passing a
// receipt's number leaves out prints of the same bill from earlier runs.
QStringList TestReceipt::trailOf(const QString &noktp, QDate day, qint64 fromNumber)
{
    QStringList rows;
    // The desk is reduced to 1 or 0, given or not, so that the expected text does not depend on
    // the machine's name. A row reads like "41|0|frontdesk@localhost|1".
    ResultSet trail = m_window->database.query(
        QStringLiteral("select nokuitansi, salinan, akun, meja is not null as meja from kuitansicetak "
                       "where noktp = ? and tanggalcekout = ? and nokuitansi >= ? order by idcetak"),
        {noktp, day.toString(Qt::ISODate), QString::number(fromNumber)});
    while (trail.next())
        rows << QStringList{*trail.value(u"nokuitansi").text, *trail.value(u"salinan").text, *trail.value(u"akun").text,
                            *trail.value(u"meja").text}
                    .join(QLatin1Char('|'));
    return rows;
}

void TestReceipt::receiptPrintsTheBillAndItsPayments_data()
{
    QTest::addColumn<QList<Payment>>("payments");
    QTest::addColumn<QStringList>("expected");  // lines of the PDF, in order

    // Room 201 at Rp450.000 a night, 2 nights: Rp900.000.
    QTest::newRow("no payment") << QList<Payment>{}
                                << QStringList{QStringLiteral("Belum ada pembayaran."),
                                               QStringLiteral("Total Dibayar Rp0"),
                                               QStringLiteral("Sisa Tagihan Rp900.000")};
    // 400.000 and 350.000,5 make 750.000,5, which leaves 149.999,5 of 900.000. The half rupiah
    // shows that fractions are neither rounded nor dropped.
    QTest::newRow("split between cash and a card")
        << QList<Payment>{{QStringLiteral("tunai"), QStringLiteral("400000"), {}, {}},
                          {QStringLiteral("debit"), QStringLiteral("350000.5"), QStringLiteral("EDC-7781"), {}}}
        << QStringList{QStringLiteral("Tunai Rp400.000"), QStringLiteral("Kartu Debit Rp350.000,5"),
                       QStringLiteral("Ref. EDC-7781"), QStringLiteral("Total Dibayar Rp750.000,5"),
                       QStringLiteral("Sisa Tagihan Rp149.999,5")};
    // The reversal brings the paid sum back to 0, which makes room for the third payment; 900.000
    // less 899.999,9999 leaves 0,0001, the last of the four decimals amounts carry. Both transfers
    // must be listed, not netted against one another.
    QTest::newRow("a transfer reversed and paid again")
        << QList<Payment>{{QStringLiteral("transfer"), QStringLiteral("900000"), QStringLiteral("TRF 1"), {}},
                          {QStringLiteral("transfer"), QStringLiteral("-900000"), QStringLiteral("TRF 1"),
                           QStringLiteral("dana kembali ke tamu")},
                          {QStringLiteral("qris"), QStringLiteral("899999.9999"), {}, {}}}
        << QStringList{QStringLiteral("Transfer Rp900.000"),           QStringLiteral("Transfer -Rp900.000"),
                       QStringLiteral("Alasan: dana kembali ke tamu"), QStringLiteral("QRIS Rp899.999,9999"),
                       QStringLiteral("Total Dibayar Rp899.999,9999"), QStringLiteral("Sisa Tagihan Rp0,0001")};
}

void TestReceipt::receiptPrintsTheBillAndItsPayments()
{
    QFETCH(QList<Payment>, payments);
    QFETCH(QStringList, expected);
    m_window->addBill(QStringLiteral("3171012305850001"), Day, QStringLiteral("Budi Santoso"), QStringLiteral("201"),
                      QStringLiteral("2"));
    // Stored in the row's order, which matters: a reversal before its payment would take back more
    // than was paid, and the server refuses that.
    for (const Payment &payment : std::as_const(payments))
        addPayment(QStringLiteral("3171012305850001"), Day, payment);
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    // The preview must have been read before the next line dereferences it.
    QVERIFY(receipt->receipt());
    QCOMPARE(receipt->receipt()->bill.noktp, QStringLiteral("3171012305850001"));
    const QList<QStringList> pages = printToPdf(receipt, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(pages.size(), 1);
    const QStringList &lines = pages.first();
    QCOMPARE(lines.first(), QStringLiteral("Hotel SERANTI"));
    // Each text must be a whole line of the PDF, so a label separated from its value by a line
    // break fails as well.
    for (const QString &line :
         {QStringLiteral("KUITANSI"), QStringLiteral("Tamu Budi Santoso"), QStringLiteral("No. KTP 3171012305850001"),
          QStringLiteral("Kamar 201 Superior Double"), QStringLiteral("Lama Inap 2 malam"),
          QStringLiteral("Cek Out Jumat, 10 Mei 2041"), QStringLiteral("Jumlah Tagihan Rp900.000"),
          QStringLiteral("Petugas frontdesk@localhost")})
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" in:\n") + lines.join(QLatin1Char('\n'))));
    // In the order given, the payments after the amount.
    qsizetype at = lines.indexOf(QStringLiteral("Jumlah Tagihan Rp900.000"));
    // Each search begins behind the previous find, so lines in the wrong order fail. indexOf gives
    // -1 for an absent line, which is not beyond at either.
    for (const QString &line : std::as_const(expected)) {
        const qsizetype found = lines.indexOf(line, at + 1);
        QVERIFY2(found > at,
                 qPrintable(line + QStringLiteral(" after line %1 in:\n").arg(at) + lines.join(QLatin1Char('\n'))));
        at = found;
    }
    // The bill was added by this run of the test, so its print must not be marked as a copy.
    QVERIFY(!lines.contains(QStringLiteral("Salinan")));
}

// Under the hotel's tax setting of the day the amount shows its tax base,
// service and PBJT by the one rule; rates on top add up to what the guest
// pays, and that is what is owed.
void TestReceipt::taxSettingSplitsTheAmount_data()
{
    // The last three arguments of pajak_atur as SQL text, quotes included: the PBJT rate, the
    // service rate, and whether the room rates include both.
    QTest::addColumn<QString>("setting");
    // With 10 % and 10 % included, 900.000 is divided by 1,21: a base of 743.802, service 74.380
    // and PBJT 81.818 (10 % of base and service together), which add up to 900.000 again.
    QTest::addColumn<QStringList>("expected");  // lines of the PDF, in order
    // Room 201 at Rp450.000 a night, 2 nights: Rp900.000.
    QTest::newRow("rates included") << QStringLiteral("'10', '10', 'termasuk'")
                                    << QStringList{
                                           QStringLiteral("Jumlah Tagihan Rp900.000"), QStringLiteral("DPP Rp743.802"),
                                           QStringLiteral("Layanan 10% Rp74.380"), QStringLiteral("PBJT 10% Rp81.818"),
                                           QStringLiteral("Sisa Tagihan Rp800.000")};
    // On top, service is 45.000 and PBJT is 10 % of 945.000, so 94.500. The guest pays 1.039.500,
    // and after the payment of 100.000 the test makes, 939.500 is still owed.
    QTest::newRow("rates on top") << QStringLiteral("'10', '5', 'tidak'")
                                  << QStringList{QStringLiteral("Jumlah Tagihan Rp900.000"),
                                                 QStringLiteral("DPP Rp900.000"),
                                                 QStringLiteral("Layanan 5% Rp45.000"),
                                                 QStringLiteral("PBJT 10% Rp94.500"),
                                                 QStringLiteral("Jumlah Dibayar Tamu Rp1.039.500"),
                                                 QStringLiteral("Sisa Tagihan Rp939.500")};
}

void TestReceipt::taxSettingSplitsTheAmount()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, expected);
    // Set before the bill is paid and read, because the day's setting decides what is owed. The
    // text is put into the statement and not bound, since it holds several arguments at once.
    openEveryDayAndAdminister(QStringLiteral("call pajak_atur('%1', %2)").arg(Day.toString(Qt::ISODate), setting));
    m_window->addBill(QStringLiteral("3171012305850001"), Day, QStringLiteral("Budi Santoso"), QStringLiteral("201"),
                      QStringLiteral("2"));
    addPayment(QStringLiteral("3171012305850001"), Day, {QStringLiteral("tunai"), QStringLiteral("100000"), {}, {}});
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    const QList<QStringList> pages = printToPdf(receipt, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(pages.size(), 1);
    const QStringList &lines = pages.first();
    // Starts before the first line, because here the amount itself is the first line expected.
    qsizetype at = -1;
    for (const QString &line : std::as_const(expected)) {
        const qsizetype found = lines.indexOf(line, at + 1);
        QVERIFY2(found > at, qPrintable(line + QStringLiteral(" in:\n") + lines.join(QLatin1Char('\n'))));
        at = found;
    }
}

void TestReceipt::closedDayIsPricedAsItsCloseKeptIt()
{
    // Two nights in room 101 at Rp250.000 make the Rp500.000 looked for below.
    m_window->addBill(QStringLiteral("C1"), ClosedDay, QStringLiteral("Sari"), QStringLiteral("101"),
                      QStringLiteral("2"));
    // The close has to come before the new rate: it is what fixes the day's price.
    m_window->database.execute(QStringLiteral("{ CALL tutuphari_tutup(?, NULL) }"), {ClosedDay.toString(Qt::ISODate)});
    // The room repriced after the close: the closed day keeps Rp500.000.
    administer(QStringLiteral("call kamar_ubah_tarif('101', 300000, curdate())"));
    // With the rate at 300.000, a receipt priced by the current rate would read Rp600.000.
    ReceiptWindow *receipt = openReceipt(ClosedDay);
    QVERIFY(receipt);
    const QList<QStringList> pages = printToPdf(receipt, QStringLiteral("closed"));
    // The rate goes back before the PDF is checked: a failed check returns from the test at once
    // and would leave the wrong rate to the tests after it.
    administer(QStringLiteral("call kamar_ubah_tarif('101', 250000, curdate())"));
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first().contains(QStringLiteral("Jumlah Tagihan Rp500.000")), qPrintable(joined(pages)));
    QVERIFY2(pages.first().contains(QStringLiteral("Sisa Tagihan Rp500.000")), qPrintable(joined(pages)));
}

void TestReceipt::paperHasItsSize_data()
{
    QTest::addColumn<ReceiptPaper>("paper");
    // A5 is 148 mm wide, 419.5 points, and the roll's 80 mm are 226.8 points; rounded, 420 and
    // 227.
    QTest::addColumn<QString>("width");  // points
    // Qt writes the page's size in whole points.
    QTest::newRow("A5") << ReceiptPaper::A5 << QStringLiteral("420");
    QTest::newRow("80 mm roll") << ReceiptPaper::Roll80 << QStringLiteral("227");
}

void TestReceipt::paperHasItsSize()
{
    QFETCH(ReceiptPaper, paper);
    QFETCH(QString, width);
    m_window->addBill(QStringLiteral("P1"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("2"));
    addPayment(QStringLiteral("P1"), Day, {QStringLiteral("tunai"), QStringLiteral("100000"), {}, {}});
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    // Chosen through the combo box, so that the check below also covers its link to the window's
    // paper. Index 0 is A5 and 1 the roll.
    receipt->findChild<QComboBox *>(QStringLiteral("KuitansiKertas"))
        ->setCurrentIndex(paper == ReceiptPaper::A5 ? 0 : 1);
    QCOMPARE(receipt->paper(), paper);
    const QString file = m_folder.filePath(QStringLiteral("paper.pdf"));
    // Exports by itself and not through printToPdf, because the file is needed for its size and
    // word boxes and not just for its text.
    QCOMPARE(finishedJob(receipt->jobs(), [&] { receipt->exportTo(file); }), WorkOutcome::Done);
    const QStringList size = pdfPageSize(file).split(QLatin1Char(' '));
    QCOMPARE(size.size(), 4);
    QCOMPARE(size.first(), width);
    const double height = size.at(2).toDouble();
    if (paper == ReceiptPaper::A5) {
        QCOMPARE(size.at(2), QStringLiteral("595"));
    } else {
        // As long as its content: the last line within the page, and less
        // than a line's height of paper after the bottom margin.
        const QList<QList<PdfWord>> words = pdfWordPages(file);
        QCOMPARE(words.size(), 1);
        // The last word on the page stands for the last line, its bottom edge measured from the
        // top of the page. On a page 412 points high a line ending at 380 leaves 32 and passes;
        // one ending at 370 leaves 42 and fails.
        const double lastLine = words.first().last().box.bottom();
        QVERIFY2(lastLine < height && height - lastLine < 40,
                 qPrintable(QStringLiteral("%1 / %2").arg(lastLine).arg(height)));
    }
    QCOMPARE(pdfTextPages(file).size(), 1);
}

void TestReceipt::paperIsKeptForTheDesk()
{
    m_window->addBill(QStringLiteral("P2"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("2"));
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    receipt->setPaper(ReceiptPaper::Roll80);
    // With the first window gone, the second can know the paper only from the stored settings.
    delete receipt;
    receipt = openReceipt(Day);
    QVERIFY(receipt);
    QCOMPARE(receipt->paper(), ReceiptPaper::Roll80);
    QCOMPARE(receipt->findChild<QComboBox *>(QStringLiteral("KuitansiKertas"))->currentIndex(), 1);
    // The settings last for the whole run, so without this the windows of later tests would open
    // on the roll.
    receipt->setPaper(ReceiptPaper::A5);
}

void TestReceipt::reprintIsACopyUntilTheBillChanges()
{
    const QString ktp = QStringLiteral("R1");
    m_window->addBill(ktp, Day, QStringLiteral("Rina"), QStringLiteral("201"), QStringLiteral("1"));
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    QVERIFY(!receipt->receipt()->nokuitansi);  // a preview numbers nothing
    QVERIFY(printToPdf(receipt, QStringLiteral("original")).first().contains(QStringLiteral("KUITANSI")));
    const std::optional<qint64> first = receipt->receipt()->nokuitansi;  // read again: what a print gives now
    QVERIFY(first);
    // After a print the window has read the bill again: it now holds the number just given and
    // says that one more print would be a copy.
    QVERIFY(receipt->receipt()->salinan);
    const QStringList copy = printToPdf(receipt, QStringLiteral("copy")).first();
    QVERIFY2(copy.contains(QStringLiteral("Salinan")), qPrintable(copy.join(QLatin1Char('\n'))));
    // The number is padded to six digits, so 42 prints as "No. Kuitansi 000042".
    const QString number = QStringLiteral("No. Kuitansi %1").arg(*first, 6, 10, QLatin1Char('0'));
    QVERIFY2(copy.contains(number), qPrintable(copy.join(QLatin1Char('\n'))));

    // Pays the one night in full. The receipt's content differs from what was printed, so the next
    // print must be a new original with its own number.
    addPayment(ktp, Day, {QStringLiteral("tunai"), QStringLiteral("450000"), {}, {}});
    // The window does not know of the payment yet. Reading the bill again brings back a preview
    // without a number.
    receipt->showBill({ktp, Day});
    m_window->waitForAnswers();
    QVERIFY(!receipt->receipt()->nokuitansi);
    const QStringList changed = printToPdf(receipt, QStringLiteral("changed")).first();
    QVERIFY(!changed.contains(QStringLiteral("Salinan")));
    QVERIFY(!changed.contains(number));
    // Read after the export, when the window holds the new receipt's number.
    const qint64 second = *receipt->receipt()->nokuitansi;
    QVERIFY(second > *first);

    const QString account = QStringLiteral("frontdesk@localhost");
    // "Riwayat" of the day names each print, newest first.
    m_window->find<QAction>("RiwayatAction")->trigger();
    m_window->waitForAnswers();
    const HistoryWindow *history = shownHistory();
    QVERIFY(history);
    // The day's other prints, of this run and earlier ones, are older.
    const QStringList prints = historyLines(history).filter(QStringLiteral("No. KTP R1")).mid(0, 3);
    // The history pads numbers in the same way as the receipt does.
    const auto numbered = [](qint64 number) { return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')); };
    QCOMPARE(
        prints,
        (QStringList{QStringLiteral("Receipt printed · Receipt %1, original, No. KTP R1").arg(numbered(second)),
                     QStringLiteral("Receipt printed · Receipt %1, copy (Salinan), No. KTP R1").arg(numbered(*first)),
                     QStringLiteral("Receipt printed · Receipt %1, original, No. KTP R1").arg(numbered(*first))}));
    // The trail runs from oldest to newest, the reverse of the history: original and copy share
    // the first number, and the changed bill has the second. Starting at the first number leaves
    // out prints of R1 from earlier runs.
    QCOMPARE(trailOf(ktp, Day, *first), (QStringList{QStringLiteral("%1|0|%2|1").arg(*first).arg(account),
                                                     QStringLiteral("%1|1|%2|1").arg(*first).arg(account),
                                                     QStringLiteral("%1|0|%2|1").arg(second).arg(account)}));
}

void TestReceipt::twoDesksAtOnceGetDifferentNumbers()
{
    // Each desk prints its own 15 bills, so the desks compete for numbers and not for a bill.
    constexpr int Bills = 15;
    for (int bill = 0; bill < Bills; ++bill) {
        m_window->addBill(QStringLiteral("A%1").arg(bill), Day, QStringLiteral("A"), QStringLiteral("101"),
                          QStringLiteral("1"));
        m_window->addBill(QStringLiteral("B%1").arg(bill), Day, QStringLiteral("B"), QStringLiteral("101"),
                          QStringLiteral("1"));
    }
    // Each thread writes only to the slot of its own index, and the slots are read after both
    // joins, so no lock is needed.
    std::vector<qint64> numbers[2];
    std::optional<Failure> failures[2];
    // The failure is caught and kept because an exception leaving a thread's function would end
    // the whole program. The desk stops at its first failure.
    const auto desk = [&](int which, QChar letter) {
        try {
            Connection connection;
            connection.open(WisnaraConnectionString);
            for (int bill = 0; bill < Bills; ++bill)
                numbers[which].push_back(
                    *printReceipt(connection, {QString(letter) + QString::number(bill), Day}).nokuitansi);
        } catch (const Failure &failure) {
            failures[which] = failure;
        }
    };
    std::thread first(desk, 0, QLatin1Char('A'));
    std::thread second(desk, 1, QLatin1Char('B'));
    // Both joins come before any check: a check that fails returns, and destroying a thread that
    // is still joinable also ends the program.
    first.join();
    second.join();
    for (const std::optional<Failure> &failure : failures)
        QVERIFY2(!failure, qPrintable(failure ? failure->description() : QString()));
    // A copy is sorted, since the two lists must keep the order of printing for the last two
    // checks.
    std::vector<qint64> all = numbers[0];
    all.insert(all.end(), numbers[1].cbegin(), numbers[1].cend());
    std::sort(all.begin(), all.end());
    // After sorting, equal numbers are neighbours and unique drops the repeats; 30 must remain.
    QCOMPARE(qsizetype(std::unique(all.begin(), all.end()) - all.begin()), qsizetype(2 * Bills));
    // A desk prints one bill after another, so its numbers must rise even where the other desk's
    // fall in between.
    QVERIFY(std::is_sorted(numbers[0].cbegin(), numbers[0].cend()));
    QVERIFY(std::is_sorted(numbers[1].cbegin(), numbers[1].cend()));
}

void TestReceipt::rolledBackNumberIsNotHandedOutAgain()
{
    m_window->addBill(QStringLiteral("N1"), Day, QStringLiteral("Nina"), QStringLiteral("101"), QStringLiteral("1"));
    // The bill's first number, against which the one taken by the rolled back transaction is
    // compared.
    const qint64 before = *printReceipt(m_window->database, {QStringLiteral("N1"), Day}).nokuitansi;
    // A receipt numbered in a transaction that was then rolled back.
    const QByteArray rolledBack = runDatabaseScript(
        {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-N"), QStringLiteral("-e"),
         QStringLiteral("start transaction; insert into kuitansi (noktp, tanggalcekout, keadaan, dibayar, akun) "
                        "values ('N1', '2041-05-10', '', 0, ''); select last_insert_id(); rollback;")});
    // The option -N leaves out the column's heading, so the output is the bare number. If the
    // script printed an error instead, toLongLong gives 0 and the next check fails.
    const qint64 taken = rolledBack.trimmed().toLongLong();
    QVERIFY(taken > before);
    // Without a change to the bill, the next print would be a copy under the first number. One
    // rupiah paid is enough to call for a new one.
    addPayment(QStringLiteral("N1"), Day, {QStringLiteral("tunai"), QStringLiteral("1"), {}, {}});
    const qint64 after = *printReceipt(m_window->database, {QStringLiteral("N1"), Day}).nokuitansi;
    // With 50 before and 51 taken by the rollback, the next must be 52 or more: a gap is accepted,
    // a number handed out twice is not.
    QVERIFY2(after > taken, qPrintable(QStringLiteral("%1 after %2").arg(after).arg(taken)));
}

void TestReceipt::accountMayNotWriteReceipts_data()
{
    // The statements run as the desk's account. The refusals come from its missing rights, so it
    // does not matter that no bill X exists.
    QTest::addColumn<QString>("statement");
    QTest::newRow("insert a receipt") << QStringLiteral(
        "insert into kuitansi (noktp, tanggalcekout, keadaan, dibayar, akun) values ('X', '2041-05-10', '', 0, '')");
    QTest::newRow("update a receipt") << QStringLiteral("update kuitansi set dibayar = 0");
    QTest::newRow("delete receipts") << QStringLiteral("delete from kuitansi");
    QTest::newRow("insert a print") << QStringLiteral("insert into kuitansicetak (nokuitansi, noktp, tanggalcekout, "
                                                      "salinan, akun) values (1, 'X', '2041-05-10', 0, '')");
    QTest::newRow("update a print") << QStringLiteral("update kuitansicetak set salinan = 0");
    QTest::newRow("delete prints") << QStringLiteral("delete from kuitansicetak");
    QTest::newRow("call the inner procedure") << QStringLiteral("{ CALL kuitansi_susun('X', '2041-05-10', 1) }");
}

void TestReceipt::accountMayNotWriteReceipts()
{
    QFETCH(QString, statement);
    // The search is case-sensitive: a row for a procedure has to be written with CALL in capitals,
    // or the number for a table is expected of it.
    const qint64 refused = statement.contains(QLatin1String("CALL")) ? FailureNumber::RoutineAccessDenied
                                                                     : FailureNumber::TableAccessDenied;
    QCOMPARE(thrownFailureNumber([&] { m_window->database.execute(statement, {}); }), refused);
}

void TestReceipt::noAccountChangesAReceipt_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("update a receipt") << QStringLiteral("update kuitansi set dibayar = 0");
    QTest::newRow("delete a receipt") << QStringLiteral("delete from kuitansi");
    QTest::newRow("update a print") << QStringLiteral("update kuitansicetak set salinan = 1");
    QTest::newRow("delete a print") << QStringLiteral("delete from kuitansicetak");
}

void TestReceipt::noAccountChangesAReceipt()
{
    QFETCH(QString, statement);
    // The bill and its print leave a row in both tables, so that the update or delete has
    // something to touch.
    m_window->addBill(QStringLiteral("F1"), Day, QStringLiteral("Fajar"), QStringLiteral("101"), QStringLiteral("1"));
    printReceipt(m_window->database, {QStringLiteral("F1"), Day});
    // Run through the administrator's client, which has the rights the desk lacks. The refusal
    // then comes from the tables' own rule (45060) and not from access rights.
    const ScriptRun run = runScript(
        QStringLiteral("db"), {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"), statement});
    QVERIFY2(run.output.contains(QLatin1String("ERROR 45060")), qPrintable(run.output));
}

void TestReceipt::hostileNamePrintsAsPlainTextOnOnePage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");  // as pdftotext reads it, blanks collapsed
    // The tags and the entity must come out letter for letter; text taken as markup would lose the
    // tags and turn &amp; into a plain ampersand.
    QTest::newRow("markup") << QStringLiteral("<b>Budi</b> &amp; <i>Sari</i>")
                            << QStringLiteral("<b>Budi</b> &amp; <i>Sari</i>");
    // Tab, line feed, bell and line separator must not break the line or vanish between two words;
    // a run of them reads as one blank.
    QTest::newRow("control characters") << QStringLiteral("Budi\tSan\ntoso\a\u2028Jr")
                                        << QStringLiteral("Budi San toso Jr");
    // A wide letter with no blank between, so the name has to be broken inside the word to fit the
    // paper.
    QTest::newRow("100 characters, as the column holds")
        << QStringLiteral("W").repeated(100) << QStringLiteral("W").repeated(100);
}

void TestReceipt::hostileNamePrintsAsPlainTextOnOnePage()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    m_window->addBill(QStringLiteral("H1"), Day, name, QStringLiteral("101"), QStringLiteral("1"));
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    // The name is kept as stored; it is made fit for print only on its way to the page.
    QCOMPARE(receipt->receipt()->namatamu, name);
    // The second pass prints the unchanged bill again on the other paper and overwrites the first
    // file.
    for (const ReceiptPaper paper : {ReceiptPaper::A5, ReceiptPaper::Roll80}) {
        receipt->setPaper(paper);
        const QList<QStringList> pages = printToPdf(receipt, QStringLiteral("hostile"));
        QCOMPARE(pages.size(), 1);
        // A long name wraps: its lines read one after another.
        QString text = joined(pages);
        // Line ends are removed and not replaced by blanks, so that the 100 letters read as one
        // run again.
        text.replace(QLatin1Char('\n'), QString());
        QVERIFY2(text.contains(shown), qPrintable(joined(pages)));
    }
}

void TestReceipt::noListedBillOpensNoReceipt()
{
    // The day has no bill, so there is no row to select; openReceipt is of no use here because it
    // clicks one.
    m_window->picker("ListViewDTPicker")->setDate(Day);
    m_window->click("TampilCommand");
    m_window->window->activateWindow();
    QTest::keyClick(m_window->list(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!m_window->window->findChild<ReceiptWindow *>());
}

void TestReceipt::nameOfTwoHundredCharactersStaysOnOnePage()
{
    // Beyond what a bill holds: the page alone, on both papers.
    Receipt receipt;
    // Filled in by hand, without server or window, since the bill's column holds 100 characters.
    receipt.hotel = QStringLiteral("Hotel SERANTI");
    receipt.bill = {QStringLiteral("L1"), Day};
    // Eight characters, the blank included, 25 times over: 200.
    receipt.namatamu = QStringLiteral("Panjang ").repeated(25);
    receipt.tagihan = Amount::fromUnits(250000);
    // The layout needs the lines as well as the paper, because the roll's length follows from its
    // content.
    const std::vector<ReceiptLine> lines = receiptLines(receipt);
    for (const ReceiptPaper paper : {ReceiptPaper::A5, ReceiptPaper::Roll80}) {
        const QString file = m_folder.filePath(QStringLiteral("long.pdf"));
        QCOMPARE(exportPagesToPdf(receiptDocument(lines, paper, receiptTitle(receipt)), file,
                                  receiptPageLayout(lines, paper)),
                 WorkOutcome::Done);
        const QList<QStringList> pages = pdfTextPages(file);
        QCOMPARE(pages.size(), 1);
        // All 25 repeats must be there: a name cut off to keep to one page would count fewer.
        QVERIFY2(joined(pages).count(QStringLiteral("Panjang")) == 25, qPrintable(joined(pages)));
        QVERIFY(pages.first().contains(QStringLiteral("Sisa Tagihan Rp250.000")));
    }
}

void TestReceipt::billDeletedMeanwhileIsRefusedAndPrintsNothing()
{
    m_window->addBill(QStringLiteral("D1"), Day, QStringLiteral("Dewi"), QStringLiteral("101"), QStringLiteral("1"));
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    // The bill has no payments, so the server lets it go while the window still shows it.
    m_window->database.execute(QStringLiteral("delete from bill where noktp = 'D1'"), {});
    const QString file = m_folder.filePath(QStringLiteral("deleted.pdf"));
    // Called directly, because this export is meant to fail and its message is read from the
    // fixture below.
    receipt->exportTo(file);
    m_window->waitForAnswers();
    // Taken from the fixture's list, which otherwise expects no failures.
    const QStringList shown = m_window->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::ReceiptOfNoBill);
    QVERIFY(!QFile::exists(file));
    // Refused as a whole: no file was written, and the trail holds no print of this bill from any
    // number on.
    QCOMPARE(trailOf(QStringLiteral("D1"), Day, 0), QStringList());
}

void TestReceipt::hotelNameIsTheAdministrators()
{
    // Tags, an ampersand and double quotes, so that the name is also seen to print as plain text.
    administer(QStringLiteral("call hotel_nama_atur('Hotel <b>Melati</b> & \"Co\"')"));
    m_window->addBill(QStringLiteral("M1"), Day, QStringLiteral("Made"), QStringLiteral("101"), QStringLiteral("1"));
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    const QList<QStringList> pages = printToPdf(receipt, QStringLiteral("hotel"));
    // Reset before the page is checked, since a failed check would leave the test early and the
    // name would head the receipts of later tests.
    administer(QStringLiteral("call hotel_nama_atur('')"));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().first(), QStringLiteral("Hotel <b>Melati</b> & \"Co\""));
}

void TestReceipt::printWaitingForAFrozenServerIsSentOnce()
{
    m_window->addBill(QStringLiteral("Z1"), Day, QStringLiteral("Zaki"), QStringLiteral("101"), QStringLiteral("1"));
    ReceiptWindow *receipt = openReceipt(Day);
    QVERIFY(receipt);
    auto *toPdf = receipt->findChild<QAction *>(QStringLiteral("KuitansiKePdf"));
    QVERIFY(toPdf->isEnabled());
    const QString file = m_folder.filePath(QStringLiteral("frozen.pdf"));
    // Earlier runs' prints of the same bill stay.
    const qsizetype printed = trailOf(QStringLiteral("Z1"), Day, 0).size();
    FrozenServer server;
    server.freeze();
    // Returns without waiting for the answer; otherwise the test would hang here, with the server
    // frozen until further down.
    receipt->exportTo(file);
    // Waiting for the server: the outputs are off, and a second print asked
    // meanwhile is not sent.
    QVERIFY(!toPdf->isEnabled());
    // Asked for twice more, by call and by shortcut, so that the window's own guard is tried as
    // well as the disabled action.
    receipt->exportTo(file);
    QTest::keyClick(receipt, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!QFile::exists(file));
    // The server is thawed inside the callback, so that the end of the waiting print cannot slip
    // by before finishedJob is watching.
    QCOMPARE(finishedJob(receipt->jobs(), [&] { server.thaw(); }), WorkOutcome::Done);
    QCOMPARE(pdfTextPages(file).size(), 1);
    // With three prints from earlier runs there must now be four; a second request sent after the
    // thaw would make five or more.
    QCOMPARE(trailOf(QStringLiteral("Z1"), Day, 0).size(), printed + 1);
    QVERIFY(toPdf->isEnabled());
}

// The tests open widgets and draw pages, which needs a full application object. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestReceipt)
#include "tst_receipt.moc"
