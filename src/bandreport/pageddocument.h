#pragma once

#include "ui/workprogress.h"

#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

// The paper the report is laid out on unless a printer says otherwise: A4,
// portrait, the paper of the report's home market. The report's 8505 twips
// and 1440 twip margins also fit Letter.
QPageLayout defaultReportPageLayout();
// The size of the layout's paper in twips, rounded down, as its orientation
// turns it.
QSize paperSizeTwips(const QPageLayout &pageLayout);

// Sets the painter to draw in twips on its device, at the device's
// resolution times zoom, from its current origin.
void useTwips(QPainter &painter, qreal zoom = 1.0);

// Pages of any document printed the report's way: a painter in twips from
// the paper's top left corner (see useTwips), one call per page.
struct PagedDocument
{
    QString title;
    QString creator;
    int pageCount = 0;
    std::function<void(QPainter &painter, int pageIndex)> drawPage;  // index from 0
};

// Renders every page to a PDF file on the given paper. The file is written
// beside fileName under a temporary name and put in its place only when
// every page is drawn; progress is told after each page (pages done of all).
// Cancelled, nothing changes under fileName. Throws Failure 75 when the
// file cannot be written.
WorkOutcome exportPagesToPdf(const PagedDocument &document, const QString &fileName, const QPageLayout &pageLayout,
                             const WorkProgress &progress = {});

// Prints on a printer already set up (by QPrintDialog): its paper, and its
// page range when one was chosen; the printer is put on full page, so that
// the document's margins count from the paper's edge. progress is told
// after each page; cancelled, the print job is aborted. Throws Failure 482
// when the printer cannot be used.
WorkOutcome printPages(const PagedDocument &document, QPrinter &printer, const WorkProgress &progress = {});
