// The tool base through a small tool of the test's own: texts, caption, Execute frame, stream block, and
// the dialog's buttons, notifications, restore state and open-dialog count.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <array>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "support/tool_test.h"
#include "plugins/common/parameter_form.h"
#include "plugins/common/parameter_tool.h"
#include "ui/language_module.h"
#include "plugins/common/tool_dialog.h"
#include "plugins/common/tool_stream.h"

namespace dorvane::test {
namespace {

// Declared ahead because the form's base takes the tool as its template argument, while the tool
// names the form as its form type.
class TScaleTool;

// The test's own parameter form: one spin box bound to the tool's factor.
class TScaleForm final : public TParameterForm<TScaleTool> {
 public:
  TScaleForm(TScaleTool& tool, QWidget* parent);
  // Public, so tests can read what LoadParameters put there and set values directly.
  QSpinBox* spin;

 protected:
  // Copies the tool's factor into the spin box. After show with factor 4, the spin reads 4.
  void LoadParameters() override;
};

// Multiplies every processed sample by an integer factor (its payload: one 32-bit value).
class TScaleTool final : public TParameterTool<std::int32_t, TScaleForm> {
 public:
  using TCommonTool::TRestartFeed;
  // A new tool has factor 2. That is why the input {1, -2, 3, -4} comes out as {2, -4, 6, -8} in
  // the tests below.
  TScaleTool() : TParameterTool("Scale", "Multiplies samples", "Умножает отсчёты", 2) {}
  std::int32_t Factor() const { return Params(); }
  // Params() must hand back the payload by reference, since the factor is assigned through it.
  void SetFactor(std::int32_t factor) { Params() = factor; }
  // Counts Process calls, so a test can show that executing off never reaches the step.
  int processCalls = 0;
  TRestartFeed feed = TRestartFeed::WholeInput;  // TraceByTrace: processes through FilterTracesYielding

 protected:
  // In whole-input mode the block holds the samples in place. Only traces * longTrace of them are
  // scaled.
  void Process(std::span<TSample> block, std::int64_t traces, std::int32_t longTrace) override {
    ++processCalls;
    // This feed is written as a per-trace filter from input to output rather than in place. The
    // base hands over each trace, and a stop thrown by the host between traces ends the run (see
    // ARestartStoppedBetweenTracesLeavesTheRestAsTheInput).
    if (feed == TRestartFeed::TraceByTrace) {
      FilterTracesYielding(traces, longTrace, [&](const TSample* input, TSample* output) {
        for (std::int32_t s = 0; s < longTrace; ++s) output[s] = input[s] * Factor();
      });
      return;
    }
    // Only whole traces are scaled. With 2500 samples in traces of 1000, traces is 2, so samples
    // 2000 to 2499 keep their values.
    for (std::int64_t i = 0; i < traces * longTrace; ++i) block[static_cast<std::size_t>(i)] *= Factor();
  }
  // Tells the base how to feed the stored input to Process on a restart. The parameterised restart
  // test checks all three feeds.
  TRestartFeed RestartFeed() const override { return feed; }
  // Write and read must mirror each other: one little-endian 32-bit value. A factor of -3 is
  // written as FD FF FF FF.
  void WritePayloadTo(TByteStream& stream) override { stream.WriteI32(Factor()); }
  void ReadPayloadFrom(TByteStream& stream) override { SetFactor(stream.ReadI32()); }
};

// Puts the spin box in the base's parameter area and forwards its changes to the tool.
TScaleForm::TScaleForm(TScaleTool& tool, QWidget* parent) : TParameterForm(tool, parent) {
  spin = new QSpinBox(this);
  // Bounds the factor the dialog can set. The tests set 7 and 9, both inside the range.
  spin->setRange(-10, 10);
  ParameterLayout()->addWidget(spin);
  connect(spin, &QSpinBox::valueChanged, this, [this](int value) {
    // Until the dialog is ready, a value change leaves both the tool and the host alone. A
    // setValue(9) before show keeps the factor at 2 with no notification.
    if (!Ready()) return;
    Tool().SetFactor(value);
    // Each accepted spin change is announced once. Setting 7 after the executing toggle raises the
    // host's count from 1 to 2.
    ParameterChanged();
  });
}

void TScaleForm::LoadParameters() { spin->setValue(Tool().Factor()); }

// The buffer starts zeroed and only 255 is passed as its size, so byte 255 always ends the string.
// The result runs to the first zero.
std::string Text(TCommonTool& tool, std::uint32_t kind) {
  std::array<char, 256> buffer{};
  tool.GetText(kind, buffer.data(), 255);
  return buffer.data();
}

// Kind 0 is the kind, kind 1 the caption (a new tool's caption reads as kind 2), kind 3 the
// English description and kind 4 the other description as single-byte text. A new tool executes
// and uses no area.
TEST(ToolBase, TextsOfANewTool) {
  TScaleTool tool;
  EXPECT_EQ(Text(tool, 0), "Tool");
  EXPECT_EQ(Text(tool, 1), Text(tool, 2));
  EXPECT_EQ(Text(tool, 3), "Multiplies samples");
  EXPECT_EQ(Text(tool, 4), "\xD3\xEC\xED\xEE\xE6\xE0\xE5\xF2 \xEE\xF2\xF1\xF7\xB8\xF2\xFB");  // Windows-1251
  EXPECT_EQ(tool.GetVersion(), plugin::kInterfaceVersion);
  EXPECT_STREQ(tool.GetKind(), "Tool");
  EXPECT_TRUE(tool.GetExecuting());
  EXPECT_FALSE(tool.GetUsesArea());
}

// For an unknown kind, all 255 bytes within the given size become zero. Byte 255, past the size,
// keeps its 'x'.
TEST(ToolBase, UnknownTextKindFillsTheBufferWithZeros) {
  TScaleTool tool;
  std::array<char, 256> buffer;
  buffer.fill('x');
  tool.GetText(9, buffer.data(), 255);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 255, [](char c) { return c == 0; }));
  EXPECT_EQ(buffer[255], 'x');
}

// A 100-character caption keeps its first 80 characters, both in Caption() and in text kind 1.
TEST(ToolBase, CaptionIsCutToEightyCharacters) {
  TScaleTool tool;
  tool.SetCaption(std::string(100, 'c').c_str());
  EXPECT_EQ(tool.Caption(), std::string(80, 'c'));
  EXPECT_EQ(Text(tool, 1), std::string(80, 'c'));
}

// With executing off, Execute leaves the host's samples as they came, still stores the input and
// never calls Process.
TEST(ToolBase, ExecutingOffPassesTheInputThroughAndKeepsACopy) {
  TFakeProfileHost host({1, -2, 3, -4}, 2);
  TScaleTool tool;
  tool.SetProfile(&host);
  tool.SetExecuting(false);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{1, -2, 3, -4}));
  EXPECT_EQ(tool.InputCopy(), (std::vector<TSample>{1, -2, 3, -4}));
  EXPECT_EQ(tool.processCalls, 0);
}

// A restart works from the stored {1, -2, 3, -4}, so the 100s written in between are ignored. A
// second restart gives the same result, so a restart does not replace the stored input with its
// own output.
TEST(ToolBase, RestartTakesTheStoredInputNotTheCurrentSamples) {
  TFakeProfileHost host({1, -2, 3, -4}, 2);
  TScaleTool tool;
  tool.SetProfile(&host);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{2, -4, 6, -8}));
  host.samples = {100, 100, 100, 100};
  tool.Execute(true);
  EXPECT_EQ(host.samples, (std::vector<TSample>{2, -4, 6, -8}));
  tool.Execute(true);
  EXPECT_EQ(host.samples, (std::vector<TSample>{2, -4, 6, -8}));
}

// However a restart feeds the step, it gives what the first run gave: traces far past one run of the cache,
// an incomplete last trace, executing off.
class ToolRestartFeed : public ::testing::TestWithParam<TScaleTool::TRestartFeed> {};

TEST_P(ToolRestartFeed, RestartGivesTheFirstRunsOutput) {
  // 30017 samples are 100 whole traces of 300 plus 17 samples of an incomplete trace. The values
  // are halves from -150 to 155, so they are not all whole numbers.
  std::vector<TSample> input(100 * 300 + 17);
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<TSample>(i % 611) * 0.5L - 150;
  TFakeProfileHost host(input, 300);
  TScaleTool tool;
  tool.feed = GetParam();
  tool.SetProfile(&host);
  tool.Execute(false);
  const std::vector<TSample> processed = host.samples;
  // Sample 299 is the last one of the first trace.
  EXPECT_EQ(processed[299], input[299] * 2);
  // The sevens would show through wherever a restart failed to write a sample.
  host.samples.assign(input.size(), 7);
  tool.Execute(true);
  EXPECT_EQ(host.samples, processed);
  // With executing off, a restart gives back the stored input unscaled, including the incomplete
  // tail.
  tool.SetExecuting(false);
  host.samples.assign(input.size(), 7);
  tool.Execute(true);
  EXPECT_EQ(host.samples, input);
}

// Runs the restart test once for each of the three feeds.
INSTANTIATE_TEST_SUITE_P(Feeds, ToolRestartFeed,
                         ::testing::Values(TScaleTool::TRestartFeed::WholeInput, TScaleTool::TRestartFeed::TraceRuns,
                                           TScaleTool::TRestartFeed::TraceByTrace));

// Seven samples in traces of 2 make three whole traces and a one-sample tail. The host throws once
// the first trace is done, so only {1, 2} becomes {2, 4}. The rest holds the stored input, not the
// 100s.
TEST(ToolBase, ARestartStoppedBetweenTracesLeavesTheRestAsTheInput) {
  TFakeProfileHost host({1, 2, 3, 4, 5, 6, 7}, 2);
  TScaleTool tool;
  tool.feed = TScaleTool::TRestartFeed::TraceByTrace;
  tool.SetProfile(&host);
  tool.Execute(false);
  host.samples.assign(7, 100);
  host.onEvents = [&] { throw std::runtime_error("stopped"); };
  EXPECT_THROW(tool.Execute(true), std::runtime_error);
  EXPECT_EQ(host.samples, (std::vector<TSample>{2, 4, 3, 4, 5, 6, 7}));
}

// KeepRestartCopy(false) drops the stored bytes at once, and later runs still process but store
// nothing. Turning it back on makes the next run store its input again.
TEST(ToolBase, AToolToldNotToKeepItsInputHoldsNoCopy) {
  TFakeProfileHost host({1, -2, 3, -4}, 2);
  TScaleTool tool;
  tool.SetProfile(&host);
  tool.Execute(false);
  EXPECT_GT(tool.RestartCopy().Bytes(), 0u);
  tool.KeepRestartCopy(false);
  EXPECT_EQ(tool.RestartCopy().Bytes(), 0u);
  EXPECT_FALSE(tool.HasInputCopy());
  host.samples = {1, -2, 3, -4};
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{2, -4, 6, -8}));
  EXPECT_EQ(tool.RestartCopy().Bytes(), 0u);
  tool.KeepRestartCopy(true);
  host.samples = {1, -2, 3, -4};
  tool.Execute(false);
  EXPECT_EQ(tool.InputCopy(), (std::vector<TSample>{1, -2, 3, -4}));
}

// The restart copy takes the narrowest type that gives the input back bit for bit.
struct TRestartCase {
  std::vector<TSample> input;
  // The width the copy is expected to choose.
  TRestartCopy::TWidth width;
  // Stored bytes per sample, so the copy's size must equal input size times this.
  std::size_t bytesPerSample;
};

class ToolRestartCopy : public ::testing::TestWithParam<TRestartCase> {};

// Whole numbers long past the first block the width is tried on, then `last`.
std::vector<TSample> WholeThen(TSample last) {
  // 10000 whole numbers from -1000 to 999, all exact in 16 bits. Only the final sample, past the
  // first block, decides whether a wider type is needed.
  std::vector<TSample> samples(10000);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<TSample>(i % 2000) - 1000;
  samples.back() = last;
  return samples;
}

// Checks the chosen width and byte count after the first run. A restart must then reproduce both
// the output and the stored input bit for bit.
TEST_P(ToolRestartCopy, NarrowestExactTypeAndTheSameRestart) {
  const TRestartCase& c = GetParam();
  TFakeProfileHost host(c.input, 2);
  TScaleTool tool;
  tool.SetProfile(&host);
  tool.Execute(false);
  const std::vector<TSample> processed = host.samples;
  EXPECT_EQ(tool.RestartCopy().Width(), c.width);
  EXPECT_EQ(tool.RestartCopy().Bytes(), c.input.size() * c.bytesPerSample);
  host.samples.assign(c.input.size(), 7);
  tool.Execute(true);
  for (std::size_t i = 0; i < c.input.size(); ++i) {
    // memcmp instead of ==, because NaN never equals itself and -0.0 equals 0.0, so == would hide
    // a lost sign or payload.
    EXPECT_EQ(std::memcmp(&host.samples[i], &processed[i], sizeof(TSample)), 0) << i;
    EXPECT_EQ(std::memcmp(&tool.InputCopy()[i], &c.input[i], sizeof(TSample)), 0) << i;
  }
}

// The cases run as follows. -32768 to 32767 fit Int16. 32768 and 40000 exceed it. 1.5, 0.5 and
// -0.0 need a float (-0.0 keeps its sign). 0.1 is not exact as a float. 1e300 is beyond float
// range. NaN and -infinity keep the full width.
INSTANTIATE_TEST_SUITE_P(
    Widths, ToolRestartCopy,
    ::testing::Values(TRestartCase{{-32768, 32767, 0, 5}, TRestartCopy::TWidth::Int16, 2},
                      TRestartCase{{32768, -1, 2, 3}, TRestartCopy::TWidth::Float, 4},
                      TRestartCase{{1.5, -0.25, 3, 4}, TRestartCopy::TWidth::Float, 4},
                      TRestartCase{{-0.0, 1, 2, 3}, TRestartCopy::TWidth::Float, 4},
                      TRestartCase{{0.1, 1, 2, 3}, TRestartCopy::TWidth::Full, sizeof(TSample)},
                      TRestartCase{{1e300, 1, 2, 3}, TRestartCopy::TWidth::Full, sizeof(TSample)},
                      TRestartCase{{std::numeric_limits<TSample>::quiet_NaN(), 1, 2, 3}, TRestartCopy::TWidth::Full,
                                   sizeof(TSample)},
                      TRestartCase{WholeThen(7), TRestartCopy::TWidth::Int16, 2},
                      TRestartCase{WholeThen(0.5), TRestartCopy::TWidth::Float, 4},
                      TRestartCase{WholeThen(-0.0), TRestartCopy::TWidth::Float, 4},
                      TRestartCase{WholeThen(40000), TRestartCopy::TWidth::Float, 4},
                      TRestartCase{WholeThen(0.1), TRestartCopy::TWidth::Full, sizeof(TSample)},
                      TRestartCase{WholeThen(-std::numeric_limits<TSample>::infinity()), TRestartCopy::TWidth::Full,
                                   sizeof(TSample)}));

// Two whole traces of 1000 are scaled from 1.5 to 3.0. Samples 2000 to 2499 form no whole trace
// and keep 1.5.
TEST(ToolBase, SamplesOfAnIncompleteLastTraceStayAsTheyAre) {
  std::vector<TSample> samples(2500, 1.5L);
  TFakeProfileHost host(samples, 1000);
  TScaleTool tool;
  tool.SetProfile(&host);
  tool.Execute(false);
  EXPECT_EQ(host.samples[1999], 3.0L);
  EXPECT_EQ(host.samples[2000], 1.5L);
  EXPECT_EQ(host.samples[2499], 1.5L);
}

// After the host grows from 2 to 4 samples, the next run scales all 4 and the stored input has 4
// samples.
TEST(ToolBase, FollowsAProfileThatGrew) {
  TFakeProfileHost host({1, 1}, 2);
  TScaleTool tool;
  tool.SetProfile(&host);
  tool.Execute(false);
  host.samples = {1, 2, 3, 4};
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{2, 4, 6, 8}));
  EXPECT_EQ(tool.InputCopy().size(), 4u);
}

// The block starts at position 3, after three bytes already in the stream. The end field 27 is
// absolute: 3 + 4 (end) + 6 ("Scale" with its length) + 9 (caption) + 1 (executing 0) + 4 (factor
// -3 as FD FF FF FF) = 27.
TEST(ToolBase, BlockStartsWithItsEndPositionAndRoundTrips) {
  TScaleTool tool;
  tool.SetCaption("My scale");
  tool.SetExecuting(false);
  tool.SetFactor(-3);
  TFakeStream stream;
  stream.bytes = {9, 9, 9};
  stream.position = 3;
  tool.SaveToStream(stream);
  const std::vector<std::uint8_t> expected = {9, 9, 9, 27, 0, 0, 0, 5, 'S', 'c', 'a', 'l', 'e',
                                              8, 'M', 'y', ' ', 's', 'c', 'a', 'l', 'e', 0, 0xFD, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(stream.bytes, expected);
  EXPECT_EQ(stream.position, 27);

  // A reader of the list reads the end and the name itself. LoadFromStream then goes on from the
  // caption.
  stream.position = 3;
  EXPECT_EQ(ReadToolI32(stream), 27);
  EXPECT_EQ(ReadShortString(stream), "Scale");
  TScaleTool loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.Caption(), "My scale");
  EXPECT_FALSE(loaded.GetExecuting());
  EXPECT_EQ(loaded.Factor(), -3);
}

// The bytes are a caption of length 1 ("c"), an executing byte of 7 and a factor of 2, read from
// the caption onward.
TEST(ToolBase, AnyNonZeroExecutingByteCountsAsSet) {
  TFakeStream stream;
  stream.bytes = {1, 'c', 7, 2, 0, 0, 0};
  TScaleTool tool;
  tool.LoadFromStream(stream);
  EXPECT_TRUE(tool.GetExecuting());
}

// The payload has only 2 of its 4 bytes, so reading the factor throws.
TEST(ToolBase, TruncatedPayloadFailsWithAReadError) {
  TFakeStream stream;
  stream.bytes = {1, 'c', 1, 2, 0};
  TScaleTool tool;
  EXPECT_THROW(tool.LoadFromStream(stream), std::runtime_error);
}

struct ToolDialog : TToolTest<TScaleTool> {
  // Each dialog test starts with a host of 4 samples in traces of 2.
  void SetUp() override { Attach({1, 2, 3, 4}, 2); }
};

// An adding dialog counts itself open on the host and has the input stored before any run. Cancel
// sets result 2, hides the dialog, releases the count and hides the overlay once.
TEST_F(ToolDialog, AddingOffersAddAndCancel) {
  auto dialog = tool.OpenDialog(true);
  EXPECT_EQ(host.openDialogs, 1);
  EXPECT_EQ(dialog->OkButton()->text(), "Add");
  EXPECT_EQ(dialog->SecondButton()->text(), "Cancel");
  EXPECT_TRUE(dialog->SecondButton()->isEnabled());
  EXPECT_TRUE(tool.HasInputCopy());  // statistics of the input are there before the first run
  dialog->show();
  EXPECT_TRUE(dialog->Ready());
  dialog->SecondButton()->click();
  EXPECT_EQ(dialog->result(), 2);
  EXPECT_TRUE(dialog->isHidden());
  EXPECT_EQ(host.openDialogs, 0);
  EXPECT_EQ(host.overlayHides, 1);
}

// A caption edit reaches the tool at once and enables Restore without a notification. The
// executing toggle notifies and reprocesses. Restore puts caption, executing and factor back,
// refreshes the edit, notifies once more, disables itself and keeps the dialog open.
TEST_F(ToolDialog, PropertiesRestoreBringsBackWhatTheDialogOpenedWith) {
  tool.SetCaption("Before");
  tool.SetFactor(4);
  auto dialog = tool.OpenDialog(false);
  auto* form = static_cast<TScaleForm*>(dialog.get());
  EXPECT_EQ(dialog->OkButton()->text(), "Yes");
  EXPECT_EQ(dialog->SecondButton()->text(), "Restore");
  EXPECT_FALSE(dialog->SecondButton()->isEnabled());
  dialog->show();
  EXPECT_EQ(dialog->CaptionEdit()->text(), "Before");
  EXPECT_EQ(form->spin->value(), 4);
  EXPECT_EQ(host.notifications, 0);

  dialog->CaptionEdit()->selectAll();
  QTest::keyClicks(dialog->CaptionEdit(), "After");
  EXPECT_EQ(tool.Caption(), "After");
  EXPECT_TRUE(dialog->SecondButton()->isEnabled());
  EXPECT_EQ(host.notifications, 0);  // a caption edit is not announced

  dialog->ExecutingBox()->click();
  EXPECT_FALSE(tool.GetExecuting());
  EXPECT_EQ(host.notifications, 1);
  EXPECT_GE(host.processed, 1);
  form->spin->setValue(7);
  EXPECT_EQ(tool.Factor(), 7);
  EXPECT_EQ(host.notifications, 2);

  dialog->SecondButton()->click();
  EXPECT_EQ(tool.Caption(), "Before");
  EXPECT_TRUE(tool.GetExecuting());
  EXPECT_EQ(tool.Factor(), 4);
  EXPECT_EQ(dialog->CaptionEdit()->text(), "Before");
  EXPECT_EQ(host.notifications, 3);  // the chain runs again with the restored values
  EXPECT_FALSE(dialog->SecondButton()->isEnabled());
  EXPECT_TRUE(dialog->isVisible());

  // Only the OK button gives result 1. It also releases the open-dialog count.
  dialog->OkButton()->click();
  EXPECT_EQ(dialog->result(), 1);
  EXPECT_EQ(host.openDialogs, 0);
}

// In an adding dialog, a change turns Cancel into Restore. After restoring, the button offers
// Cancel again and stays enabled.
TEST_F(ToolDialog, RestoreWhileAddingOffersCancelAgain) {
  auto dialog = tool.OpenDialog(true);
  dialog->show();
  dialog->ExecutingBox()->click();
  EXPECT_EQ(dialog->SecondButton()->text(), "Restore");
  dialog->SecondButton()->click();
  EXPECT_TRUE(tool.GetExecuting());
  EXPECT_EQ(dialog->SecondButton()->text(), "Cancel");
  EXPECT_TRUE(dialog->SecondButton()->isEnabled());
}

// The dialog is never shown, so the factor stays at 2 and nothing is announced.
TEST_F(ToolDialog, ChangesBeforeTheDialogIsReadyAreIgnored) {
  auto dialog = tool.OpenDialog(false);
  static_cast<TScaleForm*>(dialog.get())->spin->setValue(9);
  EXPECT_EQ(tool.Factor(), 2);
  EXPECT_EQ(host.notifications, 0);
}

// Escape closes without result 1 and releases the count. The executing change made before it
// stays, since cancelling does not restore.
TEST_F(ToolDialog, EscapeCancelsAndKeepsChanges) {
  auto dialog = tool.OpenDialog(false);
  dialog->show();
  dialog->ExecutingBox()->click();
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_NE(dialog->result(), 1);
  EXPECT_TRUE(dialog->isHidden());
  EXPECT_FALSE(tool.GetExecuting());
  EXPECT_EQ(host.openDialogs, 0);
}

// Destroying a dialog that was never shown still lowers the count to 0.
TEST_F(ToolDialog, ADialogNeverShownStillReleasesTheCount) {
  tool.OpenDialog(true).reset();
  EXPECT_EQ(host.openDialogs, 0);
}

// The language is read from the host's window when a dialog opens. With no window, it falls back
// to English.
TEST_F(ToolDialog, LanguageComesFromTheWindowOrIsEnglish) {
  host.language = plugin::kLanguageRussian;
  tool.OpenDialog(false).reset();
  EXPECT_EQ(tool.Language(), plugin::kLanguageRussian);
  host.window = false;
  tool.OpenDialog(false).reset();
  EXPECT_EQ(tool.Language(), plugin::kLanguageEnglish);
}

// Russian is chosen, but no module is loaded, so the dialog keeps its English texts.
TEST_F(ToolDialog, WithoutALanguageModuleTheBuiltInTextsStay) {
  host.language = plugin::kLanguageRussian;
  auto dialog = tool.OpenDialog(true);
  dialog->show();
  EXPECT_EQ(dialog->OkButton()->text(), "Add");
  EXPECT_EQ(dialog->ExecutingBox()->text(), "Executing");
}

// 1033 gives ENU and 1049 gives RUS. The paths replace the library's extension with the
// abbreviation, with a second path using its first two letters. A dot in a folder name is not an
// extension. An empty abbreviation gives two empty paths.
TEST(PluginLanguage, ModuleNamesFollowTheLibraryName) {
  EXPECT_EQ(LanguageAbbreviation(1033), "ENU");
  EXPECT_EQ(LanguageAbbreviation(1049), "RUS");
  EXPECT_EQ(LanguageModulePaths("/opt/d/plugins/Abs.so", "RUS"),
            std::make_pair(std::string("/opt/d/plugins/Abs.RUS"), std::string("/opt/d/plugins/Abs.RU")));
  // Linux programs have no extension: the abbreviation is appended (Dorvane2.RUS).
  EXPECT_EQ(LanguageModulePaths("/opt/d.x/bin/Dorvane2", "RUS"),
            std::make_pair(std::string("/opt/d.x/bin/Dorvane2.RUS"), std::string("/opt/d.x/bin/Dorvane2.RU")));
  EXPECT_EQ(LanguageModulePaths("/opt/d/plugins/Abs.so", ""), std::make_pair(std::string(), std::string()));
}

// Only Scale.RU is copied, so switching the library Scale.so to Russian finds the second path.
// Switching to English returns false and removes the translation.
TEST(PluginLanguage, ModuleBesideTheLibraryTranslatesUntilAnotherLanguageIsChosen) {
  const auto dir = std::filesystem::temp_directory_path() / "dorvane_plugin_language";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(LANGUAGE_MODULE, dir / "Scale.RU", std::filesystem::copy_options::overwrite_existing);
  const std::string library = (dir / "Scale.so").string();
  ASSERT_TRUE(SwitchLanguageModule(plugin::kLanguageRussian, library));  // Scale.RUS is absent: Scale.RU
  EXPECT_EQ(QCoreApplication::translate("dorvane::TToolDialog", "Add"), QString::fromUtf8("Добавить"));
  EXPECT_FALSE(SwitchLanguageModule(plugin::kLanguageEnglish, library));
  EXPECT_EQ(QCoreApplication::translate("dorvane::TToolDialog", "Add"), "Add");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dorvane::test
