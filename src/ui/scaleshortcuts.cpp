/*
 * Turns the zoom keys into a factor and remembers it, without scaling anything itself. Each action
 * works out a factor from the present one and hands it to choose(), which stores it and emits
 * factorChosen. The factor read from the settings at the start is not signalled, so whoever shows
 * the contents must ask factor() for it.
 */
#include "ui/scaleshortcuts.h"

#include <QAction>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Factors read back from the settings file are the steps' own values, yet
// one a hand edited there may lie between them.
constexpr qreal StepTolerance = 1e-6;

// From 1.1 this gives 1.25, and from 0.9999999 also 1.25, because 1.0 lies within the tolerance.
// At 3.0 no step is left and the factor comes back unchanged.
qreal stepAbove(qreal factor)
{
    const auto *step = std::find_if(std::begin(ScaleShortcuts::Steps), std::end(ScaleShortcuts::Steps),
                                    [factor](qreal step) { return step > factor + StepTolerance; });
    return step == std::end(ScaleShortcuts::Steps) ? factor : *step;
}

// Walks the steps from the largest down, so the first one found is the nearest below: 1.1 gives
// 1.0, and 0.75 stays.
qreal stepBelow(qreal factor)
{
    const auto step = std::find_if(std::rbegin(ScaleShortcuts::Steps), std::rend(ScaleShortcuts::Steps),
                                   [factor](qreal step) { return step < factor - StepTolerance; });
    return step == std::rend(ScaleShortcuts::Steps) ? factor : *step;
}

}  // namespace

QList<QKeySequence> largerKeys()
{
    return {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

ScaleShortcuts::ScaleShortcuts(QWidget *window, const QString &settingsKey)
    : QObject(window)
    , m_settingsKey(settingsKey)
{
    if (!m_settingsKey.isEmpty()) {
        bool isNumber = false;
        const qreal kept = QSettings().value(m_settingsKey).toDouble(&isNumber);
        // A NaN compares false with both bounds and would pass through the clamp. A kept 4.2
        // becomes 3.0; a 1.1 between two steps is kept as it is.
        if (isNumber && std::isfinite(kept))
            m_factor = std::clamp(kept, Steps[0], Steps[std::size(Steps) - 1]);
    }

    const auto addAction = [window](const QString &text, const QList<QKeySequence> &keys) {
        auto *action = new QAction(text, window);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        window->addAction(action);
        return action;
    };
    connect(addAction(tr("Zoom In"), largerKeys()), &QAction::triggered, this, [this] { choose(stepAbove(m_factor)); });
    connect(addAction(tr("Zoom Out"), {QKeySequence(QKeySequence::ZoomOut)}), &QAction::triggered, this,
            [this] { choose(stepBelow(m_factor)); });
    connect(addAction(tr("Normal Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered, this,
            [this] { choose(1.0); });
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ScaleShortcuts::choose(qreal factor)
{
    // At either end of the steps the very same factor comes back, so the exact comparison holds
    // and nothing is written or emitted.
    if (factor == m_factor)
        return;
    m_factor = factor;
    if (!m_settingsKey.isEmpty())
        QSettings().setValue(m_settingsKey, m_factor);
    emit factorChosen(m_factor);
}
