#pragma once

#include <QString>

#include <functional>

class Failure;
class QWidget;

// The program's name, as its messages' titles show it.
QString programName();

// One sentence in the clerk's language that says what a failure means and
// what to do: the failure's own explanation where it has one, else the one
// for a lost connection (isLostConnection), else the one for its number
// (clerkSentence).
QString failureExplanation(const Failure &failure);

// The failure as its message says it: the explanation, then the heading
// with the number (and SQLSTATE), then the description.
QString failureText(const Failure &failure);

// Shows a failure to the clerk as one modal message: the explanation first,
// then the number and the description it came with; returns when the clerk
// has closed it.
void showFailure(QWidget *parent, const Failure &failure);

// The same message, shown without taking the keyboard from the window: the
// clerk goes on typing while it is open.
void showFailureWithoutWaiting(QWidget *parent, const Failure &failure);

// Runs one action of a window; a Failure it throws is shown over the window
// as one message (showFailure). Whether the action ran to its end.
bool runShowingFailure(QWidget *window, const std::function<void()> &action);
