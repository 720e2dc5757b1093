#include "history/historywindow.h"

#include "bandreport/reportformat.h"
#include "close/closestatements.h"
#include "conversions/conversions.h"
#include "db/desk.h"
#include "entry/entryform.h"
#include "entry/entrystatements.h"
#include "failure/failure.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"
#include "ui/language.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order in which a line names the bill's fields: the guest first, as a
// person asks for a stay, then what a correction changes, then the
// identity-card number, and the check-out date (named only when it changed:
// else it is the heading's day).
constexpr BillField LineOrder[] = {BillField::Namatamu, BillField::Idkamar, BillField::Lamainap,
                                   BillField::Tagihan,  BillField::Noktp,   BillField::Tanggalcekout};

// A line shows at most this many characters of one value; the details and
// the tooltip show it whole.
constexpr int LongestValueInLine = 60;

// Between the parts of a line, and between a value before and after.
const QString PartSeparator = QStringLiteral(" · ");
const QString Arrow = QStringLiteral(" → ");
// Null (an unknown room or nights, the side of a change that does not exist).
const QString NullText = QStringLiteral("–");

// The entry window's captions of the bill's fields.
QString fieldCaption(BillField field)
{
    switch (field) {
    case BillField::Noktp: return HistoryWindow::tr("ID Card No.");
    case BillField::Tanggalcekout: return HistoryWindow::tr("Check-out Date");
    case BillField::Namatamu: return HistoryWindow::tr("Guest Name");
    case BillField::Idkamar: return HistoryWindow::tr("Room");
    case BillField::Lamainap: return HistoryWindow::tr("Nights");
    case BillField::Tagihan: return HistoryWindow::tr("Amount");
    }
    return QString();
}

bool sameBill(const BillValues &one, const BillValues &other)
{
    for (BillField field :
         {BillField::Noktp, BillField::Tanggalcekout, BillField::Namatamu, BillField::Idkamar, BillField::Lamainap}) {
        if (one[int(field)].text != other[int(field)].text)
            return false;
    }
    return true;
}

// A bill's identity as a key: its identity-card number and check-out date;
// empty for the side of a change that does not exist.
QString pairKey(const BillValues &values)
{
    const DbValue &noktp = values[int(BillField::Noktp)];
    if (noktp.isNull())
        return QString();
    return *noktp.text + u'\x1f' + values[int(BillField::Tanggalcekout)].text.value_or(QString());
}

// Which changes (newest first) are inserts that brought a bill back as it
// was when deleted: the newest older change of its pair in the list is that
// deletion. The trail cannot tell "Kembalikan" from the same values saved
// again; both return the deleted bill.
std::vector<bool> restores(const std::vector<RiwayatEntry> &entries)
{
    std::vector<bool> restored(entries.size(), false);
    QHash<QString, std::size_t> lastChange;  // the newest change of each pair so far, from the oldest on
    for (std::size_t row = entries.size(); row-- > 0;) {
        const RiwayatEntry &entry = entries[row];
        if (entry.tindakan == QLatin1String("insert")) {
            const auto older = lastChange.constFind(pairKey(entry.baru));
            restored[row] = older != lastChange.cend() && entries[*older].tindakan == QLatin1String("delete")
                            && sameBill(entries[*older].lama, entry.baru);
        }
        for (const QString &key : {pairKey(entry.lama), pairKey(entry.baru)}) {
            if (!key.isEmpty())
                lastChange.insert(key, row);
        }
    }
    return restored;
}

// What the clerk calls each change.
QString actionCaption(const RiwayatEntry &entry, bool restored)
{
    if (restored)
        return HistoryWindow::tr("Restored");
    if (entry.tindakan == QLatin1String("insert"))
        return HistoryWindow::tr("Added");
    if (entry.tindakan == QLatin1String("update"))
        return HistoryWindow::tr("Corrected");
    if (entry.tindakan == QLatin1String("delete"))
        return HistoryWindow::tr("Deleted");
    if (entry.tindakan == QLatin1String("close"))
        return HistoryWindow::tr("Day closed");
    if (entry.tindakan == QLatin1String("reopen"))
        return HistoryWindow::tr("Day reopened");
    return entry.tindakan;
}

QString dateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("d MMMM yyyy"));
}

// The server's time of a change, "yyyy-mm-dd hh:mm:ss.ffffff", as the
// locale's long date and its time to the second (without a time zone: the
// server recorded none).
QString timeText(const QString &stamp, const QLocale &locale)
{
    const QDate date = QDate::fromString(stamp.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(stamp.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return stamp;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*(?<![A-Za-z'])t+(?![A-Za-z'])")));
    return locale.toString(date, QLocale::LongFormat) + u' ' + locale.toString(time, timeFormat.trimmed());
}

// A value as the details show it: the amount in the regional currency form
// (as the day list shows it), the date in the locale's words, anything else
// as the text stored; Null as the empty text.
QString valueText(BillField field, const DbValue &value, const QLocale &locale)
{
    if (value.isNull())
        return QString();
    if (field == BillField::Tagihan)
        return FormatAmount(NullToZero(value));
    if (field == BillField::Tanggalcekout) {
        const QDate date = QDate::fromString(*value.text, Qt::ISODate);
        return date.isValid() ? dateText(date, locale) : *value.text;
    }
    return *value.text;
}

QStringList valueTexts(const BillValues &values, const QLocale &locale)
{
    QStringList texts;
    for (int field = 0; field < BillFieldCount; ++field)
        texts << valueText(BillField(field), values[field], locale);
    return texts;
}

QString shortened(const QString &text)
{
    if (text.size() <= LongestValueInLine)
        return text;
    qsizetype kept = LongestValueInLine - 1;
    if (text.at(kept - 1).isHighSurrogate())  // never half a character
        --kept;
    return text.left(kept) + u'…';
}

// One field in a change: its values as shown (std::nullopt for Null or a
// side that does not exist), and whether the change altered it.
struct FieldChange
{
    std::optional<QString> before, after;
    bool changed = false;
};

// One part of a line (whole = false: values shortened, the guest's name
// without its caption, as a person reads a stay) or of the tooltip (whole):
// "old → new" where the field changed, else the one value, Null as a dash.
QString fieldPart(BillField field, const FieldChange &change, bool whole)
{
    const auto shown = [whole](const std::optional<QString> &text) {
        return !text ? NullText : whole ? *text : shortened(*text);
    };
    const QString value = change.changed ? shown(change.before) + Arrow + shown(change.after)
                                         : shown(change.after ? change.after : change.before);
    if (whole)
        return fieldCaption(field) + QStringLiteral(": ") + value;
    return field == BillField::Namatamu ? value : fieldCaption(field) + u' ' + value;
}

// A column whose texts wrap at the column's width, each row as high as its
// wrapped text. (QTreeView asks its delegates for heights without a width,
// which would keep a long text on one row and cut off its end.) Only for
// columns whose width does not follow their contents.
class WrappingDelegate : public QStyledItemDelegate
{
public:
    explicit WrappingDelegate(QTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem wrapped = option;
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
    const QList<int> wrapped(columns);
    for (int column : wrapped)
        view->setItemDelegateForColumn(column, new WrappingDelegate(view));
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
    , m_heading(new QLabel(this))
    , m_view(new QTreeWidget)
    , m_details(new QTreeWidget)
    , m_restore(new QPushButton(tr("Restore"), this))
{
    setObjectName(QStringLiteral("RiwayatWindow"));
    setWindowTitle(tr("History"));
    m_heading->setObjectName(QStringLiteral("RiwayatLabel"));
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
    header->setSectionResizeMode(WaktuColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TindakanColumn, QHeaderView::ResizeToContents);
    wrapColumns(m_view, {TagihanColumn});  // a long line wraps instead of widening the list

    m_details->setObjectName(QStringLiteral("RiwayatDetailView"));
    m_details->setRootIsDecorated(false);
    m_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_details->setSelectionMode(QAbstractItemView::NoSelection);
    m_details->setHeaderLabels({tr("Field"), tr("Before"), tr("After")});
    m_details->header()->setSectionsMovable(false);
    m_details->header()->setSectionResizeMode(DetailFieldColumn, QHeaderView::ResizeToContents);
    m_details->header()->setSectionResizeMode(DetailLamaColumn, QHeaderView::Stretch);
    m_details->header()->setSectionResizeMode(DetailBaruColumn, QHeaderView::Stretch);
    wrapColumns(m_details, {DetailLamaColumn, DetailBaruColumn});
    for (int field = 0; field < BillFieldCount; ++field)
        m_details->addTopLevelItem(new QTreeWidgetItem({fieldCaption(BillField(field))}));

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
}

HistoryWindow::~HistoryWindow() = default;

// The day's closes and reopenings among its changes of bills, newest first.
static void mergeDayClosings(std::vector<RiwayatEntry> &entries, const std::vector<DayClosing> &closings)
{
    for (const DayClosing &closing : closings) {
        RiwayatEntry entry;
        entry.waktu = closing.waktu;
        entry.akun = closing.akun;
        entry.meja = closing.meja;
        entry.tindakan = closing.closed ? QStringLiteral("close") : QStringLiteral("reopen");
        entry.note = closing.closed ? HistoryWindow::tr("%n bill(s), total %1", nullptr, int(closing.bills))
                                          .arg(formatReportAmount(closing.total))
                                    : HistoryWindow::tr("Reason: %1").arg(closing.reason);
        entries.push_back(std::move(entry));
    }
    // Newest first, as the trail is read; the stamps sort as text.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RiwayatEntry &one, const RiwayatEntry &other) { return one.waktu > other.waktu; });
}

void HistoryWindow::open(QDate day)
{
    m_day = day;
    m_heading->setText(tr("Changes of the bills checking out on %1, newest first")
                           .arg(speechLocale().toString(day, QLocale::LongFormat)));
    m_entries.clear();
    m_view->clear();
    showDetails();
    if (!m_connection.isOpen())
        openWindowConnection(m_connection);
    m_entries = readDayHistory(m_connection, day);
    mergeDayClosings(m_entries, readDayClosings(m_connection, day));
    showEntries();
    bringToFront(*this);
}

void HistoryWindow::showEntries()
{
    const QLocale locale = speechLocale();
    const QStringList columnTitles{tr("Time"), tr("Account"), tr("Desk"), tr("Action")};
    const std::vector<bool> restored = restores(m_entries);
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(m_entries.size()));
    for (std::size_t row = 0; row < m_entries.size(); ++row) {
        const RiwayatEntry &entry = m_entries[row];
        const bool hasLama = entry.tindakan != QLatin1String("insert");
        const bool hasBaru = entry.tindakan != QLatin1String("delete");
        const QString action = actionCaption(entry, restored[row]);
        const QString meja = entry.meja.value_or(QString());

        QStringList lineParts, tipLines{
                                   columnTitles[WaktuColumn] + QStringLiteral(": ") + entry.waktu,
                                   columnTitles[AkunColumn] + QStringLiteral(": ") + entry.akun,
                                   columnTitles[MejaColumn] + QStringLiteral(": ") + (entry.meja ? meja : NullText),
                                   columnTitles[TindakanColumn] + QStringLiteral(": ") + action,
                               };
        const QStringList lama = valueTexts(entry.lama, locale), baru = valueTexts(entry.baru, locale);
        for (BillField field : LineOrder) {
            const int at = int(field);
            FieldChange change;
            if (hasLama && !entry.lama[at].isNull())
                change.before = lama[at];
            if (hasBaru && !entry.baru[at].isNull())
                change.after = baru[at];
            change.changed = hasLama && hasBaru && entry.lama[at].text != entry.baru[at].text;
            tipLines << fieldPart(field, change, true);
            // Unchanged, the check-out date is the heading's day; Null says nothing.
            const bool plainShown = (change.before || change.after) && field != BillField::Tanggalcekout;
            if (change.changed || plainShown)
                lineParts << fieldPart(field, change, false);
        }

        auto *item = new QTreeWidgetItem;
        item->setText(WaktuColumn, timeText(entry.waktu, locale));
        item->setText(AkunColumn, entry.akun);
        item->setText(MejaColumn, meja);
        item->setText(TindakanColumn, action);
        item->setText(TagihanColumn, entry.note.isEmpty() ? lineParts.join(PartSeparator) : entry.note);
        if (!entry.note.isEmpty())
            tipLines << entry.note;
        const QString tip = tipLines.join(u'\n');
        for (int column = 0; column < ColumnCount; ++column)
            item->setToolTip(column, tip);
        item->setData(WaktuColumn, StampRole, entry.waktu);
        item->setData(WaktuColumn, LamaRole, lama);
        item->setData(WaktuColumn, BaruRole, baru);
        items.append(item);
    }
    m_view->addTopLevelItems(items);
    // The account and the desk get what they need up to a limit; the bill
    // takes the rest of the width.
    const int widest = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28;
    for (int column : {AkunColumn, MejaColumn}) {
        m_view->resizeColumnToContents(column);
        m_view->setColumnWidth(column, std::min(m_view->columnWidth(column), widest));
    }
}

const RiwayatEntry *HistoryWindow::currentEntry() const
{
    QTreeWidgetItem *item = m_view->currentItem();
    const int row = item ? m_view->indexOfTopLevelItem(item) : -1;
    return row >= 0 && std::size_t(row) < m_entries.size() ? &m_entries[std::size_t(row)] : nullptr;
}

void HistoryWindow::showDetails()
{
    const RiwayatEntry *entry = currentEntry();
    const QTreeWidgetItem *item = m_view->currentItem();
    const QStringList lama = entry ? item->data(WaktuColumn, LamaRole).toStringList() : QStringList();
    const QStringList baru = entry ? item->data(WaktuColumn, BaruRole).toStringList() : QStringList();
    for (int field = 0; field < BillFieldCount; ++field) {
        QTreeWidgetItem *row = m_details->topLevelItem(field);
        row->setText(DetailLamaColumn, lama.value(field));
        row->setText(DetailBaruColumn, baru.value(field));
        const bool changed = entry && entry->tindakan == QLatin1String("update")
                             && entry->lama[field].text != entry->baru[field].text;
        QFont font = m_details->font();
        font.setBold(changed);
        for (int column : {DetailFieldColumn, DetailLamaColumn, DetailBaruColumn}) {
            row->setFont(column, font);
            row->setToolTip(column, row->text(column));
        }
    }
    m_restore->setEnabled(entry && entry->tindakan == QLatin1String("delete"));
}

void HistoryWindow::KembalikanCommand_Click()
{
    const RiwayatEntry *entry = currentEntry();
    if (!entry || entry->tindakan != QLatin1String("delete") || entry->lama[int(BillField::Noktp)].isNull())
        return;
    const BillValues &deleted = entry->lama;
    const KeptBill bill{*deleted[int(BillField::Noktp)].text,
                        QDate::fromString(deleted[int(BillField::Tanggalcekout)].text.value_or(QString()), Qt::ISODate),
                        deleted[int(BillField::Namatamu)].text, deleted[int(BillField::Idkamar)].text,
                        deleted[int(BillField::Lamainap)].text};
    runShowingFailure(this, [&] {
        insertBill(m_connection, bill);
        open(m_day);  // the trail now shows the bill inserted again
    });
}

void attachHistory(EntryForm &entryForm)
{
    QObject::connect(&entryForm, &EntryForm::historyRequested, &entryForm, [&entryForm](QDate listedDay) {
        auto *window = entryForm.findChild<HistoryWindow *>(QString(), Qt::FindDirectChildrenOnly);
        if (!window)
            window = new HistoryWindow(&entryForm);
        runShowingFailure(&entryForm, [&] { window->open(listedDay); });
    });
}
