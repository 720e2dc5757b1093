#pragma once

#include <QFont>
#include <QLineF>
#include <QPageLayout>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <vector>

class ReportRenderer;

// What the report draws, page by page, recorded once from its renderer on a
// device of the PDF's resolution: every string and rule with the painter's
// transform and font (a rule's pen) at that moment. drawBarePdf draws exactly these on a
// QPdfWriter with no layout code at all, as the baseline of the report's PDF.
struct RecordedReport
{
    struct Stroke
    {
        int transform = 0;  // index into transforms
        int font = -1;      // index into fonts; -1 for a rule
        int pen = -1;       // a rule's: index into pens
        QPointF at;         // a string's baseline start, in the transform's coordinates
        QLineF rule;
        QString text;
    };

    std::vector<QTransform> transforms;
    std::vector<QFont> fonts;
    std::vector<QPen> pens;
    std::vector<std::vector<Stroke>> pages;

    std::size_t strokeCount() const;
};

// Records every page of the report as exportReportToPdf lays it out on this paper.
RecordedReport recordReport(const ReportRenderer &report, const QPageLayout &pageLayout);

// Draws the recorded pages to a PDF file as exportReportToPdf sets up its
// writer: 1200 dots per inch, the same paper, title and creator.
void drawBarePdf(const RecordedReport &recorded, const QString &fileName, const QPageLayout &pageLayout,
                 const QString &title, const QString &creator);
