/*
 * Lets the user pick a first day, a last day and a file type, and hands them back through plain
 * getters. The constructor ties the two date fields together, so that a change of the first resets
 * the range the second accepts. Nothing is copied on accept: the getters read the widgets
 * themselves.
 */
#include "export/exportdaysdialog.h"

#include "ui/datetyping.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

ExportDaysDialog::ExportDaysDialog(QDate from, QDate to, QWidget *parent)
    : QDialog(parent)
    , m_from(new QDateEdit(from, this))
    , m_to(new QDateEdit(to, this))
    , m_format(new QComboBox(this))
{
    setObjectName(QStringLiteral("ExportDaysDialog"));
    setWindowTitle(tr("Export Days"));
    m_from->setObjectName(QStringLiteral("FromDay"));
    m_to->setObjectName(QStringLiteral("ToDay"));
    m_format->setObjectName(QStringLiteral("ExportFormat"));
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        typeDatesAsWhole(edit);
    }
    // The item data carries the enum value, so format() depends on neither the text nor the order
    // of the items. The tooltips below do go by position.
    m_format->addItem(QStringLiteral("XLSX"), int(Format::Xlsx));
    m_format->addItem(QStringLiteral("CSV"), int(Format::Csv));
    m_format->setItemData(0, xlsxPurpose(), Qt::ToolTipRole);
    m_format->setItemData(1, csvPurpose(), Qt::ToolTipRole);

    // The last day follows the first: never before it, at most a year after.
    const auto keepRange = [this] { m_to->setDateRange(m_from->date(), m_from->date().addDays(MaximumDays - 1)); };
    // setDateRange() also moves a last day that falls outside to the nearer end. A first day of
    // 01/01/2023 admits last days up to 01/01/2024, 365 days later.
    connect(m_from, &QDateEdit::dateChanged, this, keepRange);
    // The signal comes only with a change, so the dates given to the constructor need this first
    // call.
    keepRange();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Export..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("From check-out day:"), m_from);
    form->addRow(tr("To check-out day:"), m_to);
    form->addRow(tr("File type:"), m_format);
    form->addRow(buttons);
}

QString ExportDaysDialog::xlsxPurpose()
{
    return tr("For opening in a spreadsheet: identity-card numbers, names and amounts stay exact");
}

QString ExportDaysDialog::csvPurpose()
{
    return tr("For programs (RFC 4180). A spreadsheet opening it turns identity-card numbers into numbers: "
              "take XLSX for that");
}

QDate ExportDaysDialog::from() const
{
    return m_from->date();
}
QDate ExportDaysDialog::to() const
{
    return m_to->date();
}
ExportDaysDialog::Format ExportDaysDialog::format() const
{
    // Adding the first item made it current, so there is data to read even when the user never
    // touched the box.
    return Format(m_format->currentData().toInt());
}
