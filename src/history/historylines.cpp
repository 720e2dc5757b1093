#include "history/historylines.h"

#include "bandreport/reportformat.h"
#include "conversions/conversions.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

class HistoryText
{
    Q_DECLARE_TR_FUNCTIONS(HistoryText)
};

// The order in which a line names the bill's fields: the guest first, as a
// person asks for a stay, then what a correction changes, then the
// identity-card number, and the check-out date (named only when it changed:
// else it is the heading's day).
constexpr BillField LineOrder[] = {BillField::Namatamu, BillField::Idkamar, BillField::Lamainap,
                                   BillField::Tagihan,  BillField::Noktp,   BillField::Tanggalcekout};

// A line shows at most this many characters of one value; the details and
// the tooltip show it whole.
constexpr int LongestValueInLine = 60;

// Between the parts of a line, and between a value before and after.
const QString PartSeparator = QStringLiteral(" · ");
const QString Arrow = QStringLiteral(" → ");
// Null (an unknown room or nights, the side of a change that does not exist).
const QString NullText = QStringLiteral("–");

bool sameBill(const BillValues &one, const BillValues &other)
{
    for (BillField field :
         {BillField::Noktp, BillField::Tanggalcekout, BillField::Namatamu, BillField::Idkamar, BillField::Lamainap}) {
        if (one[int(field)].text != other[int(field)].text)
            return false;
    }
    return true;
}

// A bill's identity as a key: its identity-card number and check-out date;
// empty for the side of a change that does not exist.
QString pairKey(const BillValues &values)
{
    const DbValue &noktp = values[int(BillField::Noktp)];
    if (noktp.isNull())
        return QString();
    return *noktp.text + u'\x1f' + values[int(BillField::Tanggalcekout)].text.value_or(QString());
}

// Which changes (newest first) are inserts that brought a bill back as it
// was when deleted: the newest older change of its pair in the list is that
// deletion. The trail cannot tell "Kembalikan" from the same values saved
// again; both return the deleted bill.
std::vector<bool> restores(const std::vector<TrailEntry> &entries)
{
    std::vector<bool> restored(entries.size(), false);
    QHash<QString, std::size_t> lastChange;  // the newest change of each pair so far, from the oldest on
    for (std::size_t row = entries.size(); row-- > 0;) {
        const TrailEntry &entry = entries[row];
        if (entry.action == QLatin1String("insert")) {
            const auto older = lastChange.constFind(pairKey(entry.after));
            restored[row] = older != lastChange.cend() && entries[*older].action == QLatin1String("delete")
                            && sameBill(entries[*older].before, entry.after);
        }
        for (const QString &key : {pairKey(entry.before), pairKey(entry.after)}) {
            if (!key.isEmpty())
                lastChange.insert(key, row);
        }
    }
    return restored;
}

// What the clerk calls each change.
// Newest first, as the trail is read; the stamps sort as text.
void sortNewestFirst(std::vector<TrailEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TrailEntry &one, const TrailEntry &other) { return one.time > other.time; });
}

QString actionCaption(const TrailEntry &entry, bool restored)
{
    if (restored)
        return HistoryText::tr("Restored");
    if (entry.action == QLatin1String("insert"))
        return HistoryText::tr("Added");
    if (entry.action == QLatin1String("update"))
        return HistoryText::tr("Corrected");
    if (entry.action == QLatin1String("delete"))
        return HistoryText::tr("Deleted");
    if (entry.action == QLatin1String("close"))
        return HistoryText::tr("Day closed");
    if (entry.action == QLatin1String("reopen"))
        return HistoryText::tr("Day reopened");
    if (entry.action == QLatin1String("payment"))
        return entry.paymentTakenBack ? HistoryText::tr("Payment taken back") : HistoryText::tr("Paid");
    if (entry.action == QLatin1String("receipt"))
        return HistoryText::tr("Receipt printed");
    return entry.action;
}

QString dateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("d MMMM yyyy"));
}

// The server's time of a change, "yyyy-mm-dd hh:mm:ss.ffffff", as the
// locale's long date and its time to the second (without a time zone: the
// server recorded none).
QString timeText(const QString &stamp, const QLocale &locale)
{
    const QDate date = QDate::fromString(stamp.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(stamp.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return stamp;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*(?<![A-Za-z'])t+(?![A-Za-z'])")));
    return locale.toString(date, QLocale::LongFormat) + u' ' + locale.toString(time, timeFormat.trimmed());
}

// A value as the details show it: the amount in the regional currency form
// (as the day list shows it), the date in the locale's words, anything else
// as the text stored; Null as the empty text.
QString valueText(BillField field, const DbValue &value, const QLocale &locale)
{
    if (value.isNull())
        return QString();
    if (field == BillField::Tagihan)
        return FormatAmount(NullToZero(value));
    if (field == BillField::Tanggalcekout) {
        const QDate date = QDate::fromString(*value.text, Qt::ISODate);
        return date.isValid() ? dateText(date, locale) : *value.text;
    }
    return *value.text;
}

QStringList valueTexts(const BillValues &values, const QLocale &locale)
{
    QStringList texts;
    for (int field = 0; field < BillFieldCount; ++field)
        texts << valueText(BillField(field), values[field], locale);
    return texts;
}

QString shortened(const QString &text)
{
    if (text.size() <= LongestValueInLine)
        return text;
    qsizetype kept = LongestValueInLine - 1;
    if (text.at(kept - 1).isHighSurrogate())  // never half a character
        --kept;
    return text.left(kept) + u'…';
}

// One field in a change: its values as shown (std::nullopt for Null or a
// side that does not exist), and whether the change altered it.
struct FieldChange
{
    std::optional<QString> before, after;
    bool changed = false;
};

// One part of a line (whole = false: values shortened, the guest's name
// without its caption, as a person reads a stay) or of the tooltip (whole):
// "old → new" where the field changed, else the one value, Null as a dash.
QString fieldPart(BillField field, const FieldChange &change, bool whole)
{
    const auto shown = [whole](const std::optional<QString> &text) {
        return !text ? NullText : whole ? *text : shortened(*text);
    };
    const QString value = change.changed ? shown(change.before) + Arrow + shown(change.after)
                                         : shown(change.after ? change.after : change.before);
    if (whole)
        return billFieldCaption(field) + QStringLiteral(": ") + value;
    return field == BillField::Namatamu ? value : billFieldCaption(field) + u' ' + value;
}

}  // namespace

// The entry window's captions of the bill's fields.
QString billFieldCaption(BillField field)
{
    switch (field) {
    case BillField::Noktp: return HistoryText::tr("ID Card No.");
    case BillField::Tanggalcekout: return HistoryText::tr("Check-out Date");
    case BillField::Namatamu: return HistoryText::tr("Guest Name");
    case BillField::Idkamar: return HistoryText::tr("Room");
    case BillField::Lamainap: return HistoryText::tr("Nights");
    case BillField::Tagihan: return HistoryText::tr("Amount");
    }
    return QString();
}

void mergeDayClosings(std::vector<TrailEntry> &entries, const std::vector<DayClosing> &closings)
{
    for (const DayClosing &closing : closings) {
        TrailEntry entry;
        entry.time = closing.time;
        entry.account = closing.account;
        entry.desk = closing.desk;
        entry.action = closing.closed ? QStringLiteral("close") : QStringLiteral("reopen");
        entry.note = closing.closed ? HistoryText::tr("%n bill(s), total %1", nullptr, int(closing.bills))
                                          .arg(formatReportAmount(closing.total))
                                    : HistoryText::tr("Reason: %1").arg(closing.reason);
        entries.push_back(std::move(entry));
    }
    sortNewestFirst(entries);
}

void mergeDayPayments(std::vector<TrailEntry> &entries, const std::vector<PaymentRecord> &payments)
{
    for (const PaymentRecord &payment : payments) {
        TrailEntry entry;
        entry.time = payment.time;
        entry.account = payment.account;
        entry.desk = payment.desk;
        entry.action = QStringLiteral("payment");
        QStringList parts{HistoryText::tr("ID Card No. %1: %2, %3")
                              .arg(payment.noktp, FormatAmount(payment.jumlah), paymentMethodCaption(payment.metode))};
        if (!payment.referensi.isEmpty())
            parts << HistoryText::tr("reference %1").arg(payment.referensi);
        if (!payment.alasan.isEmpty())
            parts << HistoryText::tr("reason: %1").arg(payment.alasan);
        entry.note = parts.join(QStringLiteral(", "));
        entry.paymentTakenBack = payment.jumlah < Amount();
        entries.push_back(std::move(entry));
    }
    sortNewestFirst(entries);
}

void mergeReceiptPrints(std::vector<TrailEntry> &entries, const std::vector<ReceiptPrint> &prints)
{
    for (const ReceiptPrint &print : prints) {
        TrailEntry entry;
        entry.time = print.time;
        entry.account = print.account;
        entry.desk = print.desk;
        entry.action = QStringLiteral("receipt");
        const QString number = QStringLiteral("%1").arg(print.number, 6, 10, QLatin1Char('0'));
        entry.note = (print.copy ? HistoryText::tr("Receipt %1, copy (Salinan), No. KTP %2")
                                 : HistoryText::tr("Receipt %1, original, No. KTP %2"))
                         .arg(number, print.noktp);
        entries.push_back(std::move(entry));
    }
    sortNewestFirst(entries);
}

std::vector<HistoryLine> historyLines(const std::vector<TrailEntry> &entries, const QLocale &locale)
{
    const QStringList columnTitles{HistoryText::tr("Time"), HistoryText::tr("Account"), HistoryText::tr("Desk"),
                                   HistoryText::tr("Action")};
    const std::vector<bool> restored = restores(entries);
    std::vector<HistoryLine> lines;
    lines.reserve(entries.size());
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const TrailEntry &entry = entries[row];
        const bool hasBefore = entry.action != QLatin1String("insert");
        const bool hasAfter = entry.action != QLatin1String("delete");
        HistoryLine line;
        line.stamp = entry.time;
        line.time = timeText(entry.time, locale);
        line.account = entry.account;
        line.desk = entry.desk.value_or(QString());
        line.action = actionCaption(entry, restored[row]);
        line.before = valueTexts(entry.before, locale);
        line.after = valueTexts(entry.after, locale);

        QStringList lineParts, tipLines{
                                   columnTitles[0] + QStringLiteral(": ") + entry.time,
                                   columnTitles[1] + QStringLiteral(": ") + entry.account,
                                   columnTitles[2] + QStringLiteral(": ") + (entry.desk ? line.desk : NullText),
                                   columnTitles[3] + QStringLiteral(": ") + line.action,
                               };
        for (BillField field : LineOrder) {
            const int at = int(field);
            FieldChange change;
            if (hasBefore && !entry.before[at].isNull())
                change.before = line.before[at];
            if (hasAfter && !entry.after[at].isNull())
                change.after = line.after[at];
            change.changed = hasBefore && hasAfter && entry.before[at].text != entry.after[at].text;
            tipLines << fieldPart(field, change, true);
            // Unchanged, the check-out date is the heading's day; Null says nothing.
            const bool plainShown = (change.before || change.after) && field != BillField::Tanggalcekout;
            if (change.changed || plainShown)
                lineParts << fieldPart(field, change, false);
        }
        line.bill = entry.note.isEmpty() ? lineParts.join(PartSeparator) : entry.note;
        if (!entry.note.isEmpty())
            tipLines << entry.note;
        line.toolTip = tipLines.join(u'\n');
        lines.push_back(std::move(line));
    }
    return lines;
}
