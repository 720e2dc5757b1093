/*
 * Makes actions whose tooltips name their keys, and lets a disabled action tell why its key does
 * nothing. setToolActionReason() puts the reason into the tooltip, and explainWhenDisabled() shows
 * that tooltip through a second shortcut on the same key. That shortcut copies the action's key
 * and name once, so both must be set before.
 */
#include "ui/toolaction.h"

#include <QAction>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

namespace {

QString plainToolTip(const QString &text, const QKeySequence &shortcut)
{
    return shortcut.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText));
}

}  // namespace

QAction *makeToolAction(QWidget *window, const QString &objectName, const QString &text, const QKeySequence &shortcut,
                        QStyle::StandardPixmap icon)
{
    // The window owns the action, but its key works only once the caller has added it to a widget.
    auto *action = new QAction(text, window);
    action->setObjectName(objectName);
    action->setToolTip(plainToolTip(text, shortcut));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (icon != QStyle::SP_CustomBase)
        action->setIcon(window->style()->standardIcon(icon));
    return action;
}

void setToolActionReason(QAction *action, const QString &why)
{
    // Built anew from text and shortcut, so a new reason replaces the last and an empty one
    // removes it.
    const QString plain = plainToolTip(action->text(), action->shortcut());
    action->setToolTip(why.isEmpty() ? plain : plain + u'\n' + why);
}

void explainWhenDisabled(QAction *action, QWidget *window)
{
    auto *whyNot = new QShortcut(action->shortcut(), window);
    whyNot->setObjectName(action->objectName() + QStringLiteral("WhyNot"));
    whyNot->setContext(Qt::WindowShortcut);
    // Never both at once: two shortcuts of one key would be ambiguous.
    whyNot->setEnabled(!action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, whyNot,
                     [whyNot](bool enabled) { whyNot->setEnabled(!enabled); });
    QObject::connect(whyNot, &QShortcut::activated, action, [action, window] {
        // The tooltip hangs below the first visible widget of this window that carries the action,
        // or below the window itself when there is none.
        QWidget *beside = window;
        for (QObject *shown : action->associatedObjects()) {
            auto *button = qobject_cast<QWidget *>(shown);
            if (button && button->isVisible() && button->window() == window) {
                beside = button;
                break;
            }
        }
        QToolTip::showText(beside->mapToGlobal(QPoint(0, beside->height())), action->toolTip(), beside);
    });
}
