#include "ui/failuremessage.h"

#include "db/mariadb.h"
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
    // Descriptions and explanations carry values from the database and
    // from files: shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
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

QString failureExplanation(const Failure &failure)
{
    if (!failure.explanation().isEmpty())
        return failure.explanation();
    // Every way of losing the server is told the same, whatever its number.
    return clerkSentence(isLostConnection(failure) ? FailureNumber::ServerGoneAway : failure.number());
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
