// Printing and exports in the background, through the real entry window,
// report window and the test database: while a long export runs the clerk
// goes on (another day's report, "Tampil", closing the report window), and
// the file and its seal are of the day the export started with; a cancelled
// job leaves no file, no temporary file and no seal.
#include "entrywindow.h"
#include "finishedjob.h"
#include "jobsquestionanswer.h"
#include "pdftext.h"
#include "shownwindow.h"

#include "bandreport/reportformat.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "month/monthwindow.h"
#include "seal/reportseal.h"
#include "ui/jobrunner.h"
#include "ui/language.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three tests drive the report window through an entry window that init() builds anew. They hand a
// starting function to finishedJob(), then judge the outcome it returns together with the files
// and seal rows left behind. The bills of two adjoining days are inserted once and shared, while
// the seals are deleted before each test and each data row, because the tests count them. One day
// is huge so that its export lasts long enough to be interrupted, the other small so that its
// results are easy to tell apart.
const QDate HugeDay(2034, 2, 6);  // 32,766 bills
constexpr int HugeCount = 32766;
const QDate SmallDay(2034, 2, 7);  // two bills

}  // namespace

class TestReportJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void exportKeepsItsDayWhileTheClerkGoesOn();
    void cancelledJobLeavesNoFileAndNoSeal_data();
    void cancelledJobLeavesNoFileAndNoSeal();
    void quittingDuringAJobAsks();
    void exportIsNamedByItsDayAndSaidWhereItWent();

private:
    ReportWindow *openReport(QDate day);
    int sealCount(QDate day);

    std::unique_ptr<EntryWindow> m_entry;
    // Lives as long as the test object, so the tests that keep their output use different file
    // names in it.
    QTemporaryDir m_files;
};

void TestReportJobs::initTestCase()
{
    // The folder the exports remember is kept apart from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().remove(QStringLiteral("export/folder"));
    administer(QStringLiteral("delete from bill where tanggalcekout in ('%1', '%2')")
                   .arg(HugeDay.toString(Qt::ISODate), SmallDay.toString(Qt::ISODate)));
    administer(QStringLiteral("insert into bill select lpad(seq, 16, '0'), '%1', concat('Tamu ', seq), "
                              "elt(1 + seq %% 3, '101', '102', '201'), 1 + seq %% 9 from seq_1_to_%2")
                   .arg(HugeDay.toString(Qt::ISODate))
                   .arg(HugeCount)
                   .replace(QStringLiteral("%%"), QStringLiteral("%")));
    administer(QStringLiteral("insert into bill values ('A1', '%1', 'Ani', '101', 1), ('B2', '%1', 'Budi', '102', 2)")
                   .arg(SmallDay.toString(Qt::ISODate)));
}

void TestReportJobs::init()
{
    // Qt Test calls init() before every data row too, so sealCount() starts from 0 each time.
    administer(QStringLiteral("delete from segel where tanggalcekout in ('%1', '%2')")
                   .arg(HugeDay.toString(Qt::ISODate), SmallDay.toString(Qt::ISODate)));
    m_entry = std::make_unique<EntryWindow>(attachReport);
}

void TestReportJobs::cleanup()
{
    // Taken while the window still exists, since failures is its member.
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry.reset();
}

void TestReportJobs::cleanupTestCase()
{
    administer(QStringLiteral("delete from bill where tanggalcekout in ('%1', '%2'); "
                              "delete from segel where tanggalcekout in ('%1', '%2')")
                   .arg(HugeDay.toString(Qt::ISODate), SmallDay.toString(Qt::ISODate)));
}

// Sets the day, clicks the button and searches the top-level widgets for a visible report window.
// It never returns null, as qFatal() ends the run, so callers use the result unchecked.
ReportWindow *TestReportJobs::openReport(QDate day)
{
    m_entry->picker("ListViewDTPicker")->setDate(day);
    m_entry->click("LaporanCommand");
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *report = qobject_cast<ReportWindow *>(widget); report && report->isVisible())
            return report;
    }
    qFatal("the report window did not open");
}

// Gives -1 when no row comes back, which no expected count of 0 or 1 can match.
int TestReportJobs::sealCount(QDate day)
{
    ResultSet rows = m_entry->database.query(QStringLiteral("select count(*) from segel where tanggalcekout = ?"),
                                             {day.toString(Qt::ISODate)});
    return rows.next() ? rows.value(0).text->toInt() : -1;
}

// The timer's ticks play the clerk while finishedJob() waits for the export, and the length of
// done tells which step is next.
void TestReportJobs::exportKeepsItsDayWhileTheClerkGoesOn()
{
    ReportWindow *report = openReport(HugeDay);
    const QString file = m_files.filePath(QStringLiteral("laporan.pdf"));
    QStringList done;
    QTimer clerk;
    clerk.setInterval(150);
    connect(&clerk, &QTimer::timeout, this, [&] {
        // A tick before the export starts or after it ends does nothing, so a step is recorded
        // only if it began during the export.
        if (!report->outputs().jobs()->isBusy())
            return;
        // One step of the clerk's at each tick, while the export runs.
        if (done.isEmpty()) {
            // A failing check returns from the lambda alone, before the step is added to done. The
            // same pointer shows that the open window is reused for the other day.
            QCOMPARE(openReport(SmallDay), report);
            QCOMPARE(report->pageCount(), 1);
            done << QStringLiteral("Laporan");
        } else if (done.size() == 1) {
            m_entry->click("TampilCommand");
            QCOMPARE(m_entry->rowCount(), 3);
            done << QStringLiteral("Tampil");
        } else if (done.size() == 2) {
            // Closing asks; the clerk waits for the export.
            const JobsQuestionAnswer wait(QStringLiteral("Wait"));
            report->close();
            QVERIFY(!wait.question().isEmpty());
            QVERIFY(report->isVisible());
            done << QStringLiteral("close");
        }
    });
    clerk.start();
    const std::optional<WorkOutcome> outcome = finishedJob(
        report->outputs().jobs(), [&] { report->exportShownDayTo(ReportWindow::FileKind::Pdf, file); });
    clerk.stop();

    // Also fails if the export ended before all three steps had their turn.
    QCOMPARE(done, (QStringList{QStringLiteral("Laporan"), QStringLiteral("Tampil"), QStringLiteral("close")}));
    QCOMPARE(outcome, WorkOutcome::Done);
    // The close asked for during the export takes effect only after it, hence the retrying check.
    QTRY_VERIFY(!report->isVisible());
    const QList<QStringList> pages = pdfTextPages(file);
    // The window showed SmallDay's single page meanwhile, so this length can only come from
    // HugeDay.
    QCOMPARE(pages.size(), 763);
    QCOMPARE(pages[0].value(1), reportDateHeading(HugeDay, QLocale::system()));

    // The seal is the exported day's, with its count and total; none for
    // the day shown meanwhile.
    const std::optional<Seal> seal = latestSeal(m_entry->database, HugeDay);
    QVERIFY(seal);
    QCOMPARE(seal->billCount, HugeCount);
    QCOMPARE(seal->way, QStringLiteral("PDF"));
    // Summed by the database from the bills and room rates, independently of the total the export
    // put in the seal.
    Amount total;
    {
        ResultSet sum = m_entry->database.query(
            QStringLiteral("select sum(lamainap * tarif) from bill join kamar using (idkamar) where tanggalcekout = ?"),
            {HugeDay.toString(Qt::ISODate)});
        QVERIFY(sum.next());
        total = Amount::fromDecimalText(*sum.value(0).text);
    }
    QCOMPARE(seal->total, total);
    QCOMPARE(sealCount(SmallDay), 0);
    // The program lives on: the entry window still answers.
    m_entry->click("TampilCommand");
    QCOMPARE(m_entry->rowCount(), 3);
}

void TestReportJobs::cancelledJobLeavesNoFileAndNoSeal_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("the shown day, XLSX") << QStringLiteral("day xlsx");
    QTest::newRow("several days, CSV") << QStringLiteral("days csv");
    QTest::newRow("several days, XLSX") << QStringLiteral("days xlsx");
    QTest::newRow("the month, PDF") << QStringLiteral("month");
}

void TestReportJobs::cancelledJobLeavesNoFileAndNoSeal()
{
    QFETCH(QString, output);
    ReportWindow *report = openReport(HugeDay);
    // A fresh folder for each row, so that any file found in it comes from the cancelled job.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("keluaran"));
    // Listed after folder is created, so that folder itself cannot make the two lists differ.
    const QStringList temporaryBefore = filesIn(QDir::tempPath());
    JobRunner *jobs = report->outputs().jobs();
    std::function<void()> start;
    if (output == QLatin1String("day xlsx")) {
        start = [&] { report->exportShownDayTo(ReportWindow::FileKind::Xlsx, file); };
    } else if (output.startsWith(QLatin1String("days"))) {
        const auto kind = output.endsWith(QLatin1String("csv")) ? ReportWindow::FileKind::Csv
                                                                : ReportWindow::FileKind::Xlsx;
        // kind is copied because it is local to this branch and start runs after the branch has
        // ended.
        start = [&, kind] { report->exportDaysTo(HugeDay, SmallDay, kind, file); };
    } else {
        report->findChild<QAction *>(QStringLiteral("Bulanan"))->trigger();
        m_entry->waitForAnswers();
        MonthWindow *month = shownWindow<MonthWindow>();
        QVERIFY(month);
        // The month's export runs on that window's own runner, so this is the one to watch and
        // cancel.
        jobs = month->jobs();
        start = [&, month] { month->exportTo(file); };
    }
    const std::optional<WorkOutcome> outcome = finishedJob(jobs, [&] {
        start();
        // A day's export starts once the report's connection has said whether the day is closed.
        QTRY_VERIFY(jobs->isBusy());
        // Cancelling before the job is busy would leave nothing to cancel, and the outcome would
        // not be Cancelled.
        jobs->cancelAllAndWait();
    });
    QCOMPARE(outcome, WorkOutcome::Cancelled);
    QCOMPARE(filesIn(folder.path()), QStringList());
    QCOMPARE(filesIn(QDir::tempPath()), temporaryBefore);
    QCOMPARE(sealCount(HugeDay), 0);
    QCOMPARE(sealCount(SmallDay), 0);
}

// The entry window's close box while an export runs: the clerk keeps the
// program open, and the export goes on to its end.
void TestReportJobs::quittingDuringAJobAsks()
{
    ReportWindow *report = openReport(SmallDay);
    const QString file = m_files.filePath(QStringLiteral("kecil.csv"));
    const JobsQuestionAnswer keepOpen(QStringLiteral("Keep Open"));
    const std::optional<WorkOutcome> outcome = finishedJob(report->outputs().jobs(), [&] {
        // The range covers both days, so the export writes one file but leaves a seal for each
        // day.
        report->exportDaysTo(HugeDay, SmallDay, ReportWindow::FileKind::Csv, file);
        m_entry->window->close();
    });
    // The question must name the running export by its last day, in the clerk's language; on
    // failure the question itself is printed.
    QVERIFY2(keepOpen.question().contains(speechLocale().toString(SmallDay, QLocale::LongFormat)),
             qPrintable(keepOpen.question()));
    QCOMPARE(outcome, WorkOutcome::Done);
    QVERIFY(m_entry->window->isVisible());
    QVERIFY(QFile::exists(file));
    QCOMPARE(sealCount(HugeDay), 1);
    QCOMPARE(sealCount(SmallDay), 1);
}

namespace {

// Answers the next file chooser with the file "chosen" (in the folder it
// shows when "chosen" is a bare name); suggested gets the path it suggested.
void answerFileChooser(const QString &chosen, QString *suggested)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, chosen, suggested] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        timer->stop();
        timer->deleteLater();
        *suggested
            = QDir(chooser->directory().absolutePath()).filePath(chooser->selectedFiles().value(0).section(u'/', -1));
        // Typed into its file name field as a clerk would: selectFile leaves
        // the field as it is once the field has the focus.
        const QString path = QDir(chooser->directory().absolutePath()).filePath(chosen);
        chooser->selectFile(path);
        if (auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        QMetaObject::invokeMethod(chooser, &QDialog::accept);
    });
    timer->start();
}

}  // namespace

// Each day's export suggests a name of its own, the chooser opens where the
// last file went, and once written the window says where it is.
void TestReportJobs::exportIsNamedByItsDayAndSaidWhereItWent()
{
    ReportWindow *report = openReport(SmallDay);
    QString suggested;
    answerFileChooser(m_files.filePath(QStringLiteral("eerste.pdf")), &suggested);
    QCOMPARE(finishedJob(report->outputs().jobs(),
                         [&] { report->findChild<QAction *>(QStringLiteral("ExportToPdf"))->trigger(); }),
             WorkOutcome::Done);
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Laporan 2034-02-07.pdf"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(documents).isDir() ? documents : QDir::homePath());
    QVERIFY(QFileInfo::exists(m_files.filePath(QStringLiteral("eerste.pdf"))));
    const auto *notice = report->findChild<QWidget *>(QStringLiteral("NoticeLine"));
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("NoticeText"))->text(),
             QStringLiteral("Saved: ") + QDir::toNativeSeparators(m_files.filePath(QStringLiteral("eerste.pdf"))));
    QVERIFY(!notice->findChild<QPushButton *>(QStringLiteral("NoticeOffer"))->isHidden());

    // Another day, another name, in the folder chosen last.
    report = openReport(HugeDay.addDays(-1));
    answerFileChooser(QStringLiteral("kedua.csv"), &suggested);
    QCOMPARE(finishedJob(report->outputs().jobs(),
                         [&] { report->findChild<QAction *>(QStringLiteral("ExportToCsv"))->trigger(); }),
             WorkOutcome::Done);
    QCOMPARE(suggested, m_files.filePath(QStringLiteral("Laporan 2034-02-05.csv")));
    QVERIFY2(QFileInfo::exists(m_files.filePath(QStringLiteral("kedua.csv"))),
             qPrintable(filesIn(m_files.path()).join(u',')));
}

QTEST_MAIN(TestReportJobs)
#include "tst_reportjobs.moc"
