#include "ui/failuremessage.h"

#include "failure/failure.h"

#include <QMessageBox>

void showFailure(QWidget *parent, const Failure &failure)
{
    QString heading = QStringLiteral("Run-time error '%1'").arg(failure.number());
    if (!failure.sqlState().isEmpty())
        heading += QStringLiteral(" (SQLSTATE %1)").arg(failure.sqlState());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Data Entry"),
                    heading + QStringLiteral(":\n\n") + failure.description(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("FailureMessage"));
    box.exec();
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
