// "Cari Tamu" and the returning guest among millions of stays whose names
// and numbers are spread as a hotel's are: names of a first and a last
// name from lists of forty and fifty, numbers that begin with one of a
// hundred regions' four digits. The stays are seeded on days of their own
// and removed afterwards.
#include "benchday.h"
#include "benchtable.h"
#include "benchwindow.h"
#include "measures.h"

#include "db/connection.h"
#include "db/desk.h"
#include "entry/entrystatements.h"
#include "guests/gueststatements.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

const QDate FirstDay(2300, 1, 1);
constexpr int StaysPerDay = 1369;  // as BenchYears's days
constexpr int SeedChunk = 500000;

const char *const FirstNames = "'Budi','Siti','Agus','Dewi','Rudi','Sri','Andi','Wati','Joko','Ani','Hadi','Rina',"
                               "'Eko','Yuni','Dedi','Lina','Asep','Nur','Bambang','Ratna','Iwan','Maya','Dian',"
                               "'Fitri','Hendra','Indah','Yusuf','Putri','Rizki','Ayu','Fajar','Lestari','Gilang',"
                               "'Sari','Teguh','Wulan','Bayu','Citra','Arif','Nia'";
const char *const LastNames
    = "'Santoso','Wijaya','Saputra','Hidayat','Kusuma','Pratama','Setiawan','Nugroho','Gunawan','Sutanto',"
      "'Siregar','Nasution','Lubis','Harahap','Simanjuntak','Sihombing','Tanjung','Purba','Ginting','Sembiring',"
      "'Halim','Tan','Lim','Wibowo','Susanto','Kurniawan','Permana','Ramadhan','Firmansyah','Hakim',"
      "'Rahman','Hasibuan','Daulay','Pohan','Rangkuti','Matondang','Batubara','Pane','Manurung','Sitompul',"
      "'Wahyudi','Sulistyo','Handoko','Suryadi','Prasetyo','Utomo','Mahendra','Anggraini','Puspita','Maharani'";

QString regions()
{
    QStringList codes;
    for (const int province : {11, 12, 13, 14, 16, 18, 31, 32, 33, 34, 35, 36, 51, 52, 53, 61, 64, 71, 73, 91}) {
        for (int regency = 1; regency <= 5; ++regency)
            codes << QStringLiteral("'%1%2'").arg(province).arg(regency + 70, 2, 10, QLatin1Char('0'));
    }
    return codes.join(u',');  // a hundred
}

class GuestDays
{
public:
    explicit GuestDays(const BenchDay &client) : m_client(client) { remove(); }
    ~GuestDays()
    {
        try {
            remove();
        } catch (const std::exception &) {
            // scripts/bench removes them again when the program has ended.
        }
    }
    GuestDays(const GuestDays &) = delete;
    GuestDays &operator=(const GuestDays &) = delete;

    // With the name words' triggers on: the words and beginnings are
    // written as a desk's saves write them.
    void seed(int stays) const
    {
        for (int first = 1; first <= stays; first += SeedChunk) {
            m_client.administerWithoutTimeLimit(
                QStringLiteral("insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)"
                               " select concat(elt(1 + seq %% 100, %1), lpad(seq, 12, '0')),"
                               " date '%2' + interval ((seq - 1) div %3) day,"
                               " concat(elt(1 + seq %% 40, %4), ' ', elt(1 + (seq div 40) %% 50, %5)),"
                               " elt(1 + seq %% 6, '101', '102', '201', '202', '301', 'S1'), 1 + seq %% 5"
                               " from seq_%6_to_%7")
                    .arg(regions(), FirstDay.toString(Qt::ISODate))
                    .arg(StaysPerDay)
                    .arg(QLatin1String(FirstNames), QLatin1String(LastNames))
                    .arg(first)
                    .arg(std::min(first + SeedChunk - 1, stays))
                    .replace(QStringLiteral("%%"), QStringLiteral("%")));
        }
    }

    // The words and beginnings first, at once: the bills' own triggers then
    // find none to delete.
    void remove() const
    {
        m_client.administerWithoutTimeLimit(
            QStringLiteral("delete from katanama where tanggalcekout >= '%1';"
                           "delete from awalcari where tanggalcekout >= '%1';"
                           "delete from bill where tanggalcekout >= '%1';"
                           "delete from riwayat where tanggalcekout_lama >= '%1' or tanggalcekout_baru >= '%1'")
                .arg(FirstDay.toString(Qt::ISODate)));
    }

private:
    const BenchDay &m_client;
};

// Times a search by its text, a run a text of the list in turn (so that no
// two runs in a row ask the same), checking it found some.
Samples timedSearches(const Runs &runs, Connection &connection, const QStringList &texts)
{
    Samples samples;
    for (const QString &text : texts)
        searchStays(connection, StaySearch::of(text));  // each statement prepared before it is timed
    for (RunCounter run(runs.lists * 20, runs.budgetMilliseconds); run.more();) {
        const QString &text = texts.at(qsizetype(samples.count()) % texts.size());
        samples.time([&] {
            if (searchStays(connection, StaySearch::of(text)).shown.empty())
                throw std::runtime_error("a search found nothing: " + text.toStdString());
        });
    }
    return samples;
}

// The same search on one day's bills alone: what a clerk paging day by day
// would have asked of the day list's select.
Samples timedDaySearches(const Runs &runs, Connection &connection, QDate day, const QString &column,
                         const QStringList &texts)
{
    const QString statement
        = QStringLiteral("select b.tanggalcekout, b.noktp, b.namatamu, b.idkamar, k.kamar, b.lamainap, "
                         "k.tarif * b.lamainap as tagihan from bill b left join kamar k on k.idkamar = b.idkamar "
                         "where b.tanggalcekout = ? and b.%1 like ? order by b.noktp limit 500")
              .arg(column);
    Samples samples;
    for (RunCounter run(runs.lists * 20, runs.budgetMilliseconds); run.more();) {
        const QString &text = texts.at(qsizetype(samples.count()) % texts.size());
        samples.time([&] {
            ResultSet rows = connection.query(statement, {day.toString(Qt::ISODate), text + u'%'});
            while (rows.next()) {}
        });
    }
    return samples;
}

double p95(const Samples &samples)
{
    std::vector<qint64> values = samples.values();
    std::sort(values.begin(), values.end());
    return double(values.at(std::min(values.size() - 1, values.size() * 95 / 100)));
}

// Per character of a number typed, the returning guest's look-up beside the
// room's, taking turns.
void measureReturningGuest(const Runs &runs, Connection &connection, std::vector<BenchRow> &table)
{
    const QString number = QStringLiteral("3171000000012345");
    Samples guest, room;
    for (int i = 1; i <= number.size(); ++i) {
        selectGuestStays(connection, number.left(i));
        selectRoom(connection, number.left(i));
    }
    for (RunCounter run(runs.lookups, runs.budgetMilliseconds); run.more();) {
        const QString typed = number.left(1 + qsizetype(guest.count()) % number.size());
        guest.time([&] { selectGuestStays(connection, typed); });
        room.time([&] { selectRoom(connection, typed); });
    }
    table.push_back({QStringLiteral("Returning guest look-up per character of the number"),
                     {},
                     QString::number(guest.count()),
                     formatDuration(guest.median()),
                     formatDuration(guest.p99()),
                     QStringLiteral("the room look-up %1").arg(formatDuration(room.median())),
                     guest.median() / room.median(),
                     QStringLiteral("<= 1.3x"),
                     guest.median() / room.median() <= 1.3});
}

}  // namespace

void measureGuestSearch(const Runs &runs, const BenchDay &client, int stays, std::vector<BenchRow> &table)
{
    GuestDays days(client);
    days.seed(stays);
    Connection opening;
    Connection &connection = openedWindowConnection(opening);
    const QDate day = FirstDay.addDays(stays / StaysPerDay / 2);
    const QString staysText = formatCount(stays);

    const QStringList numbers = {QStringLiteral("3171"), QStringLiteral("3272"), QStringLiteral("5173"),
                                 QStringLiteral("1174")};
    const QStringList names = {QStringLiteral("Bud"), QStringLiteral("Sit"), QStringLiteral("Wij"),
                               QStringLiteral("Sir")};
    const Samples byNumber = timedSearches(runs, connection, numbers);
    const Samples byNumberOnDay = timedDaySearches(runs, connection, day, QStringLiteral("noktp"), numbers);
    const Samples byName = timedSearches(runs, connection, names);
    const Samples byNameOnDay = timedDaySearches(runs, connection, day, QStringLiteral("namatamu"), names);
    for (const auto &[what, all, onDay] :
         {std::tuple{QStringLiteral("Cari Tamu by a 4-digit number's beginning (500 newest and the count)"), &byNumber,
                     &byNumberOnDay},
          std::tuple{QStringLiteral("Cari Tamu by a 3-letter name word's beginning (500 newest and the count)"),
                     &byName, &byNameOnDay}}) {
        table.push_back({what, staysText, QString::number(all->count()), formatDuration(all->median()),
                         QStringLiteral("p95 %1").arg(formatDuration(p95(*all))),
                         QStringLiteral("the same on one day's %1 bills: p95 %2")
                             .arg(formatCount(StaysPerDay), formatDuration(p95(*onDay))),
                         p95(*all) / p95(*onDay), QStringLiteral("p95 < 20 ms"), p95(*all) < 20e6});
    }
    measureReturningGuest(runs, connection, table);
}
