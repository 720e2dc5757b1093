#pragma once

#include "failure/failurenumbers.h"

#include <QString>

#include <exception>

// A failure that ends the action in progress and reaches the clerk as one
// message with its number and description. Database failures carry the data
// source's own native error number and text (the server's from 1000, the
// connector's from 2000). Every number the program raises or recognises, its
// own included, is named in failure/failurenumbers.h with its clerk's
// sentence.
class Failure : public std::exception
{
public:
    Failure(qint64 number, QString description, QString sqlState = {});

    static Failure overflow();          // FailureNumber::Overflow: an amount outside its range
    static Failure typeMismatch();      // FailureNumber::TypeMismatch: not a number where one is needed
    static Failure invalidUseOfNull();  // FailureNumber::InvalidUseOfNull: Null where a value is needed
    // FailureNumber::FileAccess: a file that cannot be written, named as the system shows paths,
    // and why (the system's words); an unnamed one (a device) by the reason alone.
    static Failure fileAccess(const QString &fileName, const QString &reason);

    qint64 number() const { return m_number; }
    const QString &description() const { return m_description; }
    // Five-character SQLSTATE for database failures and for the program's own
    // ValueLongerThanColumn and ConnectionNotOpen; empty for the rest of the
    // program's own.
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
