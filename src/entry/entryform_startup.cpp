// Start-up, the entry reset, the end of the window, the way every action
// meets a failure (it stops where it failed and the clerk sees one message),
// and an action under way: one at a time, shown busy when its answer is slow.
#include "entry/entryform.h"

#include "db/desk.h"
#include "entry/hotelname.h"
#include "failure/failure.h"
#include "ui/failuremessage.h"
#include "ui/formscaler.h"
#include "ui/question.h"
#include "ui_entryform.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

void EntryForm::load()
{
    m_worker->runNow([](Connection &connection) {
        openWindowConnection(connection);
        return true;
    });
    takeDueRatesNowAndAtMidnight();
    // The hotel's own name, where the administrator set one; a database
    // without it keeps the form's.
    m_worker->ask(
        this, [](Connection &connection) { return readHotelName(connection); },
        [this](Caught<std::optional<QString>> name) {
            if (!name.failure())
                if (const std::optional<QString> named = name.take())
                    showHotelName(*named);
        });
    runAction([this] { ResetEntry(); });
    askClosedDays();
    offerShiftAtStart();
}

void EntryForm::showHotelName(const QString &name)
{
    // The heading keeps its place and size: a long name takes a smaller font.
    QLabel *heading = m_ui->Label1;
    heading->setTextFormat(Qt::PlainText);
    heading->setText(entryHeading(name));
    keepHeadingWithinItsWidth(m_scaler->shownFactor());
    emit hotelNamed(name);
}

void EntryForm::ExitCommand_Click()
{
    close();
}

void EntryForm::closeEvent(QCloseEvent *event)
{
    if (fieldsTyped()
        && !askClerk(this, QStringLiteral("UnsavedFieldsQuestion"),
                     tr("The fields hold a bill that is not saved. Close the program and lose it?"))) {
        event->ignore();
        return;
    }
    // The other windows go with the program (a window that must finish
    // something first refuses the close before it gets here: attachReport).
    // A request still waiting for the server does not hold it: the worker
    // is left to end by itself.
    event->accept();
    QCoreApplication::quit();
}

void EntryForm::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget *focused = focusWidget();
    if (auto *button = qobject_cast<QAbstractButton *>(focused); button && button->isEnabled())
        button->click();
    else if (qobject_cast<QLineEdit *>(focused) || qobject_cast<QAbstractSpinBox *>(focused))
        focusNextChild();
    else
        QWidget::keyPressEvent(event);
}

void EntryForm::ResetEntry()
{
    m_ui->KtpText->setText(QString());
    m_ui->NamaTamuText->setText(QString());
    m_ui->KodeKamarText->setText(QString());
    m_ui->LamaInapText->setText(QString());
    m_ui->CheckOutDTPicker->setDate(QDate::currentDate());
    noteFieldsAsShown();
}

namespace {
QStringList fieldTexts(const Ui::EntryForm &ui)
{
    return {ui.KtpText->text(), ui.NamaTamuText->text(), ui.KodeKamarText->text(), ui.LamaInapText->text()};
}
}  // namespace

void EntryForm::noteFieldsAsShown()
{
    m_fieldsAsShown = fieldTexts(*m_ui);
}

bool EntryForm::fieldsTyped() const
{
    return fieldTexts(*m_ui) != m_fieldsAsShown;
}

void EntryForm::runAction(const std::function<void()> &action)
{
    ++m_actionDepth;
    try {
        action();
    } catch (const Failure &failure) {
        --m_actionDepth;
        showFailure(this, failure);
        return;
    }
    --m_actionDepth;
}

void EntryForm::startAction(const std::function<void()> &firstStep)
{
    if (m_actionUnderWay)
        return;
    m_actionUnderWay = true;
    runActionStep(firstStep);
}

void EntryForm::runActionStep(const std::function<void()> &step)
{
    const int asked = m_stepsAsked;
    runAction(step);
    if (m_stepsAsked == asked)
        endAction();
}

void EntryForm::endAction()
{
    m_actionUnderWay = false;
    m_busyDelay.stop();
    showBusy(false);
}

void EntryForm::showBusy(bool busy)
{
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    for (QWidget *button : {m_ui->TampilCommand, m_ui->SimpanCommand, m_ui->KoreksiCommand, m_ui->HapusCommand})
        button->setEnabled(!busy);
}

void EntryForm::showTitle()
{
    if (m_serverSilent) {
        setWindowTitle(
            tr("%1 - The database server is not answering. The fields typed stay in the window.").arg(m_caption));
    } else if (m_serverUnreachable) {
        setWindowTitle(tr("%1 (not connected)").arg(m_caption));
    } else {
        QStringList notes;
        for (const QString &note : {shiftNote(), closedDaysNote(), m_roomNote}) {
            if (!note.isEmpty())
                notes << note;
        }
        setWindowTitle(notes.isEmpty()
                           ? m_caption
                           : QStringLiteral("%1 \u2014 %2").arg(m_caption, notes.join(QStringLiteral("; "))));
    }
}
