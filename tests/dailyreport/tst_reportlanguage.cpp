// The report window, "Bulanan", the "Export Days" dialog, the file dialogs
// they open, their progress and the seal's notice in the clerk's language,
// run once under an Indonesian LANG and once under an English one with the
// program's translations installed as at start-up: under Indonesian no
// English word is left for the clerk to read, under English the same
// windows speak English. The seal's notice gives the long date and the time
// to the second; the month's amount axis reads as money.
#include "entrywindow.h"
#include "finishedjob.h"
#include "shownwindow.h"

#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "month/monthwindow.h"
#include "ui/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QBarCategoryAxis>
#include <QCalendarWidget>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

const QDate Day(2031, 9, 22);

// A text the clerk can read, and where it shows.
struct ShownText
{
    QString where;
    QString text;
};

void addText(QList<ShownText> &texts, const QString &where, const QString &text)
{
    if (!text.trimmed().isEmpty())
        texts.append({where, text});
}

void addChartTexts(QList<ShownText> &texts, const QString &where, QChart *chart)
{
    addText(texts, where + QStringLiteral(" chart"), chart->title());
    for (QAbstractAxis *axis : chart->axes()) {
        addText(texts, where + QStringLiteral(" axis"), axis->titleText());
        if (auto *categories = qobject_cast<QCategoryAxis *>(axis))
            for (const QString &label : categories->categoriesLabels())
                addText(texts, where + QStringLiteral(" axis"), label);
        if (auto *days = qobject_cast<QBarCategoryAxis *>(axis))
            for (const QString &label : days->categories())
                addText(texts, where + QStringLiteral(" axis"), label);
    }
}

// Every text of a window or dialog and of what it holds: titles, labels,
// buttons, actions and their tooltips, menus, lists of choices, table heads,
// a chart's titles and labels; of a file dialog only its title and filters,
// what the program gives it (the rest is Qt's own).
void addTexts(QList<ShownText> &texts, const QString &where, QWidget *window)
{
    addText(texts, where, window->windowTitle());
    if (const auto *files = qobject_cast<const QFileDialog *>(window)) {
        for (const QString &filter : files->nameFilters())
            addText(texts, where, filter);
        return;
    }
    QList<QObject *> children{window};
    for (QObject *child : window->findChildren<QObject *>()) {
        // A calendar's own buttons are Qt's.
        bool ofQt = false;
        for (QObject *above = child; above && !ofQt; above = above->parent())
            ofQt = qobject_cast<QCalendarWidget *>(above) != nullptr;
        if (!ofQt)
            children << child;
    }
    for (QObject *child : children) {
        const QString name = where + u' ' + child->objectName();
        if (const auto *label = qobject_cast<const QLabel *>(child))
            addText(texts, name, label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
            addText(texts, name, button->text());
            addText(texts, name, button->toolTip());
        }
        if (const auto *action = qobject_cast<const QAction *>(child)) {
            addText(texts, name, action->text());
            addText(texts, name, action->toolTip());
        }
        if (const auto *bar = qobject_cast<const QToolBar *>(child))
            addText(texts, name, bar->windowTitle());
        if (const auto *menu = qobject_cast<const QMenu *>(child))
            addText(texts, name, menu->title());
        if (const auto *choices = qobject_cast<const QComboBox *>(child))
            for (int i = 0; i < choices->count(); ++i)
                addText(texts, name, choices->itemText(i));
        if (const auto *head = qobject_cast<const QHeaderView *>(child); head && head->model())
            for (int section = 0; section < head->count(); ++section)
                addText(texts, name, head->model()->headerData(section, head->orientation()).toString());
        if (const auto *view = qobject_cast<const QChartView *>(child))
            addChartTexts(texts, name, view->chart());
    }
}

// The notice above the report's page; empty when none is shown.
QString shownNotice(const ReportWindow *window)
{
    const auto *notice = window->findChild<QLabel *>(QStringLiteral("SealNotice"));
    return notice && !notice->isHidden() ? notice->text() : QString();
}

}  // namespace

class TestReportLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wordsShownInTheMachinesLanguage_data();
    void wordsShownInTheMachinesLanguage();
    void sealNoticeGivesLongDateAndTimeToTheSecond();
    void monthAmountAxisReadsAsMoney();
    void toolBarShowsEveryItem();

private:
    ReportWindow *openReport();
    void addDialogTexts(const QString &where, const std::function<void()> &open);
    void addProgressTexts(const QString &where, JobRunner *jobs, const std::function<void()> &start);

    std::unique_ptr<EntryWindow> m_entry;
    QTemporaryDir m_files;
    QList<ShownText> m_texts;
    QString m_notice;
    ReportWindow *m_report = nullptr;
    MonthWindow *m_month = nullptr;
};

ReportWindow *TestReportLanguage::openReport()
{
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("LaporanCommand");
    auto *report = shownWindow<ReportWindow>();
    if (!report)
        qFatal("the report window did not open");
    // The notice comes once the day is compared with its seal.
    if (report->outputs().isCheckingSeal()) {
        QSignalSpy checked(&report->outputs(), &ReportOutputs::sealChecked);
        if (!checked.wait(60000))
            qFatal("the report's seal was not checked");
    }
    return report;
}

// open shows a modal dialog: what it shows is taken as it opens, and the
// clerk closes it.
void TestReportLanguage::addDialogTexts(const QString &where, const std::function<void()> &open)
{
    bool seen = false;
    QTimer clerk;
    clerk.setInterval(10);
    connect(&clerk, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            seen = true;
            clerk.stop();
            addTexts(m_texts, where, dialog);
            dialog->reject();
        }
    });
    clerk.start();
    open();
    clerk.stop();
    QVERIFY2(seen, qPrintable(where + QStringLiteral(" did not open")));
}

// The label of the progress a job shows, taken as it starts.
void TestReportLanguage::addProgressTexts(const QString &where, JobRunner *jobs, const std::function<void()> &start)
{
    const std::optional<WorkOutcome> outcome = finishedJob(jobs, [&] {
        start();
        for (QWidget *window : QApplication::topLevelWidgets())
            for (const QProgressDialog *progress :
                 window->findChildren<QProgressDialog *>(QStringLiteral("WorkProgress")))
                addText(m_texts, where, progress->labelText());
    });
    QCOMPARE(outcome, WorkOutcome::Done);
}

void TestReportLanguage::initTestCase()
{
    installTranslations(*qApp);
    administer(QStringLiteral("delete from kamar where idkamar in ('L1', 'L2'); "
                              "insert into kamar values ('L1', 'Kamar Bahasa', 400000), ('L2', 'Kamar Lain', 100000)"));
    administer(QStringLiteral("delete from segel where tanggalcekout in ('%1', '%2')")
                   .arg(Day.toString(Qt::ISODate), Day.addDays(1).toString(Qt::ISODate)));
    m_entry = std::make_unique<EntryWindow>(attachReport);
    m_entry->removeBills(Day);
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("L1"), QStringLiteral("2"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("L1"), QStringLiteral("1"));
    m_entry->addBill(QStringLiteral("C300"), Day, QStringLiteral("Tono"), QStringLiteral("L2"), QStringLiteral("3"));

    // Sealed, then the room's rate changed: the notice shows, two lines differ.
    ReportWindow *report = openReport();
    QCOMPARE(finishedJob(report->outputs().jobs(),
                         [&] {
                             report->exportShownDayTo(ReportWindow::FileKind::Csv,
                                                      m_files.filePath(QStringLiteral("segel.csv")));
                         }),
             WorkOutcome::Done);
    administer(QStringLiteral("update kamar set tarif = 500000 where idkamar = 'L1'"));
    m_report = openReport();
    m_notice = shownNotice(m_report);
    QVERIFY(!m_notice.isEmpty());
    addTexts(m_texts, QStringLiteral("report window"), m_report);

    const auto trigger = [](QWidget *window, const char *action) {
        return [window, action] { window->findChild<QAction *>(QLatin1String(action))->trigger(); };
    };
    addDialogTexts(QStringLiteral("Export Days dialog"), trigger(m_report, "ExportDays"));
    addDialogTexts(QStringLiteral("report's XLSX file dialog"), trigger(m_report, "ExportToXlsx"));
    addDialogTexts(QStringLiteral("report's PDF file dialog"), trigger(m_report, "ExportToPdf"));

    trigger(m_report, "Bulanan")();
    m_entry->waitForAnswers();
    m_month = shownWindow<MonthWindow>();
    QVERIFY(m_month);
    addTexts(m_texts, QStringLiteral("Bulanan"), m_month);
    addDialogTexts(QStringLiteral("Bulanan's file dialog"), trigger(m_month, "ExportMonthToPdf"));
    addProgressTexts(QStringLiteral("Bulanan's progress"), m_month->jobs(),
                     [&] { m_month->exportTo(m_files.filePath(QStringLiteral("bulan.pdf"))); });

    // Last, since putting the day out seals it afresh.
    addProgressTexts(QStringLiteral("report's progress"), m_report->outputs().jobs(), [&] {
        m_report->exportShownDayTo(ReportWindow::FileKind::Pdf, m_files.filePath(QStringLiteral("hari.pdf")));
    });
    addProgressTexts(QStringLiteral("Export Days progress"), m_report->outputs().jobs(), [&] {
        m_report->exportDaysTo(Day, Day.addDays(1), ReportWindow::FileKind::Xlsx,
                               m_files.filePath(QStringLiteral("hari.xlsx")));
    });
}

void TestReportLanguage::cleanupTestCase()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry->removeBills(Day);
    m_entry.reset();
    // The export of several days sealed the day after as well.
    administer(QStringLiteral("delete from kamar where idkamar in ('L1', 'L2'); "
                              "delete from segel where tanggalcekout in ('%1', '%2')")
                   .arg(Day.toString(Qt::ISODate), Day.addDays(1).toString(Qt::ISODate)));
}

void TestReportLanguage::wordsShownInTheMachinesLanguage_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("shownInEnglish");  // whether the English windows have it

    QTest::newRow("the export button and menu") << QStringLiteral("Export") << true;
    QTest::newRow("printing") << QStringLiteral("Print") << true;
    QTest::newRow("a dialog's way out") << QStringLiteral("Cancel") << true;
    QTest::newRow("a file dialog's saving") << QStringLiteral("Save") << false;
    QTest::newRow("a file dialog's opening") << QStringLiteral("Open") << false;
    QTest::newRow("the month's paging") << QStringLiteral("Month") << true;
    QTest::newRow("the report's paging") << QStringLiteral("Page") << true;
    QTest::newRow("the seal's notice of a change") << QStringLiteral("changed") << true;
    QTest::newRow("the seal's differing lines") << QStringLiteral("lines") << true;
}

void TestReportLanguage::wordsShownInTheMachinesLanguage()
{
    QFETCH(QString, word);
    QFETCH(bool, shownInEnglish);

    const QRegularExpression wholeWord(QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption);
    QStringList showing;
    for (const ShownText &shown : std::as_const(m_texts))
        if (shown.text.contains(wholeWord))
            showing << shown.where + QStringLiteral(": ") + shown.text;
    if (speaksEnglish()) {
        if (shownInEnglish)
            QVERIFY2(!showing.isEmpty(), qPrintable(word));
    } else {
        QVERIFY2(showing.isEmpty(), qPrintable(showing.join(u'\n')));
    }
}

void TestReportLanguage::sealNoticeGivesLongDateAndTimeToTheSecond()
{
    // The weekday and the month by name, the year in four digits, then the
    // time to the second and no time zone: the server's clock records none.
    const QRegularExpression longTime(
        speaksEnglish() ? QStringLiteral("(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day, [A-Z][a-z]+ \\d{1,2}, \\d{4}\\s"
                                         "\\d{1,2}:\\d{2}:\\d{2}\\s[AP]M\\. Total then ")
                        : QStringLiteral("(Senin|Selasa|Rabu|Kamis|Jumat|Sabtu|Minggu), \\d{2} [A-Z][a-z]+ \\d{4} "
                                         "\\d{2}\\.\\d{2}\\.\\d{2}\\. Total saat itu "));
    QVERIFY2(m_notice.contains(longTime), qPrintable(m_notice));
    const QString amounts = QStringLiteral("Rp1.500.000, %1 Rp1.800.000").arg(speaksEnglish() ? "now" : "sekarang");
    QVERIFY2(m_notice.contains(amounts), qPrintable(m_notice));
    QVERIFY2(m_notice.contains(QLatin1String("frontdesk@localhost")), qPrintable(m_notice));
}

void TestReportLanguage::monthAmountAxisReadsAsMoney()
{
    QChart *chart = m_month->findChild<QChartView *>(QStringLiteral("MonthChart"))->chart();
    QCategoryAxis *axis = nullptr;
    for (QAbstractAxis *shown : chart->axes(Qt::Vertical))
        axis = qobject_cast<QCategoryAxis *>(shown);
    QVERIFY(axis);
    // The busiest day's Rp1.800.000 stands below the top mark.
    const QStringList labels = axis->categoriesLabels();
    QCOMPARE(labels, QStringList({QStringLiteral("Rp0"), QStringLiteral("Rp500.000"), QStringLiteral("Rp1.000.000"),
                                  QStringLiteral("Rp1.500.000"), QStringLiteral("Rp2.000.000")}));
    // Each label stands where its amount is.
    for (const QString &label : labels)
        QCOMPARE(axis->endValue(label), QString(label).remove(QStringLiteral("Rp")).remove(u'.').toDouble());
    QCOMPARE(axis->min(), 0.0);
    QCOMPARE(axis->max(), 2000000.0);
}

// Longer words (Indonesian's) must not push an item behind the toolbar's
// overflow arrow at the window's first size.
void TestReportLanguage::toolBarShowsEveryItem()
{
    for (QMainWindow *window : std::initializer_list<QMainWindow *>{m_report, m_month}) {
        for (QToolBar *bar : window->findChildren<QToolBar *>()) {
            QVERIFY(!bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))->isVisible());
            for (QAction *action : bar->actions()) {
                const QWidget *item = bar->widgetForAction(action);
                QVERIFY2(!item || (item->isVisible() && bar->rect().contains(item->geometry())),
                         qPrintable(action->objectName() + u' ' + action->text()));
            }
        }
    }
}

QTEST_MAIN(TestReportLanguage)
#include "tst_reportlanguage.moc"
