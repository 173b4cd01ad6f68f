// The printed page of a profile: one landscape page with the maker's name, the file name, the acquisition
// parameters and the comment above the chart of the whole radargram, scaled into a fixed frame.
#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

class QCPPainter;
class QPrinter;

namespace dorvane {

class T2Dview;
class TChartPicture;

// The three header lines in the language of the user interface.
QStringList PrintedHeaderLines(const T2Dview& profile);

// Paints the page onto `painter`, whose device is `page` device pixels large. Texts too long for the page
// end in an ellipsis.
void PaintPrintedPage(QCPPainter& painter, QSize page, const T2Dview& profile, const TChartPicture& chart);

// Prints the page on `printer` in landscape; throws std::runtime_error when the printer cannot start or
// fails (the job is then aborted).
void PrintPage(QPrinter& printer, const T2Dview& profile, const TChartPicture& chart);

// Writes the page as a landscape A4 PDF through a temporary file; throws std::runtime_error on failure.
void WritePagePdf(const QString& path, const T2Dview& profile, const TChartPicture& chart);

}  // namespace dorvane
