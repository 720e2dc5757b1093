// What the other windows record while a clerk is on a shift names the
// clerk, not the desk: the report's seal (a PDF put out), the day's close
// from the report window, and the receipt's print, whose page says who
// printed it; signed out, the desk's account records them again. Through
// the program's windows as its start-up attaches them, on the test
// database, in Indonesian.
#include "clerksignin.h"
#include "entrywindow.h"
#include "finishedjob.h"
#include "openedreport.h"
#include "pdftext.h"

#include "app/startup.h"
#include "receipt/receiptwindow.h"
#include "ui/jobrunner.h"
#include "ui/language.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Clerk = QStringLiteral("rekam_dewi");
const QString Password = QStringLiteral("dewi \"sandi\" <i>x</i>");
const QDate Day(2031, 9, 14);
const QDate LaterDay(2031, 9, 15);
const QString ClerkAccount = Clerk + QStringLiteral("@localhost");
const QString DeskAccount = QStringLiteral("frontdesk@localhost");

}  // namespace

class TestClerkRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordsNameTheClerkOnAShiftAndTheDeskAfter();

private:
    void trigger(QWidget *window, const char *action);
    // Puts the bill's receipt out as a PDF from the entry window's list
    // (Ctrl+P); the text of its page.
    QString printedReceipt(QDate day);
    // Puts the day's report out as a PDF; its seal's account.
    QString sealedBy(ReportWindow *report, QDate day);

    std::unique_ptr<EntryWindow> m_entry;
    QTemporaryDir m_folder;
};

void TestClerkRecords::initTestCase()
{
    installTranslations(*qApp);
    QVERIFY(m_folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    QVERIFY(addClerkWithPassword(Clerk, Password));
    openEveryDayAndAdminister(QStringLiteral("truncate table pembayaran; delete from bill where noktp like 'REKAM%'"));
    m_entry = std::make_unique<EntryWindow>(attachWindows);
}

void TestClerkRecords::cleanupTestCase()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != m_entry->window.get() && window->isVisible())
            window->close();
    m_entry.reset();
    removeClerk(Clerk);
    openEveryDayAndAdminister(QStringLiteral("truncate table pembayaran; delete from bill where noktp like 'REKAM%'"));
}

void TestClerkRecords::trigger(QWidget *window, const char *action)
{
    auto *found = window->findChild<QAction *>(QLatin1String(action));
    QVERIFY(found);
    QVERIFY2(found->isEnabled(), action);
    found->trigger();
    m_entry->waitForAnswers();
}

QString TestClerkRecords::printedReceipt(QDate day)
{
    m_entry->picker("ListViewDTPicker")->setDate(day);
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    m_entry->waitForAnswers();
    m_entry->window->activateWindow();
    QTest::keyClick(m_entry->list(), Qt::Key_P, Qt::ControlModifier);
    auto *receipt = m_entry->window->findChild<ReceiptWindow *>(QStringLiteral("Kuitansi"));
    if (!receipt)
        return QStringLiteral("no receipt window");
    m_entry->waitForAnswers();
    const QString file = m_folder.filePath(day.toString(Qt::ISODate) + QStringLiteral("-kuitansi.pdf"));
    if (finishedJob(receipt->jobs(), [&] { receipt->exportTo(file); }) != WorkOutcome::Done)
        return QStringLiteral("the receipt was not put out");
    m_entry->waitForAnswers();
    receipt->close();
    return pdfTextPages(file).value(0).join(u'\n');
}

QString TestClerkRecords::sealedBy(ReportWindow *report, QDate day)
{
    const QString file = m_folder.filePath(day.toString(Qt::ISODate) + QStringLiteral("-laporan.pdf"));
    if (finishedJob(report->outputs().jobs(), [&] { report->exportShownDayTo(ReportWindow::FileKind::Pdf, file); })
        != WorkOutcome::Done)
        return QStringLiteral("the report was not put out");
    m_entry->waitForAnswers();
    return administered(
        QStringLiteral("select akun from segel where tanggalcekout = '%1' order by idsegel desc limit 1")
            .arg(day.toString(Qt::ISODate)));
}

void TestClerkRecords::recordsNameTheClerkOnAShiftAndTheDeskAfter()
{
    {
        DialogAnswer answer(QStringLiteral("MulaiShiftDialog"), signIn(Clerk, Password, QStringLiteral("0")));
        trigger(m_entry->window.get(), "MulaiShiftAction");
        QVERIFY(answer.answered());
    }
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry->fill(QStringLiteral("REKAM1"), QStringLiteral("Tamu Rekam"), QStringLiteral("101"), QStringLiteral("1"),
                  Day);
    m_entry->click("SimpanCommand");
    m_entry->fill(QStringLiteral("REKAM2"), QStringLiteral("Tamu Rekam"), QStringLiteral("101"), QStringLiteral("1"),
                  LaterDay);
    m_entry->click("SimpanCommand");

    const QString receipt = printedReceipt(Day);
    QVERIFY2(receipt.contains(QStringLiteral("Petugas ") + ClerkAccount), qPrintable(receipt));
    QCOMPARE(administered(QStringLiteral("select akun from kuitansicetak where noktp = 'REKAM1'")), ClerkAccount);

    // The report window opened on the shift: its seal and its close are the clerk's.
    ReportWindow *report = openReportOf(*m_entry, Day);
    QCOMPARE(sealedBy(report, Day), ClerkAccount);
    m_entry->failures.answerQuestions(QMessageBox::Yes);
    trigger(report, "CloseDay");
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(administered(QStringLiteral("select concat_ws('|', t.akun, s.akun, s.cara) from tutuphari t "
                                         "join segel s on s.idsegel = t.idsegel where t.tanggalcekout = '%1'")
                              .arg(Day.toString(Qt::ISODate))),
             ClerkAccount + u'|' + ClerkAccount + QStringLiteral("|Close"));
    QVERIFY2(report->closedNotice().contains(QStringLiteral("ditutup oleh ") + ClerkAccount),
             qPrintable(report->closedNotice()));

    // Signed out, the same report window records the desk's account again.
    {
        DialogAnswer answer(QStringLiteral("TutupShiftDialog"),
                            [](QDialog &dialog) { typeInto(dialog, "KasDihitungText", QStringLiteral("0")); });
        trigger(m_entry->window.get(), "TutupShiftAction");
        QVERIFY(answer.answered());
    }
    QCOMPARE(m_entry->failures.take(), QStringList());
    report = openReportOf(*m_entry, LaterDay);
    QCOMPARE(sealedBy(report, LaterDay), DeskAccount);
    const QString deskReceipt = printedReceipt(LaterDay);
    QVERIFY2(deskReceipt.contains(QStringLiteral("Petugas ") + DeskAccount), qPrintable(deskReceipt));
}

QTEST_MAIN(TestClerkRecords)
#include "tst_clerkrecords.moc"
