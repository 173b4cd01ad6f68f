// File > Export and printing through the main window, each file checked by our reader and by independent
// programs (ImageMagick, libwmf, poppler).
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLocale>
#include <QProgressBar>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/external_tool.h"
#include "support/wmf_reader.h"
#include "view/render/window_fit.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

using test::Quoted;
using test::RunTool;
using test::Scripted;

constexpr int kTraces = 20;
constexpr int kSamples = 100;
// A chart has one pixel per trace across and one per sample down, plus the frame margins: the left
// and right margins sideways, and only the top margin vertically.
const QSize kChartSize(kTraces + TChartFrame::kLeft + TChartFrame::kRight, kSamples + TChartFrame::kTop);

class ExportPrintTest : public test::WindowTest {
 protected:
  // The printer answers and the request count are cleared for each test, so files queued or
  // requests counted by an earlier test cannot leak in.
  ExportPrintTest() {
    Scripted().printerFiles.clear();
    Scripted().printerRequests = 0;
  }
  // Restores the C locale that the DAT test replaces with Russian, so later tests format numbers
  // with a dot.
  ~ExportPrintTest() override { QLocale::setDefault(QLocale::c()); }

  std::unique_ptr<TMainForm> StartWith(const std::string& profile) {
    auto form = StartMainForm();
    // The profile path is queued as the answer to FileOpen's file dialog.
    Scripted().files.push_back(QString::fromStdString(profile));
    form->FileOpen();
    // Clears the open dialog's request, so each test sees only the requests its own actions make.
    Scripted().fileRequests.clear();
    return form;
  }
  // Chooses `name` in the next file dialog and triggers `action`.
  void ExportTo(QAction* action, const std::string& name) {
    // The answer must be queued before trigger, because the action asks for its file while it
    // runs.
    Scripted().files.push_back(QString::fromStdString(PathOf(name)));
    action->trigger();
  }
  std::vector<std::uint8_t> Bytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    // Reads the whole file as raw bytes for the WMF reader.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // "W H" within a pixel of `size` (readers round a page's size in points their own way).
  static void ExpectAbout(const std::string& widthHeight, QSizeF size) {
    std::istringstream in(widthHeight);
    double width = 0, height = 0;
    in >> width >> height;
    // Allows a tolerance of one unit on each side.
    EXPECT_NEAR(width, size.width(), 1.0) << widthHeight;
    EXPECT_NEAR(height, size.height(), 1.0) << widthHeight;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
  std::string PdfText(const std::string& name) const {
    // "-" sends the text to standard output; if the tool fails, the placeholder makes every later
    // find miss and shows up readably in the failure message.
    return RunTool("pdftotext -layout " + Quoted(PathOf(name)) + " -").value_or("(pdftotext failed)");
  }
};

TEST_F(ExportPrintTest, BmpIsTheChartOfTheWholeProfileAtFullSize) {
  auto form = StartWith(WriteProfile("line7.zarn", kTraces, kSamples));
  ExportTo(form->Actions().exportBmp, "line7.bmp");
  ASSERT_EQ(Scripted().fileRequests.size(), 1u);
  const TFileChoice& request = Scripted().fileRequests.front();
  EXPECT_EQ(request.title, "Export to BMP");
  EXPECT_EQ(request.filter, "Bitmaps (*.bmp)");
  EXPECT_EQ(request.defaultSuffix, "bmp");
  // The dialog proposes the profile's path without its extension, and defaultSuffix supplies .bmp.
  EXPECT_EQ(request.selectedFile, QString::fromStdString(PathOf("line7")));
  EXPECT_TRUE(Scripted().told.isEmpty()) << Scripted().told.join("\n").toStdString();

  const QImage image(QString::fromStdString(PathOf("line7.bmp")));
  EXPECT_EQ(image.size(), kChartSize);
  // identify prints the format, width, height and bit depth; BMP3 at depth 8 is expected.
  const auto identify = RunTool("identify -format '%m %w %h %z' " + Quoted(PathOf("line7.bmp")));
  ASSERT_TRUE(identify);
  EXPECT_EQ(*identify, "BMP3 " + std::to_string(kChartSize.width()) + " " + std::to_string(kChartSize.height()) + " 8");
  // Inside the plotting area the radargram's own colours (grey ramp: red = green = blue), not the white around.
  const QRgb inside = image.pixel(TChartFrame::kLeft + 10, TChartFrame::kTop + 50);
  EXPECT_EQ(qRed(inside), qBlue(inside));
  EXPECT_NE(inside, qRgb(255, 255, 255));
}

TEST_F(ExportPrintTest, WmfReadsBackAndOpensInLibwmfAndImageMagick) {
  auto form = StartWith(WriteProfile("line.zarn", kTraces, kSamples));
  // Proportional mode is switched on before exporting, and the bounding box must still match
  // kChartSize.
  form->ActiveProfileWindow()->SetProportional(true);
  ExportTo(form->Actions().exportWmf, "line.wmf");
  EXPECT_EQ(Scripted().fileRequests.front().title, "Export to Windows Metafile");
  EXPECT_EQ(Scripted().fileRequests.front().filter, "Metafiles (*.wmf)");
  ASSERT_TRUE(Scripted().told.isEmpty()) << Scripted().told.join("\n").toStdString();

  // The file is checked first with the project's own parser, before the outside tools.
  const test::TWmfPicture picture = test::ReadWmf(Bytes("line.wmf"));
  EXPECT_EQ(QSize(picture.bboxWidth, picture.bboxHeight), kChartSize);  // one unit per trace
  const auto texts = picture.Texts();
  for (const char* label : {"Traces", "Time, ns", "Depth, m"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  ASSERT_EQ(picture.Count(0x0F43), 1u);  // the radargram, one picture of every trace and sample
  // For that record, the 16-bit parameters at index 3 and 4 must equal the sample count (100) and
  // the trace count (20).
  for (const test::TWmfRecord& r : picture.records) {
    if (r.function != 0x0F43) continue;
    EXPECT_EQ(r.I16(3), kSamples);
    EXPECT_EQ(r.I16(4), kTraces);
  }

  // wmf2svg from libwmf must convert the file, and the resulting SVG must still hold the Traces
  // text.
  ASSERT_TRUE(RunTool("wmf2svg -o " + Quoted(PathOf("libwmf.svg")) + " " + Quoted(PathOf("line.wmf"))));
  EXPECT_NE(ReadText("libwmf.svg").find(">Traces</text>"), std::string::npos);
  const auto size = RunTool("convert " + Quoted(PathOf("line.wmf")) + " -format '%w %h' info:");
  ASSERT_TRUE(size);  // at 72 of our 96 units to the inch
  // ImageMagick reads the units at 72 per inch where the file has 96, so it reports 0.75 of
  // kChartSize.
  ExpectAbout(*size, kChartSize * 0.75);
}

TEST_F(ExportPrintTest, PngSvgAndPdfOfTheSameChart) {
  auto form = StartWith(WriteProfile("line.zarn", kTraces, kSamples));
  ExportTo(form->Actions().exportPng, "line.png");
  ExportTo(form->Actions().exportSvg, "line.svg");
  ExportTo(form->Actions().exportPdf, "line.pdf");
  ASSERT_TRUE(Scripted().told.isEmpty()) << Scripted().told.join("\n").toStdString();
  EXPECT_EQ(QImage(QString::fromStdString(PathOf("line.png"))).size(), kChartSize);
  const std::string svg = ReadText("line.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Depth, m"), std::string::npos);
  EXPECT_NE(PdfText("line.pdf").find("Traces"), std::string::npos);
  // With -singlefile, pdftoppm writes the page to the prefix plus .png, here pdf.png; at 96 dpi
  // the page should come out at the chart's size within a pixel.
  const auto png = RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(PathOf("line.pdf")) + " " + Quoted(PathOf("pdf")));
  ASSERT_TRUE(png);
  const QImage page(QString::fromStdString(PathOf("pdf.png")));
  ExpectAbout(std::to_string(page.width()) + " " + std::to_string(page.height()), kChartSize);
}

TEST_F(ExportPrintTest, DatHasEveryProcessedSampleWithTheLocalesSeparator) {
  // 3 traces of 500 samples give 1500 data lines.
  auto form = StartWith(WriteProfile("line.zarn", 3, 500));
  // The locale is set after opening, so only the export runs in the Russian locale, whose decimal
  // separator is a comma.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  ExportTo(form->Actions().exportDat, "line.dat");
  const TFileChoice& request = Scripted().fileRequests.front();
  EXPECT_EQ(request.title, "Export text format files");
  EXPECT_EQ(request.filter, "DAT files (*.dat)");
  const std::string text = ReadText("line.dat");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1500);
  // The counts of LF and CR are equal, so every line ends in CR LF.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 1500);
  // Each line holds the trace number, the sample number and the value with two decimals; both
  // numbers count from 1.
  EXPECT_TRUE(text.starts_with("1 1 -2000,00\r\n1 2 -1963,00\r\n")) << text.substr(0, 40);
  // The last line begins with trace 3, sample 500.
  EXPECT_NE(text.find("\r\n3 500 "), std::string::npos);
  // The progress bar must be back at 0 once the export has finished.
  EXPECT_EQ(form->ProgressBar()->value(), 0);
}

TEST_F(ExportPrintTest, AFolderThatCannotBeWrittenIsToldAndLeavesNoFile) {
  auto form = StartWith(WriteProfile("line.zarn", kTraces, kSamples));
  const auto& a = form->Actions();
  for (QAction* action : {a.exportBmp, a.exportWmf, a.exportPng, a.exportSvg, a.exportPdf, a.exportDat}) {
    Scripted().told.clear();
    // The folder missing does not exist, so every exporter fails to create its file.
    ExportTo(action, "missing/out");
    // There must be exactly one message per action, naming the path that was asked for.
    ASSERT_EQ(Scripted().told.size(), 1) << action->text().toStdString();
    EXPECT_TRUE(Scripted().told.front().contains("missing/out")) << Scripted().told.front().toStdString();
  }
  // No exporter may create the folder or leave a partial out file in dir.
  EXPECT_FALSE(Exists("missing"));
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_FALSE(entry.path().filename().string().starts_with("out")) << entry.path();
}

TEST_F(ExportPrintTest, AProfileWithoutSamplesIsToldAndAsksForNoFile) {
  auto form = StartMainForm();
  // A newly created profile has no samples.
  form->FileCreate();
  for (QAction* action : {form->Actions().exportBmp, form->Actions().exportDat, form->Actions().print}) {
    Scripted().told.clear();
    // A printer file is queued each time, so print could write page.pdf if it got that far; the
    // check at the end shows it never does.
    Scripted().printerFiles.push_back(QString::fromStdString(PathOf("page.pdf")));
    action->trigger();
    EXPECT_EQ(Scripted().told, QStringList{"The profile holds no samples to export."});
  }
  // The empty-profile check comes before any file dialog is shown.
  EXPECT_TRUE(Scripted().fileRequests.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "page.pdf"));
}

TEST_F(ExportPrintTest, PrintingToPdfGivesTheLandscapePageWithItsHeader) {
  const std::string profile = WriteProfile("line.zarn", kTraces, kSamples);
  auto form = StartWith(profile);
  // The queued file answers the print dialog, so the page is written to page.pdf.
  Scripted().printerFiles.push_back(QString::fromStdString(PathOf("page.pdf")));
  form->Actions().print->trigger();
  EXPECT_EQ(Scripted().printerRequests, 1);
  ASSERT_TRUE(Scripted().told.isEmpty()) << Scripted().told.join("\n").toStdString();
  const std::string text = PdfText("page.pdf");
  // The header lines must name the file, the profile's settings and the comment, and the chart's
  // Traces label must be printed too.
  for (const std::string& expected :
       {std::string("Brenquist"), "File: " + profile, std::string("LongTrace=100,"), std::string("Sum=1,"),
        std::string("Stap in trace=2,"), std::string("Survey Window=800, ns,"), std::string("Speed Light in Media=299"),
        std::string("Comments: test line"), std::string("Traces")})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  const auto info = RunTool("pdfinfo " + Quoted(PathOf("page.pdf")));
  ASSERT_TRUE(info);
  // pdfinfo reports the page size as "W x H pts"; the offset of 10 skips "Page size:", then the
  // width, the x and the height are read in turn.
  std::istringstream size(info->substr(info->find("Page size:") + 10));
  double width = 0, height = 0;
  std::string by;
  size >> width >> by >> height;
  EXPECT_GT(width, height) << *info;  // landscape

  // Print Zarn prints again at once with the same printer settings.
  std::filesystem::remove(dir / "page.pdf");
  // page.pdf was removed first, which proves the second print writes the file anew.
  form->Actions().printZarn->trigger();
  // The count stays at one, so Print Zarn does not show the printer dialog again.
  EXPECT_EQ(Scripted().printerRequests, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "page.pdf"));
}

TEST_F(ExportPrintTest, ACancelledPrintDialogPrintsNothing) {
  auto form = StartWith(WriteProfile("line.zarn", kTraces, kSamples));
  // No printer file is queued before the trigger; the request is still counted, but no page.pdf
  // may appear.
  form->Actions().print->trigger();
  EXPECT_EQ(Scripted().printerRequests, 1);
  EXPECT_TRUE(Scripted().told.isEmpty());
  EXPECT_FALSE(Exists("page.pdf"));
}

TEST_F(ExportPrintTest, AVeryLongCommentIsCutOnThePage) {
  std::string caption = "start";
  // The caption is "start", then word0 to word59, then lastword, which is far longer than 250
  // characters.
  for (int i = 0; i < 60; ++i) caption += " word" + std::to_string(i);
  caption += " lastword";
  T2Dview profile(&TProfileEnvironment::Current());
  // The caption is cut to 250 characters before saving. "start" and word0 to word9 take 65
  // characters, and word10 to word35 take 7 each up to 247, so the stored caption ends in " wo".
  profile.Settings().SetCaption(caption.substr(0, 250));
  // The profile holds 20 traces of 100 samples, each sample equal to 7.
  for (int t = 0; t < kTraces; ++t) profile.AppendTrace(std::vector<std::int16_t>(kSamples, 7));
  profile.SaveToFile(PathOf("long.zarn"));
  auto form = StartWith(PathOf("long.zarn"));
  Scripted().printerFiles.push_back(QString::fromStdString(PathOf("page.pdf")));
  form->Actions().print->trigger();
  const std::string text = PdfText("page.pdf");
  EXPECT_NE(text.find("Comments: start word0"), std::string::npos) << text;
  EXPECT_NE(text.find("\u2026"), std::string::npos) << text;  // ends in an ellipsis
  EXPECT_EQ(text.find("word59"), std::string::npos) << text;
  // Every word lies on the page.
  const auto boxes = RunTool("pdftotext -bbox " + Quoted(PathOf("page.pdf")) + " -");
  ASSERT_TRUE(boxes);
  // 13 is the length of `<page width="`, so stod starts reading at the number itself.
  const double pageWidth = std::stod(boxes->substr(boxes->find("<page width=\"") + 13));
  // Each word's right edge, read 6 characters after `xMax="`, must not pass the page width.
  for (std::size_t at = boxes->find("xMax=\""); at != std::string::npos; at = boxes->find("xMax=\"", at + 1))
    EXPECT_LE(std::stod(boxes->substr(at + 6)), pageWidth);
}

}  // namespace
}  // namespace dorvane
