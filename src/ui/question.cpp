/*
 * Blocks in a modal box until it is answered and gives true only for Yes; No is also the escape
 * button, so Escape or closing the box gives false.
 */
#include "ui/question.h"

#include "ui/failuremessage.h"

#include <QMessageBox>

bool askClerk(QWidget *parent, const QString &objectName, const QString &question)
{
    QMessageBox box(QMessageBox::Question, programName(), question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(objectName);
    box.setTextFormat(Qt::PlainText);  // it names guests and days as they are stored
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    placeMessageBox(&box, parent ? parent->window() : nullptr);
    return box.exec() == QMessageBox::Yes;
}
