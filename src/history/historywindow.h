#pragma once

#include "dbworker/databaseworker.h"
#include "entry/entrystatements.h"
#include "history/dayhistory.h"

#include <QDate>
#include <QFont>
#include <QWidget>

#include <optional>
#include <vector>

class EntryForm;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Riwayat": the recorded changes of one check-out day's bills, newest first,
// read-only (objectName "RiwayatWindow"). A window of its own beside the entry
// window, with a connection of its own to the data source "wisnara", opened at
// the first reading (openWindowConnection: its time-outs) and declaring this
// desk like every connection of the program. The connection is its database
// worker's (objectName "RiwayatWorker"): the window reads and writes through
// it and never waits for the server. While an answer is awaited the window
// shows a busy cursor; while the worker has had no answer for
// DatabaseWorker::SilentAfterMilliseconds its title says the server is not
// answering. It can be closed meanwhile.
//
// The list ("RiwayatView") shows each change as one line: its time (long
// date and time to the second in speechLocale()), account, desk, action, and
// the bill, where a changed field reads "old → new" and an unchanged one
// plain; values longer than the line allows are shortened there. The line's
// tooltip and the details below it ("RiwayatDetailView", the selected line's
// fields before and after, whole) keep every value of the trail. The window's
// default size fits a screen 1280 pixels wide without scrolling sideways.
//
// "Kembalikan" (KembalikanCommand, enabled on a deletion while no return is
// under way, so that one is never sent twice) inserts the deleted bill again
// with its values before the deletion, Null kept as Null, through the
// program's ordinary insert, then reads the history again. A failure (1062
// where the pair exists again) is shown as one message and changes nothing.
class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryWindow(QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Brings the window to the front on the day, its list empty, and asks for
    // the day's history, shown when it comes unless another reading was
    // asked for meanwhile. A failure is shown as one message over the window,
    // its list left empty.
    void open(QDate day);

    QDate day() const { return m_day; }

    // The list's columns, one line per change.
    static constexpr int TimeColumn = 0, AccountColumn = 1, DeskColumn = 2, ActionColumn = 3, BillColumn = 4;
    static constexpr int ColumnCount = BillColumn + 1;
    // Item data of a line's first column: the server's time of the change as
    // recorded, "yyyy-mm-dd hh:mm:ss.ffffff".
    static constexpr int StampRole = Qt::UserRole;
    // Item data of a line's first column: the bill's values before and after
    // the change as the details show them, each a QStringList in BillField
    // order, empty for Null.
    static constexpr int BeforeRole = Qt::UserRole + 1, AfterRole = Qt::UserRole + 2;

    // The details' columns; their rows are the bill's fields in BillField order.
    static constexpr int DetailFieldColumn = 0, DetailBeforeColumn = 1, DetailAfterColumn = 2;

private:
    // Asks the worker for the shown day's trail, after inserting the bill
    // restored if one is given, and shows the trail when it comes unless
    // another reading was asked for meanwhile.
    void askForTrail(const std::optional<KeptBill> &restored);
    void showEntries();
    void fitAccountAndDeskColumns();
    void showDetails();
    // The window's text at factor times its own size (Ctrl+plus, Ctrl+minus, Ctrl+0).
    void showTextAt(qreal factor);
    void KembalikanCommand_Click();
    // The change of the list's current line, or null.
    const TrailEntry *currentEntry() const;

    DatabaseWorker *m_worker;
    QDate m_day;
    int m_readingsAsked = 0;            // counts the readings asked for, so that only the latest one's answer shows
    bool m_restoring = false;           // a "Kembalikan" is under way
    std::vector<TrailEntry> m_entries;  // the list's lines, in its order
    QLabel *m_heading;
    QTreeWidget *m_view;
    QTreeWidget *m_details;
    QPushButton *m_restore;
    QFont m_textFont;  // the window's font at factor 1
};

// Answers the entry window's historyRequested: opens its HistoryWindow (a
// child window of it, made at the first request) on the listed day. A failure
// is shown as one message over the entry window.
void attachHistory(EntryForm &entryForm);
