/*
 * Asks for the name of a file to be written and, once it is, tells where it went. chooseSaveFile()
 * only settles the name and remembers its folder in QSettings for the next dialog; the writing is
 * the caller's. announceSavedFile() speaks through the window's NoticeLine, making one at the
 * first need.
 */
#include "ui/savefile.h"

#include "ui/noticeline.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

struct KindText
{
    const char *suffix;
    const char *filter;
};

// Indexed by the value of SavedFileKind, so the entries must keep the enum's order. The filters
// are only marked for translation here and translated when the dialog opens.
constexpr KindText KindTexts[] = {{"pdf", QT_TRANSLATE_NOOP("SaveFile", "PDF files (*.pdf)")},
                                  {"xlsx", QT_TRANSLATE_NOOP("SaveFile", "Excel workbooks (*.xlsx)")},
                                  {"csv", QT_TRANSLATE_NOOP("SaveFile", "CSV files (*.csv)")}};

const QString FolderKey = QStringLiteral("export/folder");

QString startFolder()
{
    QString remembered = QSettings().value(FolderKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    // A new account's documents folder may not have been made yet.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

QString chooseSaveFile(QWidget *parent, SavedFileKind kind, const QString &suggestedName)
{
    const KindText &text = KindTexts[int(kind)];
    const QString suffix = QLatin1String(text.suffix);
    const QString folder = startFolder();
    QString fileName = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("SaveFile", "Export to %1").arg(suffix.toUpper()),
        QDir(folder).filePath(suggestedName + u'.' + suffix), QCoreApplication::translate("SaveFile", text.filter));
    // For the Pdf kind "report" becomes "report.pdf", while "report.txt" stays as typed. A
    // cancelled dialog gives an empty name, which must stay empty.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += u'.' + suffix;
    if (!fileName.isEmpty())
        QSettings().setValue(FolderKey, QFileInfo(fileName).absolutePath());
    return fileName;
}

void announceSavedFile(QWidget *window, const QString &fileName)
{
    // Looks only among the window's own children, so that a line inside a nested window is not
    // taken. A line found keeps the control and the shortcut it was made with.
    auto *line = window->findChild<NoticeLine *>(QStringLiteral("NoticeLine"), Qt::FindDirectChildrenOnly);
    if (!line) {
        auto *mainWindow = qobject_cast<QMainWindow *>(window);
        // A main window's line lies over its central widget, which leaves a status bar below it
        // uncovered.
        QWidget *over = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
        line = new NoticeLine(window, over, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    }
    const QFileInfo saved(fileName);
    // The offer may be taken seconds later, when fileName is gone, so the callback keeps its own
    // copy of the folder.
    line->sayOffering(
        QCoreApplication::translate("SaveFile", "Saved: %1").arg(QDir::toNativeSeparators(saved.absoluteFilePath())),
        QCoreApplication::translate("SaveFile", "Open folder"),
        [folder = saved.absolutePath()] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
}
