#pragma once

#include "payments/paymentstatements.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

// "Bayar": the dialog that takes one payment on a listed bill (object name
// BayarDialog). It shows the bill's amount, what is paid so far and what is
// still owed (BayarTagihanLabel, BayarDibayarLabel, BayarSisaLabel), and
// takes the amount (BayarJumlahText, opening on what is owed, typed as the
// system locale writes amounts: "Rp1.500.000,00", "1.500.000", "1500000"
// in id_ID), the method (BayarMetodeCombo), the reference
// (BayarReferensiText) and, for a negative amount that takes a payment
// back, the reason (BayarAlasanText). An amount that is no number, zero,
// more than is owed or a reversal of more than was paid, a reversal
// without its reason or no method is refused in the dialog with the clerk's
// sentence (BayarPesanLabel) and the dialog stays open: nothing is sent.
// It never touches the database: the server checks the payment again as it
// stores it.
class PaymentDialog : public QDialog
{
    Q_OBJECT

public:
    // For the bill (noktp, day) of the guest, as it stood when read.
    PaymentDialog(QWidget *parent, const QString &noktp, QDate day, const BillPayments &bill);

    // The payment the clerk gave; meaningful once the dialog was accepted.
    const NewPayment &payment() const { return m_payment; }

    void accept() override;

private:
    // Why the fields make no payment, or an empty text when they make one
    // (then in m_payment).
    QString refusal();

    BillPayments m_bill;
    NewPayment m_payment;
    QLineEdit *m_amount;
    QComboBox *m_method;
    QLineEdit *m_reference;
    QLineEdit *m_reason;
    QLabel *m_refusal;
};
