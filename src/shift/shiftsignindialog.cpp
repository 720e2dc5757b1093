// "Mulai Shift" (see shiftsignindialog.h).
#include "shift/shiftsignindialog.h"

#include "shift/cashfield.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The three inputs all report their changes to allowOk(), which alone decides whether OK can be
// pressed.
ShiftSignInDialog::ShiftSignInDialog(QWidget *parent)
    : QDialog(parent)
    , m_account(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("MulaiShiftDialog"));
    setWindowTitle(tr("Start Shift"));
    m_account->setObjectName(QStringLiteral("AkunKasirText"));
    m_account->setMaxLength(80);
    m_password->setObjectName(QStringLiteral("KataSandiText"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(200);
    auto *cash = new QLineEdit(this);
    cash->setObjectName(QStringLiteral("KasAwalText"));
    cash->setMaxLength(40);
    auto *note = new QLabel(this);
    note->setObjectName(QStringLiteral("KasAwalNote"));
    // Made here and not in the initializer list, as it needs both the field and its note;
    // allowOk() reads it, so it must exist before that first runs.
    m_cash = new CashField(cash, note);
    auto *form = new QFormLayout(this);
    form->addRow(tr("Clerk's account:"), m_account);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Opening cash in the drawer:"), cash);
    form->addRow(QString(), note);
    form->addRow(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_account, &QLineEdit::textChanged, this, &ShiftSignInDialog::allowOk);
    connect(m_password, &QLineEdit::textChanged, this, &ShiftSignInDialog::allowOk);
    connect(m_cash, &CashField::changed, this, &ShiftSignInDialog::allowOk);
    // Nothing has changed yet to call it, so this first call sets OK for the fields as they open.
    allowOk();
}

QString ShiftSignInDialog::account() const
{
    // Blanks around the name are dropped, so a name of blanks alone counts as empty in allowOk().
    return m_account->text().trimmed();
}

QString ShiftSignInDialog::takePassword()
{
    // Copied before the field is cleared. Clearing it also runs allowOk(), which disables OK, and
    // a second call returns an empty text.
    QString password = m_password->text();
    m_password->clear();
    return password;
}

Amount ShiftSignInDialog::openingCash() const
{
    // The fallback is not met after OK, which needs an amount that can be read.
    return m_cash->amount().value_or(Amount());
}

void ShiftSignInDialog::allowOk()
{
    // The password is not trimmed: blanks may be part of it.
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!account().isEmpty() && !m_password->text().isEmpty() && m_cash->amount().has_value());
}
