/*
 * Runs the export and print commands of a profile window. Each first refuses a profile without
 * samples or traces with a message. Picture export asks for a file, builds a fresh radargram with
 * ExportRadargram, wraps it with the window's look in a TChartPicture and lets WritePicture call
 * back to paint it; DAT export streams the traces with progress through the host; printing puts
 * the window's own radargram on the printed page. Failures are reported as error messages, and the
 * wait cursor is restored on both paths.
 */
#include "view/profile_output.h"

#include <QApplication>
#include <QLocale>
#include <QPrinter>
#include <qcustomplot.h>

#include "profile/file_names.h"
#include "profile/profile_container.h"
#include "tools/dat_export.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"
#include "view/printed_page.h"
#include "view/view2d_form.h"
#include "view/view_host.h"

namespace dorvane {
namespace {

// Title and filter are marked for the translation and translated where the dialog opens.
struct TPictureDialog {
  const char* title;
  const char* filter;
  const char* suffix;
};

TPictureDialog DialogOf(TPictureFormat format) {
  switch (format) {
    case TPictureFormat::Bmp: return {QT_TRANSLATE_NOOP("TProfileOutput", "Export to BMP"),
                                      QT_TRANSLATE_NOOP("TProfileOutput", "Bitmaps (*.bmp)"), "bmp"};
    case TPictureFormat::Wmf: return {QT_TRANSLATE_NOOP("TProfileOutput", "Export to Windows Metafile"),
                                      QT_TRANSLATE_NOOP("TProfileOutput", "Metafiles (*.wmf)"), "wmf"};
    case TPictureFormat::Png: return {QT_TRANSLATE_NOOP("TProfileOutput", "Export to PNG"),
                                      QT_TRANSLATE_NOOP("TProfileOutput", "PNG pictures (*.png)"), "png"};
    case TPictureFormat::Svg: return {QT_TRANSLATE_NOOP("TProfileOutput", "Export to SVG"),
                                      QT_TRANSLATE_NOOP("TProfileOutput", "SVG drawings (*.svg)"), "svg"};
    case TPictureFormat::Pdf: return {QT_TRANSLATE_NOOP("TProfileOutput", "Export to PDF"),
                                      QT_TRANSLATE_NOOP("TProfileOutput", "PDF documents (*.pdf)"), "pdf"};
  }
  return {};
}

// Same translation context as the QT_TRANSLATE_NOOP marks in DialogOf.
QString Tr(const char* text) { return QCoreApplication::translate("TProfileOutput", text); }

void TellError(QWidget* parent, const QString& text) { TDialogs::Current().Tell(parent, text, TTellKind::Error); }

// An empty profile has nothing to show or write.
bool HasSamplesOrTell(TView2DForm& window) {
  if (window.HasSamples() && window.Profile().NumTraces() > 0) return true;
  TellError(&window, Tr("The profile holds no samples to export."));
  return false;
}

TChartLook LookOf(const TView2DForm& window) {
  // Fields in TChartLook order: time labels, depth grid, markers, marker text.
  return {window.TimeLabels(), window.DepthGridVisible(), window.ShowMarkers(), window.MarkerTextMode()};
}

char LocaleDecimalSeparator() {
  // A locale whose decimal point is "," gives ','; every other locale gives '.'.
  const QString point = QLocale().decimalPoint();
  return point == QLatin1String(",") ? ',' : '.';
}

}  // namespace

TRadargram ExportRadargram(const TRadargram& shown, TPictureFormat format) {
  // A copy, so the window's own zoom and display image are untouched; proportional display is
  // dropped for WMF only, and Rescale rebuilds the display image at the initial zoom.
  TRadargram radargram = shown;
  radargram.SetZoomScale(kInitialZoomScale);
  radargram.SetProportional(shown.Proportional() && format != TPictureFormat::Wmf);
  radargram.Rescale();
  return radargram;
}

void ExportPictureCommand(TView2DForm& window, TPictureFormat format) {
  if (!HasSamplesOrTell(window)) return;
  const TPictureDialog dialog = DialogOf(format);
  TFileChoice choice;
  choice.save = true;
  choice.title = Tr(dialog.title);
  choice.filter = Tr(dialog.filter);
  choice.defaultSuffix = dialog.suffix;
  // The suggested name is the profile's file name without its extension.
  choice.selectedFile = QString::fromStdString(WithoutExtension(window.Profile().Settings().FileName()));
  choice.helpContext = help::kExport;
  const QString path = TDialogs::Current().ChooseFile(&window, choice);
  if (path.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const TRadargram radargram = ExportRadargram(window.Radargram(), format);
    // Declared after `radargram`, so the chart, which refers to it, is destroyed first.
    const TChartPicture chart(window.Profile(), radargram, LookOf(window));
    WritePicture(path, format, chart.Size(),
                 [&chart](QCPPainter& painter) { chart.Paint(painter, QRectF(QPointF(0, 0), chart.Size())); });
    QApplication::restoreOverrideCursor();
  } catch (const std::exception& error) {
    QApplication::restoreOverrideCursor();
    TellError(&window, ErrorText(error));
  }
}

void ExportDatCommand(TView2DForm& window, TViewHost& host) {
  if (!HasSamplesOrTell(window)) return;
  TFileChoice choice;
  choice.save = true;
  choice.title = Tr("Export text format files");
  choice.filter = Tr("DAT files (*.dat)");
  choice.defaultSuffix = "dat";
  choice.selectedFile = QString::fromStdString(WithoutExtension(window.Profile().Settings().FileName()));
  choice.helpContext = help::kExport;
  const QString path = TDialogs::Current().ChooseFile(&window, choice);
  if (path.isEmpty()) return;
  // Counted once: the same total drives every progress step and the reset at the end, which runs
  // whether or not the export threw.
  const int traces = DatTraceCount(window.Profile());
  host.ShowProgress(0, traces);
  try {
    ExportDatFile(window.Profile(), path.toStdString(), LocaleDecimalSeparator(), [&host, traces](int t) {
      // Events are processed on each trace so the progress shows while the export runs.
      host.ProcessEvents();
      host.ShowProgress(t, traces);
    });
  } catch (const std::exception& error) {
    TellError(&window, ErrorText(error));
  }
  host.ShowProgress(0, traces);
}

bool PrintCommand(TView2DForm& window, QPrinter& printer) {
  if (!HasSamplesOrTell(window)) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // Unlike the picture exports, printing uses the window's radargram as it is; the page
    // stretches it into its frame.
    const TChartPicture chart(window.Profile(), window.Radargram(), LookOf(window));
    PrintPage(printer, window.Profile(), chart);
    QApplication::restoreOverrideCursor();
    return true;
  } catch (const std::exception& error) {
    QApplication::restoreOverrideCursor();
    TellError(&window, ErrorText(error));
    return false;
  }
}

}  // namespace dorvane
