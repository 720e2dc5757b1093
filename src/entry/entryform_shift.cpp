// "Mulai Shift" and "Tutup Shift": the clerk signs in for a shift on the
// window's connection and out again; the title names the clerk and the
// shift meanwhile.
#include "entry/entryform.h"

#include "failure/failure.h"
#include "shift/shiftclosedialog.h"
#include "shift/shiftreportwindow.h"
#include "shift/shiftsignin.h"
#include "shift/shiftsignindialog.h"
#include "ui/failuremessage.h"
#include "ui/noticeline.h"

#include <QAction>

void EntryForm::addShiftActions()
{
    m_startShift = addListAction(QStringLiteral("MulaiShiftAction"), tr("Start Shift..."),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    m_closeShift = addListAction(QStringLiteral("TutupShiftAction"), tr("Close Shift..."),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    m_closeShift->setEnabled(false);
    connect(m_startShift, &QAction::triggered, this, &EntryForm::startShift);
    connect(m_closeShift, &QAction::triggered, this, &EntryForm::closeShiftAsked);
}

void EntryForm::offerShiftAtStart()
{
    m_worker->ask(
        this, [](Connection &connection) { return hotelHasShiftClerks(connection); },
        [this](Caught<bool> clerks) {
            // A database of an earlier version has no shifts: the desk works
            // as before. The sign-in is offered on the notice line, never in
            // the clerk's way: the desk works on its account until a clerk
            // takes it up (Ctrl+L or the offer, or Ctrl+Shift+M).
            if (!clerks.failure() && clerks.take() && !m_shift)
                notice().sayOffering(tr("Clerks of this hotel sign in for their shift."), tr("Start Shift"),
                                     [this] { startShift(); });
        });
}

void EntryForm::startShift()
{
    if (m_actionUnderWay)
        return;
    ShiftSignInDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The one copy of the password, which the sign-in wipes.
    auto password = std::make_shared<QString>(dialog.takePassword());
    startAction([this, account = dialog.account(), password, cash = dialog.openingCash()] {
        askAsStep([account, password,
                   cash](Connection &connection) { return signInForShift(connection, account, *password, cash); },
                  [this](Caught<Shift> shift) {
                      // Refused, the connection is the desk's again.
                      if (shift.failure())
                          showShift(std::nullopt);
                      showShift(shift.take());
                  });
    });
}

void EntryForm::closeShiftAsked()
{
    if (!m_shift || m_actionUnderWay)
        return;
    ShiftCloseDialog dialog(*m_shift, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    startAction([this, counted = dialog.countedCash()] {
        askAsStep([counted](Connection &connection) { return closeShiftAndReturnToDesk(connection, counted); },
                  [this](Caught<Shift> closed) {
                      if (closed.failure() && closed.failure()->number() == FailureNumber::NoOpenShift)
                          showShift(std::nullopt);
                      const Shift shift = closed.take();
                      showShift(std::nullopt);
                      ShiftReportWindow::open(shift.id, this);
                  });
    });
}

void EntryForm::showShift(std::optional<Shift> shift)
{
    m_shift = std::move(shift);
    m_closeShift->setEnabled(m_shift.has_value());
    showTitle();
    emit shiftChanged();
}

QString EntryForm::shiftNote() const
{
    if (!m_shift)
        return {};
    return tr("Shift %1: %2 at %3").arg(m_shift->id).arg(m_shift->clerk, m_shift->desk);
}
