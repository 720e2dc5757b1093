#include "conversions/conversions.h"

#include <QChar>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int AmountDecimals = 4;
constexpr std::uint64_t PowersOfTen[AmountDecimals + 1] = {1, 10, 100, 1000, 10000};

// Where toCurrencyString puts the number text of a locale, and how many
// decimals it gives it.
struct CurrencyPattern
{
    QString prefix;  // around the number of a positive or zero amount
    QString suffix;
    QString negativePrefix;  // around the magnitude of a negative amount,
    QString negativeSuffix;  // the sign or parentheses included
    int decimals = 0;
};

// The texts before and after the number text in a currency text.
std::pair<QString, QString> around(const QString &currencyText, const QString &numberText)
{
    const qsizetype at = currencyText.lastIndexOf(numberText);
    Q_ASSERT(at >= 0);
    return {currencyText.left(at), currencyText.sliced(at + numberText.size())};
}

// toCurrencyString fills a fixed pattern with the locale's own number text,
// so the pattern shows around the number text of small probes, which double
// holds exactly. Without a negative form of its own the locale signs the
// number text, and the sign then falls into the negative prefix.
// Deriving it takes about 0.7 us, half of what formatting an amount takes,
// so FormatAmount keeps the pattern of the last locale it was asked for.
CurrencyPattern currencyPattern(const QLocale &locale)
{
    CurrencyPattern pattern;
    const QString probe = locale.toString(7);
    std::tie(pattern.prefix, pattern.suffix) = around(locale.toCurrencyString(qlonglong(7)), probe);
    std::tie(pattern.negativePrefix, pattern.negativeSuffix) = around(locale.toCurrencyString(qlonglong(-7)), probe);

    const QString one = locale.toCurrencyString(1.0);
    while (pattern.prefix + locale.toString(1.0, 'f', pattern.decimals) + pattern.suffix != one && pattern.decimals < 9)
        ++pattern.decimals;
    return pattern;
}

// Marks that may stand around a number and its sign without meaning anything:
// spaces of every kind and the direction marks of right-to-left locales.
bool isIgnorable(char32_t c)
{
    return QChar::isSpace(c) || c == 0x200E || c == 0x200F || c == 0x061C;
}

std::u32string_view trimmed(std::u32string_view text)
{
    while (!text.empty() && isIgnorable(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isIgnorable(text.back()))
        text.remove_suffix(1);
    return text;
}

int digitValue(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
}

// The locale's separators, signs and currency symbols, as code points and
// without the marks around them.
struct NumberTokens
{
    explicit NumberTokens(const QLocale &locale)
        : decimalPoint(locale.decimalPoint().toStdU32String())
        , groupSeparator(locale.groupSeparator().toStdU32String())
        , spaceGroups(groupSeparator.size() == 1 && QChar::isSpace(groupSeparator.front()))
    {
        add(negativeSigns, {QStringLiteral("-"), QString(QChar(0x2212)), locale.negativeSign()});
        add(positiveSigns, {QStringLiteral("+"), locale.positiveSign()});
        add(symbols, {locale.currencySymbol(QLocale::CurrencySymbol), locale.currencySymbol(QLocale::CurrencyIsoCode)});
    }

    // The length of the longest token that starts the text, or 0.
    static std::size_t match(std::u32string_view text, const std::vector<std::u32string> &tokens)
    {
        for (const std::u32string &token : tokens) {
            if (text.starts_with(token))
                return token.size();
        }
        return 0;
    }

    std::size_t groupSeparatorLength(std::u32string_view text) const
    {
        if (spaceGroups && !text.empty() && QChar::isSpace(text.front()))
            return 1;
        return text.starts_with(groupSeparator) ? groupSeparator.size() : 0;
    }

    std::u32string decimalPoint;
    std::u32string groupSeparator;
    bool spaceGroups;
    std::vector<std::u32string> negativeSigns;
    std::vector<std::u32string> positiveSigns;
    std::vector<std::u32string> symbols;

private:
    static void add(std::vector<std::u32string> &tokens, std::initializer_list<QString> texts)
    {
        for (const QString &text : texts) {
            const std::u32string code = text.toStdU32String();
            const std::u32string token(trimmed(code));
            if (!token.empty())
                tokens.push_back(token);
        }
        std::sort(tokens.begin(), tokens.end(),
                  [](const std::u32string &a, const std::u32string &b) { return a.size() > b.size(); });
    }
};

struct Affixes
{
    bool negative = false;
    bool signSeen = false;
    bool symbolSeen = false;
};

// Takes blanks, a sign and a currency symbol off the front of the text, each
// of the last two only once over the whole text.
void takeAffixes(std::u32string_view &rest, const NumberTokens &tokens, Affixes &affixes)
{
    while (!rest.empty()) {
        std::size_t length = 0;
        if (isIgnorable(rest.front())) {
            length = 1;
        } else if (!affixes.signSeen && (length = NumberTokens::match(rest, tokens.negativeSigns))) {
            affixes.negative = affixes.signSeen = true;
        } else if (!affixes.signSeen && (length = NumberTokens::match(rest, tokens.positiveSigns))) {
            affixes.signSeen = true;
        } else if (!affixes.symbolSeen && (length = NumberTokens::match(rest, tokens.symbols))) {
            affixes.symbolSeen = true;
        } else {
            return;
        }
        rest.remove_prefix(length);
    }
}

// Takes the digits with their separators off the front of the text and gives
// them as plain decimal text ("1234.5"); nothing when they are not a number.
std::optional<QString> takeDigits(std::u32string_view &rest, const NumberTokens &tokens)
{
    QString plain;
    bool digitSeen = false;
    bool decimalSeen = false;
    bool grouped = false;
    int groupDigits = 0;  // integer digits since the last group separator
    auto groupEnds = [&](bool last) { return !grouped || groupDigits == 3 || (!last && groupDigits == 2); };
    while (!rest.empty()) {
        const int digit = digitValue(rest.front());
        if (digit >= 0) {
            plain += QChar(u'0' + digit);
            digitSeen = true;
            groupDigits += decimalSeen ? 0 : 1;
            rest.remove_prefix(1);
            continue;
        }
        if (decimalSeen)
            break;
        if (rest.starts_with(tokens.decimalPoint)) {
            if (!groupEnds(true))
                return std::nullopt;
            plain += u'.';
            decimalSeen = true;
            rest.remove_prefix(tokens.decimalPoint.size());
            continue;
        }
        const std::size_t separator = groupDigits > 0 ? tokens.groupSeparatorLength(rest) : 0;
        if (separator == 0 || rest.size() == separator || digitValue(rest[separator]) < 0)
            break;
        if (!groupEnds(false))
            return std::nullopt;
        grouped = true;
        groupDigits = 0;
        rest.remove_prefix(separator);
    }
    if (!digitSeen || (!decimalSeen && !groupEnds(true)))
        return std::nullopt;
    return plain;
}

// The number the text shows as plain decimal text ("-1234.5"), or nothing
// when the text is not a number.
std::optional<QString> plainDecimalText(QStringView text, const QLocale &locale)
{
    // The tokens of the last locale asked for, as FormatAmount keeps its
    // pattern (per thread): the preview reads the rate the lookup has just
    // formatted.
    struct Remembered
    {
        QLocale locale;
        NumberTokens tokens;
    };
    thread_local std::optional<Remembered> last;
    if (!last || !(last->locale == locale))
        last.emplace(Remembered{locale, NumberTokens(locale)});
    const NumberTokens &tokens = last->tokens;
    const std::u32string whole = text.toString().toStdU32String();
    std::u32string_view rest = trimmed(whole);

    Affixes affixes;
    if (rest.size() >= 2 && rest.front() == U'(' && rest.back() == U')') {
        rest = trimmed(rest.substr(1, rest.size() - 2));
        affixes.negative = affixes.signSeen = true;
    }
    takeAffixes(rest, tokens, affixes);
    const std::optional<QString> digits = takeDigits(rest, tokens);
    takeAffixes(rest, tokens, affixes);
    if (!digits || !rest.empty())
        return std::nullopt;
    return affixes.negative ? QStringLiteral("-") + *digits : *digits;
}

// ASCII digits written in the locale's own digits.
QString localeDigits(const QString &asciiDigits, const QLocale &locale)
{
    QString digits;
    for (QChar digit : asciiDigits)
        digits += locale.toString(digit.digitValue());
    return digits;
}

}  // namespace

QString FormatSqlDate(QDate date)
{
    const QLatin1Char zero('0');
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, zero)
        .arg(date.month(), 2, 10, zero)
        .arg(date.day(), 2, 10, zero);
}

QString NullToEmpty(const DbValue &value, const QLocale &locale)
{
    if (value.isNull())
        return {};
    QString text = *value.text;
    if (!value.isNumber() || !text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.')) {
        text.chop(1);
        return text;
    }
    return text.replace(u'.', locale.decimalPoint());
}

Amount NullToZero(const DbValue &value)
{
    return value.isNull() ? Amount() : Amount::fromDecimalText(*value.text);
}

Amount TextToAmount(QStringView text, const QLocale &locale)
{
    return TextToAmountIfNumber(text, locale).value_or(Amount());
}

std::optional<Amount> TextToAmountIfNumber(QStringView text, const QLocale &locale)
{
    const std::optional<QString> plain = plainDecimalText(text, locale);
    if (!plain)
        return std::nullopt;
    return Amount::fromDecimalText(*plain);
}

std::optional<Amount> TypedAmount(QStringView text, const QLocale &locale)
{
    const std::optional<QString> plain = plainDecimalText(text, locale);
    if (!plain)
        return std::nullopt;
    return Amount::fromDecimalText(*plain);
}

QString FormatAmount(Amount amount, const QLocale &locale)
{
    // The pattern and grouping of the last locale asked for, kept per
    // thread: an export's worker formats beside the window's thread.
    struct Remembered
    {
        QLocale locale;
        CurrencyPattern pattern;
        QLocale grouping;
    };
    thread_local std::optional<Remembered> last;
    if (!last || !(last->locale == locale)) {
        QLocale grouping = locale;
        grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        last = Remembered{locale, currencyPattern(locale), grouping};
    }
    const CurrencyPattern &pattern = last->pattern;
    const QLocale &grouping = last->grouping;

    const int roundedDecimals = std::min(pattern.decimals, AmountDecimals);
    const Amount::Rounded rounded = amount.rounded(roundedDecimals);
    const std::uint64_t unit = PowersOfTen[roundedDecimals];

    QString number = grouping.toString(qulonglong(rounded.magnitude / unit));
    if (pattern.decimals > 0) {
        const QString fraction = QString::number(rounded.magnitude % unit).rightJustified(roundedDecimals, u'0')
                                 + QString(pattern.decimals - roundedDecimals, u'0');
        number += locale.decimalPoint() + localeDigits(fraction, locale);
    }
    if (rounded.negative)
        return pattern.negativePrefix + number + pattern.negativeSuffix;
    return pattern.prefix + number + pattern.suffix;
}
