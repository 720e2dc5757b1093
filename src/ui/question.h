#pragma once

#include <QString>

class QWidget;

// Asks the clerk a yes-or-no question over the window before something that
// cannot simply be taken back; "No" is the default, so that a hurried Enter
// changes nothing. The box's object name lets tests answer it. Whether the
// clerk said yes.
bool askClerk(QWidget *parent, const QString &objectName, const QString &question);
