#include "deskfile/deskconnection.h"

#include "db/connection.h"
#include "db/datasources.h"
#include "db/desk.h"
#include "deskfile/deskfile.h"
#include "deskfile/deskinstaller.h"
#include "failure/failure.h"
#include "ui/failuremessage.h"

#include <QCoreApplication>
#include <QDir>

// The context of these texts in the translations.
class DeskConnectionText
{
    Q_DECLARE_TR_FUNCTIONS(DeskConnectionText)
};

ConnectedDesk connectThisDesk(const QString &path)
{
    const DeskFile desk = DeskFile::read(path);
    const DeskPlaces places = DeskPlaces::ofThisUser();
    installDesk(desk, places);
    // An earlier connect of this process (another desk file tried in the
    // dialog) may have left what it read of the file in unixODBC's memory.
    forgetReadDataSourceValues(places.certificateFolder);
    try {
        Connection connection;
        openWindowConnection(connection);
    } catch (Failure &failure) {
        failure.explain(
            DeskConnectionText::tr("The desk file is installed (the data source \"wisnara\" in %1), but "
                                   "this desk cannot connect to the hotel's server %2 with it. %3")
                .arg(QDir::toNativeSeparators(places.odbcIni), desk.serverAddress(), failureExplanation(failure)));
        throw InstalledButNotConnected(failure);
    }
    return {desk.serverAddress(), desk.database()};
}

QString connectedSentence(const ConnectedDesk &desk)
{
    return DeskConnectionText::tr("This desk is connected to %1 (database %2).").arg(desk.serverAddress, desk.database);
}
