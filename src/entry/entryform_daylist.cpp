// "Tampil": the bills of the day in the day picker, numbered, then the day's
// income.
#include "entry/entryform.h"

#include "db/failure.h"
#include "entry/conversions.h"
#include "entry/entrystatements.h"
#include "ui_entryform.h"

#include <QHash>

void EntryForm::TampilCommand_Click()
{
    showDayList();
    ResetEntry();
}

void EntryForm::showDayList()
{
    const QDate day = m_ui->ListViewDTPicker->date();
    ResultSet rows = selectDayBills(m_formConnection, day);
    const int noktp = rows.columnIndex(u"noktp"), namatamu = rows.columnIndex(u"namatamu"),
              kamar = rows.columnIndex(u"kamar"), tarif = rows.columnIndex(u"tarif"),
              lamainap = rows.columnIndex(u"lamainap"), tagihan = rows.columnIndex(u"tagihan");

    QTreeWidget *list = m_ui->ListView;
    list->clear();
    m_listedDay = day;
    // The rows go to the list in one go; when a failure stops the reading,
    // those read so far are shown all the same.
    QList<QTreeWidgetItem *> items;
    Amount total;
    // A day's bills come from a few rooms and lengths of stay: each amount
    // is formatted once.
    QHash<qint64, QString> formatted;
    const auto format = [&formatted](Amount amount) {
        auto known = formatted.constFind(amount.tenThousandths());
        if (known == formatted.cend())
            known = formatted.insert(amount.tenThousandths(), FormatAmount(amount));
        return *known;
    };
    try {
        qint64 rowNumber = 0;
        while (rows.next()) {
            const Amount amount = NullToZero(rows.value(tagihan));
            items.append(new QTreeWidgetItem(QStringList{
                QString::number(++rowNumber),
                NullToEmpty(rows.value(noktp)),
                NullToEmpty(rows.value(namatamu)),
                NullToEmpty(rows.value(kamar)),
                format(NullToZero(rows.value(tarif))),
                NullToEmpty(rows.value(lamainap)),
                format(amount),
            }));
            total += amount;
        }
    } catch (const Failure &) {
        list->addTopLevelItems(items);
        throw;
    }
    auto *totalRow = new QTreeWidgetItem(QStringList(ListColumnCount, QString()));
    totalRow->setText(TarifColumn, QStringLiteral("Total Pendapatan"));
    totalRow->setText(TagihanColumn, FormatAmount(total));
    items.append(totalRow);
    list->addTopLevelItems(items);
}
