#pragma once

#include <QString>

#include <exception>

// A failure that ends the action in progress and reaches the clerk as one
// message with its number and description. Database failures carry the data
// source's own native error number and text (the server's from 1000, the
// connector's from 2000). The program's own failures use these numbers:
//   -1    the data source or the driver manager reporting a failure without a
//         description (a handle it could not allocate: its return code,
//         SQL_ERROR); an insert reported done that wrote no row and left no
//         warning
//    0    a value longer than the data source said its column's values can
//         be (SQLSTATE 01004)
//    6    an amount outside its range, or with more digits than a
//         spreadsheet number keeps
//    7    memory that could not be had
//    9    a report control that the layout lacks
//   13    a value that is not a number where one is needed
//   75    a file that cannot be written, or its scratch copy read back
//   94    Null where a value is needed
//  482    a printer that cannot print
// 3265    a column that a result lacks, or a field asked for off a row
// 3709    a statement on a connection that is not open (SQLSTATE 08003)
// 5001    a bill without an identity-card number ("No. KTP")
// 5002    nights that are not a whole number of at least 1 that a bill can hold
// 5003    no bill with the identity-card number and check-out date in question
// 5004    rows read on after the connection they came from closed (a reconnect,
//         the connection opened again or destroyed)
// 5100-5119  a desk file refused, or one that cannot be installed
//         (src/deskfile/deskfile.h, DeskFileFailure, lists them)
class Failure : public std::exception
{
public:
    Failure(qint64 number, QString description, QString sqlState = {});

    static Failure overflow();          // 6: an amount outside its range
    static Failure typeMismatch();      // 13: a value that is not a number where one is needed
    static Failure invalidUseOfNull();  // 94: Null where a value is needed
    // 75: a file that cannot be written, named as the system shows paths,
    // and why (the system's words); an unnamed one (a device) by the reason alone.
    static Failure fileAccess(const QString &fileName, const QString &reason);

    qint64 number() const { return m_number; }
    const QString &description() const { return m_description; }
    // Five-character SQLSTATE for database failures and for the program's own
    // 0 and 3709; empty for the rest of the program's own.
    const QString &sqlState() const { return m_sqlState; }

    // What happened and what to do, in the clerk's words, where the place
    // that met the failure knows better than its number alone (a bill saved
    // twice names the guest and the day); empty otherwise.
    const QString &explanation() const { return m_explanation; }
    void explain(QString sentence) { m_explanation = std::move(sentence); }

    const char *what() const noexcept override { return m_what.constData(); }

private:
    qint64 m_number;
    QString m_description;
    QString m_sqlState;
    QString m_explanation;
    QByteArray m_what;
};
