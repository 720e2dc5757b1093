// TextToAmount on any bytes, read as UTF-8 and as UTF-16, in the locales the
// front desk may run under: it returns an amount or throws overflow (6) and
// nothing else. Every amount the input makes (its first eight bytes as a
// count of ten-thousandths, and whatever TextToAmount read) comes back from
// TextToAmount(FormatAmount(amount)) as the amount rounded to the locale's
// currency decimals, or as overflow where that rounding leaves the range.
#include "conversions/conversions.h"
#include "failure/failure.h"
#include "money/amount.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct CurrencyLocale
{
    const char *name;
    int decimals;  // of its currency, as toCurrencyString shows it
    QLocale locale;
};

const std::array<CurrencyLocale, 9> &currencyLocales()
{
    static const std::array<CurrencyLocale, 9> locales{{
        {"id_ID", 2, QLocale(QStringLiteral("id_ID"))},
        {"en_US", 2, QLocale(QStringLiteral("en_US"))},
        {"de_DE", 2, QLocale(QStringLiteral("de_DE"))},
        {"fr_FR", 2, QLocale(QStringLiteral("fr_FR"))},
        {"ja_JP", 0, QLocale(QStringLiteral("ja_JP"))},
        {"C", 2, QLocale::c()},
        {"ar_EG", 2, QLocale(QStringLiteral("ar_EG"))},
        {"fa_IR", 0, QLocale(QStringLiteral("fa_IR"))},
        {"hi_IN", 2, QLocale(QStringLiteral("hi_IN"))},
    }};
    return locales;
}

// The text's code units in hexadecimal, so that blanks and marks show.
QByteArray codeUnits(const QString &text)
{
    QByteArray units;
    for (QChar unit : text)
        units += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0') + ' ';
    return units;
}

QByteArray shown(const std::optional<Amount> &amount)
{
    return amount ? amount->toDecimalText().toUtf8() : QByteArrayLiteral("overflow (6)");
}

// The amount TextToAmount reads, or nothing for overflow; any other failure
// is a finding.
std::optional<Amount> read(const QString &text, const CurrencyLocale &currency)
{
    try {
        return TextToAmount(text, currency.locale);
    } catch (const Failure &failure) {
        if (failure.number() == 6)
            return std::nullopt;
        std::fprintf(stderr, "TextToAmount threw %lld \"%s\" in %s for the text %s(%s)\n",
                     static_cast<long long>(failure.number()), failure.description().toUtf8().constData(),
                     currency.name, text.toUtf8().constData(), codeUnits(text).constData());
        std::abort();
    }
}

void checkRoundTrip(Amount amount, const CurrencyLocale &currency)
{
    std::optional<Amount> expected;
    try {
        expected = amount.roundedTo(currency.decimals);
    } catch (const Failure &failure) {
        if (failure.number() != 6)
            std::abort();
    }
    const QString text = FormatAmount(amount, currency.locale);
    const std::optional<Amount> back = read(text, currency);
    if (back != expected) {
        std::fprintf(stderr, "%s in %s shows as %s(%s), read back as %s, expected %s\n",
                     amount.toDecimalText().toUtf8().constData(), currency.name, text.toUtf8().constData(),
                     codeUnits(text).constData(), shown(back).constData(), shown(expected).constData());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::int64_t count = 0;
    std::memcpy(&count, data, std::min(size, sizeof count));
    std::vector<Amount> amounts{Amount::fromTenThousandths(count)};

    std::u16string utf16(size / 2, u'\0');
    std::memcpy(utf16.data(), data, utf16.size() * sizeof(char16_t));
    const QString texts[] = {
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)),
        QString::fromUtf16(utf16.data(), qsizetype(utf16.size())),
    };
    for (const QString &text : texts) {
        for (const CurrencyLocale &currency : currencyLocales()) {
            if (const std::optional<Amount> amount = read(text, currency))
                amounts.push_back(*amount);
        }
    }

    std::sort(amounts.begin(), amounts.end());
    amounts.erase(std::unique(amounts.begin(), amounts.end()), amounts.end());
    for (Amount amount : amounts) {
        for (const CurrencyLocale &currency : currencyLocales())
            checkRoundTrip(amount, currency);
    }
    return 0;
}
