#pragma once

#include <QKeySequence>
#include <QString>
#include <QStyle>

class QAction;
class QWidget;

// An action for a window's toolbar or menu, owned by the window: its object
// name (for tests and the keyboard), its text, its shortcut (working with
// the menu closed, and named in its tooltip) and a standard icon of the
// window's style (none for SP_CustomBase).
QAction *makeToolAction(QWidget *window, const QString &objectName, const QString &text, const QKeySequence &shortcut,
                        QStyle::StandardPixmap icon = QStyle::SP_CustomBase);
