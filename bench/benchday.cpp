#include "benchday.h"

#include <QProcess>

#include <stdexcept>

namespace {

// Runs a program to its end; its standard output, or std::runtime_error.
QByteArray runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error(QStringLiteral("%1 %2 failed: %3")
                                     .arg(program, arguments.join(u' '),
                                          QString::fromLocal8Bit(process.readAllStandardError()).trimmed())
                                     .toStdString());
    }
    return process.readAllStandardOutput();
}

}  // namespace

BenchDay::BenchDay()
    : m_socket(QString::fromLocal8Bit(runToEnd(QStringLiteral(FRONTDESK_SOURCE_DIR "/scripts/db"),
                                               {QStringLiteral("socket")}))
                   .trimmed())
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
    return {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_socket, QStringLiteral("--user=root"),
            QStringLiteral("hotel"), QStringLiteral("-e"), sql};
}

void BenchDay::run(const QString &sql) const
{
    runToEnd(clientProgram(), clientArguments(sql));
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
