/*
 * Shows a form's controls, fonts and header sections larger or smaller by one factor. The
 * constructor records their measures as factor 1, so the form must have its unscaled size and
 * fonts by then. A newly chosen factor and the form's resize events both lead to fitWindow, which
 * settles the factor and offset that show applies. Scaling starts from the records, not from what
 * is on screen, so rounding does not build up.
 */
#include "ui/formscaler.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Whether the form places the widget's children: Designer's containers
// without a layout. Any other widget places its own (a view its header, a
// date picker its field).
bool placedByForm(const QWidget *container)
{
    // Compared for the exact class: a subclass with a meta-object of its own is not entered, even
    // where it derives from QFrame.
    const QMetaObject *kind = container->metaObject();
    return !container->layout()
           && (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
               || kind == &QGroupBox::staticMetaObject);
}

int scaledLength(int length, qreal factor)
{
    return int(std::lround(length * factor));
}

// By its edges, so that controls that meet at factor 1 meet at every factor.
QRect scaledRect(const QRect &rect, qreal factor)
{
    // At factor 1.5 a control at x 1, 1 wide, runs from 2 to 3, where its neighbour at x 2 starts;
    // scaling the width by itself would give 2 and overlap it.
    const int left = scaledLength(rect.left(), factor), top = scaledLength(rect.top(), factor);
    return QRect(left, top, scaledLength(rect.x() + rect.width(), factor) - left,
                 scaledLength(rect.y() + rect.height(), factor) - top);
}

}  // namespace

QFont scaledFont(QFont font, qreal factor)
{
    // A font set in pixels reports a point size of -1; its pixel size must stay above 0.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, scaledLength(font.pixelSize(), factor)));
    return font;
}

FormScaler::FormScaler(QWidget *form) : QObject(form), m_form(form), m_baseSize(form->size())
{
    recordControls(form);
    // A style sheet (such as a group box's) stops the form's font from
    // reaching the widgets it has polished: each widget's font is set on the
    // widget itself.
    m_fonts.push_back({form, form->font()});
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->window() == form)
            m_fonts.push_back({widget, widget->font()});
    }
    for (QHeaderView *header : form->findChildren<QHeaderView *>()) {
        if (header->window() != form)
            continue;
        HeaderSections sections{header, {}};
        for (int section = 0; section < header->count(); ++section) {
            const QHeaderView::ResizeMode mode = header->sectionResizeMode(section);
            const bool setByHand = mode == QHeaderView::Interactive || mode == QHeaderView::Fixed;
            // -1 marks a section that show leaves alone: one the header sizes itself, or a hidden
            // one, whose size reads 0.
            sections.sizes.append(setByHand && !header->isSectionHidden(section) ? header->sectionSize(section) : -1);
        }
        m_headers.push_back(sections);
    }
    form->installEventFilter(this);
}

void FormScaler::recordControls(QWidget *container)
{
    const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        // Geometry is relative to the parent, so only the form's direct children take the centring
        // offset; deeper ones move with their container.
        m_controls.push_back({child, child->geometry(), container == m_form});
        if (placedByForm(child))
            recordControls(child);
    }
}

void FormScaler::setChosenFactor(qreal factor)
{
    m_chosenFactor = factor;
    if (m_form->isWindow() && !maximizedOrFullScreen())
        m_form->resize(sizeAt(factor));
    // Needed even after the resize above, which sends no event at once when the size is unchanged
    // or the form is hidden.
    fitWindow();
}

QSize FormScaler::sizeAt(qreal factor) const
{
    return QSize(scaledLength(m_baseSize.width(), factor), scaledLength(m_baseSize.height(), factor));
}

bool FormScaler::maximizedOrFullScreen() const
{
    return m_form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void FormScaler::fitWindow()
{
    const QSize window = m_form->size();
    const QSize chosen = sizeAt(m_chosenFactor);
    qreal factor = m_chosenFactor;
    // Grows only when there is room both ways. Base 800 x 600, chosen 1, window 1600 x 900: the
    // smaller of 2 and 1.5 wins, the form shows at 1200 x 900, 200 from the left.
    if (window.width() > chosen.width() && window.height() > chosen.height()) {
        factor = std::min(qreal(window.width()) / m_baseSize.width(), qreal(window.height()) / m_baseSize.height());
    }
    // A form larger than its window (a small screen) keeps its top left corner in view.
    const QSize shown = sizeAt(factor);
    show(factor, QPoint(std::max(0, (window.width() - shown.width()) / 2),
                        std::max(0, (window.height() - shown.height()) / 2)));
}

void FormScaler::show(qreal factor, QPoint offset)
{
    // Section widths dragged by hand last until the factor changes; then the recorded ones,
    // scaled, replace them.
    if (factor != m_shownFactor) {
        for (const WidgetFont &font : m_fonts)
            font.widget->setFont(scaledFont(font.font, factor));
        for (const HeaderSections &sections : m_headers) {
            for (int section = 0; section < sections.sizes.size(); ++section) {
                if (sections.sizes[section] >= 0)
                    sections.header->resizeSection(section, scaledLength(sections.sizes[section], factor));
            }
        }
        m_shownFactor = factor;
    }
    // Done even at an unchanged factor, since the offset follows the window's size.
    for (const Control &control : m_controls) {
        const QRect rect = scaledRect(control.rect, factor);
        control.widget->setGeometry(control.onForm ? rect.translated(offset) : rect);
    }
    emit scaled(factor);
}

bool FormScaler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form) {
        if (event->type() == QEvent::Resize) {
            fitWindow();
        } else if (event->type() == QEvent::WindowStateChange) {
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            const bool wasLarge = change->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
            // While the window was large, setChosenFactor did not resize it, so its restored size
            // may belong to an earlier factor.
            if (wasLarge && !maximizedOrFullScreen() && !m_form->isMinimized())
                m_form->resize(sizeAt(m_chosenFactor));
        }
    }
    return QObject::eventFilter(watched, event);
}
