// "Atur Pajak dan Layanan" (see taxsettingdialog.h).
#include "month/taxsettingdialog.h"

#include "bandreport/reportformat.h"
#include "tax/taxsplit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// In whole rupiah, as Amount::fromUnits takes it.
constexpr qint64 ExampleRate = 500000;
// Days as the entry window's pickers show them, whatever the desk's locale.
const QString DayFormat = QStringLiteral("dd/MM/yyyy");

// One line of the history. All four values go through a single arg call, so a value that held a
// percent sign and a digit would not be taken for a placeholder.
QString settingLine(const TaxSetting &setting)
{
    return TaxSettingDialog::tr("From %1: PBJT %2, service %3, %4")
        .arg(setting.from.toString(DayFormat), formatTaxRate(setting.rates.taxBasisPoints),
             formatTaxRate(setting.rates.serviceBasisPoints),
             setting.rates.inclusive ? TaxSettingDialog::tr("included in room rates")
                                     : TaxSettingDialog::tr("added to room rates"));
}

// The field has no validator: any text of up to ten characters can be typed, and showExample
// judges it on each change.
QLineEdit *percentField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(10);
    return field;
}

}  // namespace

// The settings must come in order of their days, oldest first: the last one is taken as the
// latest, both for the day the dialog opens on and for the rates it starts from. The children are
// owned by the dialog through Qt's parent link.
TaxSettingDialog::TaxSettingDialog(const std::vector<TaxSetting> &given, QWidget *parent)
    : QDialog(parent)
    , m_from(new QDateEdit(this))
    , m_tax(percentField(QStringLiteral("TarifPbjtText"), this))
    , m_service(percentField(QStringLiteral("TarifLayananText"), this))
    , m_inclusive(new QCheckBox(tr("Room rates include service and PBJT"), this))
    , m_example(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("AturPajakDialog"));
    setWindowTitle(tr("Set Tax and Service"));
    auto *history = new QLabel(this);
    history->setObjectName(QStringLiteral("AturPajakRiwayat"));
    // Plain text, so that nothing in the lines is read as markup.
    history->setTextFormat(Qt::PlainText);
    history->setWordWrap(true);
    QStringList lines;
    for (const TaxSetting &setting : given)
        lines << settingLine(setting);
    history->setText(given.empty() ? tr("No tax and service rates are set yet.")
                                   : tr("Rates given so far:") + u'\n' + lines.join(u'\n'));

    m_from->setObjectName(QStringLiteral("PajakBerlakuDari"));
    m_from->setCalendarPopup(true);
    m_from->setDisplayFormat(DayFormat);
    const QDate today = QDate::currentDate();
    // With the latest setting from 1 March 2027 and today 10 January 2027, this gives 2 March;
    // with the latest already past, it gives today. It is only the day the dialog opens on, and
    // the picker sets no limits of its own.
    m_from->setDate(given.empty() ? today : std::max(today, given.back().from.addDays(1)));
    const TaxRates current = given.empty() ? TaxRates{} : given.back().rates;
    // The last character of the formatted rate is cut here and for service below, so that the
    // fields open on a bare number such as those typed by hand ("10", "7,5"); the labels give the
    // percent sign.
    m_tax->setText(formatTaxRate(current.taxBasisPoints).chopped(1));
    m_service->setText(formatTaxRate(current.serviceBasisPoints).chopped(1));
    m_inclusive->setObjectName(QStringLiteral("TarifTermasukCheck"));
    m_inclusive->setChecked(current.inclusive);
    m_example->setObjectName(QStringLiteral("AturPajakContoh"));
    m_example->setTextFormat(Qt::PlainText);
    m_example->setWordWrap(true);

    auto *form = new QFormLayout(this);
    form->addRow(history);
    form->addRow(tr("From:"), m_from);
    form->addRow(tr("PBJT (%, 0 to 10):"), m_tax);
    form->addRow(tr("Service (%, 0 to 21):"), m_service);
    form->addRow(QString(), m_inclusive);
    form->addRow(m_example);
    form->addRow(m_buttons);
    // A plain accept is enough, as showExample keeps OK disabled while a rate cannot be used.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the fields have their first values, so filling them above does not run
    // showExample half way through the setup.
    connect(m_tax, &QLineEdit::textChanged, this, &TaxSettingDialog::showExample);
    connect(m_service, &QLineEdit::textChanged, this, &TaxSettingDialog::showExample);
    connect(m_inclusive, &QCheckBox::toggled, this, &TaxSettingDialog::showExample);
    // No signal has reached showExample yet; this first call sets the example line and the state
    // of OK.
    showExample();
}

QDate TaxSettingDialog::from() const
{
    return m_from->date();
}

// The rates are in basis points, hundredths of a percent: "7,5" is 750. A text that is no
// percentage counts as 0 here, which is why the result means something only while OK is enabled.
TaxRates TaxSettingDialog::rates() const
{
    return {typedPercent(m_tax->text()).value_or(0), typedPercent(m_service->text()).value_or(0),
            m_inclusive->isChecked()};
}

// Runs at each change of a rate or of the check box, and either shows the example or says what is
// wrong. PBJT is judged first, so with both rates wrong the line speaks of PBJT until that one is
// mended.
void TaxSettingDialog::showExample()
{
    const std::optional<int> tax = typedPercent(m_tax->text());
    const std::optional<int> service = typedPercent(m_service->text());
    QString why;
    if (!tax || *tax > HighestTaxBasisPoints)
        why = tr("PBJT is a percentage from 0 to 10, with at most two decimals (\"10\", \"7,5\").");
    else if (!service || *service > HighestServiceBasisPoints)
        why = tr("Service is a percentage from 0 to 21, with at most two decimals (\"10\", \"7,5\").");
    // Set on every run, both ways, so that OK comes back as soon as the text is right again.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
    if (!why.isEmpty()) {
        m_example->setText(why);
        return;
    }
    // Both texts have passed above, so rates() reads the same values and its fallback to 0 plays
    // no part in the example.
    const Amount rate = Amount::fromUnits(ExampleRate);
    const TaxSplit split = splitAmount(rate, rates());
    m_example->setText(tr("A room rate of %1 then comes to DPP %2, service %3, PBJT %4; the guest pays %5.")
                           .arg(formatReportAmount(rate), formatReportAmount(split.base),
                                formatReportAmount(split.service), formatReportAmount(split.tax),
                                formatReportAmount(split.total())));
}
