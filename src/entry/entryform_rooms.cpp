// "Kamar": the list's context menu and Ctrl+K ask for the room list, which
// lives above the entry window (src/rooms) and answers roomsRequested. The
// rooms' rates dated for a day are taken as the window starts and at each
// midnight while it runs, so that every desk prices the day's stays at the
// day's rates.
#include "entry/entryform.h"

#include "ui/failuremessage.h"
#include "ui/language.h"
#include "ui_entryform.h"

#include <QAction>
#include <QDateTime>

namespace {

const QKeySequence RoomsShortcut(Qt::CTRL | Qt::Key_K);

// A little after midnight, so that the server's day has turned too.
constexpr qint64 PastMidnightMilliseconds = 5000;

}  // namespace

void EntryForm::addRoomsAction()
{
    QAction *rooms = addListAction(QStringLiteral("KamarAction"), tr("Rooms"), RoomsShortcut);
    connect(rooms, &QAction::triggered, this, &EntryForm::roomsRequested);
}

void EntryForm::takeDueRatesNowAndAtMidnight()
{
    m_worker->ask(
        this,
        [](Connection &connection) {
            takeDueRates(connection);
            return true;
        },
        [this](const Caught<bool> &taken) {
            if (taken.failure())
                showFailureWithoutWaiting(this, *taken.failure());
        });
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    m_midnight.start(int(std::min<qint64>(now.msecsTo(midnight) + PastMidnightMilliseconds, qint64(24) * 3600 * 1000)));
}

QString EntryForm::retiredRoomNote(const Room &room) const
{
    if (!room.retiredSince)
        return {};
    return tr("Room %1 is retired (since %2): it takes no new bills.")
        .arg(m_ui->KodeKamarText->text(), speechLocale().toString(*room.retiredSince, QLocale::LongFormat));
}
