/*
 * Draws the pages of a PagedDocument onto a PDF or a printer. Both ways out set up their device
 * and run the same drawPages loop, which scales the painter to twips for each page, calls the
 * document's drawPage and asks the progress callback whether to go on. They differ in what a
 * cancellation undoes: the PDF's temporary file is never committed, the print job is aborted.
 */
#include "bandreport/pageddocument.h"

#include "failure/failure.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TwipsPerInch = 1440;

}  // namespace

QPageLayout defaultReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

QSize paperSizeTwips(const QPageLayout &pageLayout)
{
    // Measured in the unit the paper is defined in (millimetres for A4,
    // inches for Letter), so that no rounded conversion comes in between.
    const bool inches = pageLayout.pageSize().definitionUnits() == QPageSize::Inch;
    const QRectF paper = pageLayout.fullRect(inches ? QPageLayout::Inch : QPageLayout::Millimeter);
    const qreal twipsPerUnit = inches ? TwipsPerInch : TwipsPerInch / 25.4;
    // A4 gives 210 / 25.4 * 1440 = 11905.5, so 11905 twips. The 1e-6 keeps a whole number that
    // floating point puts just below itself from losing a twip.
    const auto twips = [&](qreal length) { return int(std::floor(length * twipsPerUnit + 1e-6)); };
    return QSize(twips(paper.width()), twips(paper.height()));
}

void useTwips(QPainter &painter, qreal zoom)
{
    const QPaintDevice *device = painter.device();
    // At 1200 dpi and zoom 1 a twip is 0.83 device units. The scale multiplies the painter's
    // present one, so a second call without a restore between would compound it.
    painter.scale(zoom * device->logicalDpiX() / TwipsPerInch, zoom * device->logicalDpiY() / TwipsPerInch);
}

namespace {

// Draws the pages from first to last (from 0) on a device whose painter
// starts at the paper's top left corner, one new page between two, telling
// progress after each; false when cancelled.
template <typename Device>
bool drawPages(const PagedDocument &document, Device &device, QPainter &painter, int first, int last,
               const WorkProgress &progress)
{
    for (int index = first; index <= last; ++index) {
        // The device starts with its first page open, so a new one is asked for only between
        // pages.
        if (index > first)
            device.newPage();
        painter.save();
        useTwips(painter);
        document.drawPage(painter, index);
        painter.restore();
        if (!mayContinue(progress, index - first + 1, last - first + 1))
            return false;
    }
    return true;
}

}  // namespace

WorkOutcome exportPagesToPdf(const PagedDocument &document, const QString &fileName, const QPageLayout &pageLayout,
                             const WorkProgress &progress)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure::fileAccess(fileName, file.errorString());
    {
        // The painter and writer must be finished with the file before commit(), hence the inner
        // block.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageLayout(pageLayout);
        writer.setTitle(document.title);
        writer.setCreator(document.creator);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Failure::fileAccess(fileName, file.errorString());
        if (!drawPages(document, writer, painter, 0, document.pageCount - 1, progress))
            return WorkOutcome::Cancelled;
        if (!painter.end())
            throw Failure::fileAccess(fileName, file.errorString());
    }
    if (!file.commit())
        throw Failure::fileAccess(fileName, file.errorString());
    return WorkOutcome::Done;
}

WorkOutcome printPages(const PagedDocument &document, QPrinter &printer, const WorkProgress &progress)
{
    printer.setFullPage(true);
    int first = 0;
    int last = document.pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // Printer pages count from 1. Of 10 pages, 3 to 5 gives indexes 2 to 4, and 8 to 20 stops
        // at 9.
        first = std::min(printer.fromPage() - 1, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure(FailureNumber::PrinterError, QStringLiteral("Printer error"));
    if (!drawPages(document, printer, painter, first, last, progress)) {
        // Aborted before the painter ends, since ending it first would complete the job.
        printer.abort();
        painter.end();
        return WorkOutcome::Cancelled;
    }
    painter.end();
    return WorkOutcome::Done;
}
