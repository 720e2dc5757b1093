#include "benchday.h"

#include "projectscripts.h"

#include <stdexcept>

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

void BenchDay::run(const QString &sql) const
{
    runDatabaseScript({QStringLiteral("sql"), QStringLiteral("hotel"), QStringLiteral("-e"), sql});
}

void BenchDay::seed(int count)
{
    const QString day = date().toString(Qt::ISODate);
    run(QStringLiteral("delete from bill where tanggalcekout = '%1';"
                       "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)"
                       " select concat('99', lpad(seq, 14, '0')), '%1', concat('Tamu ', seq),"
                       " elt(1 + seq % 6, '101', '102', '201', '202', '301', 'S1'), 1 + seq % 5"
                       " from seq_1_to_%2")
            .arg(day)
            .arg(count));
}

void BenchDay::remove()
{
    // The trail rows the triggers wrote for the day's bills go with them.
    run(QStringLiteral("delete from bill where tanggalcekout = '%1';"
                       "delete from riwayat where tanggalcekout_lama = '%1' or tanggalcekout_baru = '%1'")
            .arg(date().toString(Qt::ISODate)));
}
