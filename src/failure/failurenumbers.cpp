/*
 * Turns a failure's number into the sentence a clerk reads, through one table built at compile
 * time. The table holds English source text only. The marking macros let the translation tools
 * find each string, and the lookup into the clerk's language waits until a sentence is asked for,
 * so it follows the translation installed at that moment. clerkSentence() and
 * knownFailureNumbers() both read this table, so a number given an entry here is known to both at
 * once. A number without an entry still gets a sentence, the general one.
 */
#include "failure/failurenumbers.h"

#include <QCoreApplication>

#include <array>

namespace {

// The sentences' context in the translation (failure_id.ts).
constexpr const char *Context = "ClerkSentence";

// Sentences that several numbers share.
constexpr const char *ServerOutOfReach = QT_TRANSLATE_NOOP(
    "ClerkSentence",
    "The database server cannot be reached, or the connection to it was lost. Check that the server PC is on and "
    "on the network, then try again.");
// Shared by four of the server's refusals: 1044, 1045, 1142 and 1698. The refused manager's
// procedure, 1370, is kept apart with a sentence of its own, because there the remedy is to ask a
// manager, not to have the account repaired. Moving 1370 here would send clerks to the
// administrator for something a manager can do at once.
constexpr const char *AccountRefused = QT_TRANSLATE_NOOP(
    "ClerkSentence",
    "The database refused this desk's account or one of its rights. Ask the administrator to check the desk's "
    "account.");
// Covers both a number outside its column's range (1264) and text longer than its column (1406),
// which is why the wording says too long or too large. It does not name the value, since the table
// is fixed text and cannot carry details of one failure.
constexpr const char *ValueTooLarge = QT_TRANSLATE_NOOP(
    "ClerkSentence", "A value is too long or too large for the database. Shorten or correct it, then try again.");
// Used for a lock wait that ran out (1205) and for a deadlock (1213). Both come from two
// connections wanting the same rows, and both are met by trying again, so the clerk need not tell
// them apart; the number still does.
constexpr const char *OtherDeskAtOnce = QT_TRANSLATE_NOOP(
    "ClerkSentence", "Another desk was changing the same data at the same moment, so this was not done. Try again.");
// Stands for the eight numbers 5100 to 5107, from a file that cannot be read to a bad certificate.
// Its promise that nothing was installed must hold for every number given this sentence, so check
// that before pointing another number at it. 5112 and 5113 also refuse a desk file but have
// sentences of their own, because the clerk can be told something more exact.
constexpr const char *DeskFileRefused = QT_TRANSLATE_NOOP(
    "ClerkSentence",
    "This desk file cannot be used: nothing was installed. Ask the administrator for the desk's file as "
    "frontdesk-admin add-desk made it, and open that one.");
// Used for 5109 and 5110, where the trouble lies in writing the set-up for this PC's user, not in
// the desk file being malformed. That is why it does not ask for a new file as the sentence above
// does. 5108 and 5111 also stop an installation but name their particular obstacle in their own
// entries.
constexpr const char *DeskFileNotInstallable = QT_TRANSLATE_NOOP(
    "ClerkSentence",
    "The desk file cannot be installed for this PC's user: nothing was changed. Ask the administrator.");

// One row of the table: a plain aggregate without constructors, so that the whole array can be a
// compile-time constant and needs no set-up at program start. The rows are filled by position,
// number first and sentence second, so the order of the two fields matters. Each row spells out
// this type's name because std::array deduces its element type and length from its initialisers; a
// new row therefore needs no count to be changed.
struct NumberSentence
{
    // Signed and 64 bits wide, the same type as Failure::number(), so the two compare without
    // conversion. The sign is needed: WithoutDescription is -1. Zero is an ordinary number here
    // too (ValueLongerThanColumn), so neither value can serve as a mark for "no failure".
    qint64 number;
    // The untranslated English text, which is also the key the translation is looked up by. It
    // points at a string literal, which lasts as long as the program, so rows own nothing and may
    // share one pointer, as those for 2002 and 2003 do. Never show it directly: the clerk would
    // then read English whatever translation is installed.
    const char *sentence;
};

using namespace FailureNumber;

// Each number once, with its sentence (the English source text).
constexpr std::array Sentences{
    NumberSentence{WithoutDescription,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The database reported a failure without saying what it was. Try again; if it "
                                     "happens again, note the number below and tell the administrator.")},
    NumberSentence{ValueLongerThanColumn,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A value from the database is longer than the program expected, so it was not "
                                     "read. Tell the administrator.")},
    NumberSentence{Overflow, QT_TRANSLATE_NOOP("ClerkSentence",
                                               "An amount is too large to compute. Check the room's rate and the "
                                               "nights.")},
    NumberSentence{OutOfMemory,
                   QT_TRANSLATE_NOOP("ClerkSentence", "The computer ran out of memory. Close other programs, then try "
                                                      "again.")},
    NumberSentence{ReportControlMissing,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A part of the report's layout is missing, so the report cannot be made. Tell "
                                     "the administrator: the program may need to be installed again.")},
    NumberSentence{TypeMismatch,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A value that should be a number is not one. Check the room's rate in the room "
                                     "list, or ask the administrator.")},
    NumberSentence{FileAccess,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The file cannot be written or read. Check the folder, the free space on the "
                                     "disk and the file's name, then try again.")},
    NumberSentence{InvalidUseOfNull,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A value the program needs is empty in the database. Ask the administrator to "
                                     "check the room list.")},
    NumberSentence{PrinterError,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The printer cannot print. Check that it is on, connected and has paper, then "
                                     "try again.")},
    NumberSentence{ColumnMissing,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The database's answer lacks something the program needs. Ask the "
                                     "administrator to check that the database was set up for this version of the "
                                     "program.")},
    NumberSentence{ConnectionNotOpen, ServerOutOfReach},
    NumberSentence{IdentityCardMissing, QT_TRANSLATE_NOOP("ClerkSentence", "Fill in the No. KTP first.")},
    NumberSentence{NightsNotWhole,
                   QT_TRANSLATE_NOOP("ClerkSentence", "Type the nights (Lama Inap) as a whole number, for example 2.")},
    NumberSentence{BillNotFound,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "That bill is no longer there. Press \"Tampil\" to see the day's bills as they "
                                     "are now.")},
    NumberSentence{RowsOutlivedConnection,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The connection to the database was renewed while data was still being read. "
                                     "Show the list or the report again.")},
    NumberSentence{DeskFileUnreadable, DeskFileRefused},
    NumberSentence{NotADeskFile, DeskFileRefused},
    NumberSentence{DeskFileBadLine, DeskFileRefused},
    NumberSentence{DeskFileKeyNotAllowed, DeskFileRefused},
    NumberSentence{DeskFileKeyTwice, DeskFileRefused},
    NumberSentence{DeskFileBadValue, DeskFileRefused},
    NumberSentence{DeskFileKeyMissing, DeskFileRefused},
    NumberSentence{DeskFileBadCertificate, DeskFileRefused},
    NumberSentence{OwnDataSource,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This PC already has a data source \"wisnara\" of its own, which the program "
                                     "leaves alone. Ask the administrator.")},
    NumberSentence{NotRepresentable, DeskFileNotInstallable},
    NumberSentence{UnreadableOdbcIni, DeskFileNotInstallable},
    NumberSentence{InstalledFileNotPlain,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A file the desk's set-up would write is a link to another file, or not a "
                                     "plain file: nothing was changed. Ask the administrator to look at the file "
                                     "named below.")},
    NumberSentence{DeskFileNotPlain,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "What was opened is not a plain desk file (it is a folder, a device or a "
                                     "pipe): nothing was installed. Open the desk file itself, NAME.frontdesk-desk.")},
    NumberSentence{DeskFileTlsOff,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This desk file would turn off the checks that keep the connection to the "
                                     "server private: nothing was installed. Ask the administrator for the desk's "
                                     "file as frontdesk-admin add-desk made it.")},
    NumberSentence{NoServerAtSocket, ServerOutOfReach},
    NumberSentence{NoServerAtAddress, ServerOutOfReach},
    NumberSentence{ServerGoneAway, ServerOutOfReach},
    NumberSentence{LostDuringStatement, ServerOutOfReach},
    NumberSentence{TlsFailed, ServerOutOfReach},
    NumberSentence{DatabaseAccessDenied, AccountRefused},
    NumberSentence{AccessDenied, AccountRefused},
    NumberSentence{ClusterNotReady,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The database server is not ready to take work: it has lost contact with the "
                                     "other database servers. Ask the administrator.")},
    NumberSentence{
        DuplicateKey,
        QT_TRANSLATE_NOOP("ClerkSentence", "This bill is already stored: a guest has one bill per check-out day.")},
    NumberSentence{TableAccessDenied, AccountRefused},
    NumberSentence{LockWaitTimeout, OtherDeskAtOnce},
    NumberSentence{Deadlock, OtherDeskAtOnce},
    NumberSentence{OutOfRange, ValueTooLarge},
    NumberSentence{RoutineAccessDenied,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This desk's account may not do this: it is for a manager. Ask a manager, or "
                                     "ask the administrator to check the desk's account.")},
    NumberSentence{DataTooLong, ValueTooLarge},
    NumberSentence{SocketAccountDenied, AccountRefused},
    NumberSentence{ConnectionKilled, ServerOutOfReach},
    NumberSentence{DayClosed,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This check-out day is closed: its bills cannot be added, corrected, moved or "
                                     "deleted. A manager can reopen the day (\"Reopen Day\" in the report window) "
                                     "with a reason.")},
    NumberSentence{DayClosedAlready, QT_TRANSLATE_NOOP("ClerkSentence", "This day is closed already.")},
    NumberSentence{DayNotClosed,
                   QT_TRANSLATE_NOOP("ClerkSentence", "This day is not closed, so there is nothing to reopen.")},
    NumberSentence{ReopenWithoutReason,
                   QT_TRANSLATE_NOOP("ClerkSentence", "Say why the day is reopened: the reason is required.")},
    NumberSentence{SealChanged,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The day's bills changed while it was being closed. Look at the report again, "
                                     "then close the day once more.")},
    NumberSentence{ClosingRecordsFixed,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "Closes and reopenings of days are kept as they happened: they cannot be "
                                     "changed or deleted.")},
    NumberSentence{
        ClosingWithoutDay,
        QT_TRANSLATE_NOOP("ClerkSentence", "No day was given to close or reopen. Pick the day, then try again.")},
    NumberSentence{NumbersAreTheServers,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The database numbers closes, seals and the history of the bills itself: a "
                                     "number sent by a desk is refused. Tell the administrator.")},
    NumberSentence{CloseSealOnlyByClosing,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A day's seal as it is closed is written only by closing the day (\"Close "
                                     "Day\"). Tell the administrator.")},
    NumberSentence{BeingRestored,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The database is being restored from a backup, so this change was not saved. "
                                     "Try again in a few minutes, once the restore is done.")},
    NumberSentence{CloseHeldUp,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The day cannot be closed now: another connection to the database holds its "
                                     "bills and does not finish. Call the administrator, who can end it (named "
                                     "below); then close the day again.")},
    NumberSentence{RoomCodeInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A room code is 1 to 10 letters, digits, '-', '.' or '/', beginning with a "
                                     "letter or a digit. Correct the code, then try again.")},
    NumberSentence{RoomExists,
                   QT_TRANSLATE_NOOP("ClerkSentence", "A room with this code is in the room list already (codes are "
                                                      "compared without regard to case). Choose another code.")},
    NumberSentence{RoomUnknown, QT_TRANSLATE_NOOP("ClerkSentence",
                                                  "There is no room with this code in the room list. Check the code.")},
    NumberSentence{RoomNameInvalid,
                   QT_TRANSLATE_NOOP(
                       "ClerkSentence",
                       "A room's name is required: at most 60 characters, without control characters or line breaks.")},
    NumberSentence{RateInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence", "A room's rate is required and cannot be below zero.")},
    NumberSentence{
        RateAcrossClosedDay,
        QT_TRANSLATE_NOOP("ClerkSentence",
                          "This rate reaches back across a day that is closed with bills of the room: a closed day "
                          "keeps its amounts. Date the rate after that day, or have a manager reopen the day first.")},
    NumberSentence{
        RoomRetired,
        QT_TRANSLATE_NOOP("ClerkSentence", "This room is no longer used: it takes no new bills. Choose another room.")},
    NumberSentence{
        RateOutsideDatedChange,
        QT_TRANSLATE_NOOP("ClerkSentence",
                          "A room's rate changes only as a rate from a date (the \"Kamar\" window or frontdesk-admin "
                          "room rate), so that every change is recorded. Tell the administrator.")},
    NumberSentence{RateWithoutDate,
                   QT_TRANSLATE_NOOP("ClerkSentence", "Give the date from which the new rate applies.")},
    NumberSentence{HotelNameInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The hotel's name is 1 to 40 characters, without blanks at its ends and without "
                                     "control characters.")},
    NumberSentence{PaymentBillUnknown,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This bill is not stored (any more): nothing was paid. Press \"Tampil\" to see "
                                     "the day's bills again.")},
    NumberSentence{PaymentMethodUnknown,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "Choose how the guest pays: cash, debit card, credit card, transfer, QRIS or "
                                     "other.")},
    NumberSentence{PaymentWithoutAmount,
                   QT_TRANSLATE_NOOP("ClerkSentence", "Type the amount paid, in rupiah: it cannot be zero.")},
    NumberSentence{ReversalWithoutReason,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A negative amount takes back a payment made in error: say why in the reason.")},
    NumberSentence{PaymentBeyondBill,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This payment is more than the bill still owes: nothing was paid. Take at most "
                                     "what is owed.")},
    NumberSentence{
        ReversalBeyondPaid,
        QT_TRANSLATE_NOOP("ClerkSentence", "This takes back more than was paid on the bill: nothing was changed.")},
    NumberSentence{PaymentsFixed,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "Payments are kept as they were made: they cannot be changed or deleted. Put a "
                                     "mistake right with a negative payment and its reason.")},
    NumberSentence{PaidBillNotDeleted,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This bill has payments, so it cannot be deleted: its payments stay with it. "
                                     "Correct the bill with \"Koreksi\" instead.")},
    NumberSentence{PaymentBillWithoutAmount,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This bill has no room of the hotel, so it has no amount to pay. Correct its "
                                     "room first.")},
    NumberSentence{TaxRateInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The PBJT rate is a number of percent from 0 to 10, with at most two decimals "
                                     "after a point (10, 7.5); nothing was changed.")},
    NumberSentence{ServiceRateInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The service rate is a number of percent from 0 to 21, with at most two decimals "
                                     "after a point (5, 10.5); nothing was changed.")},
    NumberSentence{TaxInclusionInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "Say whether room rates include tax and service: 'termasuk' (included) or "
                                     "'tidak' (added on top); nothing was changed.")},
    NumberSentence{TaxSettingWithoutDate,
                   QT_TRANSLATE_NOOP("ClerkSentence", "Give the date from which the tax setting applies.")},
    NumberSentence{TaxSettingOutsideProcedure,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "Tax and service rates are only given as a setting from a date on, by a manager "
                                     "or the administrator; a setting given is never changed or deleted.")},
    NumberSentence{TaxSettingAcrossClosedDay,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This setting reaches back to a day that is closed: a closed day keeps the rates "
                                     "it was closed under. Date the setting after the last closed day.")},
    NumberSentence{ShiftTicketInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "The sign-in at this desk took too long or was used already. Start the shift "
                                     "again (\"Mulai Shift\").")},
    NumberSentence{DeskShiftOpen,
                   QT_TRANSLATE_NOOP("ClerkSentence", "This desk has a shift open already: the clerk of that shift "
                                                      "closes it first (\"Tutup Shift\").")},
    NumberSentence{ClerkShiftOpen,
                   QT_TRANSLATE_NOOP("ClerkSentence", "You have a shift open already, at this desk or another: "
                                                      "close it there first (\"Tutup Shift\").")},
    NumberSentence{NoOpenShift,
                   QT_TRANSLATE_NOOP("ClerkSentence", "There is no open shift of yours to close: it was closed "
                                                      "already, perhaps at another desk.")},
    NumberSentence{ShiftRecordsFixed,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A closed shift and its payments are kept as they were closed: they cannot be "
                                     "changed or deleted. A shift changes only as it is opened and closed.")},
    NumberSentence{CashAmountInvalid,
                   QT_TRANSLATE_NOOP("ClerkSentence", "The drawer's cash is required and cannot be below zero.")},
    NumberSentence{ShiftNotAtDesk,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A shift is started at a desk with a clerk's own account, not with a desk's. "
                                     "Check the account name, or ask the administrator for a clerk's account.")},
    NumberSentence{ReceiptsFixed,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "A printed receipt stays as it was printed: it cannot be changed or deleted.")},
    NumberSentence{ReceiptOfNoBill,
                   QT_TRANSLATE_NOOP("ClerkSentence",
                                     "This bill is no longer stored (another desk may have changed or deleted it): "
                                     "list the day again and choose the bill.")},
    NumberSentence{ReceiptNumbersAreTheServers,
                   QT_TRANSLATE_NOOP("ClerkSentence", "Receipt numbers are given by the server; nothing was written.")},
};

}  // namespace

// Walks the table for an exact match and translates that row's text on each call; nothing is
// cached. For 2013 it finds LostDuringStatement and gives the out-of-reach sentence, the same as
// for 2002. For 1146, which has no row, it gives the general sentence. The result contains neither
// the number nor the failure's description, though several sentences point to what is shown below
// them, so whoever displays one must put the number and the description underneath.
QString clerkSentence(qint64 number)
{
    // A plain scan from the first row, because the rows are grouped by origin and not sorted: the
    // 5100s stand before 2002, and 2002 before 1044. A binary search would miss numbers unless the
    // table were sorted first. If a number were entered twice, the earlier row would win and the
    // later sentence would never be seen.
    for (const NumberSentence &known : Sentences) {
        // Only equality counts; no range of numbers stands for a family. Neighbours can need
        // different advice: 5107 says the desk file is refused, while 5108 says the PC has a data
        // source of its own. Gaps inside a family, such as 45046 to 45049, match nothing and fall
        // through to the general sentence.
        if (known.number == number)
            return QCoreApplication::translate(Context, known.sentence);
    }
    // Reached when no row matches, which is an expected outcome and not an error: a database
    // server can report many numbers besides those listed. The clerk thus gets a usable sentence
    // for any number, and the number itself lets the administrator find the cause.
    return generalClerkSentence();
}

// Takes no number and looks nothing up, so it can also be called directly where no particular
// number is in question. Its text tells the reader to note the number below, so it makes sense
// only where a number is shown with it.
QString generalClerkSentence()
{
    // The context is written out here instead of using Context, because Qt's translation extractor
    // reads the source text and needs literals in this call. It must stay equal to Context, so
    // that all the sentences sit together in the translation. The adjacent pieces join into one
    // string, and that whole string is the lookup key: changing even one word leaves the old
    // translation unmatched, and English is shown until the translation is brought up to date.
    return QCoreApplication::translate("ClerkSentence",
                                       "The action was not completed. Note the number below and tell the "
                                       "administrator if it happens again.");
}

// Reads the numbers from the table, not from the header, since C++ offers no way to list the
// constants of a namespace. A constant added to the header without a row here still compiles, but
// it is left out of this list and clerkSentence() answers it with the general sentence. Add the
// constant and its row together.
QList<qint64> knownFailureNumbers()
{
    // A new list for each call, so a caller may sort or change its copy without touching the
    // table.
    QList<qint64> numbers;
    // Room for all the rows is taken at once, so the list does not grow step by step. The cast is
    // there because std::array counts in an unsigned type and QList in a signed one; the table is
    // far too small for the value to change.
    numbers.reserve(qsizetype(Sentences.size()));
    // The numbers come out in table order: -1, 0, 6, 7 and so on, ending with 45062. That is not
    // ascending throughout, so a caller that needs sorted numbers must sort them. Nothing here
    // removes duplicates; that each number appears once rests on the table alone. Numbers that
    // share a sentence are still listed separately, so the list is longer than the set of
    // different sentences.
    for (const NumberSentence &known : Sentences)
        numbers << known.number;
    return numbers;
}
