/*
 * Keeps one page of a shared report on screen. The paper's height gives the pagination, and the
 * paper's size and the zoom give the page's size in pixels. That size sets the scroll bar ranges,
 * and the bars' values in turn place the page for painting. Page moves go through showPage and
 * zoom changes through applyZoom, which emit the signals. The ranges have to be refreshed whenever
 * the paper, the zoom or the viewport changes.
 */
#include "bandreport/reportpageview.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Desk = 12;         // pixels of desk around the page
constexpr int ShadowOffset = 3;  // pixels
constexpr qreal WheelZoomStep = 1.25;

}  // namespace

ReportPageView::ReportPageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    // Always there, so that fitting the width never makes it come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void ReportPageView::setReport(std::shared_ptr<const ReportRenderer> report, const QPageLayout &pageLayout)
{
    m_report = std::move(report);
    m_paperTwips = paperSizeTwips(pageLayout);
    m_pagination.reset();
    if (m_report)
        m_pagination = m_report->paginate(m_paperTwips.height());
    m_page = -1;  // so that the first page counts as a change
    showPage(0, false);
    if (m_fitWidth)
        fitWidth();
    // applyZoom returns early when the zoom stays the same, so the ranges for the new paper are
    // set here in any case.
    updateScrollBars();
    viewport()->update();
}

// Needs an earlier setReport, whose paper it keeps, and a report that is not null. All pages have
// the paper's size, so the scroll ranges stay valid.
void ReportPageView::continueReport(std::shared_ptr<const ReportRenderer> report)
{
    const int page = m_page;
    // Read before showPage, which scrolls to the top of the page; the value is put back
    // afterwards.
    const int scrolled = verticalScrollBar()->value();
    m_report = std::move(report);
    m_pagination = m_report->paginate(m_paperTwips.height());
    showPage(page, false);
    verticalScrollBar()->setValue(scrolled);
}

int ReportPageView::pageCount() const
{
    return m_pagination ? m_pagination->pageCount() : 0;
}

void ReportPageView::setCurrentPage(int index)
{
    showPage(index, false);
}

void ReportPageView::showPage(int index, bool atBottom)
{
    // With no pages the upper bound is held at 0 instead of -1, because std::clamp needs bounds in
    // order.
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    const bool changed = index != m_page;
    m_page = index;
    verticalScrollBar()->setValue(atBottom ? verticalScrollBar()->maximum() : 0);
    viewport()->update();
    if (changed)
        emit currentPageChanged(index);
}

void ReportPageView::setZoom(qreal zoom)
{
    m_fitWidth = false;
    applyZoom(zoom);
}

void ReportPageView::fitWidth()
{
    // Set even when there is no room yet, so that a later resize takes up the fitting.
    m_fitWidth = true;
    const int room = viewport()->width() - 2 * Desk;
    // A paper 12240 twips wide is 816 pixels at 96 dots per inch; a viewport of 840 leaves 816
    // between the desk strips, so the zoom becomes 1.
    const qreal paperPixels = m_paperTwips.width() * logicalDpiX() / 1440.0;
    if (room > 0 && paperPixels > 0)
        applyZoom(room / paperPixels);
}

void ReportPageView::applyZoom(qreal zoom)
{
    zoom = std::clamp(zoom, MinimumZoom, MaximumZoom);
    if (zoom == m_zoom)
        return;
    // Keep the same part of the page at the top of the view.
    const qreal fraction = verticalScrollBar()->maximum() > 0
                               ? qreal(verticalScrollBar()->value()) / verticalScrollBar()->maximum()
                               : 0.0;
    // The fraction has to be taken before this point, as the new zoom changes the range: 150 of
    // 600 is a quarter, which becomes 250 when the maximum grows to 1000.
    m_zoom = zoom;
    updateScrollBars();
    verticalScrollBar()->setValue(int(std::lround(fraction * verticalScrollBar()->maximum())));
    viewport()->update();
    emit zoomChanged(zoom);
}

qreal ReportPageView::pixelsPerTwip() const
{
    return m_zoom * logicalDpiX() / 1440.0;
}

QSize ReportPageView::pageSizeInPixels() const
{
    return QSize(int(std::lround(m_paperTwips.width() * pixelsPerTwip())),
                 int(std::lround(m_paperTwips.height() * m_zoom * logicalDpiY() / 1440.0)));
}

QRect ReportPageView::pageRect() const
{
    const QSize page = pageSizeInPixels();
    const QSize view = viewport()->size();
    // A page that fits with its desk is centred, otherwise the scroll bar moves it. For a page of
    // 816 in a view of 600 the bar runs from 0 to 240, so x goes from 12 to -228 and the right
    // edge ends at 588, again 12 pixels from the view's edge. updateScrollBars must use the same
    // sums.
    const int x = page.width() + 2 * Desk <= view.width() ? (view.width() - page.width()) / 2
                                                          : Desk - horizontalScrollBar()->value();
    const int y = page.height() + 2 * Desk <= view.height() ? (view.height() - page.height()) / 2
                                                            : Desk - verticalScrollBar()->value();
    return QRect(QPoint(x, y), page);
}

void ReportPageView::updateScrollBars()
{
    const QSize page = pageSizeInPixels();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * Desk - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, page.height() + 2 * Desk - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void ReportPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitWidth)
        fitWidth();
    // Needed after fitWidth too: a change of height alone leaves the zoom as it is but alters the
    // vertical range.
    updateScrollBars();
}

void ReportPageView::paintEvent(QPaintEvent *event)
{
    // The viewport has already filled itself with the desk colour, and without a report there is
    // no pagination to draw from.
    if (!m_report)
        return;
    QPainter painter(viewport());
    const QRect page = pageRect();
    painter.fillRect(page.translated(ShadowOffset, ShadowOffset), palette().color(QPalette::Shadow));
    painter.fillRect(page, Qt::white);
    // The clip and the translation are in viewport pixels, so both come before useTwips.
    painter.setClipRect(page.intersected(event->rect()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(page.topLeft());
    useTwips(painter, m_zoom);
    m_report->drawPage(painter, *m_pagination, m_page);
}

void ReportPageView::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *vertical = verticalScrollBar();
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Turns the page only from its bottom edge. A page that fits the view has a maximum of 0,
        // so it turns at once.
        if (vertical->value() >= vertical->maximum() && m_page + 1 < pageCount())
            showPage(m_page + 1, false);
        else
            vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_PageUp:
        if (vertical->value() <= vertical->minimum() && m_page > 0)
            showPage(m_page - 1, true);
        else
            vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control) {
            showPage(event->key() == Qt::Key_Home ? 0 : pageCount() - 1, false);
            return;
        }
        break;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ReportPageView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Counts whole wheel notches of 120: a delta of 240 gives two steps and a zoom 1.5625
        // times as large. The event is accepted even for no step, so that Ctrl and the wheel never
        // scroll.
        const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            setZoom(m_zoom * std::pow(WheelZoomStep, steps));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}
