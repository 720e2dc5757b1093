#pragma once

#include "db/connection.h"
#include "entry/entrystatements.h"

#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class DayListModel;
class Failure;
class QModelIndex;

namespace Ui {
class EntryForm;
}

// The program's main window: the clerk's entry fields, the two rows of
// buttons, the day list with its day picker, and the hotel's picture. Its
// controls, their places, captions and tab order come from entryform.ui; each
// control is a child whose objectName is its name there (KtpText, ListView,
// CheckOutDTPicker, ...). The controls keep their places and sizes in pixels
// at 96 dpi whatever the window's size.
//
// Every clerk action runs to its end inside the event that started it. A
// failure stops the action where it failed (what earlier statements wrote
// stays written) and is shown as one message; the window then goes on with
// what it held.
class EntryForm : public QWidget
{
    Q_OBJECT

public:
    // While the server is out of reach, how often the room look-up of the
    // clerk's keys tries it again.
    static constexpr qint64 ServerRetryMilliseconds = 3000;

    explicit EntryForm(QWidget *parent = nullptr);
    ~EntryForm() override;

    // The load step, once, before the window is first shown: opens
    // FormConnection on the data source "wisnara" and empties the entry.
    // Throws Failure when the data source cannot be opened.
    void load();

signals:
    // "Riwayat" (the list's context menu, Ctrl+H): the history of the listed
    // day is asked for. Whoever shows it connects here (see attachHistory).
    void historyRequested(QDate listedDay);
    // "Laporan": the daily income report of the day the list's picker shows
    // is asked for. Whoever shows it connects here (see attachReport).
    void reportRequested(QDate day);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Notes the keys that move the list's current row, which load that row.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();

    void ExitCommand_Click();
    void TampilCommand_Click();
    void ListView_ItemClick(const QModelIndex &item);
    void ListView_CurrentItemChanged(const QModelIndex &current);
    void KodeKamarText_Change();
    void LamaInapText_Change();
    void SimpanCommand_Click();
    void KoreksiCommand_Click();
    void HapusCommand_Click();
    void LaporanCommand_Click();

    void addHistoryAction();  // the list's context menu and shortcut that ask for "Riwayat"
    // The day the list shows, or the day picker's before the first list.
    QDate listedDay() const;

    void ResetEntry();
    void showDayList();  // the day list of "Tampil", without the reset that follows it
    // After a bill was written: the day list again, then empty fields.
    void showListAndResetAfterChange();
    // The bill that the entry fields hold, as the buttons write it.
    BillFields billInFields() const;
    // Whether the room code is one of the hotel's, or the clerk wants the
    // bill of no room (worth nothing) all the same.
    bool roomKnownOrWanted(const QString &idkamar);
    // Whether the fields hold something the clerk typed since they were last
    // emptied or filled from the list.
    bool fieldsTyped() const;
    void noteFieldsAsShown();

    // The room look-up while the clerk types: a server that cannot be
    // reached is said once and shown in the title, and the look-up goes on
    // quietly until it answers again.
    void noteServerUnreachable(const Failure &failure);
    void noteServerAnswers();

    // Runs one action; a failure inside it is shown once, when the outermost
    // action ends, and the rest of that action is skipped.
    void runAction(const std::function<void()> &action);
    // Runs a change handler of a text box from Qt's change signal.
    void runChangeHandler(void (EntryForm::*handler)());
    // After a step that set texts whose change runs a handler: lets the first
    // failure of those handlers stop the action that set them.
    void throwPendingFailure();

    std::unique_ptr<Ui::EntryForm> m_ui;
    Connection m_formConnection;        // FormConnection: opened by load(), kept for the window's life
    DayListModel *m_dayList = nullptr;  // the rows of ListView, owned by the window
    // The day whose bills the list shows: set when a list replaced its rows.
    // A listed bill is loaded from this day, whatever the day picker shows now.
    QDate m_listedDay;
    bool m_listRowMovedByKey = false;  // while the list handles such a key
    bool m_clerkTyping = false;        // while a change handler runs for the clerk's own key
    bool m_serverUnreachable = false;  // since the look-up last failed to reach the server
    QElapsedTimer m_sinceServerTried;  // since the look-up last tried the server
    QString m_caption;                 // the title the form gives the window
    QStringList m_fieldsAsShown;       // the four text fields when last emptied or filled from the list
    int m_actionDepth = 0;
    std::exception_ptr m_pendingFailure;  // the first failure of a change handler inside an action
};
