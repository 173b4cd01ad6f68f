/*
 * Paints the printed page of a profile and sends it to a printer or a PDF file. PaintPrintedPage
 * fills the page white, measures the fonts on the painter's own device so every size is in its
 * pixels, takes the header boxes from PrintHeaderLayout and the chart frame from RadargramFrame,
 * paints the chart, then the maker's name and the three lines of PrintedHeaderLines, each made one
 * line and elided to its box. PrintPage and WritePagePdf only set up their device and both call
 * PaintPrintedPage, so print and PDF share one layout.
 */
#include "view/printed_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <qcustomplot.h>
#include <stdexcept>

#include "profile/profile_container.h"
#include "view/chart_picture.h"
#include "view/render/print_layout.h"

namespace dorvane {
namespace {

const char* const kMaker = "Brenquist";
constexpr int kPdfDotsPerInch = 600;

// Translates in the "TPrintedPage" context, the same context the QT_TRANSLATE_NOOP marks below
// use.
QString Tr(const char* text) { return QCoreApplication::translate("TPrintedPage", text); }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// One line on the page: line breaks of a comment become spaces.
QString OneLine(QString text) {
  // The pair "\r\n" is replaced first so it becomes one space, not two: "a\r\nb" gives "a b".
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

QString SurveyWindowText(const TSettingData& settings) {
  const auto& table = settings.SpanTable();
  // A span index past the end of the table shows as an empty value rather than failing.
  return settings.Span() < table.size() ? Text(table[settings.Span()]) : QString();
}

QFont MakerFont() {
  QFont font(QStringLiteral("Arial Cyr"), 16, QFont::Bold);
  font.setUnderline(true);
  return font;
}

QFont LineFont() { return QFont(QStringLiteral("Arial"), 10); }

}  // namespace

QStringList PrintedHeaderLines(const T2Dview& profile) {
  const TSettingData& s = profile.Settings();
  const QStringList parameters = {Tr(QT_TRANSLATE_NOOP("TPrintedPage", "LongTrace=%1")).arg(s.LongTrace()),
                                  Tr(QT_TRANSLATE_NOOP("TPrintedPage", "Sum=%1")).arg(s.Sum()),
                                  Tr(QT_TRANSLATE_NOOP("TPrintedPage", "Stap in trace=%1")).arg(s.OverStep()),
                                  Tr(QT_TRANSLATE_NOOP("TPrintedPage", "Survey Window=%1, ns")).arg(SurveyWindowText(s)),
                                  Tr(QT_TRANSLATE_NOOP("TPrintedPage", "Speed Light in Media=%1")).arg(s.SpeedLight())};
  // All five parameters share the second line, separated by a comma and spaces.
  return {Tr(QT_TRANSLATE_NOOP("TPrintedPage", "File: ")) + Text(s.FileName()),
          parameters.join(QStringLiteral(",     ")),
          Tr(QT_TRANSLATE_NOOP("TPrintedPage", "Comments: %1")).arg(Text(s.Caption()))};
}

void PaintPrintedPage(QCPPainter& painter, QSize page, const T2Dview& profile, const TChartPicture& chart) {
  painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
  // Metrics bound to the device measure in its pixels, which differ between a printer and the 600
  // dpi PDF.
  const QFontMetrics maker(MakerFont(), painter.device());
  const QFontMetrics line(LineFont(), painter.device());
  const int makerWidth = maker.horizontalAdvance(QString::fromLatin1(kMaker));
  const TPrintHeader header = PrintHeaderLayout(page.width(), page.height(), line.height(), maker.height(), makerWidth,
                                                maker.height());
  const TPageRect frame = RadargramFrame(page.width(), page.height());
  chart.Paint(painter, QRectF(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top));

  painter.setPen(Qt::black);
  painter.setFont(MakerFont());
  painter.drawText(QRect(header.maker.x, header.maker.y, makerWidth, maker.height()), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromLatin1(kMaker));
  painter.setFont(LineFont());
  const QStringList lines = PrintedHeaderLines(profile);
  for (int i = 0; i < 3; ++i) {
    const TTextBox& box = header.lines[i];
    // Breaks are flattened first, then the text is cut to the box's room with an ellipsis.
    const QString shown = line.elidedText(OneLine(lines[i]), Qt::ElideRight, box.room);
    painter.drawText(QRect(box.x, box.y, box.room, line.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     shown);
  }
}

void PrintPage(QPrinter& printer, const T2Dview& profile, const TChartPicture& chart) {
  // Orientation is set before painting starts, so the page size read below is the landscape one.
  printer.setPageOrientation(QPageLayout::Landscape);
  QCPPainter painter;
  if (!painter.begin(&printer))
    throw std::runtime_error(Tr(QT_TRANSLATE_NOOP("TPrintedPage", "The printer cannot start the page.")).toStdString());
  PaintPrintedPage(painter, QSize(printer.width(), printer.height()), profile, chart);
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    // A painter that fails to end, or a printer in error, aborts the job before the error is
    // thrown.
    printer.abort();
    throw std::runtime_error(Tr(QT_TRANSLATE_NOOP("TPrintedPage", "The page could not be printed.")).toStdString());
  }
}

void WritePagePdf(const QString& path, const T2Dview& profile, const TChartPicture& chart) {
  // QSaveFile writes to a temporary file and replaces `path` only on commit; a throw before commit
  // leaves any existing file untouched.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    throw std::runtime_error(("Cannot write file \"" + path + "\". " + file.errorString()).toStdString());
  {
    QPdfWriter pdf(&file);
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    pdf.setTitle(Text(profile.Settings().FileName()));
    QCPPainter painter(&pdf);
    PaintPrintedPage(painter, QSize(pdf.width(), pdf.height()), profile, chart);
  }
  if (!file.commit())
    throw std::runtime_error(("Cannot write file \"" + path + "\". " + file.errorString()).toStdString());
}

}  // namespace dorvane
