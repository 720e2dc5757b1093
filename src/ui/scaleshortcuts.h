#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// The keys that enlarge a window's contents: Ctrl+plus, and Ctrl+= for the
// same key pressed without Shift. Ctrl with the keypad's plus reaches
// Ctrl+plus by itself (Qt tries a keypad key again without the keypad).
QList<QKeySequence> largerKeys();

// Ctrl+plus, Ctrl+minus and Ctrl+0 of a window: each chooses the factor its
// contents are shown at, a step of Steps up or down, or back to 1 (the
// window's own size). The actions are the window's, offered with their keys
// in its context menu, and work anywhere in it but in windows of its own.
// With a settings key the factor is this desk's: read from the user's
// QSettings under that key when made (clamped to the steps' range, 1 where
// there is none), written there at each choice. A child object of the window.
class ScaleShortcuts : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal Steps[] = {0.75, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

    explicit ScaleShortcuts(QWidget *window, const QString &settingsKey = QString());

    qreal factor() const { return m_factor; }

signals:
    // After a key chose a factor other than the one there was.
    void factorChosen(qreal factor);

private:
    void choose(qreal factor);

    QString m_settingsKey;
    qreal m_factor = 1.0;
};
