#pragma once

#include <functional>

class Failure;
class QWidget;

// Shows a failure to the clerk as one modal message with its number and
// description, and returns when the clerk has closed it.
void showFailure(QWidget *parent, const Failure &failure);

// Runs one action of a window; a Failure it throws is shown over the window
// as one message (showFailure). Whether the action ran to its end.
bool runShowingFailure(QWidget *window, const std::function<void()> &action);
