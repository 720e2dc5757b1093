#pragma once

#include <QString>

class QWidget;

// The kinds of file the program writes, each with its suffix and its
// filter in the file dialog.
enum class SavedFileKind { Pdf, Xlsx, Csv };

// Asks where to save a file of that kind: the save dialog titled "Export to
// PDF" (XLSX, CSV), opening on suggestedName with the kind's suffix in the
// folder of the last file saved on this PC (the user's documents folder at
// first, or
// when that folder is gone; the home folder where there is none). A name typed without a suffix gets
// the kind's. Empty when the clerk cancels; else its folder is remembered.
QString chooseSaveFile(QWidget *parent, SavedFileKind kind, const QString &suggestedName);

// Says over the window, without taking the keyboard, that the file was
// saved and where, offering to open its folder (Ctrl+Shift+O).
void announceSavedFile(QWidget *window, const QString &fileName);
