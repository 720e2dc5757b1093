#include "ui/failuremessage.h"

#include "db/mariadb.h"
#include "failure/failure.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

// The context of the message's texts in the translations.
class FailureMessage
{
    Q_DECLARE_TR_FUNCTIONS(FailureMessage)
};

namespace {

// The controls a window's messages keep clear of: a child of the window.
class MessagePlacement : public QObject
{
public:
    MessagePlacement(QWidget *window, const QList<QWidget *> &controls) : QObject(window)
    {
        setObjectName(QStringLiteral("MessagePlacement"));
        for (QWidget *control : controls)
            m_controls << control;
    }

    // The controls' rectangle on the screen (empty when none is shown).
    QRect keptClear() const
    {
        QRect area;
        for (const QPointer<QWidget> &control : m_controls) {
            if (control && control->isVisible())
                area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        }
        return area;
    }

private:
    QList<QPointer<QWidget>> m_controls;
};

// The failure messages open now: one per window and text.
QList<QPointer<QMessageBox>> &openFailureBoxes()
{
    static QList<QPointer<QMessageBox>> boxes;
    boxes.removeAll(nullptr);
    return boxes;
}

QWidget *windowOf(QWidget *widget)
{
    return widget ? widget->window() : nullptr;
}

QMessageBox *openFailureBox(QWidget *parent, const QString &text)
{
    for (const QPointer<QMessageBox> &box : openFailureBoxes()) {
        if (box->isVisible() && windowOf(box->parentWidget()) == windowOf(parent) && box->text() == text)
            return box;
    }
    return nullptr;
}

// Whether the same message is open over the window already: then it comes
// to the front, and no second one is shown.
bool raisedOpenBox(QWidget *parent, const Failure &failure)
{
    QMessageBox *open = openFailureBox(parent, failureText(failure));
    if (!open)
        return false;
    open->raise();
    open->activateWindow();
    return true;
}

std::unique_ptr<QMessageBox> failureBox(QWidget *parent, const Failure &failure)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, programName(), failureText(failure),
                                             QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("FailureMessage"));
    // Descriptions and explanations carry values from the database and
    // from files: shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    openFailureBoxes() << box.get();
    placeMessageBox(box.get(), windowOf(parent));
    return box;
}

}  // namespace

void keepMessagesClearOf(QWidget *window, const QList<QWidget *> &controls)
{
    new MessagePlacement(window, controls);
}

void placeMessageBox(QWidget *box, QWidget *window)
{
    // Found by its name: the class has no meta-object of its own to be told apart by.
    const auto *placement = window ? static_cast<const MessagePlacement *>(window->findChild<QObject *>(
                                QStringLiteral("MessagePlacement"), Qt::FindDirectChildrenOnly))
                                   : nullptr;
    if (!placement)
        return;
    const QRect kept = placement->keptClear();
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (kept.isEmpty() || !screen)
        return;
    box->ensurePolished();
    box->adjustSize();
    const QSize size = box->frameSize().expandedTo(box->sizeHint());
    const QRect room = screen->availableGeometry();
    constexpr int Gap = 12;
    // Right of the controls first, where the window shows its picture, then
    // below, left and above them; where none fits, the one that covers the
    // least of them.
    const QPoint candidates[] = {
        {kept.right() + Gap, kept.top()},
        {kept.left(), kept.bottom() + Gap},
        {kept.left() - Gap - size.width(), kept.top()},
        {kept.left(), kept.top() - Gap - size.height()},
    };
    QPoint best;
    qint64 leastCovered = -1;
    for (QPoint candidate : candidates) {
        // Kept on the screen, which may push it back over the controls.
        candidate.setX(std::clamp(candidate.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        candidate.setY(std::clamp(candidate.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
        const QRect covered = QRect(candidate, size) & kept;
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (leastCovered < 0 || area < leastCovered) {
            best = candidate;
            leastCovered = area;
        }
        if (area == 0)
            break;
    }
    box->move(best);
}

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
    if (!raisedOpenBox(parent, failure))
        failureBox(parent, failure)->exec();
}

bool showFailureOffering(QWidget *parent, const Failure &failure, const QString &offer)
{
    if (raisedOpenBox(parent, failure))
        return false;
    const std::unique_ptr<QMessageBox> box = failureBox(parent, failure);
    QPushButton *offered = box->addButton(offer, QMessageBox::AcceptRole);
    offered->setObjectName(QStringLiteral("OfferCommand"));
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    placeMessageBox(box.get(), windowOf(parent));  // the button made it wider
    box->exec();
    return box->clickedButton() == offered;
}

void showFailureWithoutWaiting(QWidget *parent, const Failure &failure)
{
    if (raisedOpenBox(parent, failure))
        return;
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
