#pragma once

#include "report/workprogress.h"

#include <QProgressDialog>
#include <QString>

class QWidget;

// The progress of one long piece of work the clerk started in a window: a
// window-modal QProgressDialog with a "Cancel" button that appears once the
// work has run half a second. Each report of progress lets the windows
// repaint and take the cancel click.
class WorkProgressDialog
{
public:
    WorkProgressDialog(QWidget *parent, const QString &label);

    // The function to hand the work; valid while this dialog lives.
    WorkProgress progress();

private:
    QProgressDialog m_dialog;
};
