/*
 * Reads the hotel's dated tax settings, finds the one holding on a day, and turns rates between
 * basis points and text. Rates are whole basis points in memory, so 7.5 percent is 750, and become
 * text only towards the server, with a point, or the reader, with a comma. The day look-up is a
 * binary search that relies on the order in which the select returns the rows.
 */
#include "tax/taxsettings.h"

#include "db/connection.h"
#include "failure/failure.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString SelectTaxSettings = QStringLiteral(
    "select berlaku, tarifpajak, tariflayanan, termasuk from pajakhotel order by berlaku, idpajakhotel");
const QString SetTaxRatesCall = QStringLiteral("{ CALL pajak_atur(?, ?, ?, ?) }");

// A rate as the server takes it: "7.50".
QString serverPercent(int basisPoints)
{
    // The hundredths are padded to two digits: 5 basis points give "0.05", not "0.5".
    return QStringLiteral("%1.%2").arg(basisPoints / 100).arg(basisPoints % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

int basisPointsOfPercent(QStringView percent)
{
    // A percentage in ten-thousandths of a percent, exact; a basis point is
    // a hundred of them.
    const std::int64_t tenThousandths = Amount::fromDecimalText(percent).tenThousandths();
    constexpr std::int64_t PerBasisPoint = Amount::Scale / 100;
    // Both ends, 0 and 100 percent, pass. "7.50" is 75000 ten-thousandths and gives 750, while
    // "7.505" leaves a remainder of 50 and throws.
    if (tenThousandths % PerBasisPoint != 0 || tenThousandths < 0
        || tenThousandths > std::int64_t(TaxRates::BasisPointsPerWhole) * PerBasisPoint)
        throw Failure::typeMismatch();
    return int(tenThousandths / PerBasisPoint);
}

std::vector<TaxSetting> taxSettings(Connection &connection)
{
    std::vector<TaxSetting> settings;
    ResultSet rows = connection.query(SelectTaxSettings, {});
    while (rows.next()) {
        const QDate from = QDate::fromString(rows.value(u"berlaku").text.value_or(QString()), Qt::ISODate);
        if (!from.isValid())
            throw Failure::typeMismatch();
        settings.push_back({from,
                            {basisPointsOfPercent(rows.value(u"tarifpajak").text.value_or(QString())),
                             basisPointsOfPercent(rows.value(u"tariflayanan").text.value_or(QString())),
                             rows.value(u"termasuk").text.value_or(QString()) != u"0"}});
    }
    return settings;
}

// The result points into settings, so it holds only while that vector lives unchanged. Equal days
// are passed over together, which lets the last of them win.
const TaxSetting *settingOn(const std::vector<TaxSetting> &settings, QDate day)
{
    // The first setting from a later day; the one before it holds.
    const auto later = std::upper_bound(settings.cbegin(), settings.cend(), day,
                                        [](QDate asked, const TaxSetting &setting) { return asked < setting.from; });
    return later == settings.cbegin() ? nullptr : &*std::prev(later);
}

TaxRates ratesOn(const std::vector<TaxSetting> &settings, QDate day)
{
    const TaxSetting *setting = settingOn(settings, day);
    return setting ? setting->rates : TaxRates{};
}

QString formatTaxRate(int basisPoints)
{
    QString text = QStringLiteral("%1,%2").arg(basisPoints / 100).arg(basisPoints % 100, 2, 10, QLatin1Char('0'));
    // The comma ends this loop, so 1000 goes from "10,00" to "10," and keeps the zero of its whole
    // part.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u','))
        text.chop(1);
    return text + u'%';
}

std::optional<int> typedPercent(QStringView text)
{
    QString plain = text.trimmed().toString();
    if (plain.endsWith(u'%'))
        plain = plain.chopped(1).trimmed();
    plain.replace(u',', u'.');
    static const QRegularExpression Percent(QStringLiteral("^[0-9]{1,3}([.][0-9]{1,2})?$"));
    if (!Percent.match(plain).hasMatch())
        return std::nullopt;
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.left(point);
    // Padded on the right, since a single decimal means tenths: "7,5" gives 7 and "50", hence 750
    // rather than 705.
    const QString hundredths = point < 0 ? QString() : plain.mid(point + 1).leftJustified(2, u'0');
    return whole.toInt() * 100 + hundredths.toInt();
}

void setTaxRates(Connection &connection, QDate from, const TaxRates &rates)
{
    connection.execute(SetTaxRatesCall, {from.toString(Qt::ISODate), serverPercent(rates.taxBasisPoints),
                                         serverPercent(rates.serviceBasisPoints),
                                         rates.inclusive ? QStringLiteral("termasuk") : QStringLiteral("tidak")});
}
