#pragma once

#include <QString>

class QWidget;

// The kinds of file the program writes, each with its suffix and its
// filter in the file dialog.
enum class SavedFileKind { Pdf, Xlsx, Csv };

// Asks where to save a file of that kind: the save dialog titled "Export to
// PDF" (XLSX, CSV), opening in the user's documents folder on
// suggestedName with the kind's suffix. A name typed without a suffix gets
// the kind's. Empty when the clerk cancels.
QString chooseSaveFile(QWidget *parent, SavedFileKind kind, const QString &suggestedName);
