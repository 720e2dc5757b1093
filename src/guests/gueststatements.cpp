#include "guests/gueststatements.h"

#include "conversions/conversions.h"

#include <algorithm>

namespace {

// Every form of the search lists the same columns in the same order; the
// matching bills (noktp, tanggalcekout) come from the form's own source, in
// whose order the newest are taken (an index's, where it has one).
// '!' escapes the pattern's '%', '_' and itself, whatever the server's
// backslash setting.
QString staysStatement(const QString &matching)
{
    return QStringLiteral("select b.tanggalcekout, b.noktp, b.namatamu, b.idkamar, "
                          "case when h.idtutuphari is null then k.kamar else t.kamar end as kamar, b.lamainap, "
                          "case when h.idtutuphari is null then k.tarif * b.lamainap else t.tagihan end as tagihan "
                          "from (%1) cari join bill b on b.noktp = cari.noktp and b.tanggalcekout = cari.tanggalcekout "
                          "left join kamar k on k.idkamar = b.idkamar "
                          "left join hariditutup h on h.tanggalcekout = b.tanggalcekout "
                          "left join tagihanditutup t on t.idtutuphari = h.idtutuphari and t.noktp = b.noktp "
                          "order by cari.tanggalcekout desc, cari.noktp limit %2")
        .arg(matching)
        .arg(FoundStays::MostShown);
}

QString countStatement(const QString &matching)
{
    return QStringLiteral("select count(*) as semua from (%1) cari").arg(matching);
}

// The first characters a clerk types (four digits, three letters) find their
// bills through sql/tamu.sql's table of beginnings, in the order shown.
bool isBeginning(const StaySearch &search)
{
    const qsizetype length = search.text.toUcs4().size();
    return (search.kind == StaySearch::Kind::Number && length == StaySearch::NumberDigits)
           || (search.kind == StaySearch::Kind::NameWord && length == StaySearch::NameLetters);
}

QString matchingBills(const StaySearch &search)
{
    if (isBeginning(search))
        return QStringLiteral("select noktp, tanggalcekout from awalcari where awal = ?");
    switch (search.kind) {
    case StaySearch::Kind::Number:
        return QStringLiteral("select noktp, tanggalcekout from bill where noktp like ? escape '!'");
    case StaySearch::Kind::NameWord:
        return QStringLiteral("select distinct noktp, tanggalcekout from katanama where kata like ? escape '!'");
    case StaySearch::Kind::NameStart:
        // Found through the text's longest word, then the whole text.
        return QStringLiteral("select distinct k.noktp, k.tanggalcekout from katanama k join bill n "
                              "on n.noktp = k.noktp and n.tanggalcekout = k.tanggalcekout "
                              "where k.kata like ? escape '!' and n.namatamu like ? escape '!'");
    case StaySearch::Kind::TooShort: break;
    }
    return {};
}

QString literally(const QString &text)
{
    QString pattern;
    for (const QChar c : text) {
        if (c == u'!' || c == u'%' || c == u'_')
            pattern += u'!';
        pattern += c;
    }
    return pattern;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

// The longest run of a name's word characters in the text (as sql/tamu.sql
// cuts names into words).
QString longestWord(const QString &text)
{
    QString longest;
    QString run;
    for (const QChar c : text + u' ') {
        if (isWordCharacter(c)) {
            run += c;
            continue;
        }
        if (run.size() > longest.size())
            longest = run;
        run.clear();
    }
    return longest;
}

// The values the form's statement takes.
QStringList patternsOf(const StaySearch &search)
{
    if (isBeginning(search))
        return {search.kind == StaySearch::Kind::Number ? u'#' + search.text : search.text};
    if (search.kind == StaySearch::Kind::NameStart)
        return {literally(longestWord(search.text)) + u'%', u'%' + literally(search.text) + u'%'};
    return {literally(search.text) + u'%'};
}

}  // namespace

StaySearch StaySearch::of(const QString &typed)
{
    StaySearch search;
    search.text = typed.trimmed();
    const QString &text = search.text;
    const bool digitsOnly = !text.isEmpty()
                            && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digitsOnly) {
        if (text.size() >= NumberDigits)
            search.kind = Kind::Number;
        return search;
    }
    // Letters counted as the clerk sees them: a character outside the
    // basic plane counts once.
    qsizetype letters = 0;
    for (const char32_t c : text.toUcs4())
        letters += QChar::isLetter(c) ? 1 : 0;
    if (letters < NameLetters)
        return search;
    search.kind = std::all_of(text.cbegin(), text.cend(), isWordCharacter) ? Kind::NameWord : Kind::NameStart;
    return search;
}

FoundStays searchStays(Connection &connection, const StaySearch &search)
{
    FoundStays found;
    if (search.kind == StaySearch::Kind::TooShort)
        return found;
    const QString matching = matchingBills(search);
    const auto patterns = patternsOf(search);
    {
        ResultSet rows = connection.query(staysStatement(matching), patterns);
        while (rows.next()) {
            const DbValue tagihan = rows.value(u"tagihan");
            found.shown.push_back({QDate::fromString(*rows.value(u"tanggalcekout").text, Qt::ISODate),
                                   NullToEmpty(rows.value(u"noktp")), NullToEmpty(rows.value(u"namatamu")),
                                   NullToEmpty(rows.value(u"idkamar")), NullToEmpty(rows.value(u"kamar")),
                                   NullToEmpty(rows.value(u"lamainap")),
                                   tagihan.isNull() ? std::nullopt : std::optional<Amount>(NullToZero(tagihan))});
        }
    }
    if (qsizetype(found.shown.size()) < FoundStays::MostShown) {
        found.count = qint64(found.shown.size());
    } else {
        ResultSet rows = connection.query(countStatement(matching), patterns);
        found.count = rows.next() ? rows.value(u"semua").text->toLongLong() : 0;
    }
    return found;
}
