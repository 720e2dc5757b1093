#pragma once

#include <QApplication>
#include <QWidget>

// The visible top-level window of that class the program shows, as a clerk
// would find it on the screen; nullptr when none is shown.
template <typename Window>
Window *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}
