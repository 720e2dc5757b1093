// The hotel's tax settings as the server keeps them, against the test
// database: who may give one, what is refused with which number and leaves
// nothing stored, and a month's days split by the setting of each day, a
// closed day by the amounts its close kept.
#include "failurenumber.h"
#include "projectscripts.h"
#include "thrownfailure.h"

#include "amountchecks.h"

#include "db/connection.h"
#include "tax/daytax.h"
#include "tax/taxsettings.h"

#include <QtTest>

Q_DECLARE_METATYPE(TaxRates)

namespace {

QString settingsNow()
{
    return administered(QStringLiteral(
        "select coalesce(group_concat(berlaku, tarifpajak, tariflayanan, termasuk order by idpajakhotel), '') "
        "from pajakhotel"));
}

const QString GiveSetting = QStringLiteral("{ CALL pajak_atur(?, ?, ?, ?) }");

Amount rupiah(const char *text)
{
    return Amount::fromDecimalText(QString::fromLatin1(text));
}

}  // namespace

class TestTaxSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void badSettingsAreRefused_data();
    void badSettingsAreRefused();
    void onlyAManagerGivesSettings_data();
    void onlyAManagerGivesSettings();
    void settingsAreKeptAsGiven();
    void administratorsCommandGivesAndLists_data();
    void administratorsCommandGivesAndLists();
    void daysAreSplitByTheirOwnSetting();
    void serverCountsWhatTheGuestPaysByTheSameRule_data();
    void serverCountsWhatTheGuestPaysByTheSameRule();

private:
    Connection m_clerk;    // opened before the account became a manager
    Connection m_manager;  // the same account as a manager
};

void TestTaxSettings::initTestCase()
{
    m_clerk.open(WisnaraConnectionString);
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    m_manager.open(WisnaraConnectionString);
}

void TestTaxSettings::cleanupTestCase()
{
    runDatabaseScript({QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
}

void TestTaxSettings::cleanup()
{
    // Only the administrator may take settings away (no trigger fires on truncate).
    openEveryDayAndAdminister(QStringLiteral("truncate table pajakhotel; delete from bill where noktp like 'PJ%'"));
}

void TestTaxSettings::badSettingsAreRefused_data()
{
    QTest::addColumn<QString>("from");  // empty: Null
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("inclusion");
    QTest::addColumn<qint64>("refusal");

    const QString day = QStringLiteral("2031-03-01");
    const QString in = QStringLiteral("termasuk");
    QTest::newRow("the highest rates") << day << "10"
                                       << "21" << in << qint64(0);
    QTest::newRow("no tax, no service, on top") << day << "0"
                                                << "0"
                                                << "tidak" << qint64(0);
    QTest::newRow("tax a hundredth above ten") << day << "10.01"
                                               << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax with a letter O for zero") << day << "1O"
                                                  << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax with a decimal comma") << day << "7,5"
                                              << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax below zero") << day << "-1"
                                    << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax empty") << day << ""
                               << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax with a blank") << day << " 5"
                                      << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax three decimals") << day << "7.505"
                                        << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax as markup") << day << "<b>5</b>"
                                   << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax with a quote and a comment") << day << "5'; --"
                                                    << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax with a line break") << day << "5\n"
                                           << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax as an exponent") << day << "1e1"
                                        << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("tax of 200 digits") << day << QString(200, u'1') << "5" << in << FailureNumber::TaxRateInvalid;
    QTest::newRow("service above 21") << day << "10"
                                      << "21.5" << in << FailureNumber::ServiceRateInvalid;
    QTest::newRow("service in words") << day << "10"
                                      << "lima" << in << FailureNumber::ServiceRateInvalid;
    QTest::newRow("inclusion as yes") << day << "10"
                                      << "5"
                                      << "ya" << FailureNumber::TaxInclusionInvalid;
    QTest::newRow("inclusion with a quote") << day << "10"
                                            << "5"
                                            << "termasuk'" << FailureNumber::TaxInclusionInvalid;
    QTest::newRow("no day") << QString() << "10"
                            << "5" << in << FailureNumber::TaxSettingWithoutDate;
}

// A manager's setting that breaks a rule is refused with its number and
// leaves no row; one within the rules is kept.
void TestTaxSettings::badSettingsAreRefused()
{
    QFETCH(QString, from);
    QFETCH(QString, tax);
    QFETCH(QString, service);
    QFETCH(QString, inclusion);
    QFETCH(qint64, refusal);
    const QString sql = from.isEmpty() ? QStringLiteral("{ CALL pajak_atur(null, ?, ?, ?) }") : GiveSetting;
    const QStringList values = from.isEmpty() ? QStringList{tax, service, inclusion}
                                              : QStringList{from, tax, service, inclusion};
    QCOMPARE(failureOf(m_manager, sql, values), refusal);
    QCOMPARE(settingsNow().isEmpty(), refusal != 0);
}

void TestTaxSettings::onlyAManagerGivesSettings_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qint64>("clerksRefusal");
    QTest::addColumn<qint64>("administratorsRefusal");  // the same by hand as the administrator

    QTest::newRow("the procedure") << QStringLiteral("call pajak_atur('2031-03-01', '10', '5', 'termasuk')")
                                   << qint64(1370) << qint64(0);
    QTest::newRow("a setting by hand") << QStringLiteral(
        "insert into pajakhotel (berlaku, tarifpajak, tariflayanan, termasuk, akun, waktu) "
        "values ('2031-03-01', 1, 1, 0, 'x', now())")
                                       << qint64(1142) << FailureNumber::TaxSettingOutsideProcedure;
    QTest::newRow("a setting moved") << QStringLiteral("update pajakhotel set berlaku = '2000-01-01'") << qint64(1142)
                                     << FailureNumber::TaxSettingOutsideProcedure;
    QTest::newRow("a rate changed") << QStringLiteral("update pajakhotel set tarifpajak = 0") << qint64(1142)
                                    << FailureNumber::TaxSettingOutsideProcedure;
    QTest::newRow("the settings deleted")
        << QStringLiteral("delete from pajakhotel") << qint64(1142) << FailureNumber::TaxSettingOutsideProcedure;
}

// A clerk's account is refused (1370 for the procedure, 1142 for the
// table); the administrator gives settings through the procedure alone, and
// the triggers refuse a row written, changed or deleted otherwise (45044).
void TestTaxSettings::onlyAManagerGivesSettings()
{
    QFETCH(QString, sql);
    QFETCH(qint64, clerksRefusal);
    QFETCH(qint64, administratorsRefusal);
    administer(QStringLiteral("call pajak_atur('2031-02-01', '5', '5', 'tidak')"));
    const QString before = settingsNow();
    QCOMPARE(failureOf(m_clerk, sql), clerksRefusal);
    QCOMPARE(settingsNow(), before);
    // The administrator's client reports the refusal's number on its error output.
    QProcess client;
    startDatabaseScript(client, {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"), sql});
    QVERIFY(client.waitForFinished(60000));
    const QString error = QString::fromUtf8(client.readAllStandardError());
    if (administratorsRefusal == 0) {
        QCOMPARE(client.exitCode(), 0);
        QVERIFY(settingsNow() != before);
    } else {
        QVERIFY2(error.contains(QStringLiteral("ERROR %1 ").arg(administratorsRefusal)), qPrintable(error));
        QCOMPARE(settingsNow(), before);
    }
}

// Rates are kept exactly, with the server's account and time; a setting
// from a day on or before a closed day is refused (45045).
void TestTaxSettings::settingsAreKeptAsGiven()
{
    m_manager.execute(GiveSetting, {QStringLiteral("2031-03-16"), QStringLiteral("7.5"), QStringLiteral("21"),
                                    QStringLiteral("tidak")});
    m_manager.execute(GiveSetting, {QStringLiteral("2031-03-01"), QStringLiteral("10"), QStringLiteral("0.25"),
                                    QStringLiteral("termasuk")});
    QCOMPARE(administered(QStringLiteral("select akun = user() or akun like 'frontdesk@%' from pajakhotel limit 1")),
             QStringLiteral("1"));
    const std::vector<TaxSetting> settings = taxSettings(m_clerk);
    QCOMPARE(settings.size(), std::size_t(2));
    QCOMPARE(settings[0].from, QDate(2031, 3, 1));
    QCOMPARE(settings[0].rates, (TaxRates{1000, 25, true}));
    QCOMPARE(settings[1].from, QDate(2031, 3, 16));
    QCOMPARE(settings[1].rates, (TaxRates{750, 2100, false}));

    administer(QStringLiteral("insert into bill values ('PJ1', '2031-03-20', 'Tamu Pajak', '201', 1); "
                              "call tutuphari_tutup('2031-03-20', null)"));
    const QString before = settingsNow();
    QCOMPARE(
        failureOf(m_manager, GiveSetting,
                  {QStringLiteral("2031-03-20"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("tidak")}),
        FailureNumber::TaxSettingAcrossClosedDay);
    QCOMPARE(
        failureOf(m_manager, GiveSetting,
                  {QStringLiteral("2031-03-02"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("tidak")}),
        FailureNumber::TaxSettingAcrossClosedDay);
    QCOMPARE(settingsNow(), before);
    QCOMPARE(
        failureOf(m_manager, GiveSetting,
                  {QStringLiteral("2031-03-21"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("tidak")}),
        qint64(0));
}

void TestTaxSettings::administratorsCommandGivesAndLists_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");  // a line of its output
    QTest::addColumn<bool>("kept");

    QTest::newRow("a setting") << QStringList{"set", "10", "5", "termasuk", "--from", "2031-04-01"}
                               << "from 2031-04-01: PBJT 10 %, service 5 %, included in room rates" << true;
    QTest::newRow("the date first") << QStringList{"set", "--from", "2031-04-01", "7.5", "0", "tidak"}
                                    << "from 2031-04-01: PBJT 7.5 %, service 0 %, added on top of room rates" << true;
    QTest::newRow("a rate with a quote") << QStringList{"set", "10'", "5", "termasuk", "--from", "2031-04-01"}
                                         << "(45040); nothing changed" << false;
    QTest::newRow("a service rate as SQL") << QStringList{"set", "10", "5) or (1", "termasuk", "--from", "2031-04-01"}
                                           << "(45041); nothing changed" << false;
    QTest::newRow("a day that does not exist")
        << QStringList{"set", "10", "5", "tidak", "--from", "2031-02-30"}
        << "--from takes a day as YYYY-MM-DD, not '2031-02-30'; nothing changed" << false;
    QTest::newRow("no day") << QStringList{"set", "10", "5", "tidak"}
                            << "tax set takes PBJT SERVICE termasuk|tidak --from DATE" << false;
}

// scripts/db tax, as frontdesk-admin tax: the server's checks refuse with
// their number and nothing is kept; the list shows what was given.
void TestTaxSettings::administratorsCommandGivesAndLists()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QFETCH(bool, kept);
    const QStringList onTestDatabase{QStringLiteral("FRONTDESK_DATABASE=hotel_test")};
    const ScriptRun given = runScript(QStringLiteral("db"), QStringList{QStringLiteral("tax")} + arguments,
                                      onTestDatabase);
    QVERIFY2(given.output.contains(said), qPrintable(given.output));
    QCOMPARE(given.status == 0, kept);
    const QString listed = runScript(QStringLiteral("db"), {QStringLiteral("tax")}, onTestDatabase).output;
    QCOMPARE(listed.startsWith(QStringLiteral("from 2031-04-01\tPBJT ")), kept);
    if (!kept)
        QCOMPARE(listed.trimmed(), QStringLiteral("no setting: no PBJT and no service"));
}

// A setting changed in mid-month holds from its day: the days before it
// are split by the earlier one. Each bill is split and the parts added up;
// a closed day is split from the amounts its close kept; a bill without a
// room counts and adds nothing.
void TestTaxSettings::daysAreSplitByTheirOwnSetting()
{
    administer(QStringLiteral(
        "call pajak_atur('2031-03-01', '10', '10', 'termasuk'); call pajak_atur('2031-03-16', '10', '5', 'tidak'); "
        "insert into bill values ('PJ1', '2031-03-15', 'Tamu Satu', '201', 1), "
        "('PJ2', '2031-03-15', 'Tamu Dua', '201', 1), ('PJ3', '2031-03-16', 'Tamu Tiga', '101', 2), "
        "('PJ4', '2031-03-16', 'Tamu Tanpa Kamar', '999', 3); "
        "call tutuphari_tutup('2031-03-15', null)"));
    const std::vector<DayTax> days = daysTax(m_clerk, QDate(2031, 3, 14), QDate(2031, 3, 16));
    QCOMPARE(days.size(), std::size_t(3));
    QCOMPARE(days[0].bills, qint64(0));
    QCOMPARE(days[0].split, TaxSplit{});
    QCOMPARE(days[0].rates, (TaxRates{1000, 1000, true}));
    // Two bills of 450000 inclusive: 371901 + 37190 + 40909 each.
    QCOMPARE(days[1].bills, qint64(2));
    QVERIFY(days[1].closed);
    QCOMPARE(days[1].income, rupiah("900000"));
    QCOMPARE(days[1].split.base, rupiah("743802"));
    QCOMPARE(days[1].split.service, rupiah("74380"));
    QCOMPARE(days[1].split.tax, rupiah("81818"));
    // 500000 exclusive from the 16th: service 25000, tax 52500.
    QCOMPARE(days[2].bills, qint64(2));
    QVERIFY(!days[2].closed);
    QCOMPARE(days[2].rates, (TaxRates{1000, 500, false}));
    QCOMPARE(days[2].income, rupiah("500000"));
    QCOMPARE(days[2].split.base, rupiah("500000"));
    QCOMPARE(days[2].split.service, rupiah("25000"));
    QCOMPARE(days[2].split.tax, rupiah("52500"));
    const DayTax total = addedUp(days);
    QCOMPARE(total.bills, qint64(4));
    QCOMPARE(total.income, rupiah("1400000"));
    QCOMPARE(total.split.total(), rupiah("1477500"));
}

// Payments are counted by the server against what the guest pays in all
// (pajak_dibayar_tamu); the program splits amounts for the summary and the
// receipt (splitAmount). Both are the one rule: the same totals, rounding
// included, under rates on top and included alike.
void TestTaxSettings::serverCountsWhatTheGuestPaysByTheSameRule_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("amount");
    for (const char *setting :
         {"'10', '5', 'tidak'", "'7.25', '21', 'tidak'", "'0.01', '0', 'tidak'", "'10', '10', 'termasuk'"}) {
        for (const char *amount : {"0.0001", "1", "3", "350000.5", "450000", "999999999.9999"})
            QTest::addRow("%s of %s", setting, amount) << QString::fromLatin1(setting) << QString::fromLatin1(amount);
    }
}

void TestTaxSettings::serverCountsWhatTheGuestPaysByTheSameRule()
{
    QFETCH(QString, setting);
    QFETCH(QString, amount);
    administer(QStringLiteral("call pajak_atur('2031-04-01', %1)").arg(setting));
    const TaxRates rates = ratesOn(taxSettings(m_clerk), QDate(2031, 4, 1));
    QCOMPARE(administered(QStringLiteral("select pajak_dibayar_tamu(%1, '2031-04-01')").arg(amount)),
             splitAmount(Amount::fromDecimalText(amount), rates).total().toDecimalText());
    QCOMPARE(administered(QStringLiteral("select pajak_dibayar_tamu(%1, '2031-03-31')").arg(amount)),
             Amount::fromDecimalText(amount).toDecimalText());
}

QTEST_GUILESS_MAIN(TestTaxSettings)
#include "tst_taxsettings.moc"
