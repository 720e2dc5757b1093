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

// The tooltip an action made so shows: its text and shortcut, then "why"
// when it is not empty (why it is disabled, or what it does now).
void setToolActionReason(QAction *action, const QString &why);

// While the action is disabled, its shortcut still answers: the action's
// tooltip (see setToolActionReason) shows beside its button, without taking
// the keyboard, instead of the key doing nothing.
void explainWhenDisabled(QAction *action, QWidget *window);
