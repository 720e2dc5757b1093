// While the clerk types: the room's name and rate for the code typed so far,
// and the bill, rate as shown times the nights typed.
#include "entry/entryform.h"

#include "entry/conversions.h"
#include "ui_entryform.h"

namespace {

const QString RoomLookupStatement = QStringLiteral("select kamar , tarif from kamar where idkamar = ?");

} // namespace

void EntryForm::KodeKamarText_Change()
{
    std::optional<QString> name, rate;
    bool found = false;
    {
        ResultSet rows = m_formConnection.query(RoomLookupStatement, {m_ui->KodeKamarText->text()});
        if (rows.next()) {
            found = true;
            // A room without a name shows an empty name; one without a rate
            // shows no rate, and so a zero bill.
            name = NullToEmpty(rows.value(u"kamar"));
            const DbValue tarif = rows.value(u"tarif");
            rate = tarif.isNull() ? QString() : FormatAmount(NullToZero(tarif));
        }
    }
    m_ui->KamarLabel->clear();
    m_ui->TarifLabel->clear();
    if (found) {
        m_ui->KamarLabel->setText(*name);
        m_ui->TarifLabel->setText(*rate);
    }
    LamaInapText_Change();
}

void EntryForm::LamaInapText_Change()
{
    const Amount rate = TextToAmount(m_ui->TarifLabel->text());
    const Amount nights = TextToAmount(m_ui->LamaInapText->text());
    m_ui->TagihanLabel->setText(FormatAmount(rate * nights));
}
