#pragma once

#include <QList>
#include <QString>

// Every failure number the program raises or recognises, by name: the
// program's own, the connector's (from 2000) and the server's (from 1000; the
// server's own for closing the day from 45010, SIGNALled by
// sql/tutuphari.sql, for rooms from 45021, by sql/kamar.sql, for payments
// from 45031, by sql/bayar.sql, for the tax settings from 45040, by
// sql/pajak.sql, for shifts from 45050, by sql/shift.sql, and for receipts
// from 45060, by sql/kuitansi.sql). Code names them here and nowhere else;
// tests may write the numbers out, as a clerk reads them.
namespace FailureNumber {

// The program's own.
// The data source or the driver manager reporting a failure without a
// description (a handle it could not allocate); an insert reported done
// that wrote no row and left no warning.
constexpr qint64 WithoutDescription = -1;
// A value longer than the data source said its column's values can be
// (SQLSTATE 01004); it is not read.
constexpr qint64 ValueLongerThanColumn = 0;
// An amount outside its range, or with more digits than a spreadsheet
// number keeps.
constexpr qint64 Overflow = 6;
constexpr qint64 OutOfMemory = 7;
constexpr qint64 ReportControlMissing = 9;  // a control the report's layout lacks
constexpr qint64 TypeMismatch = 13;         // a value that is not a number where one is needed
// A file that cannot be written, or its scratch copy read back.
constexpr qint64 FileAccess = 75;
constexpr qint64 InvalidUseOfNull = 94;  // Null where a value is needed
constexpr qint64 PrinterError = 482;     // a printer that cannot print
// A column that a result lacks, or a field asked for off a row.
constexpr qint64 ColumnMissing = 3265;
// A statement on a connection that is not open (SQLSTATE 08003).
constexpr qint64 ConnectionNotOpen = 3709;
constexpr qint64 IdentityCardMissing = 5001;  // a bill without a "No. KTP"
// Nights that are not a whole number of at least 1 that a bill can hold.
constexpr qint64 NightsNotWhole = 5002;
// No bill with the identity-card number and check-out date in question.
constexpr qint64 BillNotFound = 5003;
// Rows read on after the connection they came from closed (a reconnect, the
// connection opened again or destroyed).
constexpr qint64 RowsOutlivedConnection = 5004;

// A desk file refused, or one that cannot be installed (5100-5119; the file
// and the line are named, never a value: the file holds a password).
constexpr qint64 DeskFileUnreadable = 5100;  // the desk file cannot be opened or read
// Empty, larger than DeskFile::MaximumSize, or not UTF-8 text (a binary file).
constexpr qint64 NotADeskFile = 5101;
// A line the format does not have: outside a section, an unknown section, a
// section given twice, a [wisnara] line without "=".
constexpr qint64 DeskFileBadLine = 5102;
// A key [wisnara] does not allow, or a Driver other than "MariaDB Unicode".
constexpr qint64 DeskFileKeyNotAllowed = 5103;
// A key given twice (without regard to case, as the driver reads keys).
constexpr qint64 DeskFileKeyTwice = 5104;
// A value with a control character, or not of its key's form.
constexpr qint64 DeskFileBadValue = 5105;
constexpr qint64 DeskFileKeyMissing = 5106;  // no SERVER or SOCKET, no DATABASE or no USER
// A certificate or key missing, given twice, or not a well-formed PEM of its kind.
constexpr qint64 DeskFileBadCertificate = 5107;
// The user's unixODBC file holds a "wisnara" the set-up did not write.
constexpr qint64 OwnDataSource = 5108;
// A value or path that the user's unixODBC file cannot hold as it is.
constexpr qint64 NotRepresentable = 5109;
// The user's unixODBC file exists but cannot be read as text.
constexpr qint64 UnreadableOdbcIni = 5110;
// A file the desk's installing writes (the user's unixODBC file, a
// certificate) is a symbolic link or not a plain file (a FIFO, a folder, a
// device): it is neither followed nor opened in a way that could wait.
constexpr qint64 InstalledFileNotPlain = 5111;
// The desk file is not a plain file (a FIFO, a folder, a device, or a link
// to one): refused without waiting for it.
constexpr qint64 DeskFileNotPlain = 5112;
// SSLVERIFY or FORCETLS turned off in a desk file: a desk always checks the
// server's certificate and never connects without TLS.
constexpr qint64 DeskFileTlsOff = 5113;

// The connector's (MariaDB Connector/ODBC's client numbers).
constexpr qint64 NoServerAtSocket = 2002;     // CR_CONNECTION_ERROR
constexpr qint64 NoServerAtAddress = 2003;    // CR_CONN_HOST_ERROR
constexpr qint64 ServerGoneAway = 2006;       // CR_SERVER_GONE_ERROR
constexpr qint64 LostDuringStatement = 2013;  // CR_SERVER_LOST
constexpr qint64 TlsFailed = 2026;            // CR_SSL_CONNECTION_ERROR: no TLS connection could be made

// The server's.
constexpr qint64 DatabaseAccessDenied = 1044;  // ER_DBACCESS_DENIED_ERROR
constexpr qint64 AccessDenied = 1045;          // ER_ACCESS_DENIED_ERROR: account, password or TLS refused
// ER_UNKNOWN_COM_ERROR as a Galera node without a majority says it
// ("WSREP has not yet prepared node for application use", SQLSTATE 08S01,
// the same as a lost connection's).
constexpr qint64 ClusterNotReady = 1047;
constexpr qint64 DuplicateKey = 1062;          // ER_DUP_ENTRY: a guest's second bill of a day
constexpr qint64 TableAccessDenied = 1142;     // ER_TABLEACCESS_DENIED_ERROR
constexpr qint64 LockWaitTimeout = 1205;       // ER_LOCK_WAIT_TIMEOUT
constexpr qint64 Deadlock = 1213;              // ER_LOCK_DEADLOCK: undone whole, may be sent again
constexpr qint64 OutOfRange = 1264;            // ER_WARN_DATA_OUT_OF_RANGE
constexpr qint64 RoutineAccessDenied = 1370;   // ER_PROCACCESS_DENIED_ERROR: a manager's procedure
constexpr qint64 DataTooLong = 1406;           // ER_DATA_TOO_LONG
constexpr qint64 SocketAccountDenied = 1698;   // ER_ACCESS_DENIED_NO_PASSWORD_ERROR: unix_socket refused
constexpr qint64 ConnectionKilled = 1927;      // ER_CONNECTION_KILLED: the server shutting down
constexpr qint64 DayClosed = 45010;            // a change of a bill of a closed day
constexpr qint64 DayClosedAlready = 45011;     // closing a day closed already
constexpr qint64 DayNotClosed = 45012;         // reopening a day that is open
constexpr qint64 ReopenWithoutReason = 45013;  // reopening without a reason
constexpr qint64 SealChanged = 45014;          // the day changed after its seal was printed
// Changing or deleting a close, a reopening or the amounts a close kept, or
// writing such an amount other than by closing the day.
constexpr qint64 ClosingRecordsFixed = 45015;
constexpr qint64 ClosingWithoutDay = 45016;  // closing or reopening without a day
// A close's, a seal's or a trail row's number written by a client: the
// server gives them.
constexpr qint64 NumbersAreTheServers = 45017;
// A seal marked as a close's written other than by closing the day.
constexpr qint64 CloseSealOnlyByClosing = 45018;
// Any change while the database is being restored (sql/schema.sql, pemulihan).
constexpr qint64 BeingRestored = 45019;
// Closing a day whose bills another transaction holds (a prepared XA
// transaction, or one open past the server's lock wait): the text names it.
constexpr qint64 CloseHeldUp = 45020;
// Rooms and their rates (sql/kamar.sql).
constexpr qint64 RoomCodeInvalid = 45021;      // not 1 to 10 letters, digits, '-', '.' or '/'
constexpr qint64 RoomExists = 45022;           // adding a room whose code a room has
constexpr qint64 RoomUnknown = 45023;          // a room that is not there
constexpr qint64 RoomNameInvalid = 45024;      // empty, blank, too long, a control character
constexpr qint64 RateInvalid = 45025;          // below zero, or none
constexpr qint64 RateAcrossClosedDay = 45026;  // dated back across a closed day of the room
constexpr qint64 RoomRetired = 45027;          // a bill into a retired room; retiring it again
// A rate, or the dated rates, written other than as a rate from a date.
constexpr qint64 RateOutsideDatedChange = 45028;
constexpr qint64 RateWithoutDate = 45029;  // a dated rate without its date
// The hotel's own name blank, too long or with a control character (sql/schema.sql).
constexpr qint64 HotelNameInvalid = 45030;
// Payments (sql/bayar.sql).
constexpr qint64 PaymentBillUnknown = 45031;        // a payment for a bill that is not there
constexpr qint64 PaymentMethodUnknown = 45032;      // not one of the methods pembayaran.metode lists
constexpr qint64 PaymentWithoutAmount = 45033;      // an amount of zero, or none
constexpr qint64 ReversalWithoutReason = 45034;     // a negative amount without its reason
constexpr qint64 PaymentBeyondBill = 45035;         // the paid total would exceed the bill's amount
constexpr qint64 ReversalBeyondPaid = 45036;        // a reversal of more than was paid
constexpr qint64 PaymentsFixed = 45037;             // a payment changed, deleted, or written past bayar_tambah
constexpr qint64 PaidBillNotDeleted = 45038;        // deleting a bill that has payments
constexpr qint64 PaymentBillWithoutAmount = 45039;  // a bill without a known room has no amount to pay
// The hotel's tax and service settings (sql/pajak.sql).
constexpr qint64 TaxRateInvalid = 45040;              // PBJT not 0 to 10 %, at most two decimals
constexpr qint64 ServiceRateInvalid = 45041;          // service not 0 to 21 %, at most two decimals
constexpr qint64 TaxInclusionInvalid = 45042;         // neither 'termasuk' nor 'tidak'
constexpr qint64 TaxSettingWithoutDate = 45043;       // a setting without its day
constexpr qint64 TaxSettingOutsideProcedure = 45044;  // written other than by pajak_atur, changed, deleted
constexpr qint64 TaxSettingAcrossClosedDay = 45045;   // from a day on or before a closed day
// The clerks' shifts (sql/shift.sql).
// A desk's sign-in ticket unknown, claimed already, or older than two minutes.
constexpr qint64 ShiftTicketInvalid = 45050;
constexpr qint64 DeskShiftOpen = 45051;   // opening a shift at a desk that has one open
constexpr qint64 ClerkShiftOpen = 45052;  // opening a shift for a clerk who has one open
constexpr qint64 NoOpenShift = 45053;     // closing a shift where the clerk has none open
// Changing or deleting a closed shift or one of its payments, or a shift
// other than by opening and closing it.
constexpr qint64 ShiftRecordsFixed = 45054;
constexpr qint64 CashAmountInvalid = 45055;  // opening or counted cash missing or below zero
// A sign-in ticket asked for by a clerk's account, or a shift opened by an
// account that is not a clerk's.
constexpr qint64 ShiftNotAtDesk = 45056;
// Receipts (sql/kuitansi.sql).
constexpr qint64 ReceiptsFixed = 45060;                // changing or deleting a receipt or a print of one
constexpr qint64 ReceiptOfNoBill = 45061;              // a receipt of a bill that is not there
constexpr qint64 ReceiptNumbersAreTheServers = 45062;  // a receipt's or a print's number written by a client

}  // namespace FailureNumber

// What a failure of this number means and what to do, in one sentence in the
// clerk's language (the installed translation; English without one). Every
// number above has one; numbers that mean the same to the clerk share it (a
// lost connection, a refused account). Any other number gets
// generalClerkSentence().
QString clerkSentence(qint64 number);

// The sentence for a number the program does not know.
QString generalClerkSentence();

// Every number above, each once.
QList<qint64> knownFailureNumbers();
