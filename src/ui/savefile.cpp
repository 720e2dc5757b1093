/*
 * Builds the save dialog's title, filter and suggested name from one table row per file kind, then
 * completes the chosen name.
 */
#include "ui/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

struct KindText
{
    const char *suffix;
    const char *filter;
};

// Indexed by the value of SavedFileKind, so the rows must keep the enum's order: Pdf 0, Xlsx 1,
// Csv 2.
constexpr KindText KindTexts[] = {{"pdf", QT_TRANSLATE_NOOP("SaveFile", "PDF files (*.pdf)")},
                                  {"xlsx", QT_TRANSLATE_NOOP("SaveFile", "Excel workbooks (*.xlsx)")},
                                  {"csv", QT_TRANSLATE_NOOP("SaveFile", "CSV files (*.csv)")}};

}  // namespace

QString chooseSaveFile(QWidget *parent, SavedFileKind kind, const QString &suggestedName)
{
    const KindText &text = KindTexts[int(kind)];
    const QString suffix = QLatin1String(text.suffix);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString fileName = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("SaveFile", "Export to %1").arg(suffix.toUpper()),
        QDir(folder).filePath(suggestedName + u'.' + suffix), QCoreApplication::translate("SaveFile", text.filter));
    // For Pdf, "august" becomes "august.pdf", while "august.txt" keeps the suffix typed.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += u'.' + suffix;
    return fileName;
}
