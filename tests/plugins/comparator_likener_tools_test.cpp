// The Comparator and Adaptive Filter tools: processing inside the tool frame, their blocks, their dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>

#include "plugins/comparator/comparator_form.h"
#include "plugins/comparator/comparator_tool.h"
#include "plugins/likener/likener_form.h"
#include "plugins/likener/likener_tool.h"
#include "support/dialog_fit.h"
#include "support/tool_test.h"
#include "ui/dialog_facade.h"

namespace dorvane::test {
namespace {

using ComparatorTool = TToolTest<comparator::TComparatorTool>;
using ComparatorForm = TToolTest<comparator::TComparatorTool>;
using LikenerTool = TToolTest<likener::TLikener>;
using LikenerForm = TToolTest<likener::TLikener>;

TEST_F(ComparatorTool, GatesWholeTracesAndPassesTheIncompleteOne) {
  // Trace length 2 gives two whole traces and a lone last sample. With threshold 10, -9.5 and 9.99
  // become 0, and -10 stays because it is not strictly below 10. The trailing -3 passes untouched
  // even though it is below the threshold.
  Attach({-9.5L, 9.99L, -10.0L, 12.0L, -3.0L}, 2);
  tool.SetThreshold(10.0L);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{0.0L, 0.0L, -10.0L, 12.0L, -3.0L}));
}

TEST_F(ComparatorTool, NewToolUsesThresholdOne) {
  // No SetThreshold call is made, so the default threshold of 1 zeroes 0.5 and -0.99 and keeps 1.0
  // and -2.0.
  Attach({0.5L, -0.99L, 1.0L, -2.0L}, 4);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{0.0L, 0.0L, 1.0L, -2.0L}));
}

TEST_F(ComparatorTool, HistogramOfALongInputIsThatOfTheWholeInput) {
  std::vector<TSample> samples(3 * 50000);  // more than one piece of the restart copy, kept as floats
  // The modulo keeps i * 7919 % 4001 within 0..4000, so after halving and shifting every sample
  // lies between -1000 and 1000 in steps of 0.5.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<TSample>(i * 7919 % 4001) / 2 - 1000;
  Attach(samples, 50000);
  tool.Execute(false);
  // The reference histogram covers all 150000 samples at once, so the tool's picture differs from
  // it if the tool saw only one piece.
  const comparator::THistogram whole = comparator::BuildHistogram(samples.data(), samples.size());
  const std::array<int, comparator::kHistogramBins> lengths = comparator::HistogramBarLengths(whole);
  const QImage& picture = tool.BuildHistogram();
  EXPECT_EQ(tool.MaxAmplitude(), whole.maxAmplitude);
  for (int i = 0; i < comparator::kHistogramBins; ++i) {
    // Bin i is drawn on row kHistogramHeight - i, putting bin 0 at the bottom; rows outside the
    // picture's height are skipped.
    const int row = comparator::kHistogramHeight - i;
    if (row >= picture.height()) continue;
    // Each bar is black up to its length minus one and white from its length on, so these two
    // pixels pin down the exact bar length.
    if (lengths[i] > 0) {
      EXPECT_EQ(picture.pixelColor(lengths[i] - 1, row), QColor(Qt::black)) << i;
    }
    if (lengths[i] < picture.width()) {
      EXPECT_EQ(picture.pixelColor(lengths[i], row), QColor(Qt::white)) << i;
    }
  }
}

TEST_F(ComparatorTool, BlockRoundTripsTheThreshold) {
  comparator::TComparatorTool saved;
  saved.SetThreshold(37.0L);
  saved.SetExecuting(false);
  TFakeStream stream = SavedBlock(saved);
  // The size is the common block frame plus four payload bytes for the threshold, the same four
  // bytes that WriteThreshold produces on its own.
  EXPECT_EQ(stream.Size(), 4 + 11 + 11 + 1 + 4);
  comparator::TComparatorTool loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.Threshold(), 37.0L);
  EXPECT_FALSE(loaded.GetExecuting());
}

// The label is built from the dialog's own translated text, so the Russian module gives it in Russian.
TEST_F(ComparatorForm, TheThresholdLabelSpeaksTheModulesLanguage) {
  // The translator is installed before Open so that the form builds its label from the Russian
  // strings. It is removed at the end so that later tests see English.
  QTranslator russian;
  ASSERT_TRUE(russian.load(QString(DORVANE_BIN_DIR) + "/plugins/Comparator.RUS"));
  QCoreApplication::installTranslator(&russian);
  Attach({100.0L, -3000.0L, 20.0L, 0.0L}, 2);
  auto form = Open(false);
  EXPECT_EQ(form->ThresholdLabel()->text().toStdString(), "Порог= 1 (макс=3000)");
  form->ThresholdSlider()->setValue(2900);
  EXPECT_EQ(form->ThresholdLabel()->text().toStdString(), "Порог= 100 (макс=3000)");
  QCoreApplication::removeTranslator(&russian);
}

TEST_F(ComparatorForm, SliderRangeAndLabelFollowTheInput) {
  Attach({100.0L, -3000.0L, 20.0L, 0.0L}, 2);
  // The largest magnitude is 3000, so the slider runs 1..3000. The default threshold 1 sits at
  // position 3000 - 1 = 2999, because the threshold is the maximum minus the position.
  auto form = Open(false);
  EXPECT_EQ(form->windowTitle(), "Enter Tool Caption");
  EXPECT_EQ(form->ThresholdSlider()->minimum(), 1);
  EXPECT_EQ(form->ThresholdSlider()->maximum(), 3000);
  EXPECT_EQ(form->ThresholdSlider()->value(), 2999);
  EXPECT_EQ(form->ThresholdLabel()->text(), "Treshold= 1 (max=3000)");
  EXPECT_FALSE(form->HistogramImage()->pixmap().isNull());
  EXPECT_EQ(host.openDialogs, 1);

  // Position 2900 gives threshold 3000 - 2900 = 100. While executing, this notifies the host once
  // and turns the second button into Restore.
  form->ThresholdSlider()->setValue(2900);
  EXPECT_EQ(tool.Threshold(), 100.0L);
  EXPECT_EQ(form->ThresholdLabel()->text(), "Treshold= 100 (max=3000)");
  EXPECT_EQ(form->SecondButton()->text(), "Restore");
  EXPECT_TRUE(form->SecondButton()->isEnabled());
  EXPECT_EQ(host.notifications, 1);

  // Restore puts back the threshold the dialog opened with, moves the slider to match and disables
  // itself.
  form->SecondButton()->click();
  EXPECT_EQ(tool.Threshold(), 1.0L);
  EXPECT_EQ(form->ThresholdSlider()->value(), 2999);
  EXPECT_FALSE(form->SecondButton()->isEnabled());
  // Destroying the form closes it, and the host's count of open dialogs drops back to 0.
  form.reset();
  EXPECT_EQ(host.openDialogs, 0);
}

TEST_F(ComparatorForm, WithoutExecutingTheSliderDoesNotRerunTheChain) {
  Attach({100.0L, -500.0L}, 2);
  // Even with executing off, the slider still sets the tool's threshold (0 at the maximum), but
  // the host is not notified, so the chain does not re-run.
  tool.SetExecuting(false);
  auto form = Open(true);
  form->ThresholdSlider()->setValue(form->ThresholdSlider()->maximum());
  EXPECT_EQ(tool.Threshold(), 0.0L);
  EXPECT_EQ(host.notifications, 0);
}

TEST_F(ComparatorForm, InputOfZerosShowsAnEmptyHistogram) {
  // All-zero input has a largest magnitude of 0. The label still shows threshold 1, and the
  // histogram's first column is white in every row, so no bar is drawn.
  Attach(std::vector<TSample>(64, 0.0L), 8);
  auto form = Open(true);
  EXPECT_EQ(tool.MaxAmplitude(), 0.0L);
  EXPECT_EQ(form->ThresholdLabel()->text(), "Treshold= 1 (max=0)");
  const QImage picture = form->HistogramImage()->pixmap().toImage();
  for (int y = 0; y < picture.height(); ++y) ASSERT_EQ(picture.pixelColor(0, y), QColor(Qt::white)) << y;
}

TEST(ToolForms, ComparatorAndAdaptiveFilterDialogsHaveTheirFixedSizes) {
  // One host serves both tools; each form is opened directly and checked against its own fixed
  // size.
  TFakeProfileHost host({100.0L, -3000.0L, 20.0L, 0.0L}, 2);
  comparator::TComparatorTool comparatorTool;
  comparatorTool.SetProfile(&host);
  ExpectControlsFit(*OpenForm<comparator::TComparatorForm>(comparatorTool, true), QSize(206, 303));
  likener::TLikener likenerTool;
  likenerTool.SetProfile(&host);
  ExpectControlsFit(*OpenForm<likener::TDlgForm>(likenerTool, false), QSize(210, 150));
}

TEST_F(LikenerTool, FiltersEachTraceFromTheInputCopy) {
  // An 11-sample trace with a single spike of 10 in the middle is doubled, and then a lone 7 forms
  // an incomplete third trace.
  std::vector<TSample> samples{0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0};
  samples.insert(samples.end(), samples.begin(), samples.end());
  samples.push_back(7);  // incomplete last trace
  Attach(samples, 11);
  tool.Execute(false);
  // Each whole trace gets -5 at both ends and keeps its spike, while the trailing 7 is left alone
  // and only two traces count as processed.
  const std::vector<TSample> trace{-5, 0, 0, 0, 0, 10, 0, 0, 0, 0, -5};
  std::vector<TSample> expected = trace;
  expected.insert(expected.end(), trace.begin(), trace.end());
  expected.push_back(7);
  EXPECT_EQ(host.samples, expected);
  EXPECT_EQ(host.processed, 2);
  // The host's samples are overwritten with ones and the tool is executed again, yet the output is
  // unchanged, so the filter reads the tool's input copy rather than the host's current samples.
  host.samples.assign(host.samples.size(), 1.0L);
  tool.Execute(true);
  EXPECT_EQ(host.samples, expected);
}

TEST_F(LikenerTool, BlockHoldsBothBases) {
  likener::TLikener saved;
  // Only the vertical base is set. The payload is two bytes, the last one holds 17, and the
  // horizontal base reads back as 0.
  saved.SetVerticalBase(17);
  TFakeStream stream = SavedBlock(saved);
  EXPECT_EQ(stream.bytes.back(), 17);
  EXPECT_EQ(stream.Size(), 4 + 16 + 16 + 1 + 2);
  likener::TLikener loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.VerticalBase(), 17);
  EXPECT_EQ(loaded.HorizontalBase(), 0);
}

TEST_F(LikenerForm, SliderFeedsTheEditAndTheToolWhileExecuting) {
  // Two traces of 20 ones; the dialog opens with vertical base 5 in both the edit box and the
  // slider.
  Attach(std::vector<TSample>(40, 1.0L), 20);
  auto form = Open(true);
  EXPECT_EQ(form->windowTitle(), "Enter Tool Property");
  EXPECT_EQ(form->findChild<QLabel*>()->text(), "Vertical Base");
  EXPECT_EQ(form->BaseEdit()->text(), "5");
  EXPECT_EQ(form->BaseSlider()->value(), 5);

  // While executing, a slider move updates the edit box and the tool and notifies the host once.
  form->BaseSlider()->setValue(12);
  EXPECT_EQ(form->BaseEdit()->text(), "12");
  EXPECT_EQ(tool.VerticalBase(), 12);
  EXPECT_EQ(host.notifications, 1);
  EXPECT_EQ(form->SecondButton()->text(), "Restore");

  // The box accepts 45, which is above the slider's range, so the slider clamps to its top of 30.
  form->BaseEdit()->setText("45");
  EXPECT_EQ(form->BaseSlider()->value(), 30);
  EXPECT_EQ(tool.VerticalBase(), 30);  // the clamped slider wrote its value back into the box

  // Restore returns the base to 5 in both the tool and the box and then disables the button.
  form->SecondButton()->click();
  EXPECT_EQ(tool.VerticalBase(), 5);
  EXPECT_EQ(form->BaseEdit()->text(), "5");
  EXPECT_FALSE(form->SecondButton()->isEnabled());  // disabled also while adding
}

TEST_F(LikenerForm, WithoutExecutingOnlyTheDialogChanges) {
  Attach(std::vector<TSample>(40, 1.0L), 20);
  tool.SetExecuting(false);
  auto form = Open(false);
  // With executing off, a slider move reaches only the edit box. The tool keeps base 5 until the
  // executing box is ticked, which applies 9 and notifies once.
  form->BaseSlider()->setValue(9);
  EXPECT_EQ(form->BaseEdit()->text(), "9");
  EXPECT_EQ(tool.VerticalBase(), 5);
  EXPECT_EQ(host.notifications, 0);
  form->ExecutingBox()->click();
  EXPECT_TRUE(tool.GetExecuting());
  EXPECT_EQ(tool.VerticalBase(), 9);
  EXPECT_EQ(host.notifications, 1);
}

TEST_F(LikenerForm, TextThatIsNotANumberIsReported) {
  // The scripted dialogs collect messages instead of showing them; clearing first keeps only this
  // test's messages.
  auto& dialogs = static_cast<TScriptedDialogs&>(TDialogs::Current());
  dialogs.told.clear();
  Attach(std::vector<TSample>(40, 1.0L), 20);
  auto form = Open(false);
  // Empty text is ignored silently, while '7x' produces exactly one message and leaves the base at
  // 5.
  form->BaseEdit()->setText("");
  EXPECT_TRUE(dialogs.told.isEmpty());
  form->BaseEdit()->setText("7x");
  ASSERT_EQ(dialogs.told.size(), 1);
  EXPECT_TRUE(dialogs.told.front().contains("'7x' is not a valid integer value"));
  EXPECT_EQ(tool.VerticalBase(), 5);
}

TEST_F(LikenerForm, CaptionEditEnablesRestoreWithoutRenamingIt) {
  Attach(std::vector<TSample>(40, 1.0L), 20);
  auto form = Open(true);
  // setText does not emit textEdited, so the signal is emitted by hand to stand for a user's edit.
  // The caption change enables the second button but leaves its text as Cancel.
  form->CaptionEdit()->setText("Band remover");
  emit form->CaptionEdit()->textEdited("Band remover");
  EXPECT_EQ(tool.Caption(), "Band remover");
  EXPECT_EQ(form->SecondButton()->text(), "Cancel");
  EXPECT_TRUE(form->SecondButton()->isEnabled());
}

}  // namespace
}  // namespace dorvane::test
