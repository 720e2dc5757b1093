/*
 * Checks what was typed into a bill's fields and builds the refusals shown to the user. The two
 * check functions report bad input by throwing a Failure, while the last two functions only return
 * one, leaving the caller to throw or show it. Nothing here keeps state or touches the database.
 */
#include "entry/billchecks.h"

#include <QLocale>

#include <limits>

namespace {

bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t';
}

QString shownDate(QDate day)
{
    return QLocale::system().toString(day, QLocale::LongFormat);
}

}  // namespace

// Trims blanks at both ends, then builds the number digit by digit: " 03 " becomes "03", then 0,
// then 3. A blank between digits is refused like any other non-digit.
std::optional<int> wholeNights(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;
    qint64 nights = 0;
    for (const QChar character : text.sliced(begin, end - begin)) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
        nights = nights * 10 + (character.unicode() - u'0');
        // Tested after each digit, so the value before a multiplication is at most 2147483647 and
        // the qint64 cannot overflow, however long the text is.
        if (nights > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    // Catches "0" and "000", which pass the digit test.
    if (nights < 1)
        return std::nullopt;
    return int(nights);
}

void checkIdentityCardNumber(const QString &noktp)
{
    if (noktp.trimmed().isEmpty())
        throw Failure(FailureNumber::IdentityCardMissing,
                      QStringLiteral("No. KTP harus diisi: tidak boleh kosong atau hanya spasi."));
}

void checkBillBeforeWriting(const QString &noktp, const QString &lamainap)
{
    // Comes first, so when both fields are wrong the identity card is the one reported.
    checkIdentityCardNumber(noktp);
    if (!wholeNights(lamainap)) {
        throw Failure(FailureNumber::NightsNotWhole,
                      QStringLiteral("Lama Inap harus bilangan bulat dari 1 sampai %1, ditulis dengan angka saja "
                                     "(tanpa tanda, koma, titik atau pemisah ribuan).")
                          .arg(std::numeric_limits<int>::max()));
    }
}

Failure noBillToChange(const QString &noktp, QDate day)
{
    // Both values go into a single arg call, so a "%2" typed in the number is not taken for a
    // placeholder.
    return Failure(FailureNumber::BillNotFound,
                   QStringLiteral("Tidak ada tagihan dengan No. KTP \"%1\" dan tanggal cek out %2. "
                                  "Tidak ada yang diubah.")
                       .arg(noktp, shownDate(day)));
}

Failure listedBillGone(const QString &noktp, QDate day)
{
    return Failure(FailureNumber::BillNotFound,
                   QStringLiteral("Tagihan dengan No. KTP \"%1\" dan tanggal cek out %2 tidak ada lagi: "
                                  "mungkin sudah dihapus di meja lain. Tekan \"Tampil\" untuk "
                                  "memperbarui daftar.")
                       .arg(noktp, shownDate(day)));
}
