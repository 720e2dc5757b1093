// A room sold twice: before "Simpan" or "Koreksi" writes a bill whose room
// another bill occupies on some of the same nights, the clerk is asked,
// naming the other guests, the room and the nights shared ("No" by
// default; "Yes" stores it, for a room shared on purpose).
#include "entry/entryform.h"

#include "entry/billchecks.h"
#include "stays/staystatements.h"
#include "ui/language.h"
#include "ui/question.h"

namespace {

QString nightsText(const SharedNights &nights)
{
    const QLocale locale = speechLocale();
    if (nights.count <= 1)
        return locale.toString(nights.first, QLocale::LongFormat);
    return QStringLiteral("%1 \u2013 %2")
        .arg(locale.toString(nights.first, QLocale::LongFormat),
             locale.toString(nights.first.addDays(nights.count - 1), QLocale::LongFormat));
}

}  // namespace

void EntryForm::whenRoomFreeOrWanted(const BillFields &bill, const std::optional<BillKey> &listedBill,
                                     const std::function<void()> &goOn)
{
    const int nights = wholeNights(bill.lamainap).value_or(0);
    askAsStep(
        [bill, nights](Connection &connection) {
            return otherStaysInRoom(connection, bill.idkamar, bill.tanggalcekout, nights, bill.noktp,
                                    bill.tanggalcekout);
        },
        [this, bill, listedBill, goOn](Caught<std::vector<OtherStay>> answer) {
            std::vector<OtherStay> others = answer.take();
            // The listed bill being put right is no other guest.
            std::erase_if(others, [&listedBill](const OtherStay &other) {
                return listedBill && BillKey{other.noktp, other.tanggalcekout} == *listedBill;
            });
            if (others.empty()) {
                goOn();
                return;
            }
            QStringList taken;
            for (const OtherStay &other : others)
                taken << tr("%1 (No. KTP %2): the night(s) of %3")
                             .arg(other.namatamu, other.noktp, nightsText(other.shared));
            const QString question
                = tr("Room %1 is taken on some of these nights already:\n%2\n\nSave this bill in the same room all the "
                     "same (a room shared on purpose)?")
                      .arg(bill.idkamar, taken.join(u'\n'));
            if (askClerk(this, QStringLiteral("KamarTerpakaiQuestion"), question))
                goOn();
        });
}
