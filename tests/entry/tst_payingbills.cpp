// "Bayar" through the real entry window on the test database, in
// Indonesian: amounts typed as a clerk in Indonesia types them, what the
// dialog refuses before anything is sent, the marks of bills not fully paid
// in the day list, the offer after "Simpan", a paid bill that "Hapus" keeps,
// and a server that stops answering while the clerk pays.
#include "entrywindow.h"
#include "eventloopgaps.h"
#include "frozenserver.h"

#include "conversions/conversions.h"
#include "db/desk.h"
#include "entry/daylistmodel.h"
#include "failure/failurenumbers.h"
#include "payments/paymentstatements.h"
#include "ui/language.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QtTest>

#include <functional>

namespace {

// The suite's day: no other suite's bills check out on it. Room 201's rate
// is 450.000, so 4 nights make 1.800.000.
const QDate Day(2045, 6, 14);
const QString Noktp = QStringLiteral("P100");

// Runs fill on the payment dialog once it shows (as the clerk would, while
// the window waits for it), then leaves it as fill left it.
void whenPaymentDialogShows(std::function<void(QDialog &)> fill)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fill = std::move(fill)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("BayarDialog"))
            return;
        timer->stop();
        timer->deleteLater();
        fill(*dialog);
    });
    timer->start();
}

QLineEdit *field(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

QString labelText(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name))->text();
}

}  // namespace

class TestPayingBills : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedAmountIsStored_data();
    void typedAmountIsStored();
    void refusedInputStoresNothing_data();
    void refusedInputStoresNothing();
    void unpaidBillsAreMarkedInTheList();
    void savedBillIsOfferedForPayment();
    void paidBillIsNotDeleted();
    void frozenServerLeavesTheWindowAnswering();
    void lateAnswerOffersThePaymentInstead();

private:
    // Lists the day with the bill on it, its row current, and presses Ctrl+B.
    void pressPayOnTheBill();
    Amount paid();

    std::unique_ptr<EntryWindow> m_entry;
};

void TestPayingBills::initTestCase()
{
    installTranslations(*qApp);
}

void TestPayingBills::init()
{
    m_entry = std::make_unique<EntryWindow>();
    m_entry->addBill(Noktp, Day, QStringLiteral("Rina \"<b>\" O'Neil"), QStringLiteral("201"), QStringLiteral("4"));
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
}

// Payments cannot be deleted, by design: the administrator empties the
// table (no trigger fires on truncate), then the day.
void TestPayingBills::cleanup()
{
    runDatabaseScript({QStringLiteral("start")});
    const QStringList unasked = m_entry->failures.take();
    m_entry.reset();
    administer(QStringLiteral("truncate table pembayaran; delete from bill where tanggalcekout = '%1'")
                   .arg(FormatSqlDate(Day)));
    QCOMPARE(unasked, QStringList());
}

void TestPayingBills::pressPayOnTheBill()
{
    m_entry->clickRow(0);
    QTest::keyClick(m_entry->window.get(), Qt::Key_B, Qt::ControlModifier);
    m_entry->waitForAnswers();
}

Amount TestPayingBills::paid()
{
    return selectBillPayments(m_entry->database, Noktp, Day).value().paid;
}

void TestPayingBills::typedAmountIsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("with the currency and cents") << "Rp1.500.000,00"
                                                 << "1500000.0000";
    QTest::newRow("digits alone") << "1500000"
                                  << "1500000.0000";
    QTest::newRow("grouped with dots") << "1.500.000"
                                       << "1500000.0000";
    QTest::newRow("blanks around and cents") << "  750.000,5 "
                                             << "750000.5000";
    QTest::newRow("as the dialog opens: what is owed") << ""
                                                       << "1800000.0000";
}

void TestPayingBills::typedAmountIsStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    QStringList shown;
    whenPaymentDialogShows([&](QDialog &dialog) {
        shown << labelText(dialog, "BayarTagihanLabel") << labelText(dialog, "BayarDibayarLabel")
              << labelText(dialog, "BayarSisaLabel") << field(dialog, "BayarJumlahText")->text();
        if (!typed.isEmpty())
            field(dialog, "BayarJumlahText")->setText(typed);
        dialog.findChild<QComboBox *>(QStringLiteral("BayarMetodeCombo"))->setCurrentIndex(3);
        field(dialog, "BayarReferensiText")->setText(QStringLiteral("TRF-0042 <i>x</i>"));
        dialog.accept();
    });
    pressPayOnTheBill();
    QCOMPARE(shown, (QStringList{QStringLiteral("Rp1.800.000,00"), QStringLiteral("Rp0,00"),
                                 QStringLiteral("Rp1.800.000,00"), QStringLiteral("Rp1.800.000,00")}));
    ResultSet rows = m_entry->database.query(
        QStringLiteral("select jumlah, metode, referensi, meja from pembayaran where noktp = ?"), {Noktp});
    QVERIFY(rows.next());
    QCOMPARE(*rows.value(u"jumlah").text, stored);
    QCOMPARE(*rows.value(u"metode").text, QStringLiteral("transfer"));
    QCOMPARE(*rows.value(u"referensi").text, QStringLiteral("TRF-0042 <i>x</i>"));
    QCOMPARE(rows.value(u"meja").text, std::optional<QString>(thisDesk()));
}

void TestPayingBills::refusedInputStoresNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("method");  // the combo's row, -1 for none
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("sentenceOf");  // the number whose sentence is shown, 0 for the letters' own

    QTest::newRow("letters") << "seratus ribu" << 0 << "" << qint64(0);
    QTest::newRow("a letter O for a zero") << "15O.000" << 0 << "" << qint64(0);
    QTest::newRow("markup") << "<b>100.000</b>" << 0 << "" << qint64(0);
    QTest::newRow("an exponent") << "1e6" << 0 << "" << qint64(0);
    QTest::newRow("nothing typed") << " " << 0 << "" << qint64(0);
    QTest::newRow("zero") << "Rp0,00" << 0 << "" << qint64(45033);
    QTest::newRow("negative without a reason") << "-100.000" << 0 << "   " << qint64(45034);
    QTest::newRow("no method") << "100.000" << -1 << "" << qint64(45032);
    QTest::newRow("one rupiah beyond the bill") << "1.800.001" << 0 << "" << qint64(45035);
    QTest::newRow("a reversal of nothing paid") << "-1" << 0 << "Salah" << qint64(45036);
    QTest::newRow("beyond the range of amounts") << "9.999.999.999.999.999.999" << 0 << "" << qint64(6);
    QTest::newRow("a tab in the reason") << "-1" << 0 << "Sa\tlah" << qint64(0);
}

void TestPayingBills::refusedInputStoresNothing()
{
    QFETCH(QString, typed);
    QFETCH(int, method);
    QFETCH(QString, reason);
    QFETCH(qint64, sentenceOf);

    QString said;
    bool stayedOpen = false;
    whenPaymentDialogShows([&](QDialog &dialog) {
        field(dialog, "BayarJumlahText")->setText(typed);
        dialog.findChild<QComboBox *>(QStringLiteral("BayarMetodeCombo"))->setCurrentIndex(method);
        field(dialog, "BayarAlasanText")->setText(reason);
        dialog.accept();
        said = labelText(dialog, "BayarPesanLabel");
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });
    pressPayOnTheBill();
    QVERIFY(stayedOpen);
    QVERIFY2(!said.isEmpty(), "nothing was said");
    if (sentenceOf != 0)
        QCOMPARE(said, clerkSentence(sentenceOf));
    QCOMPARE(paid(), Amount());
}

// A bill not fully paid bears the mark beside its "Tagihan" and says what
// it owes in its tooltip; a paid one and the total row bear none.
void TestPayingBills::unpaidBillsAreMarkedInTheList()
{
    m_entry->addBill(QStringLiteral("P200"), Day, QStringLiteral("Lunas"), QStringLiteral("101"), QStringLiteral("2"));
    m_entry->addBill(QStringLiteral("P300"), Day, QStringLiteral("Tanpa kamar"), QStringLiteral("ZZZ"),
                     QStringLiteral("2"));
    addPayment(m_entry->database,
               {QStringLiteral("P200"), Day, QStringLiteral("tunai"), Amount::fromUnits(500000), {}, {}});
    addPayment(m_entry->database, {Noktp, Day, QStringLiteral("debit"), Amount::fromUnits(300000), {}, {}});
    m_entry->click("TampilCommand");
    QCOMPARE(m_entry->rowCount(), 4);
    const QAbstractItemModel *model = m_entry->list()->model();
    const int amount = int(DayListModel::Column::Amount);
    QStringList marks;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, amount);
        marks << QStringLiteral("%1|%2")
                     .arg(model->data(cell, Qt::DecorationRole).isValid() ? 1 : 0)
                     .arg(model->data(cell, Qt::ToolTipRole).toString());
    }
    QCOMPARE(marks, (QStringList{QStringLiteral("1|Rp1.800.000,00\nBelum lunas: Rp1.500.000,00"),
                                 QStringLiteral("0|Rp500.000,00"), QStringLiteral("0|Rp0,00"),
                                 QStringLiteral("0|Rp2.300.000,00")}));
    // The cells' texts are as they were.
    QCOMPARE(m_entry->cell(0, amount), QStringLiteral("Rp1.800.000,00"));
}

// "Simpan" of a bill of the listed day offers "Bayar", which opens on what
// the new bill owes.
void TestPayingBills::savedBillIsOfferedForPayment()
{
    m_entry->fill(QStringLiteral("P400"), QStringLiteral("Baru"), QStringLiteral("101"), QStringLiteral("1"), Day);
    m_entry->click("SimpanCommand");
    auto *offer = m_entry->window->findChild<QPushButton *>(QStringLiteral("NoticeOffer"));
    QVERIFY(offer && offer->isVisible());
    QString opened;
    whenPaymentDialogShows([&](QDialog &dialog) {
        opened = field(dialog, "BayarJumlahText")->text();
        dialog.accept();
    });
    QTest::mouseClick(offer, Qt::LeftButton);
    m_entry->waitForAnswers();
    QCOMPARE(opened, QStringLiteral("Rp250.000,00"));
    QCOMPARE(selectBillPayments(m_entry->database, QStringLiteral("P400"), Day).value().paid,
             Amount::fromUnits(250000));
}

// "Hapus" of a bill with payments is refused by the database (45038): the
// bill and its payments stay.
void TestPayingBills::paidBillIsNotDeleted()
{
    addPayment(m_entry->database, {Noktp, Day, QStringLiteral("tunai"), Amount::fromUnits(100000), {}, {}});
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::PaidBillNotDeleted);
    QCOMPARE(m_entry->storedBills(Day).size(), 1);
    QCOMPARE(paid(), Amount::fromUnits(100000));
}

// The server stops while the dialog's payment is stored: the window's
// events go on (the store waits on the worker, the window shows it is
// busy), and once the server answers again the payment is there once.
void TestPayingBills::frozenServerLeavesTheWindowAnswering()
{
    FrozenServer server;
    whenPaymentDialogShows([&](QDialog &dialog) {
        field(dialog, "BayarJumlahText")->setText(QStringLiteral("100.000"));
        server.freeze();
        dialog.accept();
    });
    m_entry->clickRow(0);
    EventLoopGaps gaps;
    QTest::keyClick(m_entry->window.get(), Qt::Key_B, Qt::ControlModifier);
    QTRY_VERIFY(!m_entry->find<QPushButton>("SimpanCommand")->isEnabled());
    QVERIFY2(gaps.largestMilliseconds() < 200, qPrintable(QString::number(gaps.largestMilliseconds())));
    server.thaw();
    m_entry->waitForAnswers();
    QCOMPARE(paid(), Amount::fromUnits(100000));
}

// The bill's reading waits for a frozen server past the title's "not
// answering": once the server answers, no dialog springs up over whatever
// the clerk went on to do; the notice line offers the payment instead, and
// choosing it opens the dialog on the bill as it is then.
void TestPayingBills::lateAnswerOffersThePaymentInstead()
{
    m_entry->clickRow(0);
    m_entry->waitForAnswers();
    bool dialogShown = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogShown = true;
            dialog->close();
        }
    });
    watch.start();
    {
        FrozenServer server;
        server.freeze();
        QTest::keyClick(m_entry->window.get(), Qt::Key_B, Qt::ControlModifier);
        QTest::qWait(DatabaseWorker::SilentAfterMilliseconds + 500);
    }
    m_entry->waitForAnswers();
    watch.stop();
    QVERIFY(!dialogShown);
    auto *notice = m_entry->window->findChild<QWidget *>(QStringLiteral("NoticeLine"));
    QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("NoticeText"))->text(),
             QStringLiteral("Server menjawab lagi: pembayaran tagihan Rina \"<b>\" O'Neil dapat diterima."));
    QString opened;
    whenPaymentDialogShows([&](QDialog &dialog) {
        opened = field(dialog, "BayarJumlahText")->text();
        dialog.accept();
    });
    QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("NoticeOffer")), Qt::LeftButton);
    m_entry->waitForAnswers();
    QCOMPARE(opened, QStringLiteral("Rp1.800.000,00"));
    QCOMPARE(paid(), Amount::fromUnits(1800000));
}

QTEST_MAIN(TestPayingBills)
#include "tst_payingbills.moc"
