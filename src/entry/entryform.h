#pragma once

#include "dbworker/databaseworker.h"
#include "entry/daylistmodel.h"
#include "entry/entrystatements.h"
#include "shift/shift.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class Failure;
class FormScaler;
class NoticeLine;
class QAction;
class QModelIndex;

namespace Ui {
class EntryForm;
}

// The program's main window: the clerk's entry fields, the two rows of
// buttons, the day list with its day picker, and the hotel's picture. Its
// controls, their places, captions and tab order come from entryform.ui; each
// control is a child whose objectName is its name there (KtpText, ListView,
// CheckOutDTPicker, ...). The controls keep their places and sizes in pixels
// at 96 dpi times the window's scale factor: Ctrl+plus, Ctrl+minus and Ctrl+0
// choose it (kept for this desk), and a maximized or enlarged window shows
// the form at the factor that fills it (see FormScaler).
//
// The window never waits for the database: its statements run on its
// worker (objectName "FormWorker", which owns FormConnection), and what they
// answer is shown when it comes. The room look-up runs for the latest code
// typed only. A clerk's action ("Tampil", "Simpan", "Koreksi", "Hapus",
// loading a listed bill) runs as steps, each a request and what its answer
// does; one action at a time, the others' clicks are ignored until it has
// ended, and one that has not answered within BusyAfterMilliseconds shows
// a busy cursor and its buttons disabled. While the worker has had no
// answer for DatabaseWorker::SilentAfterMilliseconds the title says the
// server is not answering. A failure stops the action where it failed (what
// earlier statements wrote stays written) and is shown as one message; the
// window then goes on with what it held.
class EntryForm : public QWidget
{
    Q_OBJECT

public:
    // While the server is out of reach, how often the room look-up of the
    // clerk's keys tries it again.
    static constexpr qint64 ServerRetryMilliseconds = 3000;
    // How long an action's request may go unanswered before the window shows
    // that it is working.
    static constexpr int BusyAfterMilliseconds = 300;

    explicit EntryForm(QWidget *parent = nullptr);
    ~EntryForm() override;

    // The load step, once, before the window is first shown: opens
    // FormConnection on the data source "wisnara" (waiting for that, within
    // the login time-out) and empties the entry. Throws Failure when the
    // data source cannot be opened.
    void load();

    // This window's worker, whose connection is the clerk's own during a
    // shift and the desk's otherwise. What the server records under the
    // account of whoever works at the desk (a seal, a day's close or
    // reopening, a receipt's print) goes through it from the other windows
    // too, so that it names the clerk on a shift.
    DatabaseWorker &clerkWorker() const { return *m_worker; }

public slots:
    // Reads again whether the days of the two pickers are closed (after a
    // close or a reopening elsewhere): the title and the buttons follow.
    void recheckClosedDays();
    // A stay chosen elsewhere ("Cari Tamu"): its day listed and the bill
    // loaded, as a click on it in the list loads it.
    void showStay(const QString &noktp, QDate tanggalcekout);

signals:
    // "Riwayat" (the list's context menu, Ctrl+H): the history of the listed
    // day is asked for. Whoever shows it connects here (see attachHistory).
    void historyRequested(QDate listedDay);
    // "Laporan": the daily income report of the day the list's picker shows
    // is asked for. Whoever shows it connects here (see attachReport).
    void reportRequested(QDate day);
    // "Kamar" (the list's context menu, Ctrl+K, the report window's "Kamar"):
    // the room list is asked for. Whoever shows it connects here (see
    // attachRooms).
    void roomsRequested();
    // "Cari Tamu" (the list's context menu, Ctrl+F): the search for a
    // guest's stays is asked for (see attachGuestSearch).
    void guestSearchRequested();
    // "Kuitansi" (the list's context menu, Ctrl+P): the receipt of the
    // listed bill at the list's current row is asked for (see attachReceipt).
    void receiptRequested(const BillKey &bill);
    // The hotel's own name was read at the start (see hotelname.h): the
    // heading shows it, and the report's title is to.
    void hotelNamed(const QString &name);
    // A clerk signed in for a shift or out of it: clerkWorker's account
    // changed, and with it what the other windows may do through it.
    void shiftChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Enter, which the fields and buttons leave to the window: in a field
    // it moves on as Tab does, on a button it presses the button; nothing
    // saves by itself.
    void keyPressEvent(QKeyEvent *event) override;
    // Coming to the front, the window reads again whether its days are closed.
    void changeEvent(QEvent *event) override;
    // Notes the keys that move the list's current row, which load that row.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();

    void ExitCommand_Click();
    void TampilCommand_Click();
    void ListView_ItemClick(const QModelIndex &item);
    void ListView_CurrentItemChanged(const QModelIndex &current);
    void KtpText_Change();
    void KodeKamarText_Change();
    void LamaInapText_Change();
    void SimpanCommand_Click();
    void KoreksiCommand_Click();
    void HapusCommand_Click();
    void LaporanCommand_Click();

    // An action of the list's context menu whose shortcut works anywhere in the window.
    QAction *addListAction(const QString &objectName, const QString &text, const QKeySequence &shortcut);
    void addHistoryAction();      // the list's context menu and shortcut that ask for "Riwayat"
    void addRoomsAction();        // the same for "Kamar"
    void addKeyChangeAction();    // the same for "Ganti No. KTP / Tanggal"
    void addGuestSearchAction();  // the same for "Cari Tamu"
    void addPaymentAction();      // the same for "Bayar"
    // "Mulai Shift" (MulaiShiftAction, Ctrl+Shift+M) and "Tutup Shift"
    // (TutupShiftAction, Ctrl+Shift+T): the clerk signs in for a shift on
    // the window's connection, which is then the clerk's until the shift
    // closes (see shiftsignin.h). "Mulai Shift" also signs a clerk in again
    // (a lost connection: the open shift is taken up); "Tutup Shift" is
    // enabled while one is signed in. A closed shift's page ("Laporan
    // Shift") opens in a window of its own.
    void addShiftActions();
    void startShift();
    void closeShiftAsked();
    // As the window starts: "Mulai Shift" offered on the notice line where
    // the hotel has clerks who sign in with a password.
    void offerShiftAtStart();
    void showShift(std::optional<Shift> shift);
    QString shiftNote() const;
    void addReceiptAction();  // the same for "Kuitansi"
    // Asks the worker to take the rooms' rates whose day has come, and again
    // at the next midnight; a failure is shown without waiting.
    void takeDueRatesNowAndAtMidnight();
    void showHotelName(const QString &name);
    // What the look-up says of a retired room (empty for any other).
    QString retiredRoomNote(const Room &room) const;
    // The day the list shows, or the day picker's before the first list.
    QDate listedDay() const;

    // "Ganti No. KTP / Tanggal": gives the listed bill "from" another
    // identity-card number and/or check-out date, "to" as proposed (the
    // dialog opens on it) or, when none is, as the clerk types it in the
    // dialog; asked first with both pairs shown. With a proposal (the clerk's
    // "Koreksi" found no bill for it) the fields stay as typed afterwards.
    void changeBillKey(const BillKey &from, const std::optional<BillKey> &proposed);
    // "Bayar": reads the bill's amount and what was paid on it, takes a
    // payment in the dialog and stores it (sql/bayar.sql), then lists the
    // bill's day again with the bill as the current row.
    void payBill(const BillKey &bill);
    // Whether "Simpan" offers "Bayar" for the bill it saved on the listed
    // day (the desk's setting entryWindow/offerPaymentAfterSave, on unless
    // turned off).
    static bool offersPaymentAfterSave();
    // The listed bill at the list's current row, if one is.
    std::optional<BillKey> currentListedBill() const;

    // Whether the days of the pickers are closed: asked of the worker
    // (one reading at a time, the latest days read again when they changed
    // meanwhile); the title then says so (closedDaysNote).
    void askClosedDays();
    QString closedDaysNote() const;
    // Goes on with the change of a bill of the day unless the day is closed:
    // a day seen closed is read again first, and refused (45010, the
    // server's own sentence) when it still is, before any change is sent.
    void whenDayOpen(QDate day, const std::function<void()> &goOn);

    // Asks the worker for the earlier stays of the number in KtpText, unless
    // a look-up is under way (its answer asks again when the number changed
    // meanwhile).
    void lookUpGuest();
    void showGuestStays(const QString &noktp, GuestStays stays);
    // The number's tooltip: its earlier stays, another name in them, a
    // 16-digit number without a province's code.
    void showGuestHints();

    // The line over the picture that says what was just done (made when first needed).
    NoticeLine &notice();
    // After "Simpan": what was saved, and where when it is not the listed day.
    void sayBillSaved(const BillFields &bill, const std::optional<Room> &room, QDate listed);
    // Lists the day and makes the bill of that identity-card number the
    // current row; then loads it into the fields, or leaves them as they are.
    enum class Fields { Kept, Loaded };
    void showBillInList(const BillKey &bill, Fields fields);

    void ResetEntry();
    // The day list read for day (see readDayList), without the reset that
    // follows "Tampil"; throws the failure that cut the reading short.
    void showDayList(QDate day, DayListRows rows);
    // After a bill was written: the day list read after it, then empty fields.
    void showListAndResetAfterChange(QDate day, Caught<DayListRows> rows);
    // The bill that the entry fields hold, as the buttons write it.
    BillFields billInFields() const;
    // Goes on with the action when the room code is one of the hotel's, or
    // when the clerk wants the bill of no room (worth nothing) all the same.
    void whenRoomKnownOrWanted(const QString &idkamar, const std::function<void()> &goOn);
    // Goes on with the bill when no other bill occupies its room on any of
    // its nights, or when the clerk wants it there all the same; the listed
    // bill a correction puts right, if any, is not another.
    void whenRoomFreeOrWanted(const BillFields &bill, const std::optional<BillKey> &listedBill,
                              const std::function<void()> &goOn);
    // Whether the fields hold something the clerk typed since they were last
    // emptied or filled from the list.
    bool fieldsTyped() const;
    void noteFieldsAsShown();

    // Asks the worker for the room of the code in KodeKamarText, unless a
    // look-up is under way (its answer asks again when the code changed
    // meanwhile) or a server out of reach is not due to be tried again.
    void lookUpRoom(bool clerkTyping);
    void showRoom(Caught<std::optional<Room>> answer, bool clerkTyping);
    // The room look-up while the clerk types: a server that cannot be
    // reached is said once and shown in the title, and the look-up goes on
    // quietly until it answers again.
    void noteServerUnreachable(const Failure &failure);
    void noteServerAnswers();
    // The title: the form's caption and what the window says of the server.
    void showTitle();

    // Runs one step of the window's work; a failure inside it is shown once.
    void runAction(const std::function<void()> &action);
    // A clerk's action: runs its first step, unless an action is under way
    // already (the click is then ignored).
    void startAction(const std::function<void()> &firstStep);
    // Runs a step of the action under way; the action ends after it unless
    // the step asked the worker for the next (askAsStep).
    void runActionStep(const std::function<void()> &step);
    // Asks the worker for request; answer, given its outcome, is the action's
    // next step.
    template <typename Request, typename Answer>
    void askAsStep(Request request, Answer answer)
    {
        ++m_stepsAsked;
        m_busyDelay.start();
        m_worker->ask(std::move(request), [this, answer = std::move(answer)](auto outcome) mutable {
            m_busyDelay.stop();
            showBusy(false);
            runActionStep([&] { answer(std::move(outcome)); });
        });
    }
    void endAction();
    // The busy cursor and the action buttons disabled, or back to normal.
    void showBusy(bool busy);

    std::unique_ptr<Ui::EntryForm> m_ui;
    // FormConnection's worker: the connection is opened by load() and kept
    // for the window's life. A child of the window.
    DatabaseWorker *m_worker = nullptr;
    DayListModel *m_dayList = nullptr;  // the rows of ListView, owned by the window
    // The day whose bills the list shows: set when a list replaced its rows.
    // A listed bill is loaded from this day, whatever the day picker shows now.
    QDate m_listedDay;
    bool m_listRowMovedByKey = false;  // while the list handles such a key
    bool m_clerkTyping = false;        // while a change handler runs for the clerk's own key
    bool m_roomLookupUnderWay = false;
    bool m_serverUnreachable = false;  // since the look-up last failed to reach the server
    bool m_serverSilent = false;       // between the worker's serverSilent and serverAnswers
    QElapsedTimer m_sinceServerTried;  // since the look-up last tried the server
    QString m_caption;                 // the title the form gives the window
    QStringList m_fieldsAsShown;       // the four text fields when last emptied or filled from the list
    int m_actionDepth = 0;
    bool m_actionUnderWay = false;
    int m_stepsAsked = 0;               // steps asked of the worker, counted to tell whether a step asked the next
    QTimer m_busyDelay;                 // from a step's request until BusyAfterMilliseconds
    QTimer m_midnight;                  // until the rooms' rates of the next day are taken
    QString m_roomNote;                 // what the title says of the room looked up (a retired one)
    QSet<QDate> m_closedDays;           // of the pickers' days, as last read
    bool m_closedDaysUnderWay = false;  // a reading of them is under way
    NoticeLine *m_notice = nullptr;
    bool m_guestLookupUnderWay = false;
    GuestStays m_guestStays;  // of the number m_guestStaysOf, as last read
    QString m_guestStaysOf;
    QString m_filledName;            // the name the window filled in from the latest stay
    FormScaler *m_scaler = nullptr;  // the window's scale, a child of it
    std::optional<Shift> m_shift;    // the clerk's shift the connection is signed in for
    QAction *m_startShift = nullptr;
    QAction *m_closeShift = nullptr;

    // A long hotel name shrinks the heading's font from its scaled size
    // until it fits: when the name is shown and after each scaling.
    void keepHeadingWithinItsWidth(qreal factor);
    // Scrolls the day list to its last row (the total) when the rows do not all fit.
    void keepTotalRowInView();
};
