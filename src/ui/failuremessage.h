#pragma once

class Failure;
class QWidget;

// Shows a failure to the clerk as one modal message with its number and
// description, and returns when the clerk has closed it.
void showFailure(QWidget *parent, const Failure &failure);
