#pragma once

class QWidget;

// Shows a window of its own and puts it in front of the others, focused, as
// pressing its button again should.
void bringToFront(QWidget &window);
