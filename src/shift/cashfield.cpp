// The drawer's cash as typed (see cashfield.h).
#include "shift/cashfield.h"

#include "conversions/conversions.h"
#include "failure/failure.h"

#include <QLabel>
#include <QLineEdit>

// Reads the field afresh on every edit and keeps no parsed amount of its own. An edit first
// rewrites the note, then emits changed(), so a listener that calls amount() sees the same text
// the note describes.
CashField::CashField(QLineEdit *field, QLabel *note) : QObject(field), m_field(field), m_note(note)
{
    m_note->setTextFormat(Qt::PlainText);
    connect(m_field, &QLineEdit::textChanged, this, [this] {
        showAmount();
        emit changed();
    });
    showAmount();
}

std::optional<Amount> CashField::amount() const
{
    try {
        const std::optional<Amount> typed = TypedAmount(m_field->text(), m_indonesian);
        // Zero passes, so an empty drawer can be entered; a negative amount falls through to the
        // last return.
        if (typed && *typed >= Amount())
            return typed;
    } catch (const Failure &) {
        return std::nullopt;  // beyond an amount's range
    }
    return std::nullopt;
}

void CashField::showAmount()
{
    if (m_field->text().trimmed().isEmpty())
        m_note->setText(tr("Type the amount in rupiah, e.g. 1.500.000"));
    else if (const std::optional<Amount> typed = amount())
        m_note->setText(FormatAmount(*typed, m_indonesian));
    else
        m_note->setText(tr("Not an amount of rupiah of at least zero"));
}
