#pragma once

#include "money/amount.h"

#include <QLocale>
#include <QObject>

#include <optional>

class QLabel;
class QLineEdit;

// An amount of the drawer's cash as the clerk types it, always read as an
// Indonesian amount ("1.500.000", "Rp1.500.000,50"), whatever the desk's
// locale: the line under the field says the amount as read, or that the
// text is none; amount() is none for a text that is no amount of at least
// zero. The field and the line are the caller's; this is their child.
class CashField : public QObject
{
    Q_OBJECT

public:
    CashField(QLineEdit *field, QLabel *note);

    std::optional<Amount> amount() const;

signals:
    void changed();

private:
    void showAmount();

    QLineEdit *m_field;
    QLabel *m_note;
    const QLocale m_indonesian{QLocale::Indonesian, QLocale::Indonesia};
};
