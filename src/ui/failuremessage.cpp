#include "ui/failuremessage.h"

#include "failure/failure.h"

#include <QCoreApplication>
#include <QMessageBox>

// The context of the message's texts in the translations.
class FailureMessage
{
    Q_DECLARE_TR_FUNCTIONS(FailureMessage)
};

namespace {

std::unique_ptr<QMessageBox> failureBox(QWidget *parent, const Failure &failure)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, programName(), failureText(failure),
                                             QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("FailureMessage"));
    return box;
}
}  // namespace

QString failureText(const Failure &failure)
{
    QString heading = FailureMessage::tr("Run-time error '%1'").arg(failure.number());
    if (!failure.sqlState().isEmpty())
        heading += QStringLiteral(" (SQLSTATE %1)").arg(failure.sqlState());
    return failureExplanation(failure) + QStringLiteral("\n\n") + heading + QStringLiteral(":\n\n")
           + failure.description();
}

QString programName()
{
    return FailureMessage::tr("Front Desk");
}

bool isServerUnreachable(const Failure &failure)
{
    switch (failure.number()) {
    case 2002:  // no server at the socket
    case 2003:  // no server at the address
    case 2006:  // the server has gone away
    case 2013:  // the connection was lost during a statement
    case 2026:  // the TLS connection could not be made
        return true;
    default: return failure.sqlState().startsWith(QLatin1String("08"));  // ODBC's connection failures
    }
}

QString failureExplanation(const Failure &failure)
{
    if (!failure.explanation().isEmpty())
        return failure.explanation();
    if (isServerUnreachable(failure))
        return FailureMessage::tr(
            "The database server cannot be reached, or the connection to it was lost. Check that the server "
            "PC is on and on the network, then try again.");
    switch (failure.number()) {
    case 1062: return FailureMessage::tr("This bill is already stored: a guest has one bill per check-out day.");
    case 1045:
    case 1142:
    case 1698:
        return FailureMessage::tr(
            "The database refused this desk's account or one of its rights. Ask the administrator to check "
            "the desk's account.");
    case 1406:
    case 1264:
        return FailureMessage::tr(
            "A value is too long or too large for the database. Shorten or correct it, then try again.");
    case 5001: return FailureMessage::tr("Fill in the No. KTP first.");
    case 5002: return FailureMessage::tr("Type the nights (Lama Inap) as a whole number, for example 2.");
    case 5003:
        return FailureMessage::tr(
            "That bill is no longer there. Press \"Tampil\" to see the day's bills as they are now.");
    case 5100:
    case 5101:
    case 5102:
    case 5103:
    case 5104:
    case 5105:
    case 5106:
    case 5107:
        return FailureMessage::tr(
            "This desk file cannot be used: nothing was installed. Ask the administrator for the desk's file "
            "as frontdesk-admin add-desk made it, and open that one.");
    case 5108:
        return FailureMessage::tr(
            "This PC already has a data source \"wisnara\" of its own, which the program leaves alone. Ask the "
            "administrator.");
    case 5109:
    case 5110:
        return FailureMessage::tr(
            "The desk file cannot be installed for this PC's user: nothing was changed. Ask the administrator.");
    // The server's numbers for closing the day (sql/tutuphari.sql).
    case 45010:
        return FailureMessage::tr(
            "This check-out day is closed: its bills cannot be added, corrected, moved or deleted. A manager "
            "can reopen the day (\"Reopen Day\" in the report window) with a reason.");
    case 45011: return FailureMessage::tr("This day is closed already.");
    case 45012: return FailureMessage::tr("This day is not closed, so there is nothing to reopen.");
    case 45013: return FailureMessage::tr("Say why the day is reopened: the reason is required.");
    case 45014:
        return FailureMessage::tr(
            "The day's bills changed while it was being closed. Look at the report again, then close the day "
            "once more.");
    case 6: return FailureMessage::tr("An amount is too large to compute. Check the room's rate and the nights.");
    case 13:
        return FailureMessage::tr(
            "A value that should be a number is not one. Check the room's rate in the room list, or ask the "
            "administrator.");
    case 94:
        return FailureMessage::tr(
            "A value the program needs is empty in the database. Ask the administrator to check the room "
            "list.");
    default:
        return FailureMessage::tr(
            "The action was not completed. Note the number below and tell the administrator if it happens "
            "again.");
    }
}

void showFailure(QWidget *parent, const Failure &failure)
{
    failureBox(parent, failure)->exec();
}

void showFailureWithoutWaiting(QWidget *parent, const Failure &failure)
{
    QMessageBox *box = failureBox(parent, failure).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool runShowingFailure(QWidget *window, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const Failure &failure) {
        showFailure(window, failure);
        return false;
    }
}
