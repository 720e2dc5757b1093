// A closed day seen before typing: whether the check-out day and the day
// to list are closed is read when either picker changes, when the window
// comes to the front and after every list; the title says so, and a change
// of a bill of a day seen closed is refused with the server's own number
// and sentence before any change is sent, once a read of the day says it is
// still closed. What was read can be out of date: a day closed elsewhere
// since is refused by the server, a day reopened since goes on as open.
#include "entry/entryform.h"

#include "entry/entrystatements.h"
#include "failure/failurenumbers.h"
#include "ui/language.h"
#include "ui_entryform.h"

#include <QEvent>

namespace {

QString dayName(QDate day)
{
    return speechLocale().toString(day, QStringLiteral("d MMMM yyyy"));
}

}  // namespace

void EntryForm::recheckClosedDays()
{
    askClosedDays();
}

void EntryForm::askClosedDays()
{
    if (m_closedDaysUnderWay || m_serverUnreachable)
        return;
    m_closedDaysUnderWay = true;
    const QList<QDate> days = {m_ui->CheckOutDTPicker->date(), m_ui->ListViewDTPicker->date()};
    m_worker->ask(
        this,
        [days](Connection &connection) {
            QSet<QDate> closed;
            for (const QDate day : days) {
                if (dayIsClosed(connection, day))
                    closed << day;
            }
            return closed;
        },
        [this, days](Caught<QSet<QDate>> closed) {
            m_closedDaysUnderWay = false;
            // A failure is the actions' to tell; the last reading stands.
            if (closed.failure())
                return;
            m_closedDays = closed.take();
            showTitle();
            if (days != QList<QDate>{m_ui->CheckOutDTPicker->date(), m_ui->ListViewDTPicker->date()})
                askClosedDays();  // the pickers moved on meanwhile
        });
}

QString EntryForm::closedDaysNote() const
{
    QList<QDate> shown;
    for (const QDate day : {m_ui->CheckOutDTPicker->date(), m_ui->ListViewDTPicker->date()}) {
        if (m_closedDays.contains(day) && !shown.contains(day))
            shown << day;
    }
    if (shown.size() == 1)
        return tr("%1 is closed").arg(dayName(shown.first()));
    if (shown.size() == 2)
        return tr("%1 and %2 are closed").arg(dayName(shown.first()), dayName(shown.last()));
    return {};
}

void EntryForm::whenDayOpen(QDate day, const std::function<void()> &goOn)
{
    if (!m_closedDays.contains(day)) {
        goOn();
        return;
    }
    // Read again before refusing: a day reopened elsewhere since it was
    // read is open, and the clerk is not refused for nothing.
    askAsStep([day](Connection &connection) { return dayIsClosed(connection, day); },
              [this, day, goOn](Caught<bool> closed) {
                  if (!closed.take()) {
                      m_closedDays.remove(day);
                      showTitle();
                      goOn();
                      return;
                  }
                  // The server's own text of the refusal, which is Indonesian.
                  throw Failure(FailureNumber::DayClosed, QStringLiteral("Hari %1 sudah ditutup")
                                                              .arg(QLocale(QLocale::Indonesian, QLocale::Indonesia)
                                                                       .toString(day, QStringLiteral("d MMMM yyyy"))));
              });
}

void EntryForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        askClosedDays();
    QWidget::changeEvent(event);
}
