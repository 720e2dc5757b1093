/*
 * Takes one payment, or one reversal, on a bill and checks it against the bill's figures as they
 * were when the dialog was opened. The constructor copies those figures, shows them and puts the
 * guest and the day into the payment at once. Save leads to accept(), which asks refusal(): that
 * either returns a sentence to show, leaving the dialog open, or completes the payment and returns
 * an empty text, and only then does the dialog close. The caller reads payment() after that and
 * does the storing itself.
 */
#include "payments/paymentdialog.h"

#include "conversions/conversions.h"
#include "failure/failure.h"
#include "failure/failurenumbers.h"
#include "ui/language.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Plain text matters for the guest's name, which comes from the database: a label left to guess
// the format could show it as markup.
QLabel *plainLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

// True for a tab, a line feed and the other characters of Unicode's control category.
bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

PaymentDialog::PaymentDialog(QWidget *parent, const QString &noktp, QDate day, const BillPayments &bill)
    : QDialog(parent)
    , m_bill(bill)
    , m_payment{noktp, day, {}, {}, {}, {}}
    , m_amount(new QLineEdit(this))
    , m_method(new QComboBox(this))
    , m_reference(new QLineEdit(this))
    , m_reason(new QLineEdit(this))
    , m_refusal(plainLabel({}, "BayarPesanLabel", this))
{
    setObjectName(QStringLiteral("BayarDialog"));
    setWindowTitle(tr("Pay"));
    const QLocale locale = speechLocale();
    auto *layout = new QFormLayout(this);
    // The name, the number and the day go in with one arg call; chained calls would replace a "%2"
    // inside the guest's name.
    layout->addRow(plainLabel(
        tr("%1 (No. KTP %2), checking out %3").arg(bill.namatamu, noktp, locale.toString(day, QLocale::LongFormat)),
        "BayarTamuLabel", this));
    // A bill without an amount shows zero here and as still owed. refusal() asks m_bill.amount
    // itself, so it can still tell such a bill from one of zero.
    const Amount amount = bill.amount.value_or(Amount());
    layout->addRow(tr("Bill"), plainLabel(FormatAmount(amount), "BayarTagihanLabel", this));
    layout->addRow(tr("Paid so far"), plainLabel(FormatAmount(bill.paid), "BayarDibayarLabel", this));
    const Amount owed = bill.owed().value_or(Amount());
    layout->addRow(tr("Still owed"), plainLabel(FormatAmount(owed), "BayarSisaLabel", this));

    m_amount->setObjectName(QStringLiteral("BayarJumlahText"));
    // Opens on the whole rest, so that Save alone settles the bill. Where nothing is owed it opens
    // on zero, which is refused until another amount is typed.
    m_amount->setText(FormatAmount(owed));
    m_amount->setMaxLength(40);
    layout->addRow(tr("Amount"), m_amount);
    m_method->setObjectName(QStringLiteral("BayarMetodeCombo"));
    // The caption is only for the eye; the item's data holds the name that is stored, and
    // refusal() reads that.
    for (const QString &method : paymentMethods())
        m_method->addItem(paymentMethodCaption(method), method);
    layout->addRow(tr("Method"), m_method);
    m_reference->setObjectName(QStringLiteral("BayarReferensiText"));
    m_reference->setMaxLength(100);
    layout->addRow(tr("Reference"), m_reference);
    m_reason->setObjectName(QStringLiteral("BayarAlasanText"));
    m_reason->setMaxLength(200);
    m_reason->setPlaceholderText(tr("Required for a negative amount"));
    layout->addRow(tr("Reason"), m_reason);
    m_refusal->setWordWrap(true);
    layout->addRow(m_refusal);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Save"));
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PaymentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PaymentDialog::reject);
    // With the text selected, the first key typed replaces the suggested amount.
    m_amount->setFocus();
    m_amount->selectAll();
}

void PaymentDialog::accept()
{
    QString refused;
    // Reading the text or adding it to what was paid may throw; caught here, it becomes a sentence
    // like any other refusal and the dialog stays open.
    try {
        refused = refusal();
    } catch (const Failure &failure) {
        refused = clerkSentence(failure.number());  // an amount beyond the range
    }
    // Set on every try, so an earlier refusal is cleared when the fields pass.
    m_refusal->setText(refused);
    if (refused.isEmpty())
        QDialog::accept();
}

// The checks run from the amount down, and the first that fails gives the sentence. The payment's
// fields are written only after the last check, so a refused try leaves them as they were.
QString PaymentDialog::refusal()
{
    const std::optional<Amount> amount = TextToAmountIfNumber(m_amount->text());
    if (!amount) {
        return tr("The amount is not a number: type it in rupiah with digits only, e.g. %1 or %2.")
            .arg(FormatAmount(Amount::fromUnits(1500000)), QStringLiteral("1500000"));
    }
    if (*amount == Amount())
        return clerkSentence(FailureNumber::PaymentWithoutAmount);
    if (m_method->currentIndex() < 0)
        return clerkSentence(FailureNumber::PaymentMethodUnknown);
    if (holdsControlCharacter(m_reference->text()) || holdsControlCharacter(m_reason->text()))
        return tr("The reference and the reason cannot hold control characters or line breaks.");
    // A reason of spaces alone counts as none, though a reason that passes is kept just as typed.
    if (*amount < Amount() && m_reason->text().trimmed().isEmpty())
        return clerkSentence(FailureNumber::ReversalWithoutReason);
    // With a bill of 1.500.000 and 1.000.000 paid, 500.000 passes and 600.000 is refused. A bill
    // without an amount has no upper limit here.
    if (m_bill.amount && m_bill.paid + *amount > *m_bill.amount)
        return clerkSentence(FailureNumber::PaymentBeyondBill);
    // With 500.000 paid, a reversal of -500.000 brings the sum to zero and passes; -600.000 is
    // refused.
    if (m_bill.paid + *amount < Amount())
        return clerkSentence(FailureNumber::ReversalBeyondPaid);
    m_payment.metode = m_method->currentData().toString();
    m_payment.jumlah = *amount;
    m_payment.referensi = m_reference->text();
    m_payment.alasan = m_reason->text();
    return {};
}
