// A clerk's shift through the real entry window on the test database: the
// start offers "Mulai Shift" on its notice line where the hotel has clerks
// with a password;
// signed in, the window works on the clerk's own account (the bills' trail
// and the payments name the clerk) and its title names the clerk and the
// shift; "Tutup Shift" asks for the counted cash and shows the shift's page,
// whose PDF is read back; a wrong password or an unknown account is refused
// alike (1045) and the desk goes on on its own account. In Indonesian, as a
// clerk reads it.
#include "clerksignin.h"
#include "entrywindow.h"
#include "finishedjob.h"
#include "pdftext.h"

#include "failure/failurenumbers.h"
#include "shift/shiftreportwindow.h"
#include "ui/jobrunner.h"
#include "ui/language.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const QString Clerk = QStringLiteral("shift_citra");
const QString Password = QStringLiteral("citra <b>sandi</b> & 'x'");

}  // namespace

class TestClerkShift : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void wrongSignInIsRefusedAlike_data();
    void wrongSignInIsRefusedAlike();
    void shiftWorksOnTheClerksAccountAndPrintsItsPage();

private:
    void trigger(const char *action);
    std::unique_ptr<EntryWindow> m_entry;
};

void TestClerkShift::initTestCase()
{
    installTranslations(*qApp);
    QVERIFY(addClerkWithPassword(Clerk, Password));
    // The start offers the sign-in on the notice line, in nobody's way;
    // taken up, Cancel keeps the desk's account.
    m_entry = std::make_unique<EntryWindow>();
    m_entry->waitForAnswers();
    auto *notice = m_entry->window->findChild<QWidget *>(QStringLiteral("NoticeLine"));
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("NoticeText"))->text(),
             QStringLiteral("Kasir hotel ini masuk untuk memulai shift."));
    DialogAnswer offered(
        QStringLiteral("MulaiShiftDialog"), [](QDialog &) {}, false);
    QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("NoticeOffer")), Qt::LeftButton);
    QVERIFY(offered.answered());
    m_entry->waitForAnswers();
    QVERIFY(!m_entry->window->windowTitle().contains(u"Shift"));
}

void TestClerkShift::cleanupTestCase()
{
    m_entry.reset();
    removeClerk(Clerk);
    cleanup();
}

void TestClerkShift::cleanup()
{
    administer(QStringLiteral("truncate table shift; truncate table shiftterbuka; truncate table shifttiket; "
                              "truncate table pembayaran; delete from bill where noktp like 'SHIFT%'"));
}

void TestClerkShift::trigger(const char *action)
{
    auto *found = m_entry->window->findChild<QAction *>(QLatin1String(action));
    QVERIFY(found);
    QVERIFY(found->isEnabled());
    found->trigger();
    m_entry->waitForAnswers();
}

void TestClerkShift::wrongSignInIsRefusedAlike_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::newRow("a wrong password") << Clerk << QStringLiteral("citra sandi salah");
    QTest::newRow("an account that does not exist") << QStringLiteral("shift_nobody") << Password;
}

// The same message either way, but for the account's name in the server's
// text: nothing says which part was wrong; the desk then works on as before.
void TestClerkShift::wrongSignInIsRefusedAlike()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    DialogAnswer answer(QStringLiteral("MulaiShiftDialog"), signIn(account, password, QStringLiteral("100.000")));
    trigger("MulaiShiftAction");
    QVERIFY(answer.answered());
    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(shownFailureNumber(messages.first()), FailureNumber::AccessDenied);
    QVERIFY2(messages.first().contains(clerkSentence(FailureNumber::AccessDenied)), qPrintable(messages.first()));
    QVERIFY2(!messages.first().contains(password), qPrintable(messages.first()));
    QVERIFY(!m_entry->window->windowTitle().contains(u"Shift"));
    m_entry->fill(QStringLiteral("SHIFT1"), QStringLiteral("Tamu Meja"), QStringLiteral("101"), QStringLiteral("1"),
                  QDate(2031, 3, 1));
    m_entry->click("SimpanCommand");
    QCOMPARE(administered(QStringLiteral("select akun from riwayat where noktp_baru = 'SHIFT1' "
                                         "order by idriwayat desc limit 1")),
             QStringLiteral("frontdesk@localhost"));
}

void TestClerkShift::shiftWorksOnTheClerksAccountAndPrintsItsPage()
{
    {
        DialogAnswer answer(QStringLiteral("MulaiShiftDialog"), signIn(Clerk, Password, QStringLiteral("Rp1.500.000")));
        trigger("MulaiShiftAction");
        QVERIFY(answer.answered());
        QVERIFY(answer.okEnabled());
    }
    QCOMPARE(m_entry->failures.take(), QStringList());
    const QString id = administered(QStringLiteral("select idshift from shift where ditutup is null"));
    QVERIFY(!id.isEmpty());
    QVERIFY2(m_entry->window->windowTitle().contains(QStringLiteral("Shift %1: %2 di frontdesk").arg(id, Clerk)),
             qPrintable(m_entry->window->windowTitle()));
    QVERIFY(m_entry->window->findChild<QAction *>(QStringLiteral("TutupShiftAction"))->isEnabled());
    // Signed in again (a connection lost, the program started again): the
    // shift open at this desk is taken up, the opening cash as it was.
    {
        DialogAnswer again(QStringLiteral("MulaiShiftDialog"), signIn(Clerk, Password, QStringLiteral("5")));
        trigger("MulaiShiftAction");
        QVERIFY(again.answered());
    }
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(administered(QStringLiteral("select group_concat(concat(idshift, ':', kasawal)) from shift")),
             id + QStringLiteral(":1500000.0000"));

    // A bill saved and payments taken on the window's connection name the clerk.
    m_entry->fill(QStringLiteral("SHIFT2"), QStringLiteral("Tamu <i>Shift</i>"), QStringLiteral("201"),
                  QStringLiteral("2"), QDate(2031, 3, 2));
    m_entry->click("SimpanCommand");
    QCOMPARE(administered(QStringLiteral("select akun from riwayat where noktp_baru = 'SHIFT2'")),
             Clerk + QStringLiteral("@localhost"));
    m_entry->worker()->runNow([](Connection &connection) {
        for (const char *payment :
             {"'tunai', 450000, NULL, NULL", "'qris', 200000, 'QR-77', NULL", "'tunai', -50000, NULL, 'salah hitung'"})
            connection.execute(
                QStringLiteral("{ CALL bayar_tambah('SHIFT2', '2031-03-02', %1) }").arg(QLatin1String(payment)), {});
        return true;
    });

    {
        DialogAnswer answer(QStringLiteral("TutupShiftDialog"),
                            [](QDialog &dialog) { typeInto(dialog, "KasDihitungText", QStringLiteral("1.899.000")); });
        trigger("TutupShiftAction");
        QVERIFY(answer.answered());
    }
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(administered(QStringLiteral("select concat_ws('|', kasseharusnya, kasdihitung, selisih, akuntutup) "
                                         "from shift where idshift = %1")
                              .arg(id)),
             QStringLiteral("1900000.0000|1899000.0000|-1000.0000|%1@localhost").arg(Clerk));
    QVERIFY(!m_entry->window->windowTitle().contains(u"Shift"));
    // The desk's account again.
    m_entry->fill(QStringLiteral("SHIFT3"), QStringLiteral("Tamu"), QStringLiteral("101"), QStringLiteral("1"),
                  QDate(2031, 3, 2));
    m_entry->click("SimpanCommand");
    QCOMPARE(administered(QStringLiteral("select akun from riwayat where noktp_baru = 'SHIFT3'")),
             QStringLiteral("frontdesk@localhost"));

    // The closed shift's page, opened as it closed.
    ShiftReportWindow *page = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"LaporanShiftWindow")
            page = qobject_cast<ShiftReportWindow *>(widget);
    QVERIFY(page);
    QTRY_VERIFY(page->isRead());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shift.pdf"));
    const std::optional<WorkOutcome> outcome = finishedJob(page->findChild<JobRunner *>(),
                                                           [&] { page->exportTo(file); });
    QVERIFY(outcome);
    const QList<QStringList> pages = pdfTextPages(file);
    QCOMPARE(pages.size(), 1);
    const QString text = pages.first().join(u'\n');
    for (const QString &expected :
         {QStringLiteral("Laporan Shift"), QStringLiteral("Shift %1 — Kasir: %2 — Meja: frontdesk").arg(id, Clerk),
          QStringLiteral("Kas awal: Rp1.500.000,00"),
          QStringLiteral("SHIFT2 / 2031-03-02 Tamu <i>Shift</i> Tunai Rp450.000,00"),
          QStringLiteral("QRIS Rp200.000,00 QR-77"), QStringLiteral("Tunai Rp-50.000,00"),
          QStringLiteral("Total Pembayaran Rp600.000,00"), QStringLiteral("Tunai (2 pembayaran) Rp400.000,00"),
          QStringLiteral("QRIS (1 pembayaran) Rp200.000,00"),
          QStringLiteral("Kas seharusnya: Rp1.900.000,00 Kas dihitung: Rp1.899.000,00 Selisih: Rp-1.000,00")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\nnot in:\n") + text));
    page->close();
}

QTEST_MAIN(TestClerkShift)
#include "tst_clerkshift.moc"
