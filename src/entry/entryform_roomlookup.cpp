// While the clerk types: the room's name and rate for the code typed so far,
// and the bill, rate as shown times the nights typed, shown when the
// worker's answer comes. The look-up runs for the latest code typed: a
// server that answers late or not at all must not take the keys from the
// field, nor show a message for each.
#include "entry/entryform.h"

#include "conversions/conversions.h"
#include "db/mariadb.h"
#include "entry/billchecks.h"
#include "ui/failuremessage.h"
#include "ui_entryform.h"

void EntryForm::KodeKamarText_Change()
{
    // The labels are emptied at once, so that no earlier room's name and
    // rate stay beside the new code while its look-up is under way.
    m_ui->KamarLabel->setText(QString());
    m_ui->TarifLabel->setText(QString());
    LamaInapText_Change();
    lookUpRoom(m_clerkTyping);
}

void EntryForm::lookUpRoom(bool clerkTyping)
{
    // A server out of reach can hold each attempt for seconds (a connect
    // that times out): while the clerk types, it is tried again only now and
    // then, and the keys in between find no room.
    const bool waitForRetry = clerkTyping && m_serverUnreachable
                              && m_sinceServerTried.elapsed() < ServerRetryMilliseconds;
    if (m_roomLookupUnderWay || waitForRetry)
        return;
    m_roomLookupUnderWay = true;
    m_sinceServerTried.start();
    const QString code = m_ui->KodeKamarText->text();
    m_worker->ask([code](Connection &connection) { return selectRoom(connection, code); },
                  [this, code, clerkTyping](Caught<std::optional<Room>> answer) {
                      m_roomLookupUnderWay = false;
                      // An answer for a code typed over meanwhile is dropped (it
                      // only tells that the server answers): the code now in the
                      // field is looked up instead.
                      if (code != m_ui->KodeKamarText->text()) {
                          if (!answer.failure())
                              noteServerAnswers();
                          lookUpRoom(clerkTyping);
                      } else {
                          runAction([&] { showRoom(std::move(answer), clerkTyping); });
                      }
                  });
}

void EntryForm::showRoom(Caught<std::optional<Room>> answer, bool clerkTyping)
{
    std::optional<Room> room;
    try {
        room = answer.take();
        noteServerAnswers();
    } catch (const Failure &failure) {
        if (!clerkTyping || !isLostConnection(failure))
            throw;
        noteServerUnreachable(failure);
        return;
    }
    // Each label is set once: emptying it first would lay it out twice.
    // A room without a rate shows no rate, and so a zero bill.
    m_ui->KamarLabel->setText(room ? room->name : QString());
    m_ui->TarifLabel->setText(room && room->rate ? FormatAmount(*room->rate) : QString());
    // A retired room is named still, and said in the title and the labels' tooltips.
    const QString note = room ? retiredRoomNote(*room) : QString();
    if (note != m_roomNote) {
        m_roomNote = note;
        m_ui->KamarLabel->setToolTip(note);
        m_ui->TarifLabel->setToolTip(note);
        showTitle();
    }
    LamaInapText_Change();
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
    showTitle();
    for (QWidget *label : {static_cast<QWidget *>(m_ui->KamarLabel), static_cast<QWidget *>(m_ui->TarifLabel)})
        label->setToolTip(state);
    showFailureWithoutWaiting(this, failure);
}

void EntryForm::noteServerAnswers()
{
    if (!std::exchange(m_serverUnreachable, false))
        return;
    showTitle();
    m_ui->KamarLabel->setToolTip(QString());
    m_ui->TarifLabel->setToolTip(QString());
}
