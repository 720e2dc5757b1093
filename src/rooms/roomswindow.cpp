/*
 * Shows the rooms and the rates still waiting for their day, and lets a manager add, rename, rate
 * and retire rooms. A button's handler collects the input, an "Asked" method puts any question to
 * the clerk, and change() runs the statement through the worker and then calls refresh(), so the
 * tables show what the database holds and not what was typed. Adding and rating first ask the
 * database for facts that belong in the question. Answers come back in callbacks, so m_changing
 * blocks the buttons meanwhile and m_readingsAsked tells a current reading from an outdated one.
 */
#include "rooms/roomswindow.h"

#include "conversions/conversions.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "entry/entryform.h"
#include "ui/bringtofront.h"
#include "ui/datetyping.h"
#include "ui/failuremessage.h"
#include "ui/language.h"
#include "ui/question.h"
#include "ui/serverwait.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// What one reading of the window gets.
struct RoomsRead
{
    std::vector<ListedRoom> rooms;
    std::vector<DatedRate> scheduled;
    bool mayManage = false;
};

// The flags replace the default ones, which would also allow editing and dragging. The item has no
// owner until setItem hands it to a table.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

QTableWidget *makeTable(QWidget *parent, const QString &objectName, const QStringList &titles)
{
    auto *table = new QTableWidget(0, int(titles.size()), parent);
    table->setObjectName(objectName);
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: selectedCode relies on this when it takes the row of the first
    // selected item.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

QString longDate(QDate day)
{
    return speechLocale().toString(day, QLocale::LongFormat);
}

// A form of fields and OK / Cancel, the dialog's object name for tests.
class FieldsDialog : public QDialog
{
public:
    // The form layout is placed above the buttons while still empty, so rows added later by
    // addText and addDate appear above OK and Cancel. It gets its owner when addLayout takes it
    // in.
    FieldsDialog(QWidget *parent, const QString &objectName, const QString &title) : QDialog(parent)
    {
        setObjectName(objectName);
        setWindowTitle(title);
        m_form = new QFormLayout;
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(m_form);
        layout->addWidget(buttons);
    }
    // The field belongs to the dialog, so the returned pointer may be read after exec() but not
    // after the dialog is gone. A starting text longer than maxLength is cut to it.
    QLineEdit *addText(const QString &objectName, const QString &label, const QString &text, int maxLength)
    {
        auto *field = new QLineEdit(text, this);
        field->setObjectName(objectName);
        field->setMaxLength(maxLength);
        m_form->addRow(label, field);
        return field;
    }
    QDateEdit *addDate(const QString &objectName, const QString &label, QDate date)
    {
        auto *field = new QDateEdit(date, this);
        field->setObjectName(objectName);
        field->setCalendarPopup(true);
        field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        typeDatesAsWhole(field);
        m_form->addRow(label, field);
        return field;
    }

private:
    QFormLayout *m_form;
};

// Keeps the question about a new rate to a readable height; days beyond this many are only
// counted.
constexpr int ListedDaysAtMost = 15;

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it. Nothing is read from the database here; open() does that.
RoomsWindow::RoomsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_worker(new DatabaseWorker(this))
    , m_notice(new QLabel(this))
    , m_roomTable(makeTable(this, QStringLiteral("KamarTable"), {tr("Code"), tr("Name"), tr("Rate now"), tr("Note")}))
    , m_scheduledTable(makeTable(this, QStringLiteral("TarifBerikutTable"),
                                 {tr("Code"), tr("New rate"), tr("From"), tr("Given by"), tr("Given on")}))
    , m_add(new QPushButton(tr("Add Room..."), this))
    , m_rename(new QPushButton(tr("Rename..."), this))
    , m_rate(new QPushButton(tr("Rate From a Date..."), this))
    , m_retire(new QPushButton(tr("Retire..."), this))
{
    setObjectName(QStringLiteral("KamarWindow"));
    m_worker->setObjectName(QStringLiteral("KamarWorker"));
    new ServerWait(this, m_worker, tr("Rooms"));
    m_notice->setObjectName(QStringLiteral("KamarNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->hide();
    m_add->setObjectName(QStringLiteral("TambahKamarCommand"));
    m_rename->setObjectName(QStringLiteral("GantiNamaCommand"));
    m_rate->setObjectName(QStringLiteral("UbahTarifCommand"));
    m_retire->setObjectName(QStringLiteral("PensiunkanCommand"));
    connect(m_add, &QPushButton::clicked, this, &RoomsWindow::TambahKamarCommand_Click);
    connect(m_rename, &QPushButton::clicked, this, &RoomsWindow::GantiNamaCommand_Click);
    connect(m_rate, &QPushButton::clicked, this, &RoomsWindow::UbahTarifCommand_Click);
    connect(m_retire, &QPushButton::clicked, this, &RoomsWindow::PensiunkanCommand_Click);
    connect(m_roomTable, &QTableWidget::itemSelectionChanged, this, &RoomsWindow::updateButtons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addWidget(new QLabel(tr("Rooms"), this));
    // The stretch factors 3 and 1 give the room table three quarters of the height the two tables
    // share out.
    layout->addWidget(m_roomTable, 3);
    layout->addWidget(new QLabel(tr("Rates from a later day"), this));
    layout->addWidget(m_scheduledTable, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_add, m_rename, m_rate, m_retire})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(760, 560);
    // No room is selected yet, so the three commands that need one start disabled.
    updateButtons();
}

RoomsWindow::~RoomsWindow() = default;

// Reads again on each call, so a window that was already open is brought up to date as well as to
// the front.
void RoomsWindow::open()
{
    bringToFront(*this);
    refresh();
}

void RoomsWindow::refresh()
{
    // Numbers the reading so that only the latest one is shown. If reading 4 is asked while 3 is
    // still under way, the answer to 3 finds the counter at 4 and is dropped, its failure
    // included; otherwise a late answer could overwrite newer rows.
    const int reading = ++m_readingsAsked;
    m_worker->ask(
        this,
        [](Connection &connection) {
            Connection &opened = openedWindowConnection(connection);
            // Rates whose day came while the program ran are taken before they are listed.
            takeDueRates(opened);
            // Both lists and the manager flag come back as one result, so they are shown together
            // or, after a failure, not at all.
            return RoomsRead{readRooms(opened), readScheduledRates(opened), sessionIsManager(opened)};
        },
        [this, reading](Caught<RoomsRead> read) {
            if (reading != m_readingsAsked)
                return;
            // After a failure the tables keep the rows of the last reading that succeeded.
            if (read.failure()) {
                showFailure(this, *read.failure());
                return;
            }
            RoomsRead rooms = read.take();
            showRooms(std::move(rooms.rooms), std::move(rooms.scheduled), rooms.mayManage);
        });
}

// Fills both tables from one reading. Row n of the room table must stay entry n of m_rooms,
// because selectedCode turns a row into a code through that index; sorting the table by itself
// would break this.
void RoomsWindow::showRooms(std::vector<ListedRoom> rooms, std::vector<DatedRate> scheduled, bool mayManage)
{
    // The selection is remembered by code, and before m_rooms is replaced, since rows shift. When
    // room 102 is added between 101 and 103, room 103 moves from row 1 to row 2 and is selected
    // there again.
    const std::optional<QString> selected = selectedCode();
    // The members are replaced before the tables are touched: selecting a row below fires
    // itemSelectionChanged, and updateButtons then reads them.
    m_rooms = std::move(rooms);
    m_scheduled = std::move(scheduled);
    m_mayManage = mayManage;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    m_roomTable->setRowCount(int(m_rooms.size()));
    for (int row = 0; row < int(m_rooms.size()); ++row) {
        const ListedRoom &room = m_rooms[std::size_t(row)];
        m_roomTable->setItem(row, 0, cell(room.code));
        m_roomTable->setItem(row, 1, cell(room.name));
        m_roomTable->setItem(row, 2, cell(FormatAmount(room.rate), right));
        // The first ten characters of "yyyy-mm-dd hh:mm:ss" are the day; the time is left out of
        // the note. A room in use gets an empty note.
        m_roomTable->setItem(row, 3,
                             cell(room.retiredSince
                                      ? tr("retired since %1: takes no new bills")
                                            .arg(longDate(QDate::fromString(room.retiredSince->left(10), Qt::ISODate)))
                                      : QString()));
        if (selected && room.code == *selected)
            m_roomTable->selectRow(row);
    }
    m_roomTable->resizeColumnsToContents();
    m_scheduledTable->setRowCount(int(m_scheduled.size()));
    for (int row = 0; row < int(m_scheduled.size()); ++row) {
        const DatedRate &rate = m_scheduled[std::size_t(row)];
        m_scheduledTable->setItem(row, 0, cell(rate.code));
        m_scheduledTable->setItem(row, 1, cell(FormatAmount(rate.rate), right));
        m_scheduledTable->setItem(row, 2, cell(longDate(rate.from)));
        m_scheduledTable->setItem(row, 3, cell(rate.account));
        m_scheduledTable->setItem(row, 4, cell(rate.time));
    }
    m_scheduledTable->resizeColumnsToContents();
    m_notice->setText(mayManage ? QString()
                                : tr("Only a manager may change the rooms: this desk's account sees them read-only."));
    m_notice->setVisible(!mayManage);
    // Needed even when the selection has not changed, because m_mayManage may have.
    updateButtons();
}

// Derives the buttons' state afresh from m_mayManage, m_changing and the selection. It does not
// watch the two flags, so code that changes one has to see that this is called. Disabled buttons
// are a convenience for the clerk; the procedures check the role themselves.
void RoomsWindow::updateButtons()
{
    const bool may = m_mayManage && !m_changing;
    const bool withRoom = selectedCode().has_value();
    m_add->setEnabled(may);
    m_rename->setEnabled(may && withRoom);
    m_rate->setEnabled(may && withRoom);
    m_retire->setEnabled(may && withRoom);
}

// Returns the code by value, so the answer stays good when a later reading replaces m_rooms.
std::optional<QString> RoomsWindow::selectedCode() const
{
    const QList<QTableWidgetItem *> items = m_roomTable->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    const int row = items.first()->row();
    // While showRooms runs, m_rooms is already new but the table may still have its old rows. With
    // row 9 selected and 5 rooms left, this gives no selection instead of reading past the end.
    if (row < 0 || row >= int(m_rooms.size()))
        return std::nullopt;
    return m_rooms[std::size_t(row)].code;
}

// Runs one change on the worker's connection, with the buttons disabled until it is done. The
// change is called later, from inside a const lambda, so it must own copies of what it uses and be
// callable as const.
template <typename Change>
void RoomsWindow::change(Change change)
{
    m_changing = true;
    updateButtons();
    m_worker->ask(
        this,
        [change = std::move(change)](Connection &connection) {
            change(openedWindowConnection(connection));
            // The value carries no meaning; the callback looks only at whether there was a
            // failure.
            return true;
        },
        [this](const Caught<bool> &done) {
            m_changing = false;
            if (done.failure())
                showFailure(this, *done.failure());
            // Runs after a failure too: a refused change can mean that the list on screen is out
            // of date, for example when another desk has retired the room.
            refresh();
        });
}

// Works in two trips to the database: the first looks for codes easily confused with this one, the
// second adds the room once the clerk has agreed. A similar code only adds a warning to the
// question and does not forbid the room: for 1O1 beside an existing 101, the clerk is told and
// decides.
void RoomsWindow::addRoomAsked(const QString &code, const QString &name, Amount rate)
{
    m_changing = true;
    updateButtons();
    m_worker->ask(
        this, [code](Connection &connection) { return similarRoomCodes(openedWindowConnection(connection), code); },
        [this, code, name, rate](Caught<QString> similar) {
            // Clearing the flag does not enable the buttons by itself. They stay disabled while
            // the question is open, so each way out that changes nothing must call updateButtons;
            // change() sets the flag again.
            m_changing = false;
            if (similar.failure()) {
                showFailure(this, *similar.failure());
                updateButtons();
                return;
            }
            const QString others = similar.take();
            // One arg call with all three values replaces the markers in a single pass. With
            // chained calls, a room name containing "%3" would itself be filled in.
            QString question = tr("Add room %1, \"%2\", at %3 a night?").arg(code, name, FormatAmount(rate));
            if (!others.isEmpty())
                question += QStringLiteral("\n\n")
                            + tr("The code %1 differs from the room(s) %2 only by the letter O for the digit 0 or the "
                                 "letter I for 1: a clerk may type one for the other.")
                                  .arg(code, others);
            // The two object names let a test tell the plain question from the one with the
            // warning.
            if (!askClerk(this,
                          others.isEmpty() ? QStringLiteral("TambahKamarQuestion")
                                           : QStringLiteral("KodeMiripQuestion"),
                          question)) {
                updateButtons();
                return;
            }
            change([code, name, rate](Connection &connection) { addRoom(connection, code, name, rate); });
        });
}

// The one change that goes ahead without a question.
void RoomsWindow::renameRoomAsked(const QString &code, const QString &name)
{
    change([code, name](Connection &connection) { renameRoom(connection, code, name); });
}

// Shows what the rate would do before it is given: the first trip computes the totals of the open
// days, and only the clerk's yes starts the change.
void RoomsWindow::rateRoomAsked(const QString &code, Amount rate, QDate from)
{
    m_changing = true;
    updateButtons();
    // The date is not part of this call. The days are those open now, which is why the wording for
    // a later date adds "if they are still open then".
    m_worker->ask(
        this,
        [code, rate](Connection &connection) { return daysRepricedBy(openedWindowConnection(connection), code, rate); },
        [this, code, rate, from](Caught<std::vector<RepricedDay>> repriced) {
            m_changing = false;
            if (repriced.failure()) {
                showFailure(this, *repriced.failure());
                updateButtons();
                return;
            }
            const std::vector<RepricedDay> days = repriced.take();
            // A date after today is announced as "from that day on". Today and earlier dates both
            // read "from now on", because such a rate takes effect at once.
            QString question
                = from > QDate::currentDate()
                      ? tr("Room %1 is to cost %2 a night from %3 on.").arg(code, FormatAmount(rate), longDate(from))
                      : tr("Room %1 is to cost %2 a night from now on (dated %3).")
                            .arg(code, FormatAmount(rate), longDate(from));
            if (days.empty()) {
                question += QStringLiteral("\n\n") + tr("No open day has bills of the room.");
            } else {
                question += QStringLiteral("\n\n")
                            + (from > QDate::currentDate()
                                   ? tr("Open days are priced by the rooms' rates as they stand: on that day, these "
                                        "open days with bills of the room change, if they are still open then:")
                                   : tr("Open days are priced by the rooms' rates as they stand: these open days "
                                        "with bills of the room change now:"));
                for (std::size_t i = 0; i < days.size() && i < ListedDaysAtMost; ++i)
                    question += QStringLiteral("\n• ")
                                + tr("%1: %2 becomes %3")
                                      .arg(speechLocale().toString(days[i].day, QLocale::ShortFormat),
                                           FormatAmount(days[i].totalNow), FormatAmount(days[i].totalAfter));
                // With 18 days, the loop above lists 15 and this line adds "and 3 more day(s)";
                // with exactly 15 it adds nothing.
                if (days.size() > ListedDaysAtMost)
                    question += QStringLiteral("\n• ")
                                + tr("and %n more day(s)", nullptr, int(days.size() - ListedDaysAtMost));
                question += QStringLiteral("\n") + tr("Closed days keep the amounts they were closed with.");
            }
            question += QStringLiteral("\n\n") + tr("Give the room this rate?");
            if (!askClerk(this, QStringLiteral("UbahTarifQuestion"), question)) {
                updateButtons();
                return;
            }
            change([code, rate, from](Connection &connection) { rateRoomFrom(connection, code, rate, from); });
        });
}

// The question needs no facts from the database, so it comes before any work for the worker.
void RoomsWindow::retireRoomAsked(const QString &code)
{
    if (!askClerk(this, QStringLiteral("PensiunkanQuestion"),
                  tr("Retire room %1? It then takes no new bills; its bills stay as they are.").arg(code)))
        return;
    change([code](Connection &connection) { retireRoom(connection, code); });
}

// An empty result means the clerk has already been told, so callers just return. The failure
// carries the same number as a rate the database refuses.
std::optional<Amount> RoomsWindow::rateOrSayWhyNot(const QString &typed)
{
    const std::optional<Amount> rate = typedRate(typed);
    if (!rate)
        showFailure(this, Failure(FailureNumber::RateInvalid, tr("Not a rate: %1").arg(typed)));
    return rate;
}

// The limits of 10 and 60 characters are those of a room's code and name. Which characters are
// allowed, and whether the code is taken, is left to the procedure, whose failure change() shows.
void RoomsWindow::TambahKamarCommand_Click()
{
    FieldsDialog dialog(this, QStringLiteral("TambahKamarDialog"), tr("Add Room"));
    QLineEdit *code = dialog.addText(QStringLiteral("KodeKamarField"), tr("Code"), QString(), 10);
    QLineEdit *name = dialog.addText(QStringLiteral("NamaKamarField"), tr("Name"), QString(), 60);
    QLineEdit *rate = dialog.addText(QStringLiteral("TarifKamarField"), tr("Rate a night"), QString(), 40);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<Amount> typed = rateOrSayWhyNot(rate->text());
    if (!typed)
        return;
    addRoomAsked(code->text(), name->text(), *typed);
}

void RoomsWindow::GantiNamaCommand_Click()
{
    // The code is taken before the dialog opens, so the rename goes to the room chosen then, even
    // if a reading rebuilds the table meanwhile.
    const std::optional<QString> code = selectedCode();
    if (!code)
        return;
    QString current;
    for (const ListedRoom &room : m_rooms) {
        if (room.code == *code)
            current = room.name;
    }
    FieldsDialog dialog(this, QStringLiteral("GantiNamaDialog"), tr("Rename Room %1").arg(*code));
    QLineEdit *name = dialog.addText(QStringLiteral("NamaKamarField"), tr("Name"), current, 60);
    if (dialog.exec() != QDialog::Accepted)
        return;
    renameRoomAsked(*code, name->text());
}

void RoomsWindow::UbahTarifCommand_Click()
{
    const std::optional<QString> code = selectedCode();
    if (!code)
        return;
    FieldsDialog dialog(this, QStringLiteral("UbahTarifDialog"), tr("Rate of Room %1 From a Date").arg(*code));
    QLineEdit *rate = dialog.addText(QStringLiteral("TarifKamarField"), tr("New rate a night"), QString(), 40);
    // Tomorrow is offered, so a clerk who leaves the date alone gets a rate that waits, not one
    // that reprices open days at once. Today or an earlier day can still be chosen.
    QDateEdit *from = dialog.addDate(QStringLiteral("BerlakuField"), tr("From"), QDate::currentDate().addDays(1));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<Amount> typed = rateOrSayWhyNot(rate->text());
    if (!typed)
        return;
    rateRoomAsked(*code, *typed, from->date());
}

void RoomsWindow::PensiunkanCommand_Click()
{
    if (const std::optional<QString> code = selectedCode())
        retireRoomAsked(*code);
}

// Reads a rate as a clerk types it in the given locale, or returns nothing. With '.' for groups
// and ',' for decimals, "Rp 1.250.000,50" becomes "1250000.50" and "1.250" becomes 1250, while
// "1.25" is refused because a group needs three digits. Empty text and a minus sign do not match
// either, so no negative rate gets through.
std::optional<Amount> typedRate(const QString &text, const QLocale &locale)
{
    QString plain = text.trimmed();
    if (plain.startsWith(QLatin1String("Rp"), Qt::CaseInsensitive))
        plain = plain.mid(2).trimmed();
    // Escaped because a separator such as '.' would otherwise match any character in the pattern.
    const QString group = QRegularExpression::escape(locale.groupSeparator());
    const QString point = QRegularExpression::escape(locale.decimalPoint());
    // Digits, or digits in whole groups of three; then at most four decimals.
    const QRegularExpression rate(QStringLiteral("^(\\d+|\\d{1,3}(?:%1\\d{3})+)(?:%2(\\d{1,4}))?$").arg(group, point));
    const QRegularExpressionMatch match = rate.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    // Amount gets digits without separators and, below, always a '.' before the decimals, whatever
    // the locale uses.
    QString decimal = match.captured(1).remove(locale.groupSeparator());
    if (match.hasCaptured(2))
        decimal += u'.' + match.captured(2);
    // The pattern sets no limit on the digits before the decimals, so a number too large for an
    // Amount is only found here.
    try {
        return Amount::fromDecimalText(decimal);
    } catch (const Failure &) {
        return std::nullopt;  // beyond an amount's range
    }
}

// Makes the window on the first request and finds it again among the form's children afterwards,
// so a form has at most one from here. Closing the window only hides it. The form is also the
// connection's context, so the lambda's reference to it is not used after the form is gone.
void attachRooms(EntryForm &entryForm)
{
    QObject::connect(&entryForm, &EntryForm::roomsRequested, &entryForm, [&entryForm] {
        auto *window = entryForm.findChild<RoomsWindow *>(QString(), Qt::FindDirectChildrenOnly);
        if (!window)
            window = new RoomsWindow(&entryForm);
        window->open();
    });
}
