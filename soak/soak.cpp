// A long clerk's shift on the real entry window and the test database:
// thousands of room lookups, saves, day lists, loads, corrections, deletions
// and report openings, chosen by a seeded random generator on a handful of
// days that no test uses. A model of what the database must hold, a map from
// (noktp, day) to the bill, predicts every list, every loaded bill and every
// refusal; at the end the database must equal the model exactly, and the
// process's memory must have stayed flat after the warm-up.
//
//   soak [ACTIONS [SEED]]   default 10000 actions, seed 1
//
// Run by scripts/soak (offscreen, the test data source after
// "scripts/db reset-test"); prints its figures and exits non-zero on any
// mismatch or on memory growth after the warm-up.
#include "entrywindow.h"

#include "bandreport/reportpageview.h"
#include "conversions/conversions.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <utility>

namespace {

// Days no test uses; the soak removes their bills at the start.
const QDate FirstDay(2041, 7, 1);
// The days run from 2041-07-01 to 2041-07-05. The removal at the start, the random days and the
// final comparison share this range, so a bill cannot end up on a day that is not checked.
constexpr int DayCount = 5;
// Together with the five days this makes 200 possible pairs, so the model never holds more than
// 200 bills and saves soon meet taken pairs.
constexpr int KtpCount = 40;  // few enough that the same pair comes up again
// Must be a multiple of ReportEvery. Memory is read only at those points, and without a reading at
// exactly this count the run is not judged on memory.
constexpr int WarmUpActions = 1000;
constexpr int ReportEvery = 1000;
// Growth of VmRSS allowed from the end of the warm-up to the end of the run:
// the allocator's own slack, far below what a leak of one object per action
// would add over thousands of actions.
constexpr long FlatMemoryKilobytes = 4096;

// The order must match the names in name(), which uses the value as an index.
enum class Kind { Lookup, Save, List, Load, Correct, Delete, Report };
// The weights add up to 100, so each one reads as a percentage. run adds them up itself, so
// another sum works too.
constexpr std::array<std::pair<Kind, int>, 7> Weights{{
    {Kind::Lookup, 20},
    {Kind::Save, 25},
    {Kind::List, 12},
    {Kind::Load, 15},
    {Kind::Correct, 12},
    {Kind::Delete, 10},
    {Kind::Report, 6},
}};
const char *name(Kind kind)
{
    constexpr const char *names[] = {"lookup", "save", "list", "load", "correct", "delete", "report"};
    return names[int(kind)];
}

// The apostrophes and the letters outside Latin-1 must survive the way into the database and back,
// or the lists and the final comparison differ.
const QStringList GuestNames{
    QStringLiteral("Budi Santoso"), QStringLiteral("Siti Rahmawati"), QStringLiteral("D'Arcy O'Neil"),
    QStringLiteral("Đặng Thị Hà"),  QStringLiteral("王小明"),         QStringLiteral("Ni Luh Putu Ayu"),
};

// The part of a bill outside its key, which is the noktp and the day. room holds the code as
// typed, not the room's name, and may name no existing room.
struct Bill
{
    QString name;
    QString room;
    int nights = 0;
    bool operator==(const Bill &) const = default;
};

// What the window should show for a room code. Read once at the start of the run, so the table
// kamar must not change while the soak runs.
struct Room
{
    QString name;
    Amount rate;
};

// Picks the number out of a line such as "VmRSS:   51234 kB", here 51234. Returns -1 when the file
// cannot be opened or has no such line, and run then makes no judgement on memory.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Reads until a line comes back empty, because files under /proc report a size of 0. A blank
    // line would still hold its newline, so it would not end the loop.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Each action drives the window, makes the same change in m_model where one is due, and compares
// what the window shows with what the model predicts. The random choices come from one generator,
// so a seed repeats its sequence as long as the table of rooms stays the same.
class Soak
{
public:
    explicit Soak(quint64 seed) : m_random(seed) {}

    bool run(int actions);

private:
    void lookUpRoom();
    void save();
    void listDay();
    void load();
    void correct();
    void remove();
    void openReport();

    // Clicks a listed bill and checks that the fields show it; the pair
    // loaded, or nothing when the day lists no bill.
    std::optional<std::pair<QString, QDate>> loadListedBill();
    void fillEntry(const QString &ktp, QDate day, const Bill &bill);
    void expectFailures(const char *action, const QString &number);
    void expectListed(const char *action);
    void check(bool holds, const char *action, const QString &detail);

    // Gives 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    QDate randomDay() { return FirstDay.addDays(pick(DayCount)); }
    // Padded to three digits, S000 to S039, so that sorting as text is also sorting by number.
    QString randomKtp() { return QStringLiteral("S%1").arg(pick(KtpCount), 3, 10, QLatin1Char('0')); }
    QString randomRoom();
    // The braces fix the order of the draws as name, room, nights, which a repeatable sequence
    // needs. Nights run from 1 to 14.
    Bill randomBill() { return {GuestNames.at(pick(int(GuestNames.size()))), randomRoom(), 1 + pick(14)}; }

    QStringList expectedRows(QDate day) const;
    QStringList expectedStored(QDate day) const;
    int billsOn(QDate day) const;
    bool compareDatabase();

    EntryWindow m_entry{attachReport};
    std::mt19937_64 m_random;
    // Keyed by room code. The sorted order matters to randomRoom, which turns a random index into
    // a room.
    std::map<QString, Room> m_rooms;
    // Sorted by noktp first, so picking out one day leaves its bills in noktp order, the order the
    // expected lists rely on.
    std::map<std::pair<QString, QDate>, Bill> m_model;  // (noktp, tanggalcekout) -> bill
    // The day the window's list shows. An action that moves the list's date picker must either
    // update this or set the picker back, since a loaded bill is looked up under this day.
    QDate m_listedDay;
    std::map<QString, int> m_counts;
    int m_mismatches = 0;
};

QString Soak::randomRoom()
{
    // Draws one index more than there are rooms. With 4 rooms the index is 0 to 4, and 4 stands
    // for the unknown code.
    const int index = pick(int(m_rooms.size()) + 1);
    if (index == int(m_rooms.size()))
        return QStringLiteral("X9");  // no such room: kept, with no rate
    return std::next(m_rooms.begin(), index)->first;
}

void Soak::check(bool holds, const char *action, const QString &detail)
{
    if (holds)
        return;
    // Each mismatch counts towards the result, but only the first 20 are printed.
    if (++m_mismatches <= 20)
        std::fprintf(stderr, "mismatch in %s: %s\n", action, qPrintable(detail));
}

// An empty number means that no message may have appeared. Otherwise there must be exactly one,
// containing the number. Callers pass it with its quotes, so '1062' does not match inside a longer
// number.
void Soak::expectFailures(const char *action, const QString &number)
{
    const QStringList messages = m_entry.failures.take();
    if (number.isEmpty()) {
        check(messages.isEmpty(), action, QStringLiteral("unexpected message: ") + messages.join(u'\n'));
        return;
    }
    check(messages.size() == 1 && messages.first().contains(number), action,
          QStringLiteral("expected one message with %1, got: %2").arg(number, messages.join(u'\n')));
}

// Compares the list with the model for m_listedDay, whichever day the action touched. A save on
// another day must therefore leave the shown rows as they were.
void Soak::expectListed(const char *action)
{
    const QStringList expected = expectedRows(m_listedDay);
    const QStringList shown = m_entry.rows();
    check(shown == expected, action,
          QStringLiteral("list of %1 shows\n  %2\nexpected\n  %3")
              .arg(m_listedDay.toString(Qt::ISODate), shown.join(QStringLiteral("\n  ")),
                   expected.join(QStringLiteral("\n  "))));
}

// Builds the list from the model alone: numbered rows in noktp order, then the total. An empty day
// still gives the total row, with a zero amount.
QStringList Soak::expectedRows(QDate day) const
{
    QStringList rows;
    Amount total;
    int number = 0;
    for (const auto &[key, bill] : m_model) {
        if (key.second != day)
            continue;
        // A bill with an unknown room stays in the list with a blank room name and a zero rate, so
        // it adds nothing to the total.
        const auto room = m_rooms.find(bill.room);
        const bool known = room != m_rooms.end();
        const Amount rate = known ? room->second.rate : Amount();
        // A rate of 150000 for 3 nights gives 450000.
        const Amount amount = rate * Amount::fromUnits(bill.nights);
        total += amount;
        rows << QStringList{QString::number(++number),
                            key.first,
                            bill.name,
                            known ? room->second.name : QString(),
                            FormatAmount(rate),
                            QString::number(bill.nights),
                            FormatAmount(amount)}
                    .join(u'|');
    }
    // Four blanks put the label in the rate column, and one more after it puts the sum under the
    // amounts.
    rows << QStringLiteral("||||Total Pendapatan||") + FormatAmount(total);
    return rows;
}

// The stored form of a day's bills: the room's code instead of its name, and no rate or amount.
// Text and order must match what storedBills returns, since the lists are compared as they are.
QStringList Soak::expectedStored(QDate day) const
{
    QStringList stored;
    for (const auto &[key, bill] : m_model) {
        if (key.second == day)
            stored << QStringList{key.first, bill.name, bill.room, QString::number(bill.nights)}.join(u'|');
    }
    return stored;
}

int Soak::billsOn(QDate day) const
{
    return int(
        std::count_if(m_model.begin(), m_model.end(), [day](const auto &entry) { return entry.first.second == day; }));
}

void Soak::fillEntry(const QString &ktp, QDate day, const Bill &bill)
{
    m_entry.type("KtpText", ktp);
    m_entry.type("NamaTamuText", bill.name);
    m_entry.type("KodeKamarText", bill.room);
    m_entry.type("LamaInapText", QString::number(bill.nights));
    m_entry.picker("CheckOutDTPicker")->setDate(day);
}

void Soak::lookUpRoom()
{
    const QString code = randomRoom();
    const int nights = 1 + pick(14);
    // Nights go in before the room code, so the amount can be worked out as soon as the code is
    // typed. The captions are read right after that, with no click between.
    m_entry.type("LamaInapText", QString::number(nights));
    m_entry.type("KodeKamarText", code);
    const auto room = m_rooms.find(code);
    const bool known = room != m_rooms.end();
    const QStringList shown{m_entry.caption("KamarLabel"), m_entry.caption("TarifLabel"),
                            m_entry.caption("TagihanLabel")};
    // For an unknown room the rate label is expected blank while the amount shows a formatted
    // zero. The list differs here, as it shows a formatted zero for the rate too.
    const QStringList expected{known ? room->second.name : QString(),
                               known ? FormatAmount(room->second.rate) : QString(),
                               FormatAmount(known ? room->second.rate * Amount::fromUnits(nights) : Amount())};
    check(shown == expected, "lookup",
          QStringLiteral("%1 shows %2, expected %3").arg(code, shown.join(u'|'), expected.join(u'|')));
    expectFailures("lookup", QString());
}

void Soak::save()
{
    const QString ktp = randomKtp();
    const QDate day = randomDay();
    const Bill bill = randomBill();
    fillEntry(ktp, day, bill);
    m_entry.click("SimpanCommand");

    const auto key = std::make_pair(ktp, day);
    // The pair is the key, so a second save must fail with MySQL's duplicate key error 1062. The
    // model stays as it is and the typed values must remain in the fields.
    if (m_model.contains(key)) {
        ++m_counts[QStringLiteral("save refused")];
        expectFailures("save", QStringLiteral("'1062'"));
        check(m_entry.text("KtpText")->text() == ktp && m_entry.text("NamaTamuText")->text() == bill.name, "save",
              QStringLiteral("a refused save did not keep the fields"));
        return;
    }
    // Reached only for a new pair. The model has to change before expectListed, which derives the
    // expected rows from it.
    m_model[key] = bill;
    expectFailures("save", QString());
    check(m_entry.text("KtpText")->text().isEmpty(), "save", QStringLiteral("fields not emptied after a save"));
    expectListed("save");
}

void Soak::listDay()
{
    m_listedDay = randomDay();
    m_entry.picker("ListViewDTPicker")->setDate(m_listedDay);
    m_entry.click("TampilCommand");
    expectFailures("list", QString());
    expectListed("list");
}

std::optional<std::pair<QString, QDate>> Soak::loadListedBill()
{
    const int bills = m_entry.rowCount() - 1;  // the last row is the total
    // With no bills the list has just its total row, so the count is 0 and there is nothing to
    // click.
    if (bills <= 0)
        return std::nullopt;
    const int row = pick(bills);
    // Read before the click, so the loaded fields are checked against the row that was chosen.
    // Column 1 is the noktp, as in expectedRows.
    const QString ktp = m_entry.cell(row, 1);
    m_entry.clickRow(row);
    expectFailures("load", QString());

    const auto key = std::make_pair(ktp, m_listedDay);
    const auto found = m_model.find(key);
    check(found != m_model.end(), "load", QStringLiteral("listed bill %1 is not in the model").arg(ktp));
    // The mismatch is already recorded. Without this return the comparison below would dereference
    // the end of the map.
    if (found == m_model.end())
        return std::nullopt;
    const Bill shown{m_entry.text("NamaTamuText")->text(), m_entry.text("KodeKamarText")->text(),
                     m_entry.text("LamaInapText")->text().toInt()};
    check(m_entry.text("KtpText")->text() == ktp && m_entry.picker("CheckOutDTPicker")->date() == m_listedDay
              && shown == found->second,
          "load", QStringLiteral("bill %1 loaded as %2|%3|%4").arg(ktp, shown.name, shown.room).arg(shown.nights));
    return key;
}

void Soak::load()
{
    if (!loadListedBill())
        ++m_counts[QStringLiteral("load of an empty list")];
}

void Soak::correct()
{
    const Bill bill = randomBill();
    // Four times in five a listed bill is loaded first. The typed pair is used for the fifth, and
    // also when the list is empty or the loading gave no bill.
    bool noBill = false;
    // Mostly a listed bill, sometimes a pair typed by hand.
    if (const auto loaded = pick(5) ? loadListedBill() : std::nullopt) {
        // Only these three fields change. The noktp and the day stay as loaded, because they say
        // which bill is corrected.
        m_entry.type("NamaTamuText", bill.name);
        m_entry.type("KodeKamarText", bill.room);
        m_entry.type("LamaInapText", QString::number(bill.nights));
        m_model[*loaded] = bill;
    } else {
        // A typed pair: it may match a bill or none.
        const auto key = std::make_pair(randomKtp(), randomDay());
        fillEntry(key.first, key.second, bill);
        // Assigning without this test would insert a bill into the model that the refused
        // correction never puts into the database.
        if (m_model.contains(key))
            m_model[key] = bill;
        else
            noBill = true;
    }
    m_entry.click("KoreksiCommand");
    if (noBill)
        ++m_counts[QStringLiteral("correct of no bill")];
    // A correction that finds no bill is refused and leaves the list as it was.
    expectFailures("correct", noBill ? QStringLiteral("'5003'") : QString());
    expectListed("correct");
}

void Soak::remove()
{
    bool noBill = false;
    // The same choice as in correct: mostly a loaded bill, otherwise a typed pair.
    if (const auto loaded = pick(5) ? loadListedBill() : std::nullopt) {
        m_model.erase(*loaded);
    } else {
        const auto key = std::make_pair(randomKtp(), randomDay());
        fillEntry(key.first, key.second, randomBill());
        // erase returns how many entries went, so 0 means that the pair had no bill and the delete
        // must be refused. The other typed fields are random, since the model goes by the pair
        // alone.
        noBill = m_model.erase(key) == 0;
    }
    m_entry.click("HapusCommand");
    if (noBill)
        ++m_counts[QStringLiteral("delete of no bill")];
    expectFailures("delete", noBill ? QStringLiteral("'5003'") : QString());
    expectListed("delete");
}

void Soak::openReport()
{
    const QDate day = randomDay();
    m_entry.picker("ListViewDTPicker")->setDate(day);
    m_entry.click("LaporanCommand");
    expectFailures("report", QString());

    // A window left open by an earlier report is found here too. The row count is therefore
    // compared with the bills of the day just asked for, not merely the presence of a window.
    ReportWindow *report = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ReportWindow *>(widget); window && window->isVisible())
            report = window;
    }
    check(report != nullptr, "report", QStringLiteral("no report window shown"));
    if (report) {
        const ReportRenderer *shown = report->findChild<ReportPageView *>(QStringLiteral("ReportPageView"))->report();
        check(
            shown && shown->rowCount() == std::size_t(billsOn(day)) && report->pageCount() >= 1, "report",
            QStringLiteral("report of %1 does not show its %2 bills").arg(day.toString(Qt::ISODate)).arg(billsOn(day)));
        // About half the windows stay open, so reports are opened both with and without an earlier
        // one on the screen.
        if (pick(2) == 0)
            report->close();
    }
    // Back to the listed day, so that a click on the list loads from it.
    m_entry.picker("ListViewDTPicker")->setDate(m_listedDay);
    QApplication::setActiveWindow(m_entry.window.get());
}

// Goes on after a day that differs, so one run prints the differences of all five days. The stored
// count covers these days only, as do the keys of the model.
bool Soak::compareDatabase()
{
    bool equal = true;
    int stored = 0;
    for (int offset = 0; offset < DayCount; ++offset) {
        const QDate day = FirstDay.addDays(offset);
        const QStringList inDatabase = m_entry.storedBills(day);
        const QStringList expected = expectedStored(day);
        stored += int(inDatabase.size());
        if (inDatabase != expected) {
            equal = false;
            std::fprintf(stderr, "database on %s:\n  %s\nmodel:\n  %s\n", qPrintable(day.toString(Qt::ISODate)),
                         qPrintable(inDatabase.join(QStringLiteral("\n  "))),
                         qPrintable(expected.join(QStringLiteral("\n  "))));
        }
    }
    std::printf("database: %d bills on the soak's days, %zu in the model: %s\n", stored, m_model.size(),
                equal ? "equal" : "DIFFERENT");
    return equal;
}

bool Soak::run(int actions)
{
    // The model starts empty, so the database must hold no bills on these days either.
    for (int offset = 0; offset < DayCount; ++offset)
        m_entry.removeBills(FirstDay.addDays(offset));
    ResultSet rooms = m_entry.database.query(QStringLiteral("select idkamar, kamar, tarif from kamar"), {});
    // A null rate becomes zero. The code and the name are dereferenced directly, so neither may be
    // null in the table.
    while (rooms.next())
        m_rooms[*rooms.value(u"idkamar").text] = {*rooms.value(u"kamar").text, NullToZero(rooms.value(u"tarif"))};
    // Shows the first day before any action runs, so the list and m_listedDay agree from the
    // start.
    m_listedDay = FirstDay;
    m_entry.picker("ListViewDTPicker")->setDate(m_listedDay);
    m_entry.click("TampilCommand");

    int totalWeight = 0;
    for (const auto &[kind, weight] : Weights)
        totalWeight += weight;

    std::printf("soak: %d actions on %s to %s\n", actions, qPrintable(FirstDay.toString(Qt::ISODate)),
                qPrintable(FirstDay.addDays(DayCount - 1).toString(Qt::ISODate)));
    std::printf("%8s %10s %12s\n", "actions", "seconds", "VmRSS kB");
    std::printf("%8d %10.1f %12ld\n", 0, 0.0, residentKilobytes());
    QElapsedTimer clock;
    clock.start();
    long warmedUp = -1, largest = 0;
    for (int done = 1; done <= actions; ++done) {
        // Subtracts the weights until the draw falls below zero. A draw of 30 becomes 10 after
        // Lookup and -15 after Save, so Save is chosen; 0 to 19 give Lookup and 20 to 44 give
        // Save.
        int draw = pick(totalWeight);
        Kind kind = Weights.front().first;
        for (const auto &[candidate, weight] : Weights) {
            kind = candidate;
            if ((draw -= weight) < 0)
                break;
        }
        ++m_counts[QString::fromLatin1(name(kind))];
        switch (kind) {
        case Kind::Lookup: lookUpRoom(); break;
        case Kind::Save: save(); break;
        case Kind::List: listDay(); break;
        case Kind::Load: load(); break;
        case Kind::Correct: correct(); break;
        case Kind::Delete: remove(); break;
        case Kind::Report: openReport(); break;
        }
        // What the event loop does between two of the clerk's actions.
        QCoreApplication::processEvents();
        // processEvents does not carry out deleteLater when no event loop is running. Without this
        // line objects waiting for deletion would pile up and look like growing memory.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The last action is always included, so a run that ends between two multiples still has
        // its final memory read.
        if (done % ReportEvery == 0 || done == actions) {
            const long resident = residentKilobytes();
            std::printf("%8d %10.1f %12ld\n", done, clock.elapsed() / 1000.0, resident);
            std::fflush(stdout);
            if (done == WarmUpActions)
                warmedUp = resident;
            // Starts with the warm-up reading itself, so the growth is never negative. 52000 kB
            // then and 54500 kB at most gives 2500, which is within the 4096 allowed.
            if (warmedUp >= 0)
                largest = std::max(largest, resident);
        }
    }
    const double seconds = clock.elapsed() / 1000.0;

    std::printf("actions:");
    for (const auto &[kind, count] : m_counts)
        std::printf(" %s %d;", qPrintable(kind), count);
    std::printf("\ntime: %.1f s, %.2f ms per action\n", seconds, 1000.0 * seconds / actions);
    bool passed = compareDatabase();
    // Runs with fewer actions than the warm-up, or without a VmRSS reading, skip this and pass or
    // fail on the data alone.
    if (warmedUp >= 0) {
        const long growth = largest - warmedUp;
        const bool flat = growth <= FlatMemoryKilobytes;
        std::printf("memory: VmRSS %ld kB after %d actions, at most %ld kB after that (+%ld kB, allowed %ld): %s\n",
                    warmedUp, WarmUpActions, largest, growth, FlatMemoryKilobytes, flat ? "flat" : "GROWING");
        passed = passed && flat;
    }
    std::printf("mismatches: %d\nsoak: %s\n", m_mismatches, passed && m_mismatches == 0 ? "passed" : "FAILED");
    return passed && m_mismatches == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform says at every report opening that it cannot
    // raise a window; everything else Qt says goes through.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    // The handler must be a plain function pointer, so the lambda captures nothing and reaches
    // qtHandler because that is static. Installed before the application is created, it also
    // filters messages from its start.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            qtHandler(type, context, message);
    });
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // Stays true when the argument is left out. toInt sets it to false for text that is no number.
    bool valid = true;
    const int actions = arguments.size() > 1 ? arguments.at(1).toInt(&valid) : 10000;
    bool seedValid = true;
    const quint64 seed = arguments.size() > 2 ? arguments.at(2).toULongLong(&seedValid) : 1;
    // Zero actions are refused as well, since the time per action is divided by their number. Exit
    // code 2 marks wrong usage, 1 a failed soak.
    if (!valid || !seedValid || actions <= 0 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: soak [ACTIONS [SEED]]\n");
        return 2;
    }
    // Printed before anything runs, so a failing run can be repeated with the same seed.
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    // Created after the application, because the entry window it holds needs one.
    Soak soak(seed);
    return soak.run(actions) ? 0 : 1;
}
