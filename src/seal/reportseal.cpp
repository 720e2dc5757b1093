/*
 * Reduces a day's report to a bill count, a total and hashes, stores these in the database, and
 * later says in words what has changed. printedDay() makes the contents, recordSeal() inserts them
 * and latestSeal() reads the newest ones back. sealNotice() compares the digests first and calls
 * differingLines() to count the changes if they differ. The hashes are taken over formatted text,
 * so a change to the columns, their order, a format or the separators makes unchanged days differ
 * from seals already stored.
 */
#include "seal/reportseal.h"

#include "bandreport/reportcolumns.h"
#include "bandreport/reportformat.h"
#include "db/connection.h"
#include "failure/failure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>

#include <algorithm>

namespace {

// The placeholders are filled in order by the list in recordSeal(). The line hashes travel as hex
// text and are stored as bytes.
const QString InsertSeal = QStringLiteral(
    "insert into segel (tanggalcekout, jumlahtagihan, total, digest, baris, cara, dicetak, akun, meja)\r\n"
    "values (?, ?, ?, ?, unhex(?), ?, now(), user(), @frontdesk_desk)");
// The highest idsegel counts as the latest seal, even when two have the same time. hex() turns the
// line hashes into text, which latestSeal() turns back.
const QString SelectLatestSeal = QStringLiteral(
    "select jumlahtagihan, total, digest, hex(baris) as baris, cara, dicetak, akun, meja\r\n"
    "from segel\r\n"
    "where tanggalcekout = ?\r\n"
    "order by idsegel desc\r\n"
    "limit 1");

// A line is matched by this field; the running number is left out of its hash.
constexpr QStringView LineKeyField = u"noktp";
constexpr QStringView RunningNumberField = u"no";
// These sizes are the layout of the stored line lists: with others, differingLines() would cut
// existing lists in the wrong places.
constexpr qsizetype HalfBytes = 8;
constexpr qsizetype LineBytes = 2 * HalfBytes;

QByteArray shortHash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(HalfBytes);
}

}  // namespace

// Two texts are built from each row: line has all cells and goes into the digest, rest lacks the
// key and the running number and goes into the line list.
PrintedDay printedDay(const ReportLayout &layout, const RowSet &rows)
{
    const std::vector<ReportColumn> columns = reportColumns(layout);
    std::vector<int> indexes;
    indexes.reserve(columns.size());
    for (const ReportColumn &column : columns)
        indexes.push_back(rows.columnIndex(column.field));

    PrintedDay printed;
    printed.billCount = int(rows.rowCount());
    printed.total = reportTotal(layout, rows);
    printed.lines.reserve(qsizetype(rows.rowCount()) * LineBytes);
    QCryptographicHash whole(QCryptographicHash::Sha256);
    QByteArray line;
    QByteArray rest;
    QByteArray key;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        line.clear();
        rest.clear();
        key.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // A column whose field is not in the rows counts as an empty cell, so its place in the
            // line is kept.
            const QByteArray cell = indexes[i] < 0
                                        ? QByteArray()
                                        : formatReportField(rows.value(row, indexes[i]), columns[i].format).toUtf8();
            line += cell;
            // The separator keeps cell borders apart: without it, "ab" and "c" would hash like "a"
            // and "bc".
            line += '\x1f';
            if (columns[i].field == LineKeyField) {
                key = cell;
            } else if (columns[i].field != RunningNumberField) {
                rest += cell;
                rest += '\x1f';
            }
        }
        line += '\x1e';
        whole.addData(line);
        // Key first, then the rest: differingLines() relies on this order. Three rows give 48
        // bytes.
        printed.lines += shortHash(key);
        printed.lines += shortHash(rest);
    }
    // The total goes in as printed, after the last line.
    whole.addData(formatReportAmount(printed.total).toUtf8());
    printed.digest = QString::fromLatin1(whole.result().toHex());
    return printed;
}

// Works on hashes alone. Lines with the same key are gathered from both lists, and equal ones are
// paired off whatever their order.
int differingLines(const QByteArray &then, const QByteArray &now)
{
    // Per identity-card number, the other cells' hashes then and now.
    QHash<QByteArray, std::pair<QList<QByteArray>, QList<QByteArray>>> byKey;
    // An incomplete piece at the end is passed over: 40 bytes are read as two lines.
    for (qsizetype at = 0; at + LineBytes <= then.size(); at += LineBytes)
        byKey[then.mid(at, HalfBytes)].first << then.mid(at + HalfBytes, HalfBytes);
    for (qsizetype at = 0; at + LineBytes <= now.size(); at += LineBytes)
        byKey[now.mid(at, HalfBytes)].second << now.mid(at + HalfBytes, HalfBytes);
    int differing = 0;
    for (auto &[before, after] : byKey) {
        qsizetype same = 0;
        for (const QByteArray &line : after) {
            const qsizetype found = before.indexOf(line);
            if (found >= 0) {
                // A matched line is taken out, so two equal lines now need two equal lines then.
                before.removeAt(found);
                ++same;
            }
        }
        // before has lost its matched lines, so adding same gives its first size. With x and y
        // then, and y and w now, same is 1 and max(1 + 1, 2) - 1 counts one changed line. A key
        // with one line then and none now gives max(1, 0) - 0, also one.
        differing += int(std::max(before.size() + same, after.size()) - same);
    }
    return differing;
}

void recordSeal(Connection &connection, QDate day, const PrintedDay &printed, QStringView way)
{
    // The total is passed as decimal text, which keeps it exact where a floating-point number
    // might not.
    connection.insert(InsertSeal,
                      {day.toString(Qt::ISODate), QString::number(printed.billCount), printed.total.toDecimalText(),
                       printed.digest, QString::fromLatin1(printed.lines.toHex()), way.toString()});
}

std::optional<Seal> latestSeal(Connection &connection, QDate day)
{
    ResultSet rows = connection.query(SelectLatestSeal, {day.toString(Qt::ISODate)});
    if (!rows.next())
        return std::nullopt;
    // For columns that must have a value: Null raises a Failure instead of passing as an empty
    // text.
    const auto text = [&](QStringView column) {
        const DbValue value = rows.value(column);
        if (value.isNull())
            throw Failure::invalidUseOfNull();
        return *value.text;
    };
    Seal seal;
    seal.billCount = text(u"jumlahtagihan").toInt();
    seal.total = Amount::fromDecimalText(text(u"total"));
    seal.digest = text(u"digest");
    seal.lines = QByteArray::fromHex(text(u"baris").toLatin1());
    seal.way = text(u"cara");
    seal.printedAt = QDateTime::fromString(text(u"dicetak"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    seal.account = text(u"akun");
    // Read without the helper above, because Null is allowed here.
    seal.desk = rows.value(u"meja").text;
    while (rows.next()) {}
    return seal;
}

namespace {

// QT_TRANSLATE_NOOP marks a text for the translation tools and this looks it up at run time, so
// both must name the same context.
QString translated(const char *text)
{
    return QCoreApplication::translate("ReportSeal", text);
}

// The locale's long date and long time, to the second, without the time
// zone: a seal's time is the server's clock, which records none.
QString longDateTimeFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::LongFormat) + u' ' + locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar character : format) {
        // Quoted parts of a format are literal words, so a t inside them stays. A doubled quote
        // switches twice and changes nothing.
        if (character == u'\'')
            quoted = !quoted;
        if (quoted || character != u't')
            kept += character;
    }
    // Removes the space that a dropped zone leaves behind: "HH:mm:ss t" ends as "HH:mm:ss".
    return kept.simplified();
}

}  // namespace

QString sealNotice(const std::optional<Seal> &seal, const PrintedDay &now, const QLocale &locale)
{
    if (!seal || seal->digest == now.digest)
        return {};
    const int differing = differingLines(seal->lines, now.lines);
    // Any other way is put into the text as it is stored, as in "exported to PDF".
    const QString how = seal->way == SealWay::Printed ? translated(QT_TRANSLATE_NOOP("ReportSeal", "printed"))
                        : seal->way == SealWay::Closed
                            ? translated(QT_TRANSLATE_NOOP("ReportSeal", "sealed as the day was closed"))
                            : translated(QT_TRANSLATE_NOOP("ReportSeal", "exported to %1")).arg(seal->way);
    const QString byWhom
        = seal->desk && !seal->desk->isEmpty()
              ? translated(QT_TRANSLATE_NOOP("ReportSeal", "%1 by %2 at %3")).arg(how, seal->account, *seal->desk)
              : translated(QT_TRANSLATE_NOOP("ReportSeal", "%1 by %2")).arg(how, seal->account);
    // Zero is possible: the digest covers the order and the running numbers, which the line count
    // ignores, so two bills that changed places give "0 lines differ".
    const QString lines = (differing == 1 ? translated(QT_TRANSLATE_NOOP("ReportSeal", "%1 line differs"))
                                          : translated(QT_TRANSLATE_NOOP("ReportSeal", "%1 lines differ")))
                              .arg(differing);
    // One arg() call fills all five places at once, so a percent sign in an account or desk name
    // is not taken for a placeholder.
    return translated(QT_TRANSLATE_NOOP("ReportSeal", "This day has changed since its report was last %1 on %2. "
                                                      "Total then %3, now %4; %5."))
        .arg(byWhom, locale.toString(seal->printedAt, longDateTimeFormat(locale)), formatReportAmount(seal->total),
             formatReportAmount(now.total), lines);
}
