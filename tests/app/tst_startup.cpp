// The window as it opens on the test database, the entry reset, a data
// source that cannot be opened, and the program closed while the server
// answers nothing.
#include "entrywindow.h"
#include "frozenserver.h"

#include "dailyreport/laporandatareport.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyOnTodayWithDayPickerOnStoredDate();
    void listingEmptiesTheEntryAndPutsCheckOutOnToday();
    void unreachableDataSourceIsShownAndEndsWithFailureStatus();
    void closingWhileTheServerIsFrozenEndsAtOnce();
};

void TestStartup::opensEmptyOnTodayWithDayPickerOnStoredDate()
{
    EntryWindow entry(attachReport);
    for (const char *name : {"KtpText", "NamaTamuText", "KodeKamarText", "LamaInapText"})
        QCOMPARE(entry.text(name)->text(), QString());
    for (const char *name : {"KamarLabel", "TarifLabel"})
        QCOMPARE(entry.caption(name), QString());
    QCOMPARE(entry.picker("CheckOutDTPicker")->date(), QDate::currentDate());
    QCOMPARE(entry.picker("ListViewDTPicker")->date(), QDate(2012, 10, 29));
    QCOMPARE(entry.rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), entry.text("KtpText"));
}

void TestStartup::listingEmptiesTheEntryAndPutsCheckOutOnToday()
{
    EntryWindow entry(attachReport);
    entry.type("KtpText", QStringLiteral("123"));
    entry.type("NamaTamuText", QStringLiteral("Half typed"));
    entry.type("KodeKamarText", QStringLiteral("101"));
    entry.type("LamaInapText", QStringLiteral("2"));
    entry.picker("CheckOutDTPicker")->setDate(QDate(2020, 1, 1));
    QCOMPARE(entry.caption("KamarLabel"), QStringLiteral("Standard Single"));

    entry.click("TampilCommand");

    for (const char *name : {"KtpText", "NamaTamuText", "KodeKamarText", "LamaInapText"})
        QCOMPARE(entry.text(name)->text(), QString());
    QCOMPARE(entry.caption("KamarLabel"), QString());
    QCOMPARE(entry.caption("TarifLabel"), QString());
    QCOMPARE(entry.caption("TagihanLabel"), QStringLiteral("0.00"));
    QCOMPARE(entry.picker("CheckOutDTPicker")->date(), QDate::currentDate());
    QCOMPARE(entry.picker("ListViewDTPicker")->date(), QDate(2012, 10, 29));
}

// A data source "wisnara" that is defined but leads nowhere is a failure
// of start-up as ever (a PC where it is not defined at all is asked for its
// desk file instead: tests/deskfile).
void TestStartup::unreachableDataSourceIsShownAndEndsWithFailureStatus()
{
    QTemporaryFile nowhere;
    QVERIFY(nowhere.open());
    nowhere.write("[wisnara]\nDriver = MariaDB Unicode\nSOCKET = /nonexistent/mariadbd.sock\nDATABASE = hotel\n"
                  "USER = frontdesk\n");
    nowhere.flush();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ODBCINI"), nowhere.fileName());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(STARTUP_PROBE), {});
    QVERIFY(program.waitForFinished(30000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString shown = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(shownFailureNumber(shown) == 2002, qPrintable(shown));
    QCOMPARE(shownFailureCount(shown), 1);
}

// A window whose worker waits for a server that answers nothing closes
// when the clerk says so (asked first, fields being typed), and the program
// ends without waiting for the server, and without a crash.
void TestStartup::closingWhileTheServerIsFrozenEndsAtOnce()
{
    FrozenServer server;
    QProcess program;
    program.start(QStringLiteral(FROZEN_EXIT_PROBE), {});
    QVERIFY(program.waitForStarted());
    while (!program.canReadLine())
        QVERIFY2(program.waitForReadyRead(30000), program.readAllStandardError().constData());
    QCOMPARE(program.readLine(), QByteArray("ready\n"));
    server.freeze();
    program.write("\n");

    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray("UnsavedFieldsQuestion\nclosed\n"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
