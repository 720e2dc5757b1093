/*
 * Offers closing and reopening of the shown day as two actions, with a notice that tells its
 * latest close or reopening. Database work goes through DatabaseWorker::ask, whose first function
 * gets the connection and whose second gets the result or the failure. refresh() reads the day's
 * state into the flags from which updateActions() enables the actions. A change first reads what
 * the clerk must know, then asks, then writes. From its start until endChange() m_changing bars a
 * second one, so each way out of a change must reach endChange().
 */
#include "close/dayclosingbar.h"

#include "bandreport/reportformat.h"
#include "close/closestatements.h"
#include "close/dayclosing.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "ui/failuremessage.h"
#include "ui/language.h"
#include "ui/question.h"
#include "ui/toolaction.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>

#include <memory>
#include <optional>

// The actions and the notice belong to the window, not to the toolbar. updateActions() at the end
// gives both actions a state and a reason before a worker or a day is set.
DayClosingBar::DayClosingBar(const ReportLayout &layout, DayRows dayRows, QMainWindow *window)
    : QToolBar(tr("Day"), window)
    , m_layout(layout)
    , m_dayRows(std::move(dayRows))
    , m_close(makeToolAction(window, QStringLiteral("CloseDay"), tr("Close Day"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)))
    , m_reopen(makeToolAction(window, QStringLiteral("ReopenDay"), tr("Reopen Day"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)))
    , m_notice(new QLabel(window))
{
    setObjectName(QStringLiteral("DayToolBar"));
    setMovable(false);
    setFocusPolicy(Qt::NoFocus);
    addActions({m_close, m_reopen});
    m_notice->setObjectName(QStringLiteral("ClosedNotice"));
    // The notice contains the reason a person typed; as plain text, anything in it that looks like
    // markup is shown literally.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->setStyleSheet(
        QStringLiteral("QLabel { background: #e2ecf7; color: #1d3a5c; border-bottom: 1px solid #9fb8d6;"
                       " padding: 6px 8px; }"));
    m_notice->hide();
    connect(m_close, &QAction::triggered, this, &DayClosingBar::closeShownDay);
    connect(m_reopen, &QAction::triggered, this, &DayClosingBar::reopenShownDay);
    explainWhenDisabled(m_close, window);
    explainWhenDisabled(m_reopen, window);
    updateActions();
}

// The state depends on the connection too, as the right to reopen belongs to its session, so a new
// worker means reading again.
void DayClosingBar::setWorker(DatabaseWorker *worker)
{
    m_worker = worker;
    refresh();
}

// Forgets what was known of the previous day before asking, or its notice and its right to be
// reopened would stand beside the new day until the answer came.
void DayClosingBar::setDay(QDate day)
{
    m_day = day;
    m_dayClosed = false;
    m_mayReopen = false;
    m_stateRead = false;
    m_notice->clear();
    m_notice->hide();
    refresh();
}

QString DayClosingBar::closedNotice() const
{
    // isHidden() tells whether the label itself was hidden, so the text is found even while the
    // window is not on the screen.
    return m_notice->isHidden() ? QString() : m_notice->text();
}

namespace {

// The shown day's state as refresh() reads it.
struct DayState
{
    // Empty when the day has no close or reopening, which refresh() treats as open.
    std::optional<DayClosing> latest;
    bool mayReopen = false;
};

}  // namespace

void DayClosingBar::refresh()
{
    // Numbers the requests so that a late answer can be told from the current one: if day A asks
    // as 1 and day B as 2, the answer to 1 no longer matches and is dropped. Counting comes before
    // the early return, so losing the worker or the day also outdates an answer still on its way.
    const int refresh = ++m_refreshesAsked;
    updateActions();
    if (!m_worker || !m_day.isValid())
        return;
    // The first function works on a copy of the day and touches no member; the members change in
    // the second.
    m_worker->ask(
        this,
        [day = m_day](Connection &connection) {
            Connection &opened = openedWindowConnection(connection);
            DayState state{latestDayClosing(opened, day), false};
            state.mayReopen = mayReopenDays(opened);
            return state;
        },
        [this, refresh](Caught<DayState> state) {
            if (refresh != m_refreshesAsked)
                return;  // another day is shown meanwhile
            runShowingFailure(parentWidget(), [&] {
                // take() comes before the first assignment, so a failed reading leaves the flags
                // and the notice as they were.
                const DayState read = state.take();
                m_dayClosed = read.latest && read.latest->closed;
                m_stateRead = true;
                m_mayReopen = read.mayReopen;
                const QString notice = closingNotice(read.latest, speechLocale());
                m_notice->setText(notice);
                m_notice->setVisible(!notice.isEmpty());
            });
            updateActions();
        });
}

// Must run after each change of the worker, the day, m_changing or the flags read by refresh(),
// since the actions do not follow these by themselves.
void DayClosingBar::updateActions()
{
    const bool withDay = m_worker && m_day.isValid() && !m_changing;
    // Close is offered even before the state is read. Should the day prove closed, the server
    // refuses the close, so nothing is lost by not waiting.
    m_close->setEnabled(withDay && !m_dayClosed);
    // Needs a day known to be closed and the right to reopen; both flags are false until refresh()
    // has its answer.
    m_reopen->setEnabled(withDay && m_dayClosed && m_mayReopen);
    // Why either is disabled, which its tooltip and its shortcut say.
    QString whyNotClose;
    QString whyNotReopen;
    // Tested first because withDay is false during a change too, and the reason would otherwise
    // claim that no day is shown.
    if (m_changing) {
        whyNotClose = whyNotReopen = tr("A close or a reopening of this day is under way.");
    } else if (!withDay) {
        whyNotClose = whyNotReopen = tr("No day is shown.");
    } else if (!m_stateRead) {
        // Close gets no reason here, as it is enabled at this point.
        whyNotReopen = tr("Reading whether this day is closed...");
    } else if (m_dayClosed) {
        whyNotClose = tr("This day is closed already.");
        // With the right, the reason stays empty because Reopen is enabled.
        if (!m_mayReopen)
            whyNotReopen = tr("Reopening a closed day is a manager's right, which this desk's account does not have. "
                              "Ask a manager.");
    } else {
        whyNotReopen = tr("This day is open: there is nothing to reopen.");
    }
    setToolActionReason(m_close, whyNotClose);
    setToolActionReason(m_reopen, whyNotReopen);
}

namespace {

// What the clerk is asked about before closing, and the rows the close then seals.
struct ReviewedDay
{
    // Shared, so that the rows pass from the reading to the writing without a copy and outlive the
    // first request. Const, because the review and the seal must rest on the same rows.
    std::shared_ptr<const RowSet> rows;
    CloseReview review;
};

}  // namespace

// Runs in three steps: read the rows and review them, ask the clerk, then close with a seal of
// those same rows.
void DayClosingBar::closeShownDay()
{
    if (!m_worker || !m_day.isValid() || m_changing)
        return;
    // The day is fixed here, and later steps use this copy, because m_day may change while the
    // answer or the clerk is awaited.
    const QDate day = m_day;
    m_changing = true;
    updateActions();
    m_worker->ask(
        this,
        [day, dayRows = m_dayRows, &layout = m_layout](Connection &connection) {
            Connection &opened = openedWindowConnection(connection);
            // The day as it stands now, which the seal and the close then record.
            auto rows = std::make_shared<const RowSet>(dayRows(opened, day));
            return ReviewedDay{rows, reviewBeforeClosing(opened, layout, day, *rows)};
        },
        [this, day](Caught<ReviewedDay> reviewed) {
            if (reviewed.failure()) {
                showFailure(parentWidget(), *reviewed.failure());
                endChange();
                return;
            }
            const ReviewedDay read = reviewed.take();
            // Nothing has been written up to here, so a refusal needs no undoing beyond ending the
            // change.
            if (!askClerk(parentWidget(), QStringLiteral("CloseDayQuestion"),
                          closeQuestion(read.review, day, speechLocale()))) {
                endChange();
                return;
            }
            m_worker->ask(
                this,
                [day, rows = read.rows, &layout = m_layout](Connection &connection) {
                    // Time passes while the clerk reads the question. If a bill changed meanwhile,
                    // the server refuses the seal and the close together, and the failure is shown
                    // below.
                    closeDayWithSeal(openedWindowConnection(connection), layout, day, *rows);
                    return true;
                },
                [this](const Caught<bool> &closed) {
                    // The signal goes out before endChange(), so its receivers still find the
                    // change under way. endChange() then reads the new state, also after a
                    // failure.
                    if (closed.failure())
                        showFailure(parentWidget(), *closed.failure());
                    else
                        emit dayClosed();
                    endChange();
                });
        });
}

namespace {

// What a reopening changes of the day's amounts: the total its close kept,
// and the total the rooms' rates give it now, which it shows once reopened.
struct ReopenedTotals
{
    // Zero when the day has no close on record.
    Amount closed;
    Amount pricedNow;
};

}  // namespace

// Reads both totals before asking for a reason, so that the clerk sees the effect on the amounts
// before deciding.
void DayClosingBar::reopenShownDay()
{
    if (!m_worker || !m_day.isValid() || m_changing)
        return;
    m_changing = true;
    updateActions();
    m_worker->ask(
        this,
        [day = m_day](Connection &connection) {
            Connection &opened = openedWindowConnection(connection);
            const std::optional<DayClosing> latest = latestDayClosing(opened, day);
            // Both totals come from one request on the same connection, one right after the other.
            return ReopenedTotals{latest ? latest->total : Amount(), totalPricedNow(opened, day)};
        },
        [this, day = m_day](Caught<ReopenedTotals> totals) {
            if (totals.failure()) {
                showFailure(parentWidget(), *totals.failure());
                endChange();
                return;
            }
            const ReopenedTotals read = totals.take();
            askReasonAndReopen(day, read.closed, read.pricedNow);
        });
}

// Expects m_changing to be set by reopenShownDay() and sees to its end on both paths, cancelled or
// sent.
void DayClosingBar::askReasonAndReopen(QDate day, Amount closedTotal, Amount totalPricedNow)
{
    QInputDialog dialog(parentWidget());
    dialog.setObjectName(QStringLiteral("ReopenReason"));
    dialog.setWindowTitle(tr("Reopen Day"));
    // Tells whether the day's total will move. A day closed at 600000 for two nights at 300000
    // whose room now costs 350000 changes to 700000; with the rate unchanged, the first text is
    // chosen.
    const QString prices
        = closedTotal == totalPricedNow
              ? tr("Once reopened, its bills are priced by the rooms' rates now; its total stays %1.")
                    .arg(formatReportAmount(closedTotal))
              : tr("Once reopened, its bills are priced by the rooms' rates now: its total changes from %1, as it "
                   "was closed, to %2.")
                    .arg(formatReportAmount(closedTotal), formatReportAmount(totalPricedNow));
    dialog.setLabelText(tr("Why is %1 reopened? The reason is kept with the reopening.")
                            .arg(speechLocale().toString(day, QLocale::LongFormat))
                        + QStringLiteral("\n\n") + prices);
    dialog.setInputMode(QInputDialog::TextInput);
    // exec() keeps handling events while the dialog is open, so m_changing must stay set until
    // here to hold off another close or reopening.
    if (dialog.exec() != QDialog::Accepted) {
        endChange();
        return;
    }
    // The reason is copied into the request, because the dialog ends with this method. It is not
    // checked here: reopenDay() throws on a blank one before sending anything, and the clerk sees
    // that as a failure.
    m_worker->ask(
        this,
        [day, reason = dialog.textValue()](Connection &connection) {
            reopenDay(openedWindowConnection(connection), day, reason);
            return true;
        },
        [this, day](const Caught<bool> &reopened) {
            if (reopened.failure())
                showFailure(parentWidget(), *reopened.failure());
            else
                emit dayReopened(day);
            endChange();
        });
}

void DayClosingBar::endChange()
{
    // Cleared before refresh(), whose updateActions() would otherwise keep both actions disabled
    // with the reason of a change under way.
    m_changing = false;
    refresh();
}
