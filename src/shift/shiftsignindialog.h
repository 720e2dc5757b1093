#pragma once

#include "money/amount.h"

#include <QDialog>
#include <QString>

class CashField;
class QDialogButtonBox;
class QLineEdit;

// "Mulai Shift": the clerk's account name (AkunKasirText), password
// (KataSandiText, never shown) and the drawer's opening cash (KasAwalText,
// read as CashField reads it, under it KasAwalNote). OK takes all three;
// the dialog itself signs nobody in.
class ShiftSignInDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShiftSignInDialog(QWidget *parent = nullptr);

    QString account() const;
    // The password typed, the field emptied: it is kept nowhere else.
    QString takePassword();
    Amount openingCash() const;  // once accepted

private:
    void allowOk();

    QLineEdit *m_account;
    QLineEdit *m_password;
    CashField *m_cash;
    QDialogButtonBox *m_buttons;
};
