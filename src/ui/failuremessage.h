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
// has closed it. While the same message is open over the same window (a
// second press of a button that failed), it is brought to the front instead
// and this returns at once.
void showFailure(QWidget *parent, const Failure &failure);

// The same message with one more button, which offers the way out the
// message names ("offer"): whether the clerk chose it. False at once while
// the same message is open.
bool showFailureOffering(QWidget *parent, const Failure &failure, const QString &offer);

// The same message, shown without taking the keyboard from the window: the
// clerk goes on typing while it is open.
void showFailureWithoutWaiting(QWidget *parent, const Failure &failure);

// The window's messages (failures and questions) are placed beside these
// controls, never over them, where the screen has room: the fields the
// clerk is typing into stay in sight. For the window's life.
void keepMessagesClearOf(QWidget *window, const QList<QWidget *> &controls);

// Places a message box of the window as keepMessagesClearOf asked (nothing
// when it did not).
void placeMessageBox(QWidget *box, QWidget *window);

// Runs one action of a window; a Failure it throws is shown over the window
// as one message (showFailure). Whether the action ran to its end.
bool runShowingFailure(QWidget *window, const std::function<void()> &action);
