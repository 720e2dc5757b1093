#include "dailyreport/laporandatareport.h"

#include "bandreport/reportformat.h"
#include "dailyreport/laporanlayout.h"
#include "dailyreport/reportwindow.h"
#include "dbworker/databaseworker.h"
#include "entry/entryform.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"

#include <QEvent>

LaporanDataReport::LaporanDataReport(QWidget *caller) : m_caller(caller)
{}
LaporanDataReport::~LaporanDataReport() = default;

void LaporanDataReport::open(QDate listDate, const QLocale &locale)
{
    if (!m_environment)
        m_environment = std::make_unique<LaporanDataEnvironment>(m_caller);
    if (!m_window) {
        m_window = std::make_unique<ReportWindow>(laporanDataReportLayout());
        m_window->setDataEnvironment(m_environment.get());
        // Read again where the window still shows the reopened day.
        QObject::connect(m_window.get(), &ReportWindow::dayReopened, m_window.get(), [this, locale](QDate day) {
            if (m_window->day() == day)
                open(day, locale);
        });
        // The room list is the entry window's, which also follows the days
        // closed and reopened here; what the clerk does here is recorded on
        // the entry window's connection, so that it names a shift's clerk.
        if (auto *entryForm = qobject_cast<EntryForm *>(m_caller)) {
            m_window->setClerkWorker(&entryForm->clerkWorker());
            QObject::connect(entryForm, &EntryForm::shiftChanged, m_window.get(), &ReportWindow::clerkChanged);
            QObject::connect(m_window.get(), &ReportWindow::roomsRequested, entryForm, &EntryForm::roomsRequested);
            QObject::connect(m_window.get(), &ReportWindow::dayClosed, entryForm, &EntryForm::recheckClosedDays);
            QObject::connect(m_window.get(), &ReportWindow::dayReopened, entryForm, &EntryForm::recheckClosedDays);
        }
    }
    bringToFront(*m_window);
    const int reading = ++m_readingsAsked;
    m_environment->TagihanViewCommand(
        listDate, [this, reading, listDate,
                   heading = reportDateHeading(listDate, locale)](const std::optional<Failure> &failure, bool whole) {
            if (reading != m_readingsAsked)
                return;  // another day was asked for meanwhile
            if (!whole) {
                m_window->setFirstRows(m_environment->rsTagihanViewCommand(), heading, listDate);
                return;
            }
            const bool shown = runShowingFailure(m_caller, [&] {
                if (failure) {
                    m_window->dropFirstRows();
                    throw *failure;
                }
                m_window->setReport(m_environment->rsTagihanViewCommand(), heading, listDate);
            });
            if (!shown && !m_window->hasReport())
                m_window->close();
        });
}

bool LaporanDataReport::mayClose(QWidget *closing)
{
    return !m_window || m_window->mayClose(closing);
}

namespace {

// The report of one entry window, a child object of it.
class AttachedReport : public QObject
{
public:
    explicit AttachedReport(EntryForm &entryForm) : QObject(&entryForm), m_entryForm(entryForm)
    {
        entryForm.installEventFilter(this);
        connect(&entryForm, &EntryForm::reportRequested, this, &AttachedReport::open);
    }

protected:
    // A close of the entry window that the report refuses (a job still runs
    // and the clerk keeps it) does not reach the entry window.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_entryForm && event->type() == QEvent::Close && m_report
            && !m_report->mayClose(&m_entryForm)) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    void open(QDate day)
    {
        if (!m_report)
            m_report = std::make_unique<LaporanDataReport>(&m_entryForm);
        m_report->open(day);
    }

    EntryForm &m_entryForm;
    std::unique_ptr<LaporanDataReport> m_report;
};

}  // namespace

void attachReport(EntryForm &entryForm)
{
    new AttachedReport(entryForm);
    QObject::connect(&entryForm, &EntryForm::hotelNamed, &entryForm, &setReportHotelName);
}
