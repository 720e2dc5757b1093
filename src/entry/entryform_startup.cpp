// Start-up, the entry reset, the end of the window, and the way every action
// meets a failure: it stops where it failed and the clerk sees one message.
#include "entry/entryform.h"

#include "db/desk.h"
#include "failure/failure.h"
#include "ui/failuremessage.h"
#include "ui/question.h"
#include "ui_entryform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScopedValueRollback>

void EntryForm::load()
{
    openWindowConnection(m_formConnection);
    runAction([this] { ResetEntry(); });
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
    event->accept();
    QCoreApplication::quit();
}

void EntryForm::ResetEntry()
{
    m_ui->KtpText->setText(QString());
    m_ui->NamaTamuText->setText(QString());
    m_ui->KodeKamarText->setText(QString());
    m_ui->LamaInapText->setText(QString());
    m_ui->CheckOutDTPicker->setDate(QDate::currentDate());
    noteFieldsAsShown();
    throwPendingFailure();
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
        m_pendingFailure = nullptr;
        if (m_actionDepth == 0)
            showFailure(this, failure);
        else
            throw;
        return;
    }
    --m_actionDepth;
}

void EntryForm::runChangeHandler(void (EntryForm::*handler)())
{
    if (m_actionDepth == 0) {
        QScopedValueRollback<bool> typing(m_clerkTyping, true);
        runAction([this, handler] { (this->*handler)(); });
        return;
    }
    // Inside an action the failure must stop that action, but it cannot be
    // thrown through Qt's signal delivery: it waits for throwPendingFailure.
    try {
        (this->*handler)();
    } catch (const Failure &) {
        if (!m_pendingFailure)
            m_pendingFailure = std::current_exception();
    }
}

void EntryForm::throwPendingFailure()
{
    if (auto failure = std::exchange(m_pendingFailure, nullptr))
        std::rethrow_exception(failure);
}
