#pragma once

#include "bandreport/reportpagination.h"
#include "bandreport/reportrenderer.h"

#include <QAbstractScrollArea>
#include <QPageLayout>

#include <memory>
#include <optional>

// Shows one page of a report at a time, as it prints, on a grey desk. Only
// the page in view is drawn, when it is painted; nothing is drawn ahead.
// Keys: Page Down and Page Up scroll through the page and on to the next or
// previous one; Ctrl+Home and Ctrl+End go to the first and last page.
class ReportPageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ReportPageView(QWidget *parent = nullptr);

    // Shows the report on the given paper, from the top of its first page.
    // The view shares the report; a null report shows an empty desk.
    void setReport(std::shared_ptr<const ReportRenderer> report,
                   const QPageLayout &pageLayout = defaultReportPageLayout());
    // The same report with more of its rows read, or all of them: the page
    // in view and the place on it stay (the last page, when it has fewer).
    void continueReport(std::shared_ptr<const ReportRenderer> report);
    const ReportRenderer *report() const { return m_report.get(); }
    std::shared_ptr<const ReportRenderer> sharedReport() const { return m_report; }

    int pageCount() const;
    int currentPage() const { return m_page; }  // from 0
    qreal zoom() const { return m_zoom; }       // 1 is the paper's real size
    bool fitsWidth() const { return m_fitWidth; }

    static constexpr qreal MinimumZoom = 0.25;
    static constexpr qreal MaximumZoom = 4.0;

public slots:
    // Goes to a page (clamped to the report's pages), scrolled to its top.
    void setCurrentPage(int index);
    // Sets the zoom (clamped) and leaves fitting the width.
    void setZoom(qreal zoom);
    // Zooms so that the page's width fills the view, also after resizing,
    // until the zoom is set.
    void fitWidth();

signals:
    void currentPageChanged(int index);
    void zoomChanged(qreal zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    qreal pixelsPerTwip() const;
    QSize pageSizeInPixels() const;
    QRect pageRect() const;  // in viewport coordinates
    void showPage(int index, bool atBottom);
    void applyZoom(qreal zoom);
    void updateScrollBars();

    std::shared_ptr<const ReportRenderer> m_report;
    QSize m_paperTwips;
    std::optional<ReportPagination> m_pagination;
    int m_page = 0;
    qreal m_zoom = 1.0;
    bool m_fitWidth = true;
};
