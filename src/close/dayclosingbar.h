#pragma once

#include "db/rowset.h"
#include "money/amount.h"

#include <QDate>
#include <QToolBar>

#include <functional>

class Connection;
class DatabaseWorker;
class QAction;
class QLabel;
struct ReportLayout;

// Closing and reopening the shown day, for a report window: the toolbar
// "DayToolBar" with the actions "CloseDay" ("Tutup Hari", Ctrl+Shift+T) and
// "ReopenDay" ("Buka Kembali", Ctrl+Shift+B), both owned by the window so
// that their shortcuts work anywhere in it, and the label "ClosedNotice",
// which the window places above the page (never on it) and which says
// whether the day is closed or was reopened.
//
// "CloseDay" lists what needs a look, asks the clerk ("CloseDayQuestion"),
// seals the day as it now prints and closes it; "ReopenDay", enabled for a
// manager's connection on a closed day, asks for the reason (the dialog
// "ReopenReason", which says what the reopening does to the day's total:
// a closed day shows the amounts its close kept, a reopened one the rooms'
// rates now) and reopens it. Failures are shown to the clerk over the
// window. A disabled action's tooltip says why it is disabled, and so does
// its shortcut, beside its button.
//
// Every statement goes through the report's database worker, never on the
// window's thread: while one is under way both actions are disabled (a close
// or a reopening is sent once), and a reading of the notice answered for a
// day no longer shown is dropped.
class DayClosingBar : public QToolBar
{
    Q_OBJECT

public:
    // How the day's report rows are read, on the worker's connection.
    using DayRows = std::function<RowSet(Connection &connection, QDate day)>;

    // Keeps the layout by reference; it lives for the whole run.
    DayClosingBar(const ReportLayout &layout, DayRows dayRows, QMainWindow *window);

    // The worker whose connection the day is read, closed and reopened on
    // (not owned; its requests open the connection first if needed): the
    // account that closes and reopens is that connection's. Without one
    // (nullptr) both actions stay disabled.
    void setWorker(DatabaseWorker *worker);
    // The day shown (invalid: none): its latest close or reopening is read
    // and the notice and the actions follow.
    void setDay(QDate day);

    QLabel *notice() const { return m_notice; }
    QString closedNotice() const;  // empty when none is shown

public slots:
    void closeShownDay();   // "Tutup Hari": review, ask, seal and close the shown day
    void reopenShownDay();  // "Buka Kembali": ask for the reason, reopen the shown day
    // The worker's connection is another account's now (a clerk signed in
    // or out): whether it may reopen the day is read again.
    void accountChanged() { refresh(); }

signals:
    // The shown day was closed with a new seal.
    void dayClosed();
    // The day was reopened: its bills are priced by the rooms' rates now,
    // no longer by the amounts its close kept.
    void dayReopened(QDate day);

private:
    // Asks for the day's latest close or reopening and whether this
    // connection may reopen days; a failure is shown to the clerk.
    void refresh();
    void updateActions();
    // The reopening's question, naming what it changes of the day's total,
    // then the reopening itself.
    void askReasonAndReopen(QDate day, Amount closedTotal, Amount totalPricedNow);
    // After a close or a reopening has answered: the actions and the notice follow the day again.
    void endChange();

    const ReportLayout &m_layout;
    DayRows m_dayRows;
    DatabaseWorker *m_worker = nullptr;
    QDate m_day;
    int m_refreshesAsked = 0;  // so that only the latest reading of the notice shows
    bool m_changing = false;   // a close or a reopening is under way
    bool m_dayClosed = false;
    bool m_mayReopen = false;
    bool m_stateRead = false;  // the shown day's state has been read
    QAction *m_close;
    QAction *m_reopen;
    QLabel *m_notice;
};
