#pragma once

#include <QString>

// A tooltip that shows the text as it is. Qt takes a tooltip that looks
// like markup for rich text; a value from the database or a file (a guest's
// name, a desk, an account) that looks like markup is escaped, so that it
// shows its characters instead of drawing them. Any other text is returned
// unchanged.
QString plainToolTip(const QString &text);
