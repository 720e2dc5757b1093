#pragma once

#include "db/rowset.h"

#include <QDate>
#include <QToolBar>

#include <functional>

class Connection;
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
// "ReopenReason") and reopens it. Failures are shown to the clerk over the
// window.
class DayClosingBar : public QToolBar
{
    Q_OBJECT

public:
    // Where the day's connection comes from (asked each time; it may open
    // it first) and how the day's report rows are read on it.
    using ConnectionSource = std::function<Connection &()>;
    using DayRows = std::function<RowSet(Connection &connection, QDate day)>;

    // Keeps the layout by reference; it lives for the whole run.
    DayClosingBar(const ReportLayout &layout, DayRows dayRows, QMainWindow *window);

    // Without a connection source (an empty one) both actions stay disabled.
    void setConnectionSource(ConnectionSource connection);
    // The day shown (invalid: none): its latest close or reopening is read
    // and the notice and the actions follow.
    void setDay(QDate day);

    QLabel *notice() const { return m_notice; }
    QString closedNotice() const;  // empty when none is shown

public slots:
    void closeShownDay();   // "Tutup Hari": review, ask, seal and close the shown day
    void reopenShownDay();  // "Buka Kembali": ask for the reason, reopen the shown day

signals:
    // The shown day was closed with a new seal.
    void dayClosed();

private:
    // Reads the day's latest close or reopening and whether this connection
    // may reopen days; a failure is shown to the clerk.
    void refresh();
    void updateActions();

    const ReportLayout &m_layout;
    DayRows m_dayRows;
    ConnectionSource m_connection;
    QDate m_day;
    bool m_dayClosed = false;
    bool m_mayReopen = false;
    QAction *m_close;
    QAction *m_reopen;
    QLabel *m_notice;
};
