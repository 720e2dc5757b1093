// While the clerk types: the room's name and rate for the code typed so far,
// and the bill, rate as shown times the nights typed. The look-up runs on
// every key: a server that cannot be reached then must not take the keys
// from the field with a message each.
#include "entry/entryform.h"

#include "conversions/conversions.h"
#include "db/mariadb.h"
#include "entry/billchecks.h"
#include "ui/failuremessage.h"
#include "ui_entryform.h"

void EntryForm::KodeKamarText_Change()
{
    // When the lookup fails the labels are emptied all the same, so that no
    // earlier room's name and rate stay beside the new code.
    std::optional<Room> room;
    std::exception_ptr failure;
    // A server out of reach can hold each attempt for seconds (a connect
    // that times out): while the clerk types, it is tried again only now and
    // then, and the keys in between find no room.
    const bool waitForRetry = m_clerkTyping && m_serverUnreachable
                              && m_sinceServerTried.elapsed() < ServerRetryMilliseconds;
    if (!waitForRetry) {
        m_sinceServerTried.start();
        try {
            room = selectRoom(m_formConnection, m_ui->KodeKamarText->text());
            noteServerAnswers();
        } catch (const Failure &lookupFailure) {
            if (m_clerkTyping && isLostConnection(lookupFailure))
                noteServerUnreachable(lookupFailure);
            else
                failure = std::current_exception();
        }
    }
    // Each label is set once: emptying it first would lay it out twice.
    // A room without a rate shows no rate, and so a zero bill.
    m_ui->KamarLabel->setText(room ? room->name : QString());
    m_ui->TarifLabel->setText(room && room->rate ? FormatAmount(*room->rate) : QString());
    LamaInapText_Change();
    if (failure)
        std::rethrow_exception(failure);
}

void EntryForm::LamaInapText_Change()
{
    // Only nights that a bill can hold make an amount: the preview shows what
    // would be stored, and zero for anything else.
    const Amount rate = TextToAmount(m_ui->TarifLabel->text());
    const std::optional<int> nights = wholeNights(m_ui->LamaInapText->text());
    m_ui->TagihanLabel->setText(FormatAmount(nights ? rate * Amount::fromUnits(*nights) : Amount()));
}

void EntryForm::noteServerUnreachable(const Failure &failure)
{
    if (m_serverUnreachable)
        return;
    m_serverUnreachable = true;
    const QString state = tr("Not connected to the database server: rooms are looked up again as you type.");
    setWindowTitle(tr("%1 (not connected)").arg(m_caption));
    for (QWidget *label : {static_cast<QWidget *>(m_ui->KamarLabel), static_cast<QWidget *>(m_ui->TarifLabel)})
        label->setToolTip(state);
    showFailureWithoutWaiting(this, failure);
}

void EntryForm::noteServerAnswers()
{
    if (!std::exchange(m_serverUnreachable, false))
        return;
    setWindowTitle(m_caption);
    m_ui->KamarLabel->setToolTip(QString());
    m_ui->TarifLabel->setToolTip(QString());
}
