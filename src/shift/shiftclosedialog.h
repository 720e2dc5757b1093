#pragma once

#include "money/amount.h"
#include "shift/shift.h"

#include <QDialog>

class CashField;
class QDialogButtonBox;

// "Tutup Shift": the shift named, and the cash counted in the drawer
// (KasDihitungText, read as CashField reads it, under it KasDihitungNote).
// The dialog itself closes nothing.
class ShiftCloseDialog : public QDialog
{
    Q_OBJECT

public:
    ShiftCloseDialog(const Shift &shift, QWidget *parent = nullptr);

    Amount countedCash() const;  // once accepted

private:
    CashField *m_cash;
    QDialogButtonBox *m_buttons;
};
