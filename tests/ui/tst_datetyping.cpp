// A date picker taking a date typed whole (typeDatesAsWhole), as a clerk
// types it: clicked on any section or with all its text selected, in the
// order of the picker's display format, taken at its last digit or by Enter, Tab or
// leaving the picker; refused dates kept out with the sentence saying why,
// in the run's language; the picker's own keys still stepping it. The
// functions without a sentence run in both runs too: the machine's locale
// differs between them, and only the picker's format may decide the order.
#include "pickersection.h"
#include "speakingmain.h"

#include "ui/datetyping.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// How the clerk ends the typing: not at all (a whole date is taken at its
// last digit), or by a key or by clicking the next control.
enum class Ending { None, Enter, Tab, Backtab, ClickElsewhere };

// A step the picker takes by itself, as it did before dates were typed whole.
enum class Step { Up, Down, PageUp, WheelUp };

}  // namespace

// The unnamed namespace is closed above and reopened below because the macro must be used at
// global scope, after the enums are declared.
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Step)

namespace {

// Day 29 cannot be a month, so a picker that mixed up the order of day and month could not show
// this date by chance.
const QDate Shown(2012, 10, 29);

// Gives the part of a row's name that tells its ending. Without it, rows with the same typed text
// but different endings would be hard to tell apart in the test log.
const char *endingWords(Ending ending)
{
    switch (ending) {
    case Ending::None: return "";
    case Ending::Enter: return " then Enter";
    case Ending::Tab: return " then Tab";
    case Ending::Backtab: return " then Shift+Tab";
    case Ending::ClickElsewhere: return " then a click elsewhere";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new ending is left out.
    return "";
}

}  // namespace

// Each row gets a new dialog with one picker and one button: init() builds them, preparePicker()
// sets locale, format and date, the test sends keys or clicks, and cleanup() deletes everything.
// No typed text or refusal can therefore leak from one row into the next.
class TestDateTyping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedDateIsTakenAsMeant_data();
    void typedDateIsTakenAsMeant();
    void pickerWithoutADayTakesMonthAndYear_data();
    void pickerWithoutADayTakesMonthAndYear();
    void refusedDateKeepsTheDateAndSaysWhy_data();
    void refusedDateKeepsTheDateAndSaysWhy();
    void typingIsCorrectedOrDropped_data();
    void typingIsCorrectedOrDropped();
    void pickerStillStepsItsSections_data();
    void pickerStillStepsItsSections();
    void refusalGoesWhenTheDateMovesOn_data();
    void refusalGoesWhenTheDateMovesOn();
    void calendarOpensOnTheTypedDate();

private:
    void preparePicker(const QString &localeName, const QString &format, QDate shown);
    void end(Ending ending);
    QString textOf(QDate date) const;
    QLabel *refusal() const;

    // Owns the picker, its field and the button as Qt children; the raw pointers below are valid
    // only from init() to cleanup().
    std::unique_ptr<QDialog> m_window;
    QDateEdit *m_picker = nullptr;
    // The line edit inside the picker, read to see what the clerk sees while the typing is not yet
    // taken.
    QLineEdit *m_field = nullptr;
    // Somewhere for the focus to go: the next control for Tab, and the target of a click outside
    // the picker.
    QPushButton *m_after = nullptr;
};

// Qt Test calls this before every data row, not just once for each test function.
void TestDateTyping::init()
{
    m_window = std::make_unique<QDialog>();
    m_picker = new QDateEdit(m_window.get());
    m_picker->setCalendarPopup(true);
    m_after = new QPushButton(QStringLiteral("OK"), m_window.get());
    auto *layout = new QVBoxLayout(m_window.get());
    layout->addWidget(m_picker);
    layout->addWidget(m_after);
    typeDatesAsWhole(m_picker);
    // Looks at direct children only, so that a line edit nested deeper, such as one in the
    // calendar, cannot be picked up instead.
    m_field = m_picker->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    m_window->show();
    m_window->activateWindow();
    // Keys and focus changes need an active window. When this check fails, Qt Test does not go on
    // to the test function itself.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Runs after every row, a failed one too, and takes the picker and the button along with the
// window.
void TestDateTyping::cleanup()
{
    m_window.reset();
}

// Call this before attaching a signal spy, since setDate() can itself emit dateChanged. The date
// must lie within the picker's range, or the picker would not show the date the test expects.
void TestDateTyping::preparePicker(const QString &localeName, const QString &format, QDate shown)
{
    m_picker->setLocale(QLocale(localeName));
    m_picker->setDisplayFormat(format);
    m_picker->setDate(shown);
    m_picker->setFocus();
}

void TestDateTyping::end(Ending ending)
{
    switch (ending) {
    // Nothing to send: the last digit typed has already completed the date.
    case Ending::None: break;
    case Ending::Enter: QTest::keyClick(m_picker, Qt::Key_Return); break;
    case Ending::Tab: QTest::keyClick(m_picker, Qt::Key_Tab); break;
    // Shift+Tab arrives as Key_Backtab with Shift held, not as Key_Tab.
    case Ending::Backtab: QTest::keyClick(m_picker, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Ending::ClickElsewhere: QTest::mouseClick(m_after, Qt::LeftButton); break;
    }
}

// The text the picker should show for a date, built from its own locale and format; 29 October
// 2012 gives "29 Oct 2012" for C with "d MMM yyyy". Only meaningful after preparePicker().
QString TestDateTyping::textOf(QDate date) const
{
    return m_picker->locale().toString(date, m_picker->displayFormat());
}

// Finds the label by its object name below the picker. The tests use the result without a null
// check, so the label has to exist even while no date is refused.
QLabel *TestDateTyping::refusal() const
{
    return m_picker->findChild<QLabel *>(QStringLiteral("DateRefusal"));
}

// Crosses 29 typed forms with four cursor places, 116 rows. A single number is the day even where
// the month comes first: "14" in "M/d/yyyy" gives 14 October. Rows that end with a key or click
// are forms that could still grow, such as "2026/12/1", which might become the 10th or later.
void TestDateTyping::typedDateIsTakenAsMeant_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<PickerCursor>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QDate>("date");

    struct Form
    {
        const char *localeName;
        const char *format;
        const char *typed;
        Ending ending;
        QDate date;
    };
    // The picker shows 29/10/2012: a partial date takes its month and year.
    const Form forms[] = {
        {"id_ID", "dd/MM/yyyy", "14/12/2026", Ending::None, {2026, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "14122026", Ending::None, {2026, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "14-12-2026", Ending::None, {2026, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "14.12.2026", Ending::None, {2026, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "14 12 2026", Ending::None, {2026, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "1/2/2026", Ending::None, {2026, 2, 1}},
        {"id_ID", "dd/MM/yyyy", "14", Ending::Enter, {2012, 10, 14}},
        {"id_ID", "dd/MM/yyyy", "7", Ending::ClickElsewhere, {2012, 10, 7}},
        {"id_ID", "dd/MM/yyyy", "14/12", Ending::Tab, {2012, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "14/12/", Ending::Enter, {2012, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "14/12/26", Ending::ClickElsewhere, {2026, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "1412", Ending::Enter, {2012, 12, 14}},
        {"id_ID", "dd/MM/yyyy", "141226", Ending::Backtab, {2026, 12, 14}},
        {"en_US", "M/d/yyyy", "12/14/2026", Ending::None, {2026, 12, 14}},
        {"en_US", "M/d/yyyy", "12142026", Ending::None, {2026, 12, 14}},
        {"en_US", "M/d/yyyy", "12-14-2026", Ending::None, {2026, 12, 14}},
        {"en_US", "M/d/yyyy", "2/1/2026", Ending::None, {2026, 2, 1}},
        {"en_US", "M/d/yyyy", "14", Ending::Enter, {2012, 10, 14}},
        {"en_US", "M/d/yyyy", "12/14", Ending::Tab, {2012, 12, 14}},
        {"en_US", "M/d/yyyy", "1214", Ending::ClickElsewhere, {2012, 12, 14}},
        {"en_US", "M/d/yyyy", "121426", Ending::Enter, {2026, 12, 14}},
        {"C", "d MMM yyyy", "14/12/2026", Ending::None, {2026, 12, 14}},
        {"C", "d MMM yyyy", "14122026", Ending::None, {2026, 12, 14}},
        {"C", "d MMM yyyy", "14 12 2026", Ending::None, {2026, 12, 14}},
        {"C", "d MMM yyyy", "14/12", Ending::Enter, {2012, 12, 14}},
        {"ja_JP", "yyyy/MM/dd", "2026/12/14", Ending::None, {2026, 12, 14}},
        {"ja_JP", "yyyy/MM/dd", "2026/12/1", Ending::Enter, {2026, 12, 1}},
        {"ja_JP", "yyyy/MM/dd", "12/14", Ending::Tab, {2012, 12, 14}},
        {"sv_SE", "yyyy-MM-dd", "20261214", Ending::None, {2026, 12, 14}},
    };
    for (const Form &form : forms) {
        // The expected date does not depend on the cursor: "14" typed after a click on the year
        // still means the day.
        for (PickerCursor cursor : {PickerCursor::DaySection, PickerCursor::MonthSection, PickerCursor::YearSection,
                                    PickerCursor::WholeText}) {
            // addRow() takes a printf-style format, so the plain char pointers go in directly;
            // locale, text, ending and cursor together keep the row names distinct.
            QTest::addRow("%s, %s%s, %s", form.localeName, form.typed, endingWords(form.ending),
                          pickerCursorWords(cursor))
                << QString::fromLatin1(form.localeName) << QString::fromLatin1(form.format) << cursor
                << QString::fromLatin1(form.typed) << form.ending << form.date;
        }
    }
}

// The text typed shows as typed and changes nothing until the date is whole
// or the typing ends; then the picker holds exactly that date, set once.
void TestDateTyping::typedDateIsTakenAsMeant()
{
    QFETCH(QString, localeName);
    QFETCH(QString, format);
    QFETCH(PickerCursor, cursor);
    QFETCH(QString, typed);
    QFETCH(Ending, ending);
    QFETCH(QDate, date);

    preparePicker(localeName, format, Shown);
    placePickerCursor(m_picker, cursor);
    // A check that fails inside the helper returns from the helper only, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // Attached after the setup, so that only changes caused by the typing are counted.
    QSignalSpy changes(m_picker, &QDateEdit::dateChanged);
    // All but the last character goes in first, to look at the state just before the date can be
    // whole: for "14122026" that is "1412202".
    QTest::keyClicks(m_picker, typed.chopped(1));
    // With one character, such as "7", nothing has been typed yet and the field still shows the
    // old date.
    QCOMPARE(m_field->text(), typed.size() > 1 ? typed.chopped(1) : textOf(Shown));
    QTest::keyClicks(m_picker, typed.right(1));
    // For a form that needs an ending, even the last character must leave the text as typed and
    // emit no change; only end() takes the date.
    if (ending != Ending::None) {
        QCOMPARE(m_field->text(), typed);
        QCOMPARE(changes.count(), 0);
        end(ending);
    }

    QCOMPARE(m_picker->date(), date);
    QCOMPARE(m_field->text(), textOf(date));
    // Enter makes QDateEdit tell its date once more, as it always has.
    QCOMPARE(changes.count(), ending == Ending::Enter ? 2 : 1);
    // Catches a half-read date told on the way, such as 14/10/2012 while 14/12/2026 is being
    // typed.
    for (const QList<QVariant> &change : changes)
        QCOMPARE(change.first().toDate(), date);
    QVERIFY(refusal()->isHidden());
}

void TestDateTyping::pickerWithoutADayTakesMonthAndYear_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<PickerCursor>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QDate>("date");

    // With no day in the format, the day the picker holds stays out of sight; starting from the
    // 1st makes the expected dates the 1st as well.
    const QDate first(2012, 10, 1);
    QTest::newRow("12/2026, clicked on the month")
        << first << PickerCursor::MonthSection << "12/2026" << Ending::None << QDate(2026, 12, 1);
    QTest::newRow("12/2026, clicked on the year")
        << first << PickerCursor::YearSection << "12/2026" << Ending::None << QDate(2026, 12, 1);
    QTest::newRow("1/2026, all selected")
        << first << PickerCursor::WholeText << "1/2026" << Ending::None << QDate(2026, 1, 1);
    QTest::newRow("122026, clicked on the year")
        << first << PickerCursor::YearSection << "122026" << Ending::None << QDate(2026, 12, 1);
    // A lone number is the month here, not the day, and the year shown stays.
    QTest::newRow("12 then Enter, clicked on the year")
        << first << PickerCursor::YearSection << "12" << Ending::Enter << QDate(2012, 12, 1);
    // The second part is a year of two digits: 12/26 is December 2026, not the 26th.
    QTest::newRow("12/26 then Tab, clicked on the month")
        << first << PickerCursor::MonthSection << "12/26" << Ending::Tab << QDate(2026, 12, 1);
    QTest::newRow("1226 then a click elsewhere, all selected")
        << first << PickerCursor::WholeText << "1226" << Ending::ClickElsewhere << QDate(2026, 12, 1);
    // The hidden day 31 does not exist in February 2013, so it comes down to the 28th instead of
    // the date being refused.
    QTest::newRow("02/2013 over 31 January")
        << QDate(2013, 1, 31) << PickerCursor::MonthSection << "02/2013" << Ending::None << QDate(2013, 2, 28);
}

// The month picker ("MM/yyyy") reads month and year in the same forms.
void TestDateTyping::pickerWithoutADayTakesMonthAndYear()
{
    QFETCH(QDate, shown);
    QFETCH(PickerCursor, cursor);
    QFETCH(QString, typed);
    QFETCH(Ending, ending);
    QFETCH(QDate, date);

    preparePicker(QStringLiteral("id_ID"), QStringLiteral("MM/yyyy"), shown);
    placePickerCursor(m_picker, cursor);
    if (QTest::currentTestFailed())
        return;
    QTest::keyClicks(m_picker, typed);
    end(ending);

    // The date is compared as well as the text, because "MM/yyyy" would not show a wrong day.
    QCOMPARE(m_picker->date(), date);
    QCOMPARE(m_field->text(), textOf(date));
}

void TestDateTyping::refusedDateKeepsTheDateAndSaysWhy_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("indonesian");

    // So wide a range that these rows are refused for the date itself and not for the limits.
    const QDate first(1601, 1, 1);
    const QDate last(9999, 12, 31);
    // Adds a row for a date the calendar does not have. The sentence quotes the text as typed,
    // while the date kept is written in the picker's format, so each call passes it in that form.
    const auto noSuchDate = [&](const char *name, const char *localeName, const char *format, const char *typed,
                                Ending ending, const char *kept) {
        QTest::newRow(name) << QString::fromLatin1(localeName) << QString::fromLatin1(format) << first << last
                            << QString::fromLatin1(typed) << ending
                            << QStringLiteral("There is no date %1. The date stays %2.").arg(typed, kept)
                            << QStringLiteral("Tanggal %1 tidak ada. Tanggal tetap %2.").arg(typed, kept);
    };
    noSuchDate("31/02/2026", "id_ID", "dd/MM/yyyy", "31/02/2026", Ending::None, "29/10/2012");
    noSuchDate("31022026", "id_ID", "dd/MM/yyyy", "31022026", Ending::None, "29/10/2012");
    noSuchDate("00/12/2026", "id_ID", "dd/MM/yyyy", "00/12/2026", Ending::None, "29/10/2012");
    // 14/13 day first and 13/14 month first would both be valid if the two were swapped; the
    // picker must refuse them and not guess another order.
    noSuchDate("14/13/2026 day first", "id_ID", "dd/MM/yyyy", "14/13/2026", Ending::None, "29/10/2012");
    noSuchDate("13/14/2026 month first", "en_US", "M/d/yyyy", "13/14/2026", Ending::None, "10/29/2012");
    // Completed with the month and year shown this would be 32 October 2012, yet the sentence
    // speaks only of "32".
    noSuchDate("32 then Enter", "id_ID", "dd/MM/yyyy", "32", Ending::Enter, "29/10/2012");
    // November has 30 days. The missing year does not matter to the refusal, and the text quoted
    // stays "31/11".
    noSuchDate("31/11 then Tab", "C", "d MMM yyyy", "31/11", Ending::Tab, "29 Oct 2012");
    noSuchDate("13/2026 in a month picker", "id_ID", "MM/yyyy", "13/2026", Ending::None, "10/2012");

    // Adds a row for text that does not divide into day, month and year, which gets a different
    // sentence from a date that does not exist. Format and kept date are the same for all of these
    // rows.
    const auto unclear = [&](const char *name, const char *typed, Ending ending) {
        QTest::newRow(name) << QStringLiteral("id_ID") << QStringLiteral("dd/MM/yyyy") << first << last
                            << QString::fromLatin1(typed) << ending
                            << QStringLiteral("%1 cannot be read as a date. The date stays 29/10/2012.").arg(typed)
                            << QStringLiteral("%1 tidak terbaca sebagai tanggal. Tanggal tetap 29/10/2012.").arg(typed);
    };
    // Digits without separators are read in groups of one or two for a day, four with the month,
    // and six or eight with the year; three, five and seven fit none of these.
    unclear("three digits then Enter", "141", Ending::Enter);
    unclear("five digits then Tab", "14122", Ending::Tab);
    unclear("seven digits then a click elsewhere", "1412202", Ending::ClickElsewhere);
    // Refused without any ending, since the four digits of the year already complete the text.
    unclear("a day of three digits", "141/12/2026", Ending::None);
    unclear("a month of three digits then Enter", "14/123", Ending::Enter);
    // A year has two or four digits; with one or three the text waits, and the ending turns it
    // down.
    unclear("a year of three digits then Enter", "14/12/202", Ending::Enter);
    unclear("a year of one digit then Tab", "14/12/2", Ending::Tab);
    unclear("four parts then Enter", "1/2/3/4", Ending::Enter);
    unclear("an empty part then Enter", "14//12", Ending::Enter);

    // A real date outside the limits: the sentence writes it in the picker's format, 14/12/2026,
    // and not as the bare digits typed.
    QTest::newRow("14122026 past the last day allowed")
        << QStringLiteral("id_ID") << QStringLiteral("dd/MM/yyyy") << QDate(2012, 1, 1) << QDate(2013, 12, 31)
        << QStringLiteral("14122026") << Ending::None
        << QStringLiteral("14/12/2026 is not between 01/01/2012 and 31/12/2013. The date stays 29/10/2012.")
        << QStringLiteral("Tanggal 14/12/2026 di luar rentang 01/01/2012 sampai 31/12/2013. Tanggal tetap 29/10/2012.");
    // "1" is first completed to 01/10/2012 and only then held against the limits, which start on
    // the 15th.
    QTest::newRow("1 then Enter before the first day allowed")
        << QStringLiteral("id_ID") << QStringLiteral("dd/MM/yyyy") << QDate(2012, 10, 15) << QDate(2013, 12, 31)
        << QStringLiteral("1") << Ending::Enter
        << QStringLiteral("01/10/2012 is not between 15/10/2012 and 31/12/2013. The date stays 29/10/2012.")
        << QStringLiteral("Tanggal 01/10/2012 di luar rentang 15/10/2012 sampai 31/12/2013. Tanggal tetap 29/10/2012.");
}

// The picker keeps its date and shows it again; the sentence in the run's
// language stays beside the picker, not over it, even after the focus left.
void TestDateTyping::refusedDateKeepsTheDateAndSaysWhy()
{
    QFETCH(QString, localeName);
    QFETCH(QString, format);
    QFETCH(QDate, minimum);
    QFETCH(QDate, maximum);
    QFETCH(QString, typed);
    QFETCH(Ending, ending);
    QFETCH(QString, english);
    QFETCH(QString, indonesian);

    // Set before the spy is attached, since a new range can move the date. Each range used here
    // contains the date shown next.
    m_picker->setDateRange(minimum, maximum);
    // A format without a day starts from the first of the month, 1 October 2012.
    const QDate shown = format.contains(u'd') ? Shown : QDate(Shown.year(), Shown.month(), 1);
    preparePicker(localeName, format, shown);
    QSignalSpy changes(m_picker, &QDateEdit::dateChanged);
    QTest::keyClicks(m_picker, typed);
    end(ending);

    QCOMPARE(m_picker->date(), shown);
    QCOMPARE(m_field->text(), textOf(shown));
    // Enter may tell the date again, so signals are allowed as long as they carry the kept date
    // and never the refused one.
    for (const QList<QVariant> &change : changes)
        QCOMPARE(change.first().toDate(), shown);
    QLabel *note = refusal();
    QVERIFY(note->isVisible());
    // The run speaks one language, so each run checks one of the two sentences.
    QCOMPARE(note->text(), speaksEnglish() ? english : indonesian);
    // The sentence repeats what was typed, which must show as it is and not be read as rich text.
    QCOMPARE(note->textFormat(), Qt::PlainText);
    // The picker's rectangle is turned into screen coordinates to match the label's geometry,
    // which is in screen coordinates when the label is a window of its own.
    QVERIFY(!note->geometry().intersects(QRect(m_picker->mapToGlobal(QPoint(0, 0)), m_picker->size())));
}

void TestDateTyping::typingIsCorrectedOrDropped_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("windowOpen");

    // Backspace takes away the 5, and the "1" left over joins "4/12/2026" to make 14/12/2026.
    QTestEventList retyped;
    retyped.addKeyClicks(QStringLiteral("15"));
    retyped.addKeyClick(Qt::Key_Backspace);
    retyped.addKeyClicks(QStringLiteral("4/12/2026"));
    QTest::newRow("15, Backspace, 4/12/2026") << retyped << QDate(2026, 12, 14) << true;

    // "14/12/20" could already be read as a date in 2020; it must wait, so that two Backspaces
    // leave "14/12/" for the full year.
    QTestEventList yearRetyped;
    yearRetyped.addKeyClicks(QStringLiteral("14/12/20"));
    yearRetyped.addKeyClick(Qt::Key_Backspace);
    yearRetyped.addKeyClick(Qt::Key_Backspace);
    yearRetyped.addKeyClicks(QStringLiteral("2026"));
    QTest::newRow("14/12/20, two Backspaces, 2026") << yearRetyped << QDate(2026, 12, 14) << true;

    // Once the last character is erased, Enter finds nothing to read and must keep the date
    // without refusing it.
    QTestEventList erased;
    erased.addKeyClicks(QStringLiteral("1"));
    erased.addKeyClick(Qt::Key_Backspace);
    erased.addKeyClick(Qt::Key_Return);
    QTest::newRow("1, Backspace, Enter") << erased << Shown << true;

    QTestEventList dropped;
    dropped.addKeyClicks(QStringLiteral("14/12"));
    dropped.addKeyClick(Qt::Key_Escape);
    dropped.addKeyClick(Qt::Key_Return);
    QTest::newRow("14/12, Escape, Enter") << dropped << Shown << true;

    // Had the 99 survived Escape, the text would read 991/1/2026 and be refused.
    QTestEventList droppedThenTyped;
    droppedThenTyped.addKeyClicks(QStringLiteral("99"));
    droppedThenTyped.addKeyClick(Qt::Key_Escape);
    droppedThenTyped.addKeyClicks(QStringLiteral("1/1/2026"));
    QTest::newRow("99, Escape, 1/1/2026") << droppedThenTyped << QDate(2026, 1, 1) << true;

    // The only row in which Escape reaches the dialog, which then closes and hides.
    QTestEventList escapeAlone;
    escapeAlone.addKeyClick(Qt::Key_Escape);
    QTest::newRow("Escape with nothing typed") << escapeAlone << Shown << false;
}

// Backspace and Escape act on the typed text alone: Escape drops it without
// closing the dialog; with nothing typed it closes the dialog as ever.
void TestDateTyping::typingIsCorrectedOrDropped()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QDate, date);
    QFETCH(bool, windowOpen);

    preparePicker(QStringLiteral("id_ID"), QStringLiteral("dd/MM/yyyy"), Shown);
    // Replays the recorded keys on the picker in the order they were added.
    keys.simulate(m_picker);

    QCOMPARE(m_picker->date(), date);
    QCOMPARE(m_field->text(), textOf(date));
    // A closed dialog is hidden but not deleted, so the window and the picker can still be asked.
    QCOMPARE(m_window->isVisible(), windowOpen);
}

void TestDateTyping::pickerStillStepsItsSections_data()
{
    QTest::addColumn<PickerCursor>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QDate>("date");

    QTest::newRow("Up on the day") << PickerCursor::DaySection << QString() << Step::Up << QDate(2012, 10, 30);
    QTest::newRow("Up on the month") << PickerCursor::MonthSection << QString() << Step::Up << QDate(2012, 11, 29);
    QTest::newRow("Down on the year") << PickerCursor::YearSection << QString() << Step::Down << QDate(2011, 10, 29);
    // Page Up moves ten steps at once: 2012 becomes 2022.
    QTest::newRow("Page Up on the year") << PickerCursor::YearSection << QString() << Step::PageUp
                                         << QDate(2022, 10, 29);
    QTest::newRow("the wheel on the day")
        << PickerCursor::DaySection << QString() << Step::WheelUp << QDate(2012, 10, 30);
    // The typed day is taken first, giving 14/10/2012, and the step starts from there: the 15th,
    // not the 30th.
    QTest::newRow("14 typed on the day, then Up")
        << PickerCursor::DaySection << QStringLiteral("14") << Step::Up << QDate(2012, 10, 15);
    // "14/12" becomes 14/12/2012, and Down then takes one off the year clicked.
    QTest::newRow("14/12 typed on the year, then Down")
        << PickerCursor::YearSection << QStringLiteral("14/12") << Step::Down << QDate(2011, 12, 14);
    // The number typed is the day although the month was clicked, but the wheel steps the month:
    // 14/10/2012 and then 14/11/2012.
    QTest::newRow("14 typed on the month, then the wheel")
        << PickerCursor::MonthSection << QStringLiteral("14") << Step::WheelUp << QDate(2012, 11, 14);
}

// The arrow keys, Page Up and the wheel step the section clicked, after
// taking what was typed.
void TestDateTyping::pickerStillStepsItsSections()
{
    QFETCH(PickerCursor, cursor);
    QFETCH(QString, typed);
    QFETCH(Step, step);
    QFETCH(QDate, date);

    preparePicker(QStringLiteral("id_ID"), QStringLiteral("dd/MM/yyyy"), Shown);
    placePickerCursor(m_picker, cursor);
    if (QTest::currentTestFailed())
        return;
    // Empty text sends no keys, so those rows test the bare step.
    QTest::keyClicks(m_picker, typed);
    switch (step) {
    case Step::Up: QTest::keyClick(m_picker, Qt::Key_Up); break;
    case Step::Down: QTest::keyClick(m_picker, Qt::Key_Down); break;
    case Step::PageUp: QTest::keyClick(m_picker, Qt::Key_PageUp); break;
    case Step::WheelUp: {
        // To the picker, as the field passes it on: a wheel event sent by hand
        // is not passed on.
        const QPointF inside(m_picker->rect().center());
        // One notch of the wheel upwards, which is one step. The local and the global position
        // name the same point, the middle of the picker.
        QWheelEvent wheel(inside, m_picker->mapToGlobal(inside), QPoint(), QPoint(0, QWheelEvent::DefaultDeltasPerStep),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() returns only after the picker has handled the wheel, so the date can be
        // compared at once.
        QApplication::sendEvent(m_picker, &wheel);
        break;
    }
    }

    QCOMPARE(m_picker->date(), date);
    QCOMPARE(m_field->text(), textOf(date));
}

// Three ways to move on: a first digit, which changes no date yet, a step by key, and a whole new
// date taken at its last digit.
void TestDateTyping::refusalGoesWhenTheDateMovesOn_data()
{
    QTest::addColumn<QTestEventList>("keys");

    QTestEventList typed;
    typed.addKeyClicks(QStringLiteral("1"));
    QTest::newRow("the next date begun") << typed;
    QTestEventList stepped;
    stepped.addKeyClick(Qt::Key_Up);
    QTest::newRow("Up") << stepped;
    QTestEventList retyped;
    retyped.addKeyClicks(QStringLiteral("14122026"));
    QTest::newRow("14122026") << retyped;
}

// The sentence about a refused date goes once the clerk types or steps on;
// a sentence left there would speak of a date no longer kept.
void TestDateTyping::refusalGoesWhenTheDateMovesOn()
{
    QFETCH(QTestEventList, keys);

    preparePicker(QStringLiteral("id_ID"), QStringLiteral("dd/MM/yyyy"), Shown);
    QTest::keyClicks(m_picker, QStringLiteral("31/02/2026"));
    // Shows that the sentence was really there; otherwise a label that never appears would pass
    // the last check.
    QVERIFY(refusal()->isVisible());
    keys.simulate(m_picker);
    QVERIFY(refusal()->isHidden());
}

// A click on the drop-down arrow, at the picker's right end, takes what was
// typed before the calendar opens on it.
void TestDateTyping::calendarOpensOnTheTypedDate()
{
    preparePicker(QStringLiteral("id_ID"), QStringLiteral("dd/MM/yyyy"), Shown);
    // Without a year the date is not whole, so it is still waiting when the mouse is pressed.
    QTest::keyClicks(m_picker, QStringLiteral("20/11"));
    // Eight pixels in from the right edge lands on the arrow; a style that draws it elsewhere
    // would need another point.
    QTest::mouseClick(m_picker, Qt::LeftButton, {}, QPoint(m_picker->width() - 8, m_picker->height() / 2));

    // The year comes from the date shown, so 20/11 becomes 20 November 2012.
    QCOMPARE(m_picker->date(), QDate(2012, 11, 20));
    // The calendar may need a turn of the event loop to appear, so the check is repeated until it
    // does or time runs out.
    QTRY_VERIFY(m_picker->calendarWidget()->isVisible());
    QCOMPARE(m_picker->calendarWidget()->selectedDate(), QDate(2012, 11, 20));
}

// The run's language as CTest gives it: id_ID.UTF-8, or en_US.UTF-8 for the
// English run (tests/ui/CMakeLists.txt).
int main(int argc, char *argv[])
{
    // Kept in a variable because constData() points into it and has to stay valid for the whole
    // run; it is empty when LANG is not set.
    const QByteArray language = qgetenv("LANG");
    return runSpeaking<TestDateTyping>(language.constData(), argc, argv);
}
#include "tst_datetyping.moc"
