// A desk in a process of its own: the real entry window on whatever data
// source "wisnara" its ODBCINI names (unixODBC reads that file once per
// process, so a second desk with another file needs a process of its own);
// with --translated, in the machine's language as the program's start-up
// installs it.
// It takes one command a line on standard input, fields separated by tabs,
// and answers each with its result lines, one "failure: " line per failure
// message the window showed, and a line "." (see DeskProcess in desk.h):
//
//   save KTP NAME ROOM NIGHTS DAY   type a bill and press "Simpan"
//   list DAY                        press "Tampil" for DAY; the list's rows
//   lookup ROOM                     type the room code; room and rate labels
//   report DAY PDF                  press "Laporan" for DAY; the report to PDF
//   history DAY                     list DAY and press Ctrl+H; "Riwayat"'s rows
//                                   without their time
//   sql STATEMENT COLUMN...         a query on the desk's own connection;
//                                   the named columns of its rows
//   execute STATEMENT               a statement that returns no rows, on the
//                                   desk's own connection
//   close DAY                       close DAY on the desk's own connection, as
//                                   "Tutup Hari" does once the clerk confirms
#include "entrywindow.h"
#include "historyview.h"

#include "close/closestatements.h"
#include "dailyreport/laporandatareport.h"
#include "failure/failure.h"
#include "shownreport.h"
#include "ui/language.h"

#include <QtTest>

#include <cstdio>
#include <iostream>
#include <string>

class DeskProbe : public QObject
{
    Q_OBJECT

private slots:
    void answerCommands();

private:
    void enter(EntryWindow &desk, const QStringList &fields);
};

void DeskProbe::enter(EntryWindow &desk, const QStringList &fields)
{
    desk.fill(fields.value(1), fields.value(2), fields.value(3), fields.value(4),
              QDate::fromString(fields.value(5), Qt::ISODate));
}

namespace {

QString failureLine(const Failure &failure)
{
    return QStringLiteral("failure: %1 %2").arg(failure.number()).arg(failure.description());
}

}  // namespace

void DeskProbe::answerCommands()
{
    EntryWindow desk(attachReport);
    attachHistory(*desk.window);  // as the program's start-up does
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList fields = QString::fromStdString(line).split(u'\t');
        const QString &command = fields.first();
        QStringList answer;
        if (command == QLatin1String("save")) {
            enter(desk, fields);
            desk.click("SimpanCommand");
        } else if (command == QLatin1String("list")) {
            desk.picker("ListViewDTPicker")->setDate(QDate::fromString(fields.value(1), Qt::ISODate));
            desk.click("TampilCommand");
            answer = desk.rows();
        } else if (command == QLatin1String("lookup")) {
            desk.type("KodeKamarText", fields.value(1));
            answer << desk.caption("KamarLabel") + u'|' + desk.caption("TarifLabel");
        } else if (command == QLatin1String("report")) {
            desk.picker("ListViewDTPicker")->setDate(QDate::fromString(fields.value(1), Qt::ISODate));
            desk.click("LaporanCommand");
            if (exportShownReport(fields.value(2)))
                answer << fields.value(2);
        } else if (command == QLatin1String("history")) {
            answer = listedDayHistory(desk, QDate::fromString(fields.value(1), Qt::ISODate));
        } else if (command == QLatin1String("sql")) {
            try {
                ResultSet rows = desk.database.query(fields.value(1), {});
                while (rows.next()) {
                    QStringList cells;
                    for (const QString &column : fields.mid(2))
                        cells << rows.value(column).text.value_or(QStringLiteral("<null>"));
                    answer << cells.join(u'|');
                }
            } catch (const Failure &failure) {
                answer << failureLine(failure);
            }
        } else if (command == QLatin1String("close")) {
            try {
                closeDay(desk.database, QDate::fromString(fields.value(1), Qt::ISODate), std::nullopt);
            } catch (const Failure &failure) {
                answer << failureLine(failure);
            }
        } else if (command == QLatin1String("execute")) {
            try {
                desk.database.execute(fields.value(1), {});
            } catch (const Failure &failure) {
                answer << failureLine(failure);
            }
        } else {
            answer << QStringLiteral("failure: no such command: ") + command;
        }
        // A message shown without waiting (a server lost while the room
        // code was typed) is the one the command's own failure brought to
        // the front: read and closed, as the clerk would.
        QStringList failures = desk.failures.take();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (box && box->objectName() == QLatin1String("FailureMessage") && box->isVisible()) {
                failures << renderedText(box->text(), box->textFormat());
                box->close();
            }
        }
        for (const QString &failure : failures)
            answer << QStringLiteral("failure: ") + QString(failure).replace(u'\n', u' ');
        answer << QStringLiteral(".");
        std::printf("%s\n", qPrintable(answer.join(u'\n')));
        std::fflush(stdout);
    }
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--translated") == 0)
        installTranslations(application);
    DeskProbe probe;
    // QtTest's own report goes to standard error: standard output carries the answers.
    char *arguments[] = {argv[0], const_cast<char *>("-silent"), const_cast<char *>("-o"),
                         const_cast<char *>("/dev/stderr,txt")};
    return QTest::qExec(&probe, 4, arguments);
}

#include "deskprobe.moc"
