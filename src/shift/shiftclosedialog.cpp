// "Tutup Shift" (see shiftclosedialog.h).
#include "shift/shiftclosedialog.h"

#include "shift/cashfield.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Asks for the counted cash and keeps OK enabled only while the text reads as an amount of at
// least zero. Each edit goes from the line edit through CashField::changed to allowOk, which asks
// amount() again. The caller reads countedCash() after the dialog is accepted.
ShiftCloseDialog::ShiftCloseDialog(const Shift &shift, QWidget *parent)
    : QDialog(parent)
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("TutupShiftDialog"));
    setWindowTitle(tr("Close Shift"));
    auto *about = new QLabel(this);
    about->setObjectName(QStringLiteral("TutupShiftLabel"));
    about->setTextFormat(Qt::PlainText);
    about->setText(tr("Shift %1 of %2 at %3, opened %4. Count the cash in the drawer.")
                       .arg(shift.id)
                       .arg(shift.clerk, shift.desk, shift.opened));
    about->setWordWrap(true);
    auto *cash = new QLineEdit(this);
    cash->setObjectName(QStringLiteral("KasDihitungText"));
    cash->setMaxLength(40);
    auto *note = new QLabel(this);
    note->setObjectName(QStringLiteral("KasDihitungNote"));
    m_cash = new CashField(cash, note);
    auto *form = new QFormLayout(this);
    form->addRow(about);
    form->addRow(tr("Cash counted in the drawer:"), cash);
    form->addRow(QString(), note);
    form->addRow(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto allowOk = [this] { m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_cash->amount().has_value()); };
    connect(m_cash, &CashField::changed, this, allowOk);
    // No edit has happened yet, so changed() has not fired; this call sets OK to match the field
    // as it opens.
    allowOk();
}

Amount ShiftCloseDialog::countedCash() const
{
    // OK is enabled only with an amount present, so zero is returned just for a call made while
    // the text reads as none.
    return m_cash->amount().value_or(Amount());
}
