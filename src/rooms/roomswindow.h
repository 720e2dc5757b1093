#pragma once

#include "money/amount.h"
#include "rooms/roomstatements.h"

#include <QLocale>
#include <QWidget>

#include <optional>
#include <vector>

class DatabaseWorker;
class EntryForm;
class QLabel;
class QPushButton;
class QTableWidget;

// "Kamar": the room list as the hotel keeps it (objectName "KamarWindow"),
// a window of its own with a connection of its own (its worker,
// "KamarWorker", opened at the first reading; the window never waits for
// the server). "KamarTable" lists every room by code with its name, its
// rate now and, for a retired room, since when it takes no bills;
// "TarifBerikutTable" the rates dated to take effect on a later day.
//
// A manager's connection (the role frontdesk_manager) may add a room
// ("TambahKamarCommand"), rename the selected one ("GantiNamaCommand"),
// give it a rate from a day ("UbahTarifCommand") and retire it
// ("PensiunkanCommand"); each asks first (the dialogs and questions named
// in roomswindow.cpp) and shows what it changes: a new code that differs
// from another only by O/0 or I/1, the open days a rate reprices, with
// their totals before and after. For anyone else the list is read-only:
// the buttons are off and "KamarNotice" says why. A failure is one
// message over the window.
class RoomsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RoomsWindow(QWidget *parent = nullptr);
    ~RoomsWindow() override;

    // Brings the window to the front and reads the rooms again.
    void open();

    // What the window shows: the rooms and the scheduled rates as last read,
    // and whether the connection may change them.
    const std::vector<ListedRoom> &rooms() const { return m_rooms; }
    const std::vector<DatedRate> &scheduledRates() const { return m_scheduled; }
    bool mayManage() const { return m_mayManage; }

    // The changes, as the buttons make them once their dialog is answered;
    // code is a listed room's.
    void addRoomAsked(const QString &code, const QString &name, Amount rate);
    void renameRoomAsked(const QString &code, const QString &name);
    void rateRoomAsked(const QString &code, Amount rate, QDate from);
    void retireRoomAsked(const QString &code);

private:
    void refresh();
    void showRooms(std::vector<ListedRoom> rooms, std::vector<DatedRate> scheduled, bool mayManage);
    void updateButtons();
    // The selected room's code; none when no room is selected.
    std::optional<QString> selectedCode() const;
    // Runs the change on the worker, then reads the rooms again; a failure
    // is shown.
    template <typename Change>
    void change(Change change);

    // The rate typed, or none after saying that it is none.
    std::optional<Amount> rateOrSayWhyNot(const QString &typed);

    void TambahKamarCommand_Click();
    void GantiNamaCommand_Click();
    void UbahTarifCommand_Click();
    void PensiunkanCommand_Click();

    DatabaseWorker *m_worker;
    QLabel *m_notice;
    QTableWidget *m_roomTable;
    QTableWidget *m_scheduledTable;
    QPushButton *m_add, *m_rename, *m_rate, *m_retire;
    std::vector<ListedRoom> m_rooms;
    std::vector<DatedRate> m_scheduled;
    bool m_mayManage = false;
    bool m_changing = false;  // a change is under way: no second one
    int m_readingsAsked = 0;
};

// A rate as the manager types it, in the locale's way ("300.000" or
// "300000" under Indonesian, "300,000.50" under English) with or without
// "Rp": whole digit groups of three only, at most four decimals, not below
// zero. None for anything else.
std::optional<Amount> typedRate(const QString &text, const QLocale &locale = QLocale::system());

// "Kamar" for the entry window: Ctrl+K there (and the report window's
// "Kamar", which asks the entry window) opens the one room window, a child
// of the entry window.
void attachRooms(EntryForm &entryForm);
