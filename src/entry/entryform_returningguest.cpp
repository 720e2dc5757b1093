// A returning guest: while the clerk types the identity-card number, its
// earlier stays are looked up (the latest number typed only, as the room
// is); an empty name field takes the latest stay's name, and the number's
// tooltip says how many stays and the last one. A number whose earlier
// stays carry another name, or a 16-digit number that does not begin with
// an Indonesian province's code, is a hint there, never a refusal:
// passports and other documents are welcome.
#include "entry/entryform.h"

#include "ui/language.h"
#include "ui_entryform.h"

#include <QSet>

namespace {

// The first two digits of a 16-digit Indonesian identity-card number: the
// province that issued it.
bool isProvinceCode(QStringView digits)
{
    static const QSet<int> provinces = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 31, 32, 33, 34, 35, 36, 51, 52, 53,
                                        61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 76, 81, 82, 91, 92, 93, 94, 95, 96};
    return provinces.contains(digits.left(2).toInt());
}

bool isSixteenDigits(const QString &text)
{
    return text.size() == 16 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

void EntryForm::KtpText_Change()
{
    showGuestHints();
    lookUpGuest();
}

void EntryForm::lookUpGuest()
{
    const QString noktp = m_ui->KtpText->text();
    if (m_guestLookupUnderWay || m_serverUnreachable || noktp.trimmed().isEmpty()) {
        if (noktp.trimmed().isEmpty())
            showGuestStays(noktp, {});
        return;
    }
    m_guestLookupUnderWay = true;
    m_worker->ask([noktp](Connection &connection) { return selectGuestStays(connection, noktp); },
                  [this, noktp](Caught<GuestStays> answer) {
                      m_guestLookupUnderWay = false;
                      // An answer for a number typed over meanwhile is dropped.
                      if (noktp != m_ui->KtpText->text()) {
                          lookUpGuest();
                          return;
                      }
                      // A failure is said by the room look-up and the actions.
                      if (!answer.failure())
                          showGuestStays(noktp, answer.take());
                  });
}

void EntryForm::showGuestStays(const QString &noktp, GuestStays stays)
{
    m_guestStays = std::move(stays);
    m_guestStaysOf = noktp;
    // A name the window filled in and the clerk left as it was follows the
    // number; a name the clerk typed is never changed.
    QLineEdit *name = m_ui->NamaTamuText;
    const bool ours = !m_filledName.isEmpty() && name->text() == m_filledName;
    if (name->text().isEmpty() || ours) {
        m_filledName = m_guestStays.latest.empty() ? QString() : m_guestStays.latest.front().namatamu;
        name->setText(m_filledName);
    }
    showGuestHints();
}

void EntryForm::showGuestHints()
{
    const QString noktp = m_ui->KtpText->text();
    QStringList hints;
    if (noktp == m_guestStaysOf && !m_guestStays.latest.empty()) {
        const GuestStays::Stay &last = m_guestStays.latest.front();
        hints << tr("Earlier stays under this number: %1. The last checked out on %2, room %3, as %4.")
                     .arg(speechLocale().toString(m_guestStays.count),
                          speechLocale().toString(last.tanggalcekout, QLocale::LongFormat), last.idkamar,
                          last.namatamu);
        const QString typed = m_ui->NamaTamuText->text().trimmed();
        QStringList others;
        for (const GuestStays::Stay &stay : m_guestStays.latest) {
            if (!typed.isEmpty() && stay.namatamu.trimmed().compare(typed, Qt::CaseInsensitive) != 0
                && !others.contains(stay.namatamu))
                others << stay.namatamu;
        }
        if (!others.isEmpty())
            hints
                << tr("Earlier stays under this number carry another name: %1.").arg(others.join(QStringLiteral(", ")));
    }
    if (isSixteenDigits(noktp) && !isProvinceCode(noktp))
        hints << tr("The number has 16 digits, but %1 is no Indonesian province's code: check it (a passport or "
                    "another document is welcome).")
                     .arg(noktp.left(2));
    m_ui->KtpText->setToolTip(hints.join(u'\n'));
}
