// Times the daily income report for a large day: binding and formatting the
// rows, counting the pages, drawing the first page for the screen, and
// rendering every page to PDF.
//
// Usage: bench_reportpdf [rows] [output.pdf]   (32766 rows, a temporary file)

#include "dayofbills.h"
#include "report/reportformat.h"
#include "report/reportlayout.h"
#include "report/reportrenderer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

// One timer runs through all the steps and is never restarted, so each printed figure is the
// difference between two neighbouring readings. A step added in between needs a reading of its
// own, or its time is counted with the next one.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int rowCount = arguments.size() > 1 ? arguments[1].toInt() : 32766;
    // Removed with its contents when main returns, so a PDF at the default path is gone
    // afterwards; the size is read before that.
    QTemporaryDir dir;
    const QString pdf = arguments.size() > 2 ? arguments[2] : dir.filePath(QStringLiteral("laporan.pdf"));
    QTextStream out(stdout);

    // Made before the timer starts, so producing the rows is not part of any figure.
    const RowSet rows = dayOfBills(rowCount, 4);
    QElapsedTimer timer;
    timer.start();
    ReportRenderer report(laporanDataReportLayout(), rows);
    report.setCaption(u"HeaderSection", u"TanggalLabel", reportDateHeading(QDate(2012, 10, 29), QLocale(QStringLiteral("id_ID"))));
    const qint64 prepared = timer.nsecsElapsed();

    const ReportPagination pagination = report.paginate(paperSizeTwips(defaultReportPageLayout()).height());
    const qint64 paginated = timer.nsecsElapsed();

    QImage screen(794, 1123, QImage::Format_ARGB32_Premultiplied);  // A4 at 96 dots per inch
    screen.fill(Qt::white);
    {
        // The inner scope ends the painter before the next reading, so that finishing the drawing
        // is counted too.
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::Antialiasing);
        // The factor is relative to the image's own logical resolution: 1 at 96 dots per inch, 0.5
        // at 192.
        ReportRenderer::useTwips(painter, 96.0 / screen.logicalDpiX());
        report.drawPage(painter, pagination, 0);
    }
    const qint64 firstPage = timer.nsecsElapsed();
    {
        QPainter painter(&screen);  // fonts loaded: what a repaint costs
        painter.setRenderHint(QPainter::Antialiasing);
        ReportRenderer::useTwips(painter, 96.0 / screen.logicalDpiX());
        // Page indices start at 0, so this is page 2. It goes over the first page without a new
        // fill, which keeps clearing the image out of the figure.
        report.drawPage(painter, pagination, 1);
    }
    const qint64 secondPage = timer.nsecsElapsed();

    exportReportToPdf(report, pdf);
    const qint64 exported = timer.nsecsElapsed();

    // Nanoseconds to milliseconds with one decimal: 12345678 becomes 12.3.
    const auto ms = [](qint64 nanoseconds) { return QString::number(nanoseconds / 1e6, 'f', 1); };
    out << rowCount << " rows, " << pagination.pageCount() << " pages\n"
        << "  bind and format rows: " << ms(prepared) << " ms\n"
        << "  count pages:          " << ms(paginated - prepared) << " ms\n"
        << "  draw page 1 (screen): " << ms(firstPage - paginated) << " ms\n"
        << "  draw page 2 (screen): " << ms(secondPage - firstPage) << " ms\n"
        << "  all pages to PDF:     " << ms(exported - secondPage) << " ms, "
        << QFileInfo(pdf).size() / 1024 << " KiB\n";
    return 0;
}
