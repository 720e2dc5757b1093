// What the window tells the clerk, in the clerk's language, through the real
// window on the test database: each failure's explanation before its number
// and the database's own description, a bill saved twice named by guest and
// day, a server stopped while the room code is typed (said once, no key
// lost), and the questions before a bill of no room, a deletion, and closing
// over typed fields.
#include "entrywindowfixture.h"
#include "frozenserver.h"

#include "db/mariadb.h"
#include "ui/failuremessage.h"
#include "ui/language.h"

#include <QMessageBox>
#include <QtTest>

namespace {
const QDate Day(2031, 8, 14);

// The failure messages open now, modal or not.
QList<QMessageBox *> openFailureMessages()
{
    QList<QMessageBox *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FailureMessage") && window->isVisible())
            open << static_cast<QMessageBox *>(window);
    }
    return open;
}
}  // namespace

class TestClerkMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void explanationComesFirst_data();
    void explanationComesFirst();
    void billSavedTwiceNamesTheGuestAndDay();

    void serverStoppedWhileTypingIsSaidOnceAndNoKeyIsLost();
    void serverNotAnsweringIsSaidInTheTitle();

    void unknownRoomIsAskedAbout_data();
    void unknownRoomIsAskedAbout();
    void deletionIsAskedAbout_data();
    void deletionIsAskedAbout();
    void closingOverTypedFieldsIsAskedAbout();

private:
    EntryWindowFixture m_entry{{Day}, EntryWindowFixture::Failures::TheTestsOwn};
};

void TestClerkMessages::initTestCase()
{
    installTranslations(*qApp);
}

void TestClerkMessages::init()
{
    m_entry.init();
}

void TestClerkMessages::cleanup()
{
    runDatabaseScript({QStringLiteral("start")});
    for (QMessageBox *box : openFailureMessages())
        box->close();
    m_entry->failures.answerQuestions(QMessageBox::Yes);
    m_entry.cleanup();
}

void TestClerkMessages::explanationComesFirst_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("sqlState");
    QTest::addColumn<QString>("explanation");

    const QString unreachable = QStringLiteral("Server basis data tidak dapat dihubungi");
    QTest::newRow("no server at the socket") << qint64(2002) << "HY000" << unreachable;
    QTest::newRow("no server at the address") << qint64(2003) << "HY000" << unreachable;
    QTest::newRow("server gone away") << qint64(2006) << "HY000" << unreachable;
    QTest::newRow("lost during a statement") << qint64(2013) << "HY000" << unreachable;
    QTest::newRow("TLS refused") << qint64(2026) << "HY000" << unreachable;
    QTest::newRow("connection failure of ODBC") << qint64(-1) << "08S01" << unreachable;
    const QString refused = QStringLiteral("Basis data menolak akun meja ini");
    QTest::newRow("password refused") << qint64(1045) << "28000" << refused;
    QTest::newRow("table right missing") << qint64(1142) << "42000" << refused;
    QTest::newRow("socket account refused") << qint64(1698) << "28000" << refused;
    const QString tooLong = QStringLiteral("terlalu panjang atau terlalu besar");
    QTest::newRow("too long") << qint64(1406) << "22001" << tooLong;
    QTest::newRow("out of range") << qint64(1264) << "22003" << tooLong;
    QTest::newRow("same bill") << qint64(1062) << "23000" << QStringLiteral("Tagihan ini sudah tersimpan");
    QTest::newRow("no identity card") << qint64(5001) << "" << QStringLiteral("Isi No. KTP");
    QTest::newRow("nights") << qint64(5002) << "" << QStringLiteral("Lama Inap");
    QTest::newRow("bill gone") << qint64(5003) << "" << QStringLiteral("Tampil");
    QTest::newRow("overflow") << qint64(6) << "" << QStringLiteral("Jumlah terlalu besar");
    QTest::newRow("type mismatch") << qint64(13) << "" << QStringLiteral("bukan angka");
    QTest::newRow("null") << qint64(94) << "" << QStringLiteral("kosong di basis data");
    QTest::newRow("cluster node without a majority is not a lost connection")
        << qint64(1047) << "08S01" << QStringLiteral("Server basis data belum siap");
    QTest::newRow("two desks at once") << qint64(1213) << "40001" << QStringLiteral("Meja lain sedang mengubah");
    QTest::newRow("anything else") << qint64(1146) << "42S02" << QStringLiteral("Tindakan tidak selesai");
}

// One Indonesian sentence, then the number and the description as they came.
void TestClerkMessages::explanationComesFirst()
{
    QFETCH(qint64, number);
    QFETCH(QString, sqlState);
    QFETCH(QString, explanation);
    const QString description = QStringLiteral("[MariaDB] the server's own words");
    showFailure(m_entry->window.get(), Failure(number, description, sqlState));
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    const QString sentence = shown.first().section(u'\n', 0, 0);
    QVERIFY2(sentence.contains(explanation), qPrintable(shown.first()));
    QCOMPARE(shownFailureNumber(shown.first()), number);
    QVERIFY2(shown.first().endsWith(u'\n' + description), qPrintable(shown.first()));
    if (!sqlState.isEmpty())
        QVERIFY(shown.first().contains(sqlState));
    QCOMPARE(programName(), QStringLiteral("Resepsionis Hotel"));
}

void TestClerkMessages::billSavedTwiceNamesTheGuestAndDay()
{
    m_entry->addBill(QStringLiteral("3171012305850001"), Day, QStringLiteral("Budi"), QStringLiteral("101"),
                     QStringLiteral("1"));
    m_entry->fill(QStringLiteral("3171012305850001"), QStringLiteral("Budi Santoso"), QStringLiteral("201"),
                  QStringLiteral("2"), Day);
    m_entry->click("SimpanCommand");
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    // No word of "Koreksi", which would put the second room over the first.
    QVERIFY2(shown.first().startsWith(QStringLiteral("Tamu dengan No. KTP 3171012305850001 sudah punya tagihan pada "
                                                     "Kamis, 14 Agustus 2031: Budi, kamar 101. Tagihan setiap kamar "
                                                     "disimpan dengan No. KTP tamu yang menginap di kamar itu")),
             qPrintable(shown.first()));
    QVERIFY(!shown.first().contains(QLatin1String("Koreksi")));
    QCOMPARE(shownFailureNumber(shown.first()), 1062);
    QVERIFY(shown.first().contains(QLatin1String("Duplicate entry")));
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Budi Santoso"));  // nothing typed is lost

    // Its offer lists the day with the stored bill current, the fields kept.
    m_entry->window->findChild<QDateEdit *>(QStringLiteral("ListViewDTPicker"))->setDate(Day.addDays(3));
    m_entry->failures.takeOffers(true);
    m_entry->click("SimpanCommand");
    m_entry->failures.takeOffers(false);
    QCOMPARE(m_entry->failures.take().size(), 1);
    QCOMPARE(m_entry->failures.takeOffered(), QStringList{QStringLiteral("Tampilkan tagihan itu")});
    QCOMPARE(m_entry->picker("ListViewDTPicker")->date(), Day);
    QCOMPARE(m_entry->list()->currentIndex().row(), 0);
    QCOMPARE(m_entry->cell(0, 2), QStringLiteral("Budi"));
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Budi Santoso"));
    QCOMPARE(m_entry->text("KodeKamarText")->text(), QStringLiteral("201"));
}

// Each key runs the room look-up; with the server stopped the first failure
// is shown once, without taking the keyboard, and the title says so.
void TestClerkMessages::serverStoppedWhileTypingIsSaidOnceAndNoKeyIsLost()
{
    QWidget *window = m_entry->window.get();
    const QString caption = window->windowTitle();
    m_entry->type("KodeKamarText", QStringLiteral("10"));
    QCOMPARE(m_entry->caption("KamarLabel"), QString());
    const QString zero = m_entry->caption("TagihanLabel");
    runDatabaseScript({QStringLiteral("stop")});

    const QString typed = QStringLiteral("101 kamar depan A-7");
    QLineEdit *field = m_entry->text("KodeKamarText");
    field->clear();
    for (const QChar key : typed)
        QTest::keyClick(field, key.toLatin1());
    QCOMPARE(typed.size(), 19);
    QTest::keyClick(field, 'x');  // the twentieth
    QCOMPARE(field->text(), typed + u'x');
    m_entry->waitForAnswers();
    QCOMPARE(openFailureMessages().size(), 1);
    QVERIFY(isLostConnection(Failure(shownFailureNumber(openFailureMessages().first()->text()), {})));
    QCOMPARE(m_entry->failures.take(), QStringList());  // none of them modal
    QCOMPARE(window->windowTitle(), caption + QStringLiteral(" (tidak tersambung)"));
    QVERIFY(m_entry->find<QLabel>("KamarLabel")->toolTip().contains(QLatin1String("Tidak tersambung")));
    QCOMPARE(m_entry->caption("KamarLabel"), QString());
    QCOMPARE(m_entry->caption("TagihanLabel"), zero);

    // An action that needs the server meets the same failure: the message
    // open says it, brought to the front, and no second one covers it,
    // however often the button is pressed.
    m_entry->fill(QStringLiteral("K9"), QStringLiteral("Ani"), QStringLiteral("101"), QStringLiteral("1"), Day);
    for (int press = 0; press < 3; ++press)
        m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(openFailureMessages().size(), 1);
    QVERIFY2(openFailureMessages().first()->text().startsWith(QLatin1String("Server basis data tidak dapat dihubungi")),
             qPrintable(openFailureMessages().first()->text()));
    // Beside the four fields, not over them.
    QRect fields;
    for (const char *name : {"KtpText", "NamaTamuText", "KodeKamarText", "LamaInapText"}) {
        QLineEdit *typedInto = m_entry->text(name);
        fields |= QRect(typedInto->mapToGlobal(QPoint(0, 0)), typedInto->size());
    }
    QVERIFY2(!openFailureMessages().first()->frameGeometry().intersects(fields),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(openFailureMessages().first()->frameGeometry().x())
                            .arg(openFailureMessages().first()->frameGeometry().y())
                            .arg(openFailureMessages().first()->frameGeometry().width())
                            .arg(openFailureMessages().first()->frameGeometry().height())));

    // Back: the look-up works again, with no word (at the first key once
    // the program tries the server again).
    runDatabaseScript({QStringLiteral("start")});
    QTest::qWait(int(EntryForm::ServerRetryMilliseconds));
    m_entry->type("KodeKamarText", QStringLiteral("101"));
    QCOMPARE(m_entry->caption("KamarLabel"), QStringLiteral("Standard Single"));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(m_entry->find<QLabel>("KamarLabel")->toolTip(), QString());
    QCOMPARE(openFailureMessages().size(), 1);  // still the first, until the clerk closes it
    QCOMPARE(m_entry->failures.take(), QStringList());
}

// A server that answers nothing for a while is said in the title, which
// goes back when it answers; no message takes the keyboard meanwhile.
void TestClerkMessages::serverNotAnsweringIsSaidInTheTitle()
{
    QWidget *window = m_entry->window.get();
    const QString caption = window->windowTitle();
    FrozenServer server;
    server.freeze();
    m_entry->press("TampilCommand");
    QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle() != caption, 6000);
    QCOMPARE(window->windowTitle(), caption
                                        + QStringLiteral(" - Server basis data tidak menjawab. Isian yang sudah "
                                                         "diketik tetap tersimpan di jendela."));
    server.thaw();
    m_entry->waitForAnswers();
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(m_entry->failures.take(), QStringList());
}

void TestClerkMessages::unknownRoomIsAskedAbout_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");

    const QString unknown = QStringLiteral("Kode kamar 999 tidak dikenal");
    QTest::newRow("Simpan, no") << "SimpanCommand"
                                << "999" << unknown << false;
    QTest::newRow("Simpan, yes") << "SimpanCommand"
                                 << "999" << unknown << true;
    QTest::newRow("Simpan of no room, no") << "SimpanCommand"
                                           << ""
                                           << "Kode kamar belum diisi" << false;
    QTest::newRow("Koreksi, no") << "KoreksiCommand"
                                 << "999" << unknown << false;
    QTest::newRow("Koreksi, yes") << "KoreksiCommand"
                                  << "999" << unknown << true;
}

// A bill of a room the hotel lacks is worth Rp0: stored only when the clerk
// says so; a known room is never asked about.
void TestClerkMessages::unknownRoomIsAskedAbout()
{
    QFETCH(QString, button);
    QFETCH(QString, room);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    const QByteArray command = button.toLatin1();
    const bool correcting = button == QLatin1String("KoreksiCommand");
    if (correcting) {
        m_entry->addBill(QStringLiteral("R7"), Day, QStringLiteral("Ani"), QStringLiteral("101"), QStringLiteral("2"));
        QCOMPARE(m_entry->failures.takeQuestions(), QStringList());
    }
    m_entry->fill(QStringLiteral("R7"), QStringLiteral("Ani"), room, QStringLiteral("2"), Day);
    m_entry->failures.answerQuestions(yes ? QMessageBox::Yes : QMessageBox::No);
    m_entry->click(command.constData());

    const QStringList asked = m_entry->failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(QStringLiteral("UnknownRoomQuestion|") + question), qPrintable(asked.first()));
    QVERIFY2(asked.first().endsWith(QLatin1String("Simpan juga?")), qPrintable(asked.first()));
    const QString before = correcting ? QStringLiteral("R7|Ani|101|2") : QString();
    const QString after = QStringLiteral("R7|Ani|%1|2").arg(room);
    QCOMPARE(m_entry->storedBills(Day).value(0), yes ? after : before);
    // Answered no, the fields stay as typed; yes, they are emptied.
    QCOMPARE(m_entry->text("KodeKamarText")->text(), yes ? QString() : room);
    QCOMPARE(m_entry->failures.take(), QStringList());

    // Another room than R7's, so that no night is shared either.
    m_entry->fill(QStringLiteral("R8"), QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("1"), Day);
    m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->failures.takeQuestions(), QStringList());
    QVERIFY(m_entry->storedBills(Day).contains(QStringLiteral("R8|Budi|201|1")));
}

void TestClerkMessages::deletionIsAskedAbout_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// The question names the guest as stored, the number and the day, and says
// where the bill can be brought back from; "No" changes nothing.
void TestClerkMessages::deletionIsAskedAbout()
{
    QFETCH(bool, yes);
    m_entry->addBill(QStringLiteral("H5"), Day, QStringLiteral("Made Wirawan"), QStringLiteral("S1"),
                     QStringLiteral("2"));
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    m_entry->failures.answerQuestions(yes ? QMessageBox::Yes : QMessageBox::No);
    m_entry->click("HapusCommand");

    const QStringList asked = m_entry->failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first(), QStringLiteral("HapusQuestion|Hapus tagihan Made Wirawan (No. KTP H5) dengan tanggal cek "
                                           "out Kamis, 14 Agustus 2031? Tagihan dapat dikembalikan dari \"Riwayat\"."));
    QCOMPARE(m_entry->storedBills(Day), yes ? QStringList() : QStringList{QStringLiteral("H5|Made Wirawan|S1|2")});
    QCOMPARE(m_entry->text("KtpText")->text(), yes ? QString() : QStringLiteral("H5"));
    QCOMPARE(m_entry->rows().size(), yes ? 1 : 2);
    QCOMPARE(m_entry->failures.take(), QStringList());
}

// Closing over fields the clerk typed asks; over empty fields, or a bill just
// brought back from the list, it does not.
void TestClerkMessages::closingOverTypedFieldsIsAskedAbout()
{
    QWidget *window = m_entry->window.get();
    m_entry->addBill(QStringLiteral("C1"), Day, QStringLiteral("Sari"), QStringLiteral("101"), QStringLiteral("1"));
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    QVERIFY(window->close());
    QCOMPARE(m_entry->failures.takeQuestions(), QStringList());

    window->show();
    m_entry->type("NamaTamuText", QStringLiteral("Sari Dewi"));
    m_entry->failures.answerQuestions(QMessageBox::No);
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Sari Dewi"));
    const QStringList asked = m_entry->failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(QLatin1String("UnsavedFieldsQuestion|")), qPrintable(asked.first()));

    m_entry->failures.answerQuestions(QMessageBox::Yes);
    QVERIFY(window->close());
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
}

QTEST_MAIN(TestClerkMessages)
#include "tst_clerkmessages.moc"
