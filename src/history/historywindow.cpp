/*
 * Shows one check-out day's recorded changes as a list with a before-and-after table under it, and
 * can insert a deleted bill again. A reading starts in open() or in a restore, passes through
 * askForTrail() to the database worker, and comes back as a vector that showEntries() turns into
 * list items. Row n of the list stands for element n of m_entries, and the details and the restore
 * button rely on that pairing, so the two are always replaced together. Two members keep
 * overlapping requests apart: a counter that lets only the latest reading fill the list, and a
 * flag that holds the restore button disabled while an insert is awaited.
 */
#include "history/historywindow.h"
#include "history/historylines.h"

#include "close/closestatements.h"
#include "db/desk.h"
#include "entry/entryform.h"
#include "entry/entrystatements.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"
#include "ui/formscaler.h"
#include "ui/language.h"
#include "ui/plaintext.h"
#include "ui/scaleshortcuts.h"
#include "ui/serverwait.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// A column whose texts wrap at the column's width, each row as high as its
// wrapped text. (QTreeView asks its delegates for heights without a width,
// which would keep a long text on one row and cut off its end.) Only for
// columns whose width does not follow their contents.
class WrappingDelegate : public QStyledItemDelegate
{
public:
    // The view is also the parent and deletes the delegate, which matters because
    // setItemDelegateForColumn() takes no ownership.
    explicit WrappingDelegate(QTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem wrapped = option;
        // The base class wraps at the width of this rectangle. The height of 1 only keeps the
        // rectangle valid, as QRect counts a height of 0 as invalid; the height returned comes
        // from the wrapped text.
        wrapped.rect = QRect(0, 0, m_view->columnWidth(index.column()), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QTreeView *m_view;
};

// Wraps the texts of the view's columns given, and lays the rows out again
// whenever one of them changes width.
void wrapColumns(QTreeView *view, std::initializer_list<int> columns)
{
    view->setWordWrap(true);
    // A copy, because the lambda below outlives this call while the array behind an
    // initializer_list does not.
    const QList<int> wrapped(columns);
    for (int column : wrapped)
        view->setItemDelegateForColumn(column, new WrappingDelegate(view));
    // Queued, so that the rows are laid out after the header has finished resizing and not in the
    // middle of it.
    QObject::connect(
        view->header(), &QHeaderView::sectionResized, view,
        [view, wrapped](int column) {
            if (wrapped.contains(column))
                view->doItemsLayout();
        },
        Qt::QueuedConnection);
}

}  // namespace

HistoryWindow::HistoryWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_worker(new DatabaseWorker(this))
    , m_heading(new QLabel(this))
    , m_view(new QTreeWidget)
    , m_details(new QTreeWidget)
    , m_restore(new QPushButton(tr("Restore"), this))
    , m_textFont(font())
{
    setObjectName(QStringLiteral("RiwayatWindow"));
    m_worker->setObjectName(QStringLiteral("RiwayatWorker"));
    new ServerWait(this, m_worker, tr("History"));
    m_heading->setObjectName(QStringLiteral("RiwayatLabel"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);

    m_view->setObjectName(QStringLiteral("RiwayatView"));
    m_view->setRootIsDecorated(false);
    m_view->setAlternatingRowColors(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setHeaderLabels({tr("Time"), tr("Account"), tr("Desk"), tr("Action"), tr("Bill (before → after)")});
    QHeaderView *header = m_view->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(true);
    // These two columns follow their contents, so they must stay out of wrapColumns(): its
    // delegate takes the column's width as given when it measures a text.
    header->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ActionColumn, QHeaderView::ResizeToContents);
    wrapColumns(m_view, {BillColumn});  // a long line wraps instead of widening the list

    m_details->setObjectName(QStringLiteral("RiwayatDetailView"));
    m_details->setRootIsDecorated(false);
    m_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_details->setSelectionMode(QAbstractItemView::NoSelection);
    m_details->setHeaderLabels({tr("Field"), tr("Before"), tr("After")});
    m_details->header()->setSectionsMovable(false);
    m_details->header()->setSectionResizeMode(DetailFieldColumn, QHeaderView::ResizeToContents);
    m_details->header()->setSectionResizeMode(DetailBeforeColumn, QHeaderView::Stretch);
    m_details->header()->setSectionResizeMode(DetailAfterColumn, QHeaderView::Stretch);
    wrapColumns(m_details, {DetailBeforeColumn, DetailAfterColumn});
    // The rows are made once and stay. showDetails() finds them by field number, so they have to
    // exist, in BillField order, before its first call.
    for (int field = 0; field < BillFieldCount; ++field)
        m_details->addTopLevelItem(new QTreeWidgetItem({billFieldCaption(BillField(field))}));

    m_restore->setObjectName(QStringLiteral("KembalikanCommand"));
    m_restore->setToolTip(tr("Save the deleted bill again, with its values from before the deletion"));
    m_restore->setEnabled(false);
    connect(m_view, &QTreeWidget::currentItemChanged, this, &HistoryWindow::showDetails);
    connect(m_restore, &QPushButton::clicked, this, &HistoryWindow::KembalikanCommand_Click);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_view);
    splitter->addWidget(m_details);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(splitter, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_restore);
    layout->addLayout(buttons);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(1200, 640);  // inside a 1280 x 800 screen with the window's frame

    // Ctrl+plus, Ctrl+minus and Ctrl+0: the window's text at the factor last chosen on this desk.
    auto *scaleKeys = new ScaleShortcuts(this, QStringLiteral("historyWindow/scale"));
    connect(scaleKeys, &ScaleShortcuts::factorChosen, this, &HistoryWindow::showTextAt);
    // Comes last because showTextAt() runs showDetails(), which needs the detail rows and the
    // button set up above.
    if (scaleKeys->factor() != 1.0)
        showTextAt(scaleKeys->factor());
}

void HistoryWindow::showTextAt(qreal factor)
{
    // Scaled from the font kept at construction, not from the current one, so factors don't
    // multiply: 1.5 followed by 1.2 gives 1.2 times the original size, not 1.8.
    setFont(scaledFont(m_textFont, factor));
    fitAccountAndDeskColumns();
    showDetails();  // the details' own fonts, bold where changed, follow the window's
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::open(QDate day)
{
    m_day = day;
    m_heading->setText(tr("Changes of the bills checking out on %1, newest first")
                           .arg(speechLocale().toString(day, QLocale::LongFormat)));
    // The old day's lines go at once, so they never stand under the new heading while the answer
    // is awaited. With no entry left, showDetails() blanks the table and disables the button.
    m_entries.clear();
    m_view->clear();
    showDetails();
    bringToFront(*this);
    askForTrail(std::nullopt);
}

namespace {

// The day's trail with its closings, reopenings, payments and receipts printed, on a connection opened
// at the first reading.
std::vector<TrailEntry> readTrail(Connection &connection, QDate day)
{
    openedWindowConnection(connection);
    std::vector<TrailEntry> entries = readDayHistory(connection, day);
    // Each merge works on the list left by the one before and keeps it newest first, the order in
    // which the window shows it.
    mergeDayClosings(entries, readDayClosings(connection, day));
    mergeDayPayments(entries, selectDayPayments(connection, day));
    mergeReceiptPrints(entries, readDayReceiptPrints(connection, day));
    return entries;
}

}  // namespace

void HistoryWindow::askForTrail(const std::optional<KeptBill> &restored)
{
    // The number is captured by value and compared when the answer arrives. If day A is asked as
    // reading 1 and day B as reading 2, the answer to 1 finds the counter at 2 and is dropped.
    const int reading = ++m_readingsAsked;
    const QDate day = m_day;
    m_worker->ask(
        [day, restored](Connection &connection) {
            // The insert goes first so that the trail read next includes it. If it throws, nothing
            // is read and the failure is the answer.
            if (restored)
                insertBill(connection, *restored);
            return readTrail(connection, day);
        },
        [this, reading, restoring = restored.has_value()](Caught<std::vector<TrailEntry>> trail) {
            // Cleared before the outcome is looked at, so a failed or outdated restore also frees
            // the button. An ordinary reading answered while a restore is under way leaves the
            // flag alone.
            if (restoring)
                m_restoring = false;
            if (trail.failure()) {
                showFailure(this, *trail.failure());
            } else if (reading == m_readingsAsked) {
                m_entries = trail.take();
                m_view->clear();
                showEntries();
            }
            // Runs after every outcome, since the button depends on the flag just changed even
            // when the list stays as it was.
            showDetails();
        });
}

// Only appends, so the caller clears the view first.
void HistoryWindow::showEntries()
{
    const std::vector<HistoryLine> lines = historyLines(m_entries, speechLocale());
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(lines.size()));
    for (const HistoryLine &line : lines) {
        auto *item = new QTreeWidgetItem;
        item->setText(TimeColumn, line.time);
        item->setText(AccountColumn, line.account);
        item->setText(DeskColumn, line.desk);
        item->setText(ActionColumn, line.action);
        item->setText(BillColumn, line.bill);
        const QString toolTip = plainToolTip(line.toolTip);
        for (int column = 0; column < ColumnCount; ++column)
            item->setToolTip(column, toolTip);
        item->setData(TimeColumn, StampRole, line.stamp);
        item->setData(TimeColumn, BeforeRole, line.before);
        item->setData(TimeColumn, AfterRole, line.after);
        items.append(item);
    }
    m_view->addTopLevelItems(items);
    // Has to follow the adding of the items, whose contents it measures.
    fitAccountAndDeskColumns();
}

void HistoryWindow::fitAccountAndDeskColumns()
{
    // The account and the desk get what they need up to a limit; the bill
    // takes the rest of the width.
    const int widest = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28;
    for (int column : {AccountColumn, DeskColumn}) {
        // Fitting to the contents first lets a column shrink as well as grow; the limit is applied
        // afterwards. With an "x" 7 pixels wide the limit is 196: a column needing 150 keeps 150,
        // one needing 260 gets 196.
        m_view->resizeColumnToContents(column);
        m_view->setColumnWidth(column, std::min(m_view->columnWidth(column), widest));
    }
}

const TrailEntry *HistoryWindow::currentEntry() const
{
    QTreeWidgetItem *item = m_view->currentItem();
    const int row = item ? m_view->indexOfTopLevelItem(item) : -1;
    // The pointer leads into m_entries and is good only until that vector is next replaced or
    // cleared, so it must not be kept across a reading.
    return row >= 0 && std::size_t(row) < m_entries.size() ? &m_entries[std::size_t(row)] : nullptr;
}

void HistoryWindow::showDetails()
{
    const TrailEntry *entry = currentEntry();
    const QTreeWidgetItem *item = m_view->currentItem();
    const QStringList before = entry ? item->data(TimeColumn, BeforeRole).toStringList() : QStringList();
    const QStringList after = entry ? item->data(TimeColumn, AfterRole).toStringList() : QStringList();
    for (int field = 0; field < BillFieldCount; ++field) {
        QTreeWidgetItem *row = m_details->topLevelItem(field);
        // value() gives an empty text past the end of a list, so without a current entry this same
        // loop blanks every row.
        row->setText(DetailBeforeColumn, before.value(field));
        row->setText(DetailAfterColumn, after.value(field));
        // Compares the recorded values, not the texts shown: a change from Null to an empty text
        // is marked although both cells look empty. Inserts and deletions have no bold rows.
        const bool changed = entry && entry->action == QLatin1String("update")
                             && entry->before[field].text != entry->after[field].text;
        QFont font = m_details->font();
        font.setBold(changed);
        for (int column : {DetailFieldColumn, DetailBeforeColumn, DetailAfterColumn}) {
            row->setFont(column, font);
            row->setToolTip(column, plainToolTip(row->text(column)));
        }
    }
    m_restore->setEnabled(!m_restoring && entry && entry->action == QLatin1String("delete"));
}

void HistoryWindow::KembalikanCommand_Click()
{
    const TrailEntry *entry = currentEntry();
    // The identity-card number is dereferenced below, so a deletion recorded without one is left
    // alone.
    if (!entry || entry->action != QLatin1String("delete") || entry->before[int(BillField::Noktp)].isNull())
        return;
    const BillValues &deleted = entry->before;
    // Built as a value of its own, because m_entries may be replaced by another reading before the
    // worker gets to the insert. The optional texts are passed on as they are, which keeps Null as
    // Null; the date is parsed from ISO form, such as 2024-03-05.
    const KeptBill bill{*deleted[int(BillField::Noktp)].text,
                        QDate::fromString(deleted[int(BillField::Tanggalcekout)].text.value_or(QString()), Qt::ISODate),
                        deleted[int(BillField::Namatamu)].text, deleted[int(BillField::Idkamar)].text,
                        deleted[int(BillField::Lamainap)].text};
    // Set before showDetails(), which reads it to disable the button, so a second click cannot
    // send the same insert again.
    m_restoring = true;
    showDetails();
    // The trail read afterwards shows the bill inserted again.
    askForTrail(bill);
}

void attachHistory(EntryForm &entryForm)
{
    // The form is also the context object, so the connection ends with it and the captured
    // reference is never used after the form is gone.
    QObject::connect(&entryForm, &EntryForm::historyRequested, &entryForm, [&entryForm](QDate listedDay) {
        // Looked up by type among the form's direct children, so later requests reuse the first
        // window, and a new day simply supersedes a reading still awaited there.
        auto *window = entryForm.findChild<HistoryWindow *>(QString(), Qt::FindDirectChildrenOnly);
        if (!window)
            window = new HistoryWindow(&entryForm);
        window->open(listedDay);
    });
}
