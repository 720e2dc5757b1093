// The program on a three-node Galera cluster (scripts/cluster, a cluster of
// its own in a temporary folder): desks on two nodes, and one through the
// load balancer; the same bill saved on two nodes at once; a node killed
// while the desks save, and its return; the whole cluster crashed and
// started again; a node whose data is lost; a cluster that lost its
// majority; a day closed on one node, refused on the others, and closed on
// two nodes at once; what status
// and stop say of a node that runs but does not answer. Figures (start,
// time without service, rejoin, restart) are printed as QINFO lines.
#include "desk.h"
#include "failurenumber.h"
#include "serversettings.h"

#include "close/closestatements.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {
const QDate Day(2033, 5, 5);
const QDate CrashDay(2033, 5, 6);       // the bills saved before the whole cluster crashes
const QDate ClosedDay(2033, 5, 7);      // closed on one node
const QDate FirstRacedDay(2033, 6, 1);  // and the days after it: closed on two nodes at once
const int CrashBills = 50;
const int Nodes = 3;
const quint16 Node3FullTransferPort = 4464;
QString iso(QDate day)
{
    return day.toString(Qt::ISODate);
}

// The processes whose command line names something under folder (a node's
// server, its state-transfer helpers, the load balancer), read from /proc
// rather than asked of the script under test.
QList<qint64> processesUnder(const QString &folder)
{
    QList<qint64> found;
    const QByteArray mark = (folder + u'/').toUtf8();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isProcess = false;
        const qint64 pid = entry.toLongLong(&isProcess);
        if (!isProcess || pid == QCoreApplication::applicationPid())
            continue;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().replace('\0', ' ').contains(mark))
            found << pid;
    }
    return found;
}

// Whether some process listens on 127.0.0.1:port (this one cannot).
bool portTaken(quint16 port)
{
    QTcpServer probe;
    return !probe.listen(QHostAddress::LocalHost, port);
}

bool processRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

// The line of scripts/cluster status about one node.
QString statusOf(const QString &status, int node)
{
    const QString start = QStringLiteral("node%1 ").arg(node);
    for (const QString &line : status.split(u'\n'))
        if (line.startsWith(start))
            return line;
    return {};
}
}  // namespace

class TestCluster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNodeRunsWithTheServerSettings();
    void desksOnTwoNodesSeeEachOthersBills();
    void samePairSavedOnTwoNodesAtOnceIsStoredOnce();
    void dayClosedOnOneNodeRefusesChangesOnTheOthers();
    void sameDayClosedOnTwoNodesAtOnceIsClosedOnce();
    void killedNodeLosesNoBillAndRejoinsIncrementally();
    void wholeClusterCrashRestartsFromTheMostAdvancedNode();
    void nodeWhoseDataIsLostJoinsByFullTransfer();
    void clusterThatLostItsMajorityIsMadePrimaryOnlyWhenNamed();
    void statusAndStopTellWhatStillRuns();

private:
    QStringList cluster() const { return {QStringLiteral("FRONTDESK_CLUSTER_STATE=") + m_state.path()}; }
    QString onNode(int node, const QString &sql) const
    {
        return mustRun(QStringLiteral("cluster"),
                       {QStringLiteral("sql"), QString::number(node), QStringLiteral("hotel"), QStringLiteral("-N"),
                        QStringLiteral("-e"), sql},
                       cluster());
    }
    QString nodeFolder(int node) const { return m_state.filePath(QStringLiteral("node%1").arg(node)); }
    // The bills of the crash test and their trail rows on one node.
    QString crashBillsOn(int node) const
    {
        return onNode(node, QStringLiteral("select count(*) from bill where tanggalcekout = '%1' and noktp like 'R%'")
                                .arg(iso(CrashDay)))
            .trimmed();
    }
    QString crashTrailOn(int node) const
    {
        return onNode(node, QStringLiteral("select count(*) from riwayat where tindakan = 'insert' and "
                                           "tanggalcekout_baru = '%1' and noktp_baru like 'R%'")
                                .arg(iso(CrashDay)))
            .trimmed();
    }
    QString deskIni(const QString &name, int port);
    static QStringList save(const QString &ktp, const QString &name, QDate day = Day)
    {
        return {QStringLiteral("save"), ktp, name, QStringLiteral("101"), QStringLiteral("1"), iso(day)};
    }

    QTemporaryDir m_state;
    std::unique_ptr<DeskProcess> m_node1Desk;     // straight to node 1
    std::unique_ptr<DeskProcess> m_node2Desk;     // straight to node 2
    std::unique_ptr<DeskProcess> m_balancedDesk;  // through the load balancer (node 1 while it is up)
};

// A desk of the cluster, its data source pointed at one node's port (or, for
// port 0, left on the load balancer as made).
QString TestCluster::deskIni(const QString &name, int port)
{
    const QString folder = mustRun(QStringLiteral("cluster"), {QStringLiteral("add-desk"), name}, cluster()).trimmed();
    QFile made(folder + QStringLiteral("/odbc.ini"));
    if (!made.open(QIODevice::ReadOnly))
        qFatal("no odbc.ini in %s", qPrintable(folder));
    QString ini = QString::fromUtf8(made.readAll());
    if (port)
        ini.replace(QRegularExpression(QStringLiteral("^PORT\\s*=.*$"), QRegularExpression::MultilineOption),
                    QStringLiteral("PORT = %1").arg(port));
    const QString file = m_state.filePath(name + QStringLiteral(".ini"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file));
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    out.write(ini.toUtf8());
    return file;
}

void TestCluster::initTestCase()
{
    QVERIFY(m_state.isValid());
    QElapsedTimer started;
    started.start();
    const ScriptRun run = runScript(QStringLiteral("cluster"), {QStringLiteral("start"), QString::number(Nodes)},
                                    cluster());
    QVERIFY2(run.status == 0, qPrintable(run.output));
    qInfo("a new cluster of %d nodes and its load balancer started in %.1f s", Nodes, started.elapsed() / 1000.0);
    QCOMPARE(run.output.count(QStringLiteral("Synced, cluster of %1").arg(Nodes)), Nodes);

    m_node1Desk = std::make_unique<DeskProcess>(deskIni(QStringLiteral("node1desk"), 3321));
    m_node2Desk = std::make_unique<DeskProcess>(deskIni(QStringLiteral("node2desk"), 3322));
    m_balancedDesk = std::make_unique<DeskProcess>(deskIni(QStringLiteral("balanced"), 0));
    for (DeskProcess *desk : {m_node1Desk.get(), m_node2Desk.get(), m_balancedDesk.get()})
        QCOMPARE(desk->send({QStringLiteral("sql"), QStringLiteral("SHOW STATUS LIKE 'Ssl_version'"),
                             QStringLiteral("Value")})
                     .value(0)
                     .left(4),
                 QStringLiteral("TLSv"));
    QCOMPARE(
        m_node2Desk->send({QStringLiteral("sql"), QStringLiteral("select @@port as port"), QStringLiteral("port")}),
        QStringList{QStringLiteral("3322")});
}

void TestCluster::cleanupTestCase()
{
    m_node1Desk.reset();
    m_node2Desk.reset();
    m_balancedDesk.reset();
    runScript(QStringLiteral("cluster"), {QStringLiteral("stop")}, cluster());
    // Whatever the script left (a test that failed half-way), so that no
    // server outlives its temporary folder.
    for (const qint64 pid : processesUnder(m_state.path())) {
        qWarning("process %lld of the cluster still ran after stop: killed", pid);
        ::kill(pid_t(pid), SIGKILL);
    }
}

// Every node runs with each setting of server/frontdesk-server.cnf, which
// its option file includes.
void TestCluster::everyNodeRunsWithTheServerSettings()
{
    for (int node = 1; node <= Nodes; ++node) {
        for (const auto &[name, wanted] : serverSettings()) {
            const QString running = onNode(node, QStringLiteral("select @@GLOBAL.") + name).trimmed();
            QVERIFY2(
                comparableSetting(running) == comparableSetting(wanted),
                qPrintable(
                    QStringLiteral("node %1: %2 is '%3', the file says '%4'").arg(node).arg(name, running, wanted)));
        }
    }
}

void TestCluster::desksOnTwoNodesSeeEachOthersBills()
{
    m_node1Desk->send(save(QStringLiteral("N1"), QStringLiteral("On node one")));
    m_node2Desk->send(save(QStringLiteral("N2"), QStringLiteral("On node two")));
    const QStringList atNode1 = m_node1Desk->send({QStringLiteral("list"), iso(Day)});
    QCOMPARE(m_node2Desk->send({QStringLiteral("list"), iso(Day)}), atNode1);
    QCOMPARE(atNode1.size(), 3);
    QVERIFY(atNode1[0].contains(QLatin1String("|N1|On node one|")));
    QVERIFY(atNode1[1].contains(QLatin1String("|N2|On node two|")));
    QCOMPARE(m_node1Desk->failures + m_node2Desk->failures, QStringList());
}

void TestCluster::samePairSavedOnTwoNodesAtOnceIsStoredOnce()
{
    const int rounds = 25;
    QMap<qint64, int> numbers;  // failure number -> how often the losing desk saw it
    for (int round = 0; round < rounds; ++round) {
        const QString ktp = QStringLiteral("P%1").arg(round);
        m_node1Desk->post(save(ktp, QStringLiteral("Node one's guest")));
        m_node2Desk->post(save(ktp, QStringLiteral("Node two's guest")));
        m_node1Desk->answer();
        m_node2Desk->answer();
        const QStringList told = m_node1Desk->failures + m_node2Desk->failures;
        m_node1Desk->failures.clear();
        m_node2Desk->failures.clear();
        QCOMPARE(told.size(), 1);
        ++numbers[shownFailureNumber(told.first())];
        QCOMPARE(onNode(2, QStringLiteral("select count(*) from bill where noktp = '%1'").arg(ktp)).trimmed(),
                 QStringLiteral("1"));
    }
    // Duplicate key after the server's own retry, or a certification
    // conflict: both tell the desk that lost.
    QCOMPARE(numbers.value(1062) + numbers.value(1213), rounds);
    qInfo("the same pair on two nodes at once, %d times: 1062 %d times, 1213 %d times", rounds, numbers.value(1062),
          numbers.value(1213));
}

void TestCluster::dayClosedOnOneNodeRefusesChangesOnTheOthers()
{
    m_node2Desk->send(save(QStringLiteral("T1"), QStringLiteral("Before the close"), ClosedDay));
    // Closed through node 1's own client; the lock and the close replicate.
    onNode(1, QStringLiteral("call tutuphari_tutup('%1', null)").arg(iso(ClosedDay)));
    m_node2Desk->send(save(QStringLiteral("T2"), QStringLiteral("After the close"), ClosedDay));
    const QStringList told = m_node2Desk->failures;
    m_node2Desk->failures.clear();
    QCOMPARE(told.size(), 1);
    QCOMPARE(shownFailureNumber(told.first()), qint64(45010));
    for (int node = 1; node <= Nodes; ++node) {
        QCOMPARE(onNode(node, QStringLiteral("select group_concat(noktp) from bill where tanggalcekout = '%1'")
                                  .arg(iso(ClosedDay)))
                     .trimmed(),
                 QStringLiteral("T1"));
        QCOMPARE(onNode(node, QStringLiteral("select concat(tindakan, ' ', jumlahtagihan) from tutuphari "
                                             "where tanggalcekout = '%1'")
                                  .arg(iso(ClosedDay)))
                     .trimmed(),
                 QStringLiteral("close 1"));
    }
    // Node 3's own client is refused as well.
    const ScriptRun direct = runScript(
        QStringLiteral("cluster"),
        {QStringLiteral("sql"), QStringLiteral("3"), QStringLiteral("hotel"), QStringLiteral("-e"),
         QStringLiteral("delete from bill where tanggalcekout = '%1'").arg(iso(ClosedDay))},
        cluster());
    QVERIFY2(direct.output.contains(QLatin1String("ERROR 45010 (45000)")), qPrintable(direct.output));
}

// Desks on two nodes close the same day at the same moment: one closes it,
// the other is told it is closed already (45011). The two closes collide at
// commit and the server undoes one (1213); that desk sends it again and
// then learns the day is closed.
void TestCluster::sameDayClosedOnTwoNodesAtOnceIsClosedOnce()
{
    const auto undone = [this] {
        int sum = 0;
        for (int node = 1; node <= 2; ++node) {
            sum += onNode(node, QStringLiteral("select sum(variable_value) from information_schema.global_status "
                                               "where variable_name in ('WSREP_LOCAL_CERT_FAILURES', "
                                               "'WSREP_LOCAL_BF_ABORTS')"))
                       .trimmed()
                       .toInt();
        }
        return sum;
    };
    const int undoneBefore = undone();
    const int Rounds = 20;
    for (int round = 0; round < Rounds; ++round) {
        const QString day = iso(FirstRacedDay.addDays(round));
        m_node1Desk->post({QStringLiteral("close"), day});
        m_node2Desk->post({QStringLiteral("close"), day});
        QCOMPARE(m_node1Desk->answer() + m_node2Desk->answer(), QStringList());
        const QStringList told = m_node1Desk->failures + m_node2Desk->failures;
        m_node1Desk->failures.clear();
        m_node2Desk->failures.clear();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("%1 ").arg(FailureNumber::DayClosedAlready)),
                 qPrintable(told.first()));
    }
    for (int node = 1; node <= Nodes; ++node) {
        QCOMPARE(onNode(node, QStringLiteral("select count(*), count(distinct tanggalcekout) from tutuphari "
                                             "where tanggalcekout between '%1' and '%2'")
                                  .arg(iso(FirstRacedDay), iso(FirstRacedDay.addDays(Rounds - 1))))
                     .trimmed(),
                 QStringLiteral("%1\t%1").arg(Rounds));
    }
    qInfo("the same day closed on two nodes at once, %d times: closed once and the other desk told %lld each time; "
          "nodes 1 and 2 counted %d certification failures and brute-force aborts, after which the desks sent "
          "their closes again",
          Rounds, FailureNumber::DayClosedAlready, undone() - undoneBefore);
}

void TestCluster::killedNodeLosesNoBillAndRejoinsIncrementally()
{
    const QList<DeskProcess *> desks{m_node1Desk.get(), m_node2Desk.get(), m_balancedDesk.get()};
    const QStringList prefixes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QMap<QString, bool> saved;  // bill -> the desk was told it was saved (else: a message)
    QStringList messages[3];
    QElapsedTimer clock;
    clock.start();
    qint64 killedAt = -1;
    qint64 balancedBackAt = -1;
    qint64 longestRoundOnNode2 = 0;
    int balancedSavedAfterKill = 0;

    for (int round = 0; round < 400 && balancedSavedAfterKill < 10; ++round) {
        const qint64 roundStart = clock.elapsed();
        for (int desk = 0; desk < 3; ++desk)
            desks[desk]->post(save(prefixes[desk] + QString::number(round), QStringLiteral("Round %1").arg(round)));
        for (int desk = 0; desk < 3; ++desk) {
            desks[desk]->answer();
            const QString bill = prefixes[desk] + QString::number(round);
            saved[bill] = desks[desk]->failures.isEmpty();
            messages[desk] += desks[desk]->failures;
            desks[desk]->failures.clear();
            if (desk == 1 && killedAt >= 0)
                longestRoundOnNode2 = std::max(longestRoundOnNode2, clock.elapsed() - roundStart);
            if (desk == 2 && killedAt >= 0 && saved[bill]) {
                if (balancedBackAt < 0)
                    balancedBackAt = clock.elapsed();
                ++balancedSavedAfterKill;
            }
        }
        if (round == 10) {
            mustRun(QStringLiteral("cluster"), {QStringLiteral("kill"), QStringLiteral("1")}, cluster());
            killedAt = clock.elapsed();
        }
    }
    QVERIFY(killedAt >= 0);
    QVERIFY2(balancedBackAt >= 0, "the desk behind the load balancer did not get back to work");
    qInfo("node 1 killed: the desk behind the load balancer saved again after %.2f s; the longest round at the desk "
          "on node 2 afterwards took %.2f s",
          (balancedBackAt - killedAt) / 1000.0, longestRoundOnNode2 / 1000.0);

    // The desk on a live node went on without a message; the one behind the
    // load balancer met at most the one change cut off with its node; the
    // one on the dead node was told at each action, with the error's number.
    QCOMPARE(messages[1], QStringList());
    QVERIFY2(messages[2].size() <= 1, qPrintable(messages[2].join(u'\n')));
    QVERIFY(!messages[0].isEmpty());
    QMap<qint64, int> numbers;
    for (const QString &message : messages[0] + messages[2]) {
        QVERIFY2(shownFailureNumber(message) > 0, qPrintable(message));
        ++numbers[shownFailureNumber(message)];
    }
    QStringList shown;
    for (auto number = numbers.cbegin(); number != numbers.cend(); ++number)
        shown << QStringLiteral("%1 x%2").arg(number.key()).arg(number.value());
    qInfo("messages: desk on node 1 %d, behind the load balancer %d (numbers: %s)", int(messages[0].size()),
          int(messages[2].size()), qPrintable(shown.join(QStringLiteral(", "))));

    QElapsedTimer rejoining;
    rejoining.start();
    const QString rejoined = mustRun(QStringLiteral("cluster"), {QStringLiteral("rejoin"), QStringLiteral("1")},
                                     cluster());
    qInfo("node 1 rejoined in %.1f s: %s", rejoining.elapsed() / 1000.0, qPrintable(rejoined.section(u'\n', 0, 0)));
    QVERIFY2(rejoined.contains(QLatin1String("incremental state transfer")), qPrintable(rejoined));

    // The desk on node 1 works again by itself.
    m_node1Desk->send(save(QStringLiteral("A-after"), QStringLiteral("Back again")));
    QCOMPARE(m_node1Desk->failures, QStringList());
    saved[QStringLiteral("A-after")] = true;

    // No bill the desks were told was saved is missing, none is there twice,
    // none appeared that no desk tried; and every node holds the same.
    const QString bills = QStringLiteral("select noktp, namatamu from bill where tanggalcekout = '%1' "
                                         "and noktp not like 'N_' and noktp not like 'P%%' order by noktp")
                              .arg(iso(Day));
    const QString onFirst = onNode(1, bills);
    QStringList stored;
    for (const QString &line : onFirst.split(u'\n', Qt::SkipEmptyParts))
        stored << line.section(u'\t', 0, 0);
    QCOMPARE(stored.size(), QSet<QString>(stored.begin(), stored.end()).size());
    for (auto bill = saved.cbegin(); bill != saved.cend(); ++bill) {
        if (bill.value())
            QVERIFY2(stored.contains(bill.key()), qPrintable(bill.key() + QStringLiteral(" was saved but is missing")));
    }
    for (const QString &bill : stored)
        QVERIFY2(saved.contains(bill), qPrintable(bill + QStringLiteral(" was never saved")));
    const QString tables = onNode(1, QStringLiteral("select group_concat(table_name order by table_name) from "
                                                    "information_schema.tables where table_schema = 'hotel'"))
                               .trimmed();
    const QString checksums = QStringLiteral("checksum table ") + tables;
    const QString firstSums = onNode(1, checksums);
    for (int node = 2; node <= Nodes; ++node) {
        QCOMPARE(onNode(node, bills), onFirst);
        QCOMPARE(onNode(node, checksums), firstSums);
    }
    qInfo("%d bills tried, %d stored; tables compared on all nodes: %s", int(saved.size()), int(stored.size()),
          qPrintable(tables));
}

// Every node crashes, the most advanced last: the cluster must start again
// from the node that holds the most (not node 1, which missed the last
// bills), and every node then holds the bills and their trail. A node whose
// position cannot be read first stops the restart before anything starts.
void TestCluster::wholeClusterCrashRestartsFromTheMostAdvancedNode()
{
    mustRun(QStringLiteral("cluster"), {QStringLiteral("kill"), QStringLiteral("1")}, cluster());
    // The desk behind the load balancer may be told once that its
    // connection went with node 1; it is back when it lists a day again.
    bool answered = false;
    for (int attempt = 0; attempt < 60 && !answered; ++attempt) {
        m_balancedDesk->send({QStringLiteral("list"), iso(CrashDay)});
        answered = m_balancedDesk->failures.isEmpty();
        m_balancedDesk->failures.clear();
        if (!answered)
            QTest::qWait(500);
    }
    QVERIFY2(answered, "the desk behind the load balancer did not get back to work after node 1 was killed");
    for (int bill = 0; bill < CrashBills; ++bill) {
        m_balancedDesk->send(save(QStringLiteral("R%1").arg(bill), QStringLiteral("Before the crash"), CrashDay));
        QCOMPARE(m_balancedDesk->failures, QStringList());
    }
    QCOMPARE(crashBillsOn(2), QString::number(CrashBills));
    mustRun(QStringLiteral("cluster"), {QStringLiteral("kill"), QStringLiteral("2")}, cluster());
    mustRun(QStringLiteral("cluster"), {QStringLiteral("kill"), QStringLiteral("3")}, cluster());

    // Node 1's position cannot be read (its system tablespace is away): the
    // script cannot know that node 1 is behind, so it starts nothing.
    const QString tablespace = nodeFolder(1) + QStringLiteral("/data/ibdata1");
    const QString away = nodeFolder(1) + QStringLiteral("/ibdata1.away");
    QVERIFY(QFile::rename(tablespace, away));
    const ScriptRun refused = runScript(QStringLiteral("cluster"), {QStringLiteral("start")}, cluster());
    QVERIFY(QFile::rename(away, tablespace));
    QVERIFY2(refused.status != 0, qPrintable(refused.output));
    QVERIFY2(refused.output.contains(QLatin1String("the position of node 1 could not be read")),
             qPrintable(refused.output));
    QVERIFY2(refused.output.contains(QLatin1String("nothing was started")), qPrintable(refused.output));
    for (int node = 1; node <= Nodes; ++node)
        QCOMPARE(processesUnder(nodeFolder(node)), QList<qint64>());

    QElapsedTimer restarting;
    restarting.start();
    const ScriptRun restarted = runScript(QStringLiteral("cluster"), {QStringLiteral("start")}, cluster());
    QVERIFY2(restarted.status == 0, qPrintable(restarted.output));
    static const QRegularExpression told(QStringLiteral("^node \\d (founds|caught up|joined)[^\\n]*$"),
                                         QRegularExpression::MultilineOption);
    QStringList steps;
    for (const QRegularExpressionMatch &step : told.globalMatch(restarted.output))
        steps << step.captured(0);
    qInfo("the whole cluster, crashed, started again in %.1f s: %s", restarting.elapsed() / 1000.0,
          qPrintable(steps.join(QStringLiteral("; "))));
    for (int node = 1; node <= Nodes; ++node) {
        QCOMPARE(crashBillsOn(node), QString::number(CrashBills));
        QCOMPARE(crashTrailOn(node), QString::number(CrashBills));
    }
    QCOMPARE(restarted.output.count(QStringLiteral("Synced, cluster of %1").arg(Nodes)), Nodes);
    QVERIFY2(!steps.isEmpty() && !steps.first().startsWith(QLatin1String("node 1 ")), qPrintable(restarted.output));
}

// A node whose data is gone (a new disk, a new machine) comes back by a
// full state transfer; a start that cannot finish in time leaves nothing of
// the node running, not even the listener on its transfer port (one left
// there makes the next transfer fail at once). A listener an earlier start
// left is ended before the node starts; another program on the port stops
// the join before anything starts.
void TestCluster::nodeWhoseDataIsLostJoinsByFullTransfer()
{
    mustRun(QStringLiteral("cluster"), {QStringLiteral("kill"), QStringLiteral("3")}, cluster());
    const QString data = nodeFolder(3) + QStringLiteral("/data");
    QVERIFY(QDir(data).removeRecursively());

    const ScriptRun hurried = runScript(QStringLiteral("cluster"), {QStringLiteral("rejoin"), QStringLiteral("3")},
                                        cluster() << QStringLiteral("FRONTDESK_CLUSTER_START_WAIT=2")
                                                  << QStringLiteral("FRONTDESK_CLUSTER_STOP_WAIT=5"));
    QVERIFY2(hurried.status != 0, qPrintable(hurried.output));
    QVERIFY2(hurried.output.contains(QLatin1String("node 3 did not join the cluster")), qPrintable(hurried.output));
    QCOMPARE(processesUnder(nodeFolder(3)), QList<qint64>());
    const QString status = mustRun(QStringLiteral("cluster"), {QStringLiteral("status")}, cluster());
    QVERIFY2(statusOf(status, 3).endsWith(QLatin1String(" stopped")), qPrintable(status));
    QVERIFY(!portTaken(Node3FullTransferPort));

    // What the interrupted transfer left is not the node's data either.
    QVERIFY(QDir(data).removeRecursively());

    const QStringList rejoin3{QStringLiteral("rejoin"), QStringLiteral("3")};
    {
        QTcpServer otherProgram;
        QVERIFY(otherProgram.listen(QHostAddress::LocalHost, Node3FullTransferPort));
        const ScriptRun blocked = runScript(QStringLiteral("cluster"), rejoin3, cluster());
        QVERIFY2(blocked.status != 0, qPrintable(blocked.output));
        QVERIFY2(blocked.output.contains(QStringLiteral("port %1, on which node 3 receives a full state transfer, "
                                                        "is held by another program: tst_cluster (pid %2)")
                                             .arg(Node3FullTransferPort)
                                             .arg(QCoreApplication::applicationPid())),
                 qPrintable(blocked.output));
        QCOMPARE(processesUnder(nodeFolder(3)), QList<qint64>());
    }

    // A joiner's listener as its script starts it, outliving its node.
    qint64 leftover = 0;
    QVERIFY(QProcess::startDetached(
        QStringLiteral("timeout"),
        {QStringLiteral("300"), QStringLiteral("socat"), QStringLiteral("-u"),
         QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr").arg(Node3FullTransferPort), QStringLiteral("STDOUT")},
        QString(), &leftover));
    QTRY_VERIFY(portTaken(Node3FullTransferPort));
    QElapsedTimer rejoining;
    rejoining.start();
    const QString rejoined = mustRun(QStringLiteral("cluster"), {QStringLiteral("rejoin"), QStringLiteral("3")},
                                     cluster());
    qInfo("node 3, its data gone, rejoined in %.1f s", rejoining.elapsed() / 1000.0);
    QVERIFY2(rejoined.contains(QLatin1String("node 3 caught up by full state transfer")), qPrintable(rejoined));
    QVERIFY2(rejoined.contains(QStringLiteral("still held port %1").arg(Node3FullTransferPort)), qPrintable(rejoined));
    QVERIFY(!processRuns(leftover));
    const QString checksums = QStringLiteral("checksum table bill, riwayat, kamar, segel");
    QCOMPARE(onNode(3, checksums), onNode(1, checksums));
    QVERIFY(onNode(3, QStringLiteral("select count(*) from riwayat")).trimmed().toInt() > 0);
}

// Two nodes of three crash: the survivor is non-Primary and says so. A plain
// start refuses (only the administrator knows the others are really down);
// start --from the survivor makes it Primary again and brings the others
// back.
void TestCluster::clusterThatLostItsMajorityIsMadePrimaryOnlyWhenNamed()
{
    mustRun(QStringLiteral("cluster"), {QStringLiteral("kill"), QStringLiteral("2")}, cluster());
    mustRun(QStringLiteral("cluster"), {QStringLiteral("kill"), QStringLiteral("3")}, cluster());
    // Node 1 notices after its peers' suspect timeout (a few seconds).
    QString status;
    for (int attempt = 0; attempt < 120 && !statusOf(status, 1).contains(QLatin1String("non-Primary")); ++attempt) {
        QTest::qWait(500);
        status = mustRun(QStringLiteral("cluster"), {QStringLiteral("status")}, cluster());
    }
    QVERIFY2(statusOf(status, 1).contains(QLatin1String("non-Primary")), qPrintable(status));
    QVERIFY2(statusOf(status, 2).endsWith(QLatin1String(" stopped")), qPrintable(status));

    const ScriptRun refused = runScript(QStringLiteral("cluster"), {QStringLiteral("start")}, cluster());
    QVERIFY2(refused.status != 0, qPrintable(refused.output));
    QVERIFY2(refused.output.contains(QLatin1String("start --from NODE")), qPrintable(refused.output));
    QCOMPARE(processesUnder(nodeFolder(2)), QList<qint64>());
    QCOMPARE(processesUnder(nodeFolder(3)), QList<qint64>());

    QElapsedTimer regaining;
    regaining.start();
    const ScriptRun regained = runScript(
        QStringLiteral("cluster"), {QStringLiteral("start"), QStringLiteral("--from"), QStringLiteral("1")}, cluster());
    QVERIFY2(regained.status == 0, qPrintable(regained.output));
    qInfo("node 1, non-Primary, made Primary again and the two others back in %.1f s", regaining.elapsed() / 1000.0);
    QCOMPARE(regained.output.count(QStringLiteral("Synced, cluster of %1").arg(Nodes)), Nodes);
    for (int node = 1; node <= Nodes; ++node)
        QCOMPARE(crashBillsOn(node), QString::number(CrashBills));
}

// A node frozen (SIGSTOP) runs but does not answer: status says so instead
// of "stopped", and stop ends it with SIGKILL when it ignores SIGTERM,
// saying so, and leaves no process of the cluster. Last: the cluster stops.
void TestCluster::statusAndStopTellWhatStillRuns()
{
    QFile pidFile(nodeFolder(2) + QStringLiteral("/mariadbd.pid"));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const pid_t frozen = pid_t(pidFile.readAll().trimmed().toLongLong());
    QVERIFY(frozen > 0);
    QCOMPARE(::kill(frozen, SIGSTOP), 0);

    const QString status = mustRun(QStringLiteral("cluster"), {QStringLiteral("status")}, cluster());
    QCOMPARE(statusOf(status, 2),
             QStringLiteral("node2 127.0.0.1:3322 running (pid %1), not answering").arg(qint64(frozen)));
    QVERIFY2(statusOf(status, 1).contains(QLatin1String("Synced")), qPrintable(status));

    const ScriptRun stopped = runScript(QStringLiteral("cluster"), {QStringLiteral("stop")},
                                        cluster() << QStringLiteral("FRONTDESK_CLUSTER_STOP_WAIT=5"));
    qInfo("stop with node 2 frozen: %s", qPrintable(stopped.output.trimmed().replace(u'\n', QLatin1String("; "))));
    QVERIFY2(stopped.status == 0, qPrintable(stopped.output));
    QVERIFY2(stopped.output.contains(QLatin1String("node 2 did not stop within 5 s of SIGTERM: killed with SIGKILL")),
             qPrintable(stopped.output));
    QCOMPARE(processesUnder(m_state.path()), QList<qint64>());
    const QString after = mustRun(QStringLiteral("cluster"), {QStringLiteral("status")}, cluster());
    for (int node = 1; node <= Nodes; ++node)
        QVERIFY2(statusOf(after, node).endsWith(QLatin1String(" stopped")), qPrintable(after));
}

QTEST_MAIN(TestCluster)
#include "tst_cluster.moc"
