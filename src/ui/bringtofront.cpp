/*
 * Shows the window before raising and activating it, since a hidden window cannot take the
 * keyboard focus.
 */
#include "ui/bringtofront.h"

#include <QWidget>

void bringToFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
