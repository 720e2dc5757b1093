#pragma once

#include "tax/taxsettings.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Atur Pajak dan Layanan" (object name "AturPajakDialog"): a manager gives
// the hotel new rates from a day on. The settings given so far are listed
// ("AturPajakRiwayat"); the day ("PajakBerlakuDari", by default the day
// after the latest given or today, whichever is later), PBJT
// ("TarifPbjtText", 0 to 10%) and service ("TarifLayananText", 0 to 21%)
// typed as "10" or "7,5", and whether room rates include them
// ("TarifTermasukCheck"). The line under the fields ("AturPajakContoh")
// says what a rate of Rp500.000 then comes to (DPP, service, PBJT, what the
// guest pays), or why OK waits: a rate that is no percentage, or one out of
// its range. The server checks all of it again.
class TaxSettingDialog : public QDialog
{
    Q_OBJECT

public:
    TaxSettingDialog(const std::vector<TaxSetting> &given, QWidget *parent = nullptr);

    QDate from() const;
    // The rates as typed; only once OK is enabled.
    TaxRates rates() const;

private:
    void showExample();

    QDateEdit *m_from;
    QLineEdit *m_tax;
    QLineEdit *m_service;
    QCheckBox *m_inclusive;
    QLabel *m_example;
    QDialogButtonBox *m_buttons;
};
