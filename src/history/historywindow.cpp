#include "history/historywindow.h"

#include "conversions/conversions.h"
#include "db/desk.h"
#include "entry/entryform.h"
#include "entry/entrystatements.h"
#include "failure/failure.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Where a deletion row keeps the deleted bill's values for "Kembalikan":
// item data of the value columns before, a text or, for Null, no value.
constexpr int DeletedValueRole = Qt::UserRole;

const QString BillFieldHeadings[BillFieldCount] = {
    QStringLiteral("No. KTP"), QStringLiteral("Tanggal Cek Out"), QStringLiteral("Nama Tamu"),
    QStringLiteral("Kamar"),   QStringLiteral("Lama Inap"),       QStringLiteral("Tagihan"),
};

// What the clerk calls each change.
QString actionCaption(const QString &tindakan)
{
    if (tindakan == QLatin1String("insert"))
        return QStringLiteral("Tambah");
    if (tindakan == QLatin1String("update"))
        return QStringLiteral("Koreksi");
    if (tindakan == QLatin1String("delete"))
        return QStringLiteral("Hapus");
    return tindakan;
}

// The amounts and the nights, before and after a change.
constexpr int RightAlignedColumns[] = {
    HistoryWindow::lamaColumn(BillField::Tagihan), HistoryWindow::baruColumn(BillField::Tagihan),
    HistoryWindow::lamaColumn(BillField::Lamainap), HistoryWindow::baruColumn(BillField::Lamainap)};

// A value as the day list shows it: the amount in the regional currency
// form, anything else as text; Null (the side that does not exist, an
// unknown room) as the empty text.
QString cellText(BillField field, const DbValue &value)
{
    if (field == BillField::Tagihan)
        return value.isNull() ? QString() : FormatAmount(NullToZero(value));
    return NullToEmpty(value);
}

}  // namespace

HistoryWindow::HistoryWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_heading(new QLabel(this))
    , m_view(new QTreeWidget(this))
    , m_restore(new QPushButton(QStringLiteral("Kembalikan"), this))
{
    setObjectName(QStringLiteral("RiwayatWindow"));
    setWindowTitle(QStringLiteral("Riwayat"));
    m_heading->setObjectName(QStringLiteral("RiwayatLabel"));
    m_view->setObjectName(QStringLiteral("RiwayatView"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAlternatingRowColors(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);

    QStringList headings{QStringLiteral("Waktu"), QStringLiteral("Akun"), QStringLiteral("Meja"),
                         QStringLiteral("Tindakan")};
    for (const QString &side : {QStringLiteral("sebelum"), QStringLiteral("sesudah")}) {
        for (const QString &field : BillFieldHeadings)
            headings << QStringLiteral("%1 (%2)").arg(field, side);
    }
    m_view->setHeaderLabels(headings);
    m_view->header()->setSectionsMovable(false);
    for (int column : RightAlignedColumns)
        m_view->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);

    m_restore->setObjectName(QStringLiteral("KembalikanCommand"));
    m_restore->setToolTip(QStringLiteral("Simpan lagi bill yang dihapus, dengan nilainya sebelum dihapus"));
    m_restore->setEnabled(false);
    connect(m_view, &QTreeWidget::currentItemChanged, this, &HistoryWindow::enableRestoreForCurrentRow);
    connect(m_restore, &QPushButton::clicked, this, &HistoryWindow::KembalikanCommand_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_view);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_restore);
    layout->addLayout(buttons);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(1000, 360);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::open(QDate day)
{
    m_day = day;
    m_heading->setText(QStringLiteral("Perubahan bill dengan tanggal cek out %1, terbaru di atas")
                           .arg(locale().toString(day, QLocale::LongFormat)));
    m_view->clear();
    if (!m_connection.isOpen())
        openWindowConnection(m_connection);
    const std::vector<RiwayatEntry> entries = readDayHistory(m_connection, day);
    showEntries(entries);
    bringToFront(*this);
}

void HistoryWindow::showEntries(const std::vector<RiwayatEntry> &entries)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(entries.size()));
    for (const RiwayatEntry &entry : entries) {
        auto *item = new QTreeWidgetItem;
        item->setText(WaktuColumn, entry.waktu);
        item->setText(AkunColumn, entry.akun);
        item->setText(MejaColumn, entry.meja.value_or(QString()));
        item->setText(TindakanColumn, actionCaption(entry.tindakan));
        for (int field = 0; field < BillFieldCount; ++field) {
            item->setText(LamaColumn + field, cellText(BillField(field), entry.lama[field]));
            item->setText(BaruColumn + field, cellText(BillField(field), entry.baru[field]));
        }
        if (entry.tindakan == QLatin1String("delete")) {
            for (int field = int(BillField::Noktp); field <= int(BillField::Lamainap); ++field) {
                const std::optional<QString> &value = entry.lama[field].text;
                item->setData(LamaColumn + field, DeletedValueRole, value ? QVariant(*value) : QVariant());
            }
        }
        for (int column : RightAlignedColumns)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    m_view->addTopLevelItems(items);
    for (int column = 0; column < ColumnCount; ++column)
        m_view->resizeColumnToContents(column);
}

void HistoryWindow::enableRestoreForCurrentRow()
{
    const QTreeWidgetItem *item = m_view->currentItem();
    m_restore->setEnabled(item && item->data(lamaColumn(BillField::Noktp), DeletedValueRole).isValid());
}

void HistoryWindow::KembalikanCommand_Click()
{
    const QTreeWidgetItem *item = m_view->currentItem();
    if (!item || !item->data(lamaColumn(BillField::Noktp), DeletedValueRole).isValid())
        return;
    const auto kept = [item](BillField field) {
        const QVariant value = item->data(lamaColumn(field), DeletedValueRole);
        return value.isValid() ? std::optional(value.toString()) : std::nullopt;
    };
    const KeptBill bill{*kept(BillField::Noktp), QDate::fromString(*kept(BillField::Tanggalcekout), Qt::ISODate),
                        kept(BillField::Namatamu), kept(BillField::Idkamar), kept(BillField::Lamainap)};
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
