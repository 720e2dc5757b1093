#include "benchday.h"

#include <QProcess>

#include <stdexcept>

#include "projectscripts.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <exception>

BenchDay::BenchDay() : m_socket(QString::fromLocal8Bit(runDatabaseScript({QStringLiteral("socket")})).trimmed())
{
    remove();
}

BenchDay::~BenchDay()
{
    try {
        remove();
    } catch (const std::exception &) {
        // scripts/bench removes the day again when the program has ended.
    }
}

QStringList BenchDay::clientArguments(const QString &sql) const
{
    return {QStringLiteral("--no-defaults"),
            QStringLiteral("--socket=") + m_socket,
            QStringLiteral("--user=root"),
            QStringLiteral("hotel"),
            QStringLiteral("-e"),
            sql};
}

void BenchDay::administerWithoutTimeLimit(const QString &sql) const
{
    QProcess client;
    client.start(clientProgram(), clientArguments(sql));
    if (!client.waitForFinished(-1) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        throw std::runtime_error("the MariaDB client failed: " + client.readAllStandardError().toStdString());
}

QString administerHotel(const QString &sql, const QStringList &clientOptions)
{
    return QString::fromUtf8(runDatabaseScript(QStringList{QStringLiteral("sql"), QStringLiteral("hotel")}
                                               + clientOptions + QStringList{QStringLiteral("-e"), sql}));
}

void BenchDay::seed(int count)
{
    const QString day = date().toString(Qt::ISODate);
    administerHotel(QStringLiteral("delete from bill where tanggalcekout = '%1';"
                                   "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)"
                                   " select concat('99', lpad(seq, 14, '0')), '%1', concat('Tamu ', seq),"
                                   " elt(1 + seq % 6, '101', '102', '201', '202', '301', 'S1'), 1 + seq % 5"
                                   " from seq_1_to_%2")
                        .arg(day)
                        .arg(count));
}

namespace {

void putBackTheRulesOfClosing()
{
    administerHotel(QStringLiteral("source %1/sql/tutuphari.sql").arg(QLatin1String(FRONTDESK_SOURCE_DIR)));
}

}  // namespace

void removeDayClosings(QDate first, QDate last)
{
    administerHotel(QStringLiteral("drop trigger if exists tutuphari_tetap_delete;"
                                   "drop trigger if exists tagihanditutup_tetap_delete;"
                                   "delete from tagihanditutup where tanggalcekout between '%1' and '%2';"
                                   "delete from tutuphari where tanggalcekout between '%1' and '%2';"
                                   "delete from segel where tanggalcekout between '%1' and '%2'")
                        .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate)));
    putBackTheRulesOfClosing();
}

void setDayLock(bool on)
{
    // Both sides put back the rules first, so that the server's work after
    // that DDL burdens the saves measured with the lock and without alike.
    putBackTheRulesOfClosing();
    if (!on)
        administerHotel(
            QStringLiteral("drop trigger if exists bill_tutuphari_insert; drop trigger if exists bill_tutuphari_update;"
                           " drop trigger if exists bill_tutuphari_delete"));
}

void BenchDay::remove()
{
    removeDayClosings(date(), date());
    // The trail rows the triggers wrote for the day's bills go with them.
    // Payments are never deleted, and a bill with payments neither: the
    // payments' table is emptied first (no trigger fires on truncate; only
    // the benchmarks pay on the benchmark's database).
    administerHotel(QStringLiteral("truncate table pembayaran;"
                                   "delete from bill where tanggalcekout = '%1';"
                                   "delete from riwayat where tanggalcekout_lama = '%1' or tanggalcekout_baru = '%1'")
                        .arg(date().toString(Qt::ISODate)));
}

namespace {

// The bills of rows first to last of the 5,000,000 (seq from 0), those of
// one day or of all other days, as the rows described in benchday.h.
QString yearsInsert(qint64 first, qint64 last, const QString &dayCondition)
{
    return QStringLiteral("insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)"
                          " select concat('98', lpad(seq, 14, '0')), '%1' + interval (seq %% %2) day,"
                          " concat('Tamu ', seq), elt(1 + seq %% 6, '101', '102', '201', '202', '301', 'S1'),"
                          " 1 + seq %% 5 from seq_%3_to_%4 where %5")
        .arg(BenchYears::firstDay().toString(Qt::ISODate))
        .arg(BenchYears::Days)
        .arg(first)
        .arg(last)
        .arg(dayCondition)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString dayIndexCondition(const char *comparison)
{
    return QStringLiteral("seq %% %1 %2 %3")
        .arg(BenchYears::Days)
        .arg(QLatin1String(comparison))
        .arg(BenchYears::measuredDay().toJulianDay() - BenchYears::firstDay().toJulianDay());
}

}  // namespace

int BenchYears::measuredDayBills()
{
    return int(Bills / Days + (MeasuredDayIndex < Bills % Days ? 1 : 0));
}

BenchYears::BenchYears()
{
    remove();
}

BenchYears::~BenchYears()
{
    try {
        remove();
    } catch (const std::exception &) {
        // scripts/bench removes the days again when the program has ended.
    }
}

void BenchYears::seedMeasuredDay()
{
    administerHotel(yearsInsert(0, Bills - 1, dayIndexCondition("=")));
}

void BenchYears::seedOtherDays()
{
    constexpr qint64 chunk = 500000;
    for (qint64 first = 0; first < Bills; first += chunk)
        administerHotel(yearsInsert(first, std::min(first + chunk, Bills) - 1, dayIndexCondition("<>")));
    administerHotel(QStringLiteral("analyze table bill"));
    waitUntilWritten();
}

// The seeding leaves millions of changed pages to write and old row versions
// to purge, work the server does in the background for minutes afterwards;
// a hotel's table that grew over years has none of it pending. The
// measurement waits until it is done (at most five minutes), flushing at
// full speed meanwhile.
void BenchYears::waitUntilWritten()
{
    const QStringList withoutHeadings{QStringLiteral("-N")};
    const auto pending = [&] {
        const QStringList values
            = administerHotel(QStringLiteral("select (select variable_value from information_schema.global_status"
                                             " where variable_name = 'innodb_buffer_pool_pages_dirty'),"
                                             " (select count from information_schema.innodb_metrics"
                                             " where name = 'trx_rseg_history_len')"),
                              withoutHeadings)
                  .split(u'\t');
        return values.value(0).trimmed().toLongLong() + values.value(1).trimmed().toLongLong();
    };
    const QString dirtyShare
        = administerHotel(QStringLiteral("select @@innodb_max_dirty_pages_pct"), withoutHeadings).trimmed();
    administerHotel(QStringLiteral("set global innodb_max_dirty_pages_pct = 0"));
    QElapsedTimer waited;
    waited.start();
    while (pending() > 1000 && waited.elapsed() < 300000)
        QThread::sleep(2);
    administerHotel(QStringLiteral("set global innodb_max_dirty_pages_pct = %1").arg(dirtyShare));
    QTextStream(stdout) << "waited " << waited.elapsed() / 1000 << " s for the server to write the seeded rows\n"
                        << Qt::flush;
}

void BenchYears::closeAllButTheMeasuredDay()
{
    // The server's trigger fills in the time and the account.
    administerHotel(QStringLiteral("insert into tutuphari (tanggalcekout, tindakan, waktu, akun, jumlahtagihan, total)"
                                   " select tanggalcekout, 'close', now(6), '', count(*),"
                                   " coalesce(sum(tarif * lamainap), 0)"
                                   " from bill left join kamar on kamar.idkamar = bill.idkamar"
                                   " where tanggalcekout between '%1' and '%2' and tanggalcekout <> '%3'"
                                   " group by tanggalcekout")
                        .arg(firstDay().toString(Qt::ISODate), lastDay().toString(Qt::ISODate),
                             measuredDay().toString(Qt::ISODate)));
}

void BenchYears::remove()
{
    removeDayClosings(firstDay(), lastDay());
    // A year at a time, so that no one transaction holds millions of rows.
    for (QDate year = firstDay(); year <= lastDay(); year = year.addYears(1)) {
        // The trail rows that the triggers wrote, seeding and removing, go too.
        administerHotel(QStringLiteral("delete from bill where tanggalcekout between '%1' and '%2';"
                                       "delete from riwayat where tanggalcekout_lama between '%1' and '%2';"
                                       "delete from riwayat where tanggalcekout_baru between '%1' and '%2'")
                            .arg(year.toString(Qt::ISODate), year.addYears(1).addDays(-1).toString(Qt::ISODate)));
    }
}

QString BenchYears::explain(const QString &sql) const
{
    return administerHotel(QStringLiteral("explain ") + sql, {QStringLiteral("--table")});
}
