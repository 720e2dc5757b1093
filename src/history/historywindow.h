#pragma once

#include "db/connection.h"
#include "history/dayhistory.h"

#include <QDate>
#include <QWidget>

#include <vector>

class EntryForm;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Riwayat": the recorded changes of one check-out day's bills, newest first,
// read-only (objectName "RiwayatWindow"; the list is "RiwayatView"). A window
// of its own beside the entry window, with a connection of its own to the
// data source "wisnara", opened at the first opening (15 s to connect, 30 s
// per statement) and declaring this desk like every connection of the program.
//
// "Kembalikan" (KembalikanCommand, enabled on a deletion) inserts the deleted
// bill again with its values before the deletion, Null kept as Null, through
// the program's ordinary insert, then reads the history again. A failure (1062
// where the pair exists again) is shown as one message and changes nothing.
class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryWindow(QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Reads the day's history again, shows it and brings the window to the
    // front. On a failure the list is left empty and the Failure is thrown on
    // to the caller, which shows it.
    void open(QDate day);

    QDate day() const { return m_day; }

    // The list's columns: the change, then the bill's values before and after.
    static constexpr int WaktuColumn = 0, AkunColumn = 1, MejaColumn = 2, TindakanColumn = 3;
    static constexpr int LamaColumn = 4;  // the first of the values before, in BillField order
    static constexpr int BaruColumn = LamaColumn + BillFieldCount;  // the first of the values after
    static constexpr int ColumnCount = BaruColumn + BillFieldCount;
    static constexpr int lamaColumn(BillField field) { return LamaColumn + int(field); }
    static constexpr int baruColumn(BillField field) { return BaruColumn + int(field); }

private:
    void showEntries(const std::vector<RiwayatEntry> &entries);
    void KembalikanCommand_Click();
    void enableRestoreForCurrentRow();

    Connection m_connection;
    QDate m_day;
    QLabel *m_heading;
    QTreeWidget *m_view;
    QPushButton *m_restore;
};

// Answers the entry window's historyRequested: opens its HistoryWindow (a
// child window of it, made at the first request) on the listed day. A failure
// is shown as one message over the entry window.
void attachHistory(EntryForm &entryForm);
