#include "ui/datetyping.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace {

enum class Field { Day, Month, Year };

// The digits of a field typed in full.
int fullWidth(Field field)
{
    return field == Field::Year ? 4 : 2;
}

// The day, month and year of a display format in the order shown, quoted
// text skipped. "ddd" and "dddd" name the weekday: no field one types.
QList<Field> fieldsShown(const QString &format)
{
    QList<Field> fields;
    const auto add = [&fields](Field field) {
        if (!fields.contains(field))
            fields.append(field);
    };
    bool quoted = false;
    for (qsizetype at = 0; at < format.size();) {
        const QChar letter = format.at(at);
        qsizetype run = 1;
        while (at + run < format.size() && format.at(at + run) == letter)
            ++run;
        if (letter == u'\'')
            quoted = quoted != (run % 2 == 1);  // '' is a quote character, in quotes or not
        else if (!quoted && letter == u'd' && run <= 2)
            add(Field::Day);
        else if (!quoted && letter == u'M')
            add(Field::Month);
        else if (!quoted && letter == u'y')
            add(Field::Year);
        at += run;
    }
    return fields;
}

bool isDigit(const QString &text)
{
    return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

const QRegularExpression &separator()
{
    static const QRegularExpression any(QStringLiteral("[/\\-. ]"));
    return any;
}

bool isSeparator(const QString &text)
{
    return text.size() == 1 && separator().match(text).hasMatch();
}

// Whether the typed text is a date complete as it stands, to be taken at
// once: every field with the year in four digits and the last field in full,
// or every field's digits in full without separators.
bool isWhole(const QString &typed, const QList<Field> &fields)
{
    if (fields.isEmpty())
        return false;
    if (!typed.contains(separator())) {
        const int digits = std::accumulate(fields.begin(), fields.end(), 0,
                                           [](int sum, Field field) { return sum + fullWidth(field); });
        return typed.size() == digits;
    }
    const QStringList parts = typed.split(separator());
    if (parts.size() != fields.size() || parts.last().size() != fullWidth(fields.last()))
        return false;
    const qsizetype year = fields.indexOf(Field::Year);
    return year < 0 || parts.at(year).size() == 4;
}

// The fields that so many typed parts give: all of them, all but the year,
// or one alone, the day (the month where the format has no day); none where
// the count fits no form.
QList<Field> fieldsTyped(qsizetype count, const QList<Field> &fields)
{
    QList<Field> withoutYear = fields;
    withoutYear.removeAll(Field::Year);
    if (count == fields.size())
        return fields;
    if (count == withoutYear.size())
        return withoutYear;
    if (count == 1 && !withoutYear.isEmpty())
        return {withoutYear.contains(Field::Day) ? Field::Day : Field::Month};
    return {};
}

// Digits typed without separators, cut into the parts of a form: every
// field in full, the year in two digits, all but the year, or one or two
// digits alone. Empty where the count fits no form.
QStringList cutDigits(const QString &digits, const QList<Field> &fields)
{
    const auto widths = [&fields](int yearWidth, bool withYear) {
        QList<int> cut;
        for (Field field : fields) {
            if (field != Field::Year)
                cut.append(fullWidth(field));
            else if (withYear)
                cut.append(yearWidth);
        }
        return cut;
    };
    const QList<int> forms[] = {widths(4, true), widths(2, true), widths(0, false), {1}, {2}};
    for (const QList<int> &form : forms) {
        if (form.isEmpty() || std::accumulate(form.begin(), form.end(), 0) != digits.size())
            continue;
        QStringList parts;
        qsizetype at = 0;
        for (int width : form) {
            parts.append(digits.mid(at, width));
            at += width;
        }
        return parts;
    }
    return {};
}

// A date as typed, unchecked: 31 February reads, to be refused as no such
// date rather than as unclear.
struct TypedDate
{
    int year;
    int month;
    int day;
};

// What the typed text says, the shown date giving the fields not typed;
// none where it fits no form.
std::optional<TypedDate> readTyped(const QString &typed, const QList<Field> &fields, QDate shown)
{
    QStringList parts;
    if (typed.contains(separator())) {
        parts = typed.split(separator());
        if (parts.last().isEmpty())
            parts.removeLast();  // typed on the way to the next part
    } else {
        parts = cutDigits(typed, fields);
    }
    const QList<Field> given = fieldsTyped(parts.size(), fields);
    if (given.isEmpty())
        return std::nullopt;
    TypedDate date{shown.year(), shown.month(), shown.day()};
    for (qsizetype index = 0; index < parts.size(); ++index) {
        const QString &part = parts.at(index);
        const Field field = given.at(index);
        if (field == Field::Year ? part.size() != 2 && part.size() != 4 : part.isEmpty() || part.size() > 2)
            return std::nullopt;
        const int value = part.toInt();
        switch (field) {
        case Field::Year: date.year = part.size() == 2 ? 2000 + value : value; break;
        case Field::Month: date.month = value; break;
        case Field::Day: date.day = value; break;
        }
    }
    // A format without a day keeps the shown one, as far as the month has it.
    if (!fields.contains(Field::Day))
        date.day = std::min(date.day, QDate(date.year, date.month, 1).daysInMonth());
    return date;
}

// Types a picker's dates whole; see typeDatesAsWhole.
class WholeDateTyping : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(DateTyping)

public:
    explicit WholeDateTyping(QDateEdit *picker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the key went into the typed text, not on to the picker.
    bool typeKey(const QKeyEvent &key);
    void showTyped();
    void showPickerDate();
    // The typed text, if any, becomes the picker's date or is refused.
    void take();
    void refuse(const QString &sentence);
    QString shown(QDate date) const;

    QDateEdit *m_picker;
    QLineEdit *m_field;
    // A window of its own, as a tooltip is, so that it can reach past the
    // window's edge; QToolTip itself hides at the next focus change, which
    // comes with every refusal by Enter, Tab or leaving the picker.
    QLabel *m_note;
    QTimer m_noteShown;
    QDate m_dateKept;  // the date the note says stays
    QString m_typed;
};

WholeDateTyping::WholeDateTyping(QDateEdit *picker)
    : QObject(picker)
    , m_picker(picker)
    , m_field(picker->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
    , m_note(new QLabel(picker, Qt::ToolTip))
{
    m_note->setObjectName(QStringLiteral("DateRefusal"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setAttribute(Qt::WA_ShowWithoutActivating);
    m_note->setPalette(QToolTip::palette());
    m_note->setFont(QToolTip::font());
    m_note->setAutoFillBackground(true);
    m_note->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_note->setMargin(4);
    m_noteShown.setSingleShot(true);
    m_noteShown.setInterval(DateRefusalShownMilliseconds);
    connect(&m_noteShown, &QTimer::timeout, m_note, &QWidget::hide);
    // Enter makes the picker tell its date again, changed or not.
    connect(picker, &QDateEdit::dateChanged, m_note, [this](QDate date) {
        if (date != m_dateKept)
            m_note->hide();
    });
    picker->installEventFilter(this);
    m_field->installEventFilter(this);
}

bool WholeDateTyping::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return watched == m_picker && typeKey(*static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        take();  // before the picker acts on the date
        return false;
    case QEvent::Hide:
        if (watched == m_picker)
            m_note->hide();
        return false;
    default: return false;
    }
}

bool WholeDateTyping::typeKey(const QKeyEvent &key)
{
    const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = key.text();
    if (!command && isDigit(text)) {
        if (m_typed.isEmpty())
            m_note->hide();
        m_typed += text;
        if (isWhole(m_typed, fieldsShown(m_picker->displayFormat())))
            take();
        else
            showTyped();
        return true;
    }
    if (m_typed.isEmpty())
        return false;
    if (!command && isSeparator(text)) {
        m_typed += text;
        showTyped();
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Backspace:
        m_typed.chop(1);
        showTyped();
        return true;
    case Qt::Key_Escape:
        m_typed.clear();
        showPickerDate();
        return true;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return false;  // on its way to the next character
    default:
        take();  // Enter, Tab, an arrow...: what was typed first, then the key as ever
        return false;
    }
}

void WholeDateTyping::showTyped()
{
    if (m_typed.isEmpty()) {
        showPickerDate();
        return;
    }
    // Unheard by the picker, which would read the partial text into its
    // sections and step them.
    const QSignalBlocker unheard(m_field);
    m_field->setText(m_typed);
}

void WholeDateTyping::showPickerDate()
{
    // Setting the date it has emits nothing; the picker writes its text anew.
    m_picker->setDate(m_picker->date());
}

void WholeDateTyping::take()
{
    if (m_typed.isEmpty())
        return;
    const QString typed = std::exchange(m_typed, QString());
    const QDate kept = m_picker->date();
    const std::optional<TypedDate> read = readTyped(typed, fieldsShown(m_picker->displayFormat()), kept);
    const QDate date = read ? QDate(read->year, read->month, read->day) : QDate();
    if (!read) {
        refuse(tr("%1 cannot be read as a date. The date stays %2.").arg(typed, shown(kept)));
    } else if (!date.isValid()) {
        refuse(tr("There is no date %1. The date stays %2.").arg(typed, shown(kept)));
    } else if (date < m_picker->minimumDate() || date > m_picker->maximumDate()) {
        refuse(tr("%1 is not between %2 and %3. The date stays %4.")
                   .arg(shown(date), shown(m_picker->minimumDate()), shown(m_picker->maximumDate()), shown(kept)));
    } else {
        m_picker->setDate(date);  // its text written over the typed one, even where the date is the same
        return;
    }
    showPickerDate();
}

void WholeDateTyping::refuse(const QString &sentence)
{
    m_dateKept = m_picker->date();
    m_note->setText(sentence);
    m_note->adjustSize();
    QRect place(m_picker->mapToGlobal(QPoint(0, m_picker->height())), m_note->size());
    if (const QScreen *screen = m_picker->screen()) {
        const QRect room = screen->availableGeometry();
        if (place.bottom() > room.bottom())
            place.moveBottom(m_picker->mapToGlobal(QPoint(0, 0)).y() - 1);
        place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width() + 1)));
    }
    m_note->move(place.topLeft());
    m_note->show();
    m_noteShown.start();
}

QString WholeDateTyping::shown(QDate date) const
{
    return m_picker->locale().toString(date, m_picker->displayFormat());
}

}  // namespace

void typeDatesAsWhole(QDateEdit *picker)
{
    new WholeDateTyping(picker);
}
