// The ends of the TLS certificates (scripts/db tls-status, renew-certs), on a
// CA of its own that ends in 30 days, with a server's certificate and a
// desk's: each near its end is reported, renew-certs makes them anew, and
// what was installed before stays trusted across the renewal.
#include "projectscripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString openssl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("openssl %s failed: %s", qPrintable(arguments.join(u' ')), process.readAll().constData());
    return QString::fromLocal8Bit(process.readAll());
}

QString endOf(const QString &certificate)
{
    return openssl({QStringLiteral("x509"), QStringLiteral("-in"), certificate, QStringLiteral("-noout"),
                    QStringLiteral("-enddate")})
        .trimmed();
}

QDateTime endDateOf(const QString &certificate)
{
    QString end = endOf(certificate).section(u'=', 1).simplified();  // "Jan 12 11:50:00 2027 GMT"
    end.chop(4);
    QDateTime time = QLocale::c().toDateTime(end, QStringLiteral("MMM d HH:mm:ss yyyy"));
    time.setTimeZone(QTimeZone::utc());
    return time;
}

// Whether the CA file trusts the certificate.
bool trusts(const QString &ca, const QString &certificate)
{
    QProcess verify;
    verify.start(QStringLiteral("openssl"), {QStringLiteral("verify"), QStringLiteral("-CAfile"), ca, certificate});
    return verify.waitForFinished(60000) && verify.exitCode() == 0;
}
}  // namespace

class TestCertificates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nearTheirEndTheyAreReported();
    void renewedTheyLastAndWhatWasInstalledStaysTrusted();

private:
    QStringList state() const { return {QStringLiteral("FRONTDESK_STATE=") + m_state.path()}; }
    QString path(const QString &name) const { return m_state.filePath(name); }

    QTemporaryDir m_state;
    QTemporaryDir m_before;  // the files as a desk PC installed them before the renewal
};

void TestCertificates::initTestCase()
{
    QVERIFY(m_state.isValid() && m_before.isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("tls"))) && QDir().mkpath(path(QStringLiteral("desks/front9"))));
    openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
             QStringLiteral("/CN=Front desk CA test"), QStringLiteral("-keyout"),
             path(QStringLiteral("tls/ca-key.pem")), QStringLiteral("-out"), path(QStringLiteral("tls/ca.pem"))});
    // The server's certificate, made by the script as `serve` makes it.
    mustRun(QStringLiteral("db"), {QStringLiteral("tls"), QStringLiteral("127.0.0.1:3999")}, state());
    // A desk's, made with the CA as add-desk makes it, ending sooner.
    const QString desk = path(QStringLiteral("desks/front9/"));
    openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
             QStringLiteral("-subj"), QStringLiteral("/CN=frontdesk desk front9"), QStringLiteral("-keyout"),
             desk + QStringLiteral("desk-key.pem"), QStringLiteral("-out"), desk + QStringLiteral("desk.csr")});
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), desk + QStringLiteral("desk.csr"),
             QStringLiteral("-CA"), path(QStringLiteral("tls/ca.pem")), QStringLiteral("-CAkey"),
             path(QStringLiteral("tls/ca-key.pem")), QStringLiteral("-set_serial"), QStringLiteral("7"),
             QStringLiteral("-days"), QStringLiteral("20"), QStringLiteral("-out"),
             desk + QStringLiteral("desk-cert.pem")});
    QVERIFY(QFile::remove(desk + QStringLiteral("desk.csr")));
    for (const QString &file :
         {QStringLiteral("ca.pem"), QStringLiteral("desk-cert.pem"), QStringLiteral("desk-key.pem")}) {
        QVERIFY(QFile::copy(path(file == QLatin1String("ca.pem") ? QStringLiteral("tls/ca.pem")
                                                                 : QStringLiteral("desks/front9/") + file),
                            m_before.filePath(file)));
    }
    QVERIFY(QFile::copy(path(QStringLiteral("tls/server-cert.pem")), m_before.filePath(QStringLiteral("server.pem"))));
}

// A certificate made by the CA never outlives it; each of the three is
// reported within its last 60 days, and the status fails.
void TestCertificates::nearTheirEndTheyAreReported()
{
    QVERIFY(endDateOf(path(QStringLiteral("tls/server-cert.pem"))) <= endDateOf(path(QStringLiteral("tls/ca.pem"))));
    const ScriptRun status = runScript(QStringLiteral("db"), {QStringLiteral("tls-status")}, state());
    QCOMPARE(status.status, 1);
    for (const char *what : {"CA", "server", "desk-front9"}) {
        QVERIFY2(status.output.contains(QStringLiteral("WARNING: %1 ends in ").arg(QLatin1String(what))),
                 qPrintable(status.output));
    }
    QVERIFY2(status.output.contains(QRegularExpression(QStringLiteral("desk-front9 +ends \\S+ \\((19|20) days\\)"))),
             qPrintable(status.output));
}

void TestCertificates::renewedTheyLastAndWhatWasInstalledStaysTrusted()
{
    const QString renewed = mustRun(QStringLiteral("db"), {QStringLiteral("renew-certs")}, state());
    QVERIFY2(renewed.contains(QLatin1String("the CA is renewed")), qPrintable(renewed));
    QVERIFY2(renewed.contains(QLatin1String("desk front9: carry ")), qPrintable(renewed));
    const ScriptRun status = runScript(QStringLiteral("db"), {QStringLiteral("tls-status")}, state());
    QVERIFY2(status.status == 0 && !status.output.contains(QLatin1String("WARNING")), qPrintable(status.output));
    const QDateTime inNineYears = QDateTime::currentDateTimeUtc().addYears(9);
    for (const QString &file : {QStringLiteral("tls/ca.pem"), QStringLiteral("tls/server-cert.pem"),
                                QStringLiteral("desks/front9/desk-cert.pem")})
        QVERIFY2(endDateOf(path(file)) > inNineYears, qPrintable(file));

    // The desk's folder carries the new CA and certificate, for the same name.
    const QString desk = path(QStringLiteral("desks/front9/"));
    QVERIFY(trusts(desk + QStringLiteral("ca.pem"), desk + QStringLiteral("desk-cert.pem")));
    QVERIFY(openssl({QStringLiteral("x509"), QStringLiteral("-in"), desk + QStringLiteral("desk-cert.pem"),
                     QStringLiteral("-noout"), QStringLiteral("-subject")})
                .contains(QLatin1String("CN = frontdesk desk front9")));
    for (const QString &key : {desk + QStringLiteral("desk-key.pem"), path(QStringLiteral("tls/server-key.pem"))})
        QCOMPARE(QFileInfo(key).permissions()
                     & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions());
    // A desk that has not installed its new folder yet still trusts the
    // server's new certificate, and the server still trusts its old one.
    QVERIFY(trusts(m_before.filePath(QStringLiteral("ca.pem")), path(QStringLiteral("tls/server-cert.pem"))));
    QVERIFY(trusts(path(QStringLiteral("tls/ca.pem")), m_before.filePath(QStringLiteral("desk-cert.pem"))));
    QVERIFY(trusts(path(QStringLiteral("tls/ca.pem")), m_before.filePath(QStringLiteral("server.pem"))));
}

QTEST_GUILESS_MAIN(TestCertificates)
#include "tst_certificates.moc"
