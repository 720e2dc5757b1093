/*
 * Builds an action for a window, setting the shortcut and the icon only where the caller gives
 * one.
 */
#include "ui/toolaction.h"

#include <QAction>
#include <QWidget>

QAction *makeToolAction(QWidget *window, const QString &objectName, const QString &text, const QKeySequence &shortcut,
                        QStyle::StandardPixmap icon)
{
    auto *action = new QAction(text, window);
    action->setObjectName(objectName);
    // "Print" with Ctrl+P reads "Print (Ctrl+P)"; without a shortcut the tooltip is the text
    // alone.
    action->setToolTip(
        shortcut.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (icon != QStyle::SP_CustomBase)
        action->setIcon(window->style()->standardIcon(icon));
    return action;
}
