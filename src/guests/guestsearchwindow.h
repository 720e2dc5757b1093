#pragma once

#include "guests/gueststatements.h"

#include <QWidget>

class DatabaseWorker;
class EntryForm;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTreeView;

// "Cari Tamu": a guest's stays across all days (objectName "CariTamuWindow"),
// a window of its own with a connection of its own (its worker, "CariWorker").
// The search runs as the clerk types into "CariText" (see StaySearch): one
// search at a time, the text typed meanwhile searched when it answers, an
// answer for a text typed over dropped, so typing never waits. "CariListView"
// lists the stays found, newest first, each its check-out date (long),
// number, name, room, nights and amount; "CariJumlah" says how many there
// are and how many are shown, or what to type. Choosing a stay (double-click
// or Enter) asks for it with stayChosen.
class GuestSearchWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuestSearchWindow(QWidget *parent = nullptr);
    ~GuestSearchWindow() override;

    // Brings the window to the front, the search text selected.
    void open();

    // The stays shown, as last found.
    const FoundStays &found() const { return m_found; }

signals:
    void stayChosen(const QString &noktp, QDate tanggalcekout);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void showFound(const QString &text, FoundStays found);
    void chooseCurrent();

    DatabaseWorker *m_worker;
    QLineEdit *m_text;
    QLabel *m_count;
    QTreeView *m_list;
    QStandardItemModel *m_stays;
    FoundStays m_found;
    bool m_searchUnderWay = false;
};

// Opens "Cari Tamu" for the entry window when it asks (guestSearchRequested),
// and shows a chosen stay there (showStay).
void attachGuestSearch(EntryForm &entryForm);
