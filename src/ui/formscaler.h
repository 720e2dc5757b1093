#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QHeaderView;
class QWidget;

// The font at factor times its size (points, or pixels for a font given in
// pixels).
QFont scaledFont(QFont font, qreal factor);

// Shows a form whose controls stand at fixed places (a Designer form without
// layouts) at a factor of its own size: every control's rectangle, every
// font of the form's widgets and the widths of its item views' columns are
// those recorded here times the factor, worked out from the recorded ones at
// each change. The controls are the form's child widgets and, within a plain
// container among them (a QWidget, QFrame or QGroupBox without a layout),
// its children, in the container's coordinates.
//
// The form is shown at the factor chosen or, in a window larger than the
// form at that factor both ways (maximized, or enlarged by the user), at the
// factor that fills the window, min(width / base width, height / base
// height), centred in it. A window neither maximized nor full screen is
// resized to the form's size at the chosen factor when it changes, and again
// when it leaves maximized or full screen.
class FormScaler : public QObject
{
    Q_OBJECT

public:
    // Records the form as it is now (its size, its controls' rectangles,
    // its widgets' fonts, the columns' widths): make it once
    // the form is set up at its base size. A child object of the form,
    // watching its resizes; the factor chosen is 1 until set.
    explicit FormScaler(QWidget *form);

    void setChosenFactor(qreal factor);
    qreal chosenFactor() const { return m_chosenFactor; }
    qreal shownFactor() const { return m_shownFactor; }

signals:
    // After the form was laid out at factor: each time the window's size or
    // the factor chosen changes.
    void scaled(qreal factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control
    {
        QWidget *widget;
        QRect rect;
        bool onForm;  // a child of the form, moved with the form when centred
    };
    struct WidgetFont
    {
        QWidget *widget;
        QFont font;
    };
    struct HeaderSections
    {
        QHeaderView *header;
        QList<int> sizes;  // of its sections from the first; -1 for one left alone
    };

    void recordControls(QWidget *container);
    QSize sizeAt(qreal factor) const;
    bool maximizedOrFullScreen() const;
    void fitWindow();
    void show(qreal factor, QPoint offset);

    QWidget *m_form;
    QSize m_baseSize;
    std::vector<Control> m_controls;
    std::vector<WidgetFont> m_fonts;
    std::vector<HeaderSections> m_headers;
    qreal m_chosenFactor = 1.0;
    qreal m_shownFactor = 1.0;
};
