/*
 * Lets a clerk type part of a guest's number or name and pick one of the stays found. Each change
 * of the text runs search, which gives the query to the worker; the callback shows the answer or,
 * if the text has changed since, searches again. showFound fills the model and m_found together,
 * and chooseCurrent relies on their rows matching. attachGuestSearch ties the window to an entry
 * form, which owns it and shows the chosen stay.
 */
#include "guests/guestsearchwindow.h"

#include "conversions/conversions.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "entry/entryform.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"
#include "ui/language.h"
#include "ui/serverwait.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The order must match the header labels and the cells showFound appends; ColumnCount, being last,
// gives the model its width.
enum Column { CheckOutColumn, NumberColumn, NameColumn, RoomColumn, NightsColumn, AmountColumn, ColumnCount };

QStandardItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(alignment);
    item->setToolTip(text);
    return item;
}

}  // namespace

GuestSearchWindow::GuestSearchWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_worker(new DatabaseWorker(this))
    , m_text(new QLineEdit(this))
    , m_count(new QLabel(this))
    , m_list(new QTreeView(this))
    , m_stays(new QStandardItemModel(0, ColumnCount, this))
{
    setObjectName(QStringLiteral("CariTamuWindow"));
    setWindowTitle(tr("Find Guest"));
    m_worker->setObjectName(QStringLiteral("CariWorker"));
    new ServerWait(this, m_worker, tr("Find Guest"));
    m_text->setObjectName(QStringLiteral("CariText"));
    m_text->setPlaceholderText(tr("No. KTP (4 digits or more) or name (3 letters or more)"));
    m_text->setMaxLength(100);
    m_count->setObjectName(QStringLiteral("CariJumlah"));
    // The label repeats what was typed, which must not be read as markup.
    m_count->setTextFormat(Qt::PlainText);
    m_list->setObjectName(QStringLiteral("CariListView"));
    m_list->setModel(m_stays);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stays->setHorizontalHeaderLabels(
        {tr("Check-out"), tr("No. KTP"), tr("Guest name"), tr("Room"), tr("Nights"), tr("Amount")});
    for (const int column : {NightsColumn, AmountColumn})
        m_stays->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_list->header()->resizeSection(CheckOutColumn, 190);
    m_list->header()->resizeSection(NumberColumn, 140);
    m_list->header()->resizeSection(NameColumn, 220);
    m_list->header()->resizeSection(RoomColumn, 160);
    m_list->header()->resizeSection(NightsColumn, 70);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_count);
    layout->addWidget(m_list, 1);

    connect(m_text, &QLineEdit::textChanged, this, &GuestSearchWindow::search);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &GuestSearchWindow::chooseCurrent);
    // Down from the text goes to the stays; Enter there chooses one.
    m_text->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(960, 520);
    // The text is still empty, so this asks the server nothing and only puts up the hint.
    search();
}

GuestSearchWindow::~GuestSearchWindow() = default;

// Selecting the old text lets the next typing replace it. The text does not change, so no search
// runs and the stays last found remain.
void GuestSearchWindow::open()
{
    bringToFront(*this);
    m_text->setFocus();
    m_text->selectAll();
}

void GuestSearchWindow::search()
{
    const QString text = m_text->text();
    const StaySearch asked = StaySearch::of(text);
    // Empties the list without asking the server. A search still under way keeps its flag, and its
    // answer is checked against the text of that moment.
    if (asked.kind == StaySearch::Kind::TooShort) {
        showFound(text, {});
        return;
    }
    // The stays shown stay until the answer comes; the line says they are
    // not yet the typed text's, whatever the server takes.
    m_count->setText(tr("Searching for \"%1\"...").arg(text.simplified()));
    if (m_searchUnderWay)
        return;  // the answer asks again for the text typed meanwhile
    m_searchUnderWay = true;
    m_worker->ask(
        this, [asked](Connection &connection) { return searchStays(openedWindowConnection(connection), asked); },
        [this, text](Caught<FoundStays> found) {
            // Cleared before anything else: search() below would otherwise return at the flag, and
            // after a failure no later text could be searched.
            m_searchUnderWay = false;
            // Compares the text as typed, spaces included. With "Budi" asked and "Budi S" typed
            // since, the answer is dropped and "Budi S" asked; had the clerk come back to "Budi",
            // it would be shown.
            if (text != m_text->text()) {
                search();
                return;
            }
            if (found.failure()) {
                showFailureWithoutWaiting(this, *found.failure());
                return;
            }
            showFound(text, found.take());
        });
}

void GuestSearchWindow::showFound(const QString &text, FoundStays found)
{
    m_found = std::move(found);
    // Removing the rows instead of clearing the model keeps the header labels and their alignment.
    m_stays->removeRows(0, m_stays->rowCount());
    const QLocale locale = speechLocale();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (const FoundStay &stay : m_found.shown) {
        // A room without a name shows its idkamar alone.
        const QString room = stay.kamar.isEmpty() ? stay.idkamar
                                                  : QStringLiteral("%1 %2").arg(stay.idkamar, stay.kamar);
        m_stays->appendRow({cell(locale.toString(stay.tanggalcekout, QLocale::LongFormat)), cell(stay.noktp),
                            cell(stay.namatamu), cell(room), cell(stay.lamainap, right),
                            cell(stay.tagihan ? FormatAmount(*stay.tagihan) : QString(), right)});
    }
    // Too short is tested first because it, too, arrives with a count of 0. With 500 shown of
    // 1,234 found the third case applies, with 12 of 12 the last.
    if (StaySearch::of(text).kind == StaySearch::Kind::TooShort)
        m_count->setText(tr("Type 4 digits or more of a No. KTP, or 3 letters or more of a name."));
    else if (m_found.count == 0)
        m_count->setText(tr("No stay found."));
    else if (qint64(m_found.shown.size()) < m_found.count)
        m_count->setText(tr("%1 stays found; the newest %2 are shown.")
                             .arg(locale.toString(m_found.count), locale.toString(qint64(m_found.shown.size()))));
    else
        m_count->setText(tr("%1 stays found.").arg(locale.toString(m_found.count)));
}

void GuestSearchWindow::chooseCurrent()
{
    const QModelIndex current = m_list->currentIndex();
    // Row n of the list is m_found.shown[n] only while the view is neither sorted nor filtered.
    // The index is invalid when no row is current, as in an empty list.
    if (!current.isValid() || current.row() >= int(m_found.shown.size()))
        return;
    const FoundStay &stay = m_found.shown.at(std::size_t(current.row()));
    emit stayChosen(stay.noktp, stay.tanggalcekout);
}

bool GuestSearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true keeps the key from the text field; with no stays listed, Down goes on to
        // it as usual.
        if (watched == m_text && key == Qt::Key_Down && m_stays->rowCount() > 0) {
            m_list->setFocus();
            m_list->setCurrentIndex(m_stays->index(0, 0));
            return true;
        }
        if (watched == m_list && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            chooseCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void attachGuestSearch(EntryForm &entryForm)
{
    QObject::connect(&entryForm, &EntryForm::guestSearchRequested, &entryForm, [&entryForm] {
        // Created on the first request and found again as the form's direct child afterwards,
        // since closing only hides it. stayChosen is connected only at creation; connecting on
        // each request would make one choice call showStay several times.
        auto *window = entryForm.findChild<GuestSearchWindow *>(QString(), Qt::FindDirectChildrenOnly);
        if (!window) {
            window = new GuestSearchWindow(&entryForm);
            QObject::connect(window, &GuestSearchWindow::stayChosen, &entryForm, &EntryForm::showStay);
        }
        window->open();
    });
}
