// While the clerk types: the room's name and rate for the code typed so far,
// and the bill, rate as shown times the nights typed.
#include "entry/entryform.h"

#include "conversions/conversions.h"
#include "entry/billchecks.h"
#include "ui_entryform.h"

void EntryForm::KodeKamarText_Change()
{
    // When the lookup fails the labels are emptied all the same, so that no
    // earlier room's name and rate stay beside the new code.
    std::optional<Room> room;
    std::exception_ptr failure;
    try {
        room = selectRoom(m_formConnection, m_ui->KodeKamarText->text());
    } catch (const Failure &) {
        failure = std::current_exception();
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
