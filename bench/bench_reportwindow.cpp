// Times opening the report window on a large day, from the rows to the
// first page on screen, then keeps the window up for a while (for a look or
// a screenshot).
//
// Usage: bench_reportwindow [rows] [seconds shown]   (32766 rows, 0 s)

#include "dayofbills.h"
#include "report/reportformat.h"
#include "report/reportlayout.h"
#include "report/reportwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int rowCount = arguments.size() > 1 ? arguments[1].toInt() : 32766;
    const int seconds = arguments.size() > 2 ? arguments[2].toInt() : 0;
    RowSet rows = dayOfBills(rowCount, 4);

    QElapsedTimer timer;
    timer.start();
    ReportWindow window(laporanDataReportLayout());
    window.setReport(std::move(rows), reportDateHeading(QDate(2012, 10, 29), QLocale(QStringLiteral("id_ID"))));
    const qint64 built = timer.nsecsElapsed();
    window.show();
    window.repaint();  // the first page, drawn now rather than at the next turn of the loop
    const qint64 shown = timer.nsecsElapsed();

    const auto ms = [](qint64 nanoseconds) { return QString::number(nanoseconds / 1e6, 'f', 1); };
    QTextStream(stdout) << rowCount << " rows, " << window.pageCount() << " pages\n"
                        << "  window with its report: " << ms(built) << " ms\n"
                        << "  first page on screen:   " << ms(shown - built) << " ms\n";
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
