// The Comparator and Adaptive Filter tools: processing inside the tool frame, their blocks, their dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "support/fake_profile_host.h"
#include "plugins/comparator/comparator_form.h"
#include "plugins/comparator/comparator_tool.h"
#include "plugins/likener/likener_form.h"
#include "plugins/likener/likener_tool.h"
#include "support/dialog_fit.h"
#include "ui/dialog_facade.h"

namespace dorvane::test {
namespace {

template <typename Form, typename Tool>
std::unique_ptr<Form> OpenForm(Tool& tool, bool adding) {
  std::unique_ptr<TToolDialog> dialog = tool.OpenDialog(adding);
  dialog->RunShowSteps();
  return std::unique_ptr<Form>(static_cast<Form*>(dialog.release()));
}

TEST(ComparatorTool, GatesWholeTracesAndPassesTheIncompleteOne) {
  TFakeProfileHost host({-9.5L, 9.99L, -10.0L, 12.0L, -3.0L}, 2);
  comparator::TComparatorTool tool;
  tool.SetProfile(&host);
  tool.SetThreshold(10.0L);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<long double>{0.0L, 0.0L, -10.0L, 12.0L, -3.0L}));
}

TEST(ComparatorTool, NewToolUsesThresholdOne) {
  TFakeProfileHost host({0.5L, -0.99L, 1.0L, -2.0L}, 4);
  comparator::TComparatorTool tool;
  tool.SetProfile(&host);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<long double>{0.0L, 0.0L, 1.0L, -2.0L}));
}

TEST(ComparatorTool, BlockRoundTripsTheThreshold) {
  comparator::TComparatorTool saved;
  saved.SetThreshold(37.0L);
  saved.SetExecuting(false);
  TFakeStream stream = SavedBlock(saved);
  EXPECT_EQ(stream.Size(), 4 + 11 + 11 + 1 + 4);
  comparator::TComparatorTool loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.Threshold(), 37.0L);
  EXPECT_FALSE(loaded.GetExecuting());
}

TEST(ComparatorForm, SliderRangeAndLabelFollowTheInput) {
  TFakeProfileHost host({100.0L, -3000.0L, 20.0L, 0.0L}, 2);
  comparator::TComparatorTool tool;
  tool.SetProfile(&host);
  auto form = OpenForm<comparator::TComparatorForm>(tool, false);
  EXPECT_EQ(form->windowTitle(), "Enter Tool Caption");
  EXPECT_EQ(form->ThresholdSlider()->minimum(), 1);
  EXPECT_EQ(form->ThresholdSlider()->maximum(), 3000);
  EXPECT_EQ(form->ThresholdSlider()->value(), 2999);
  EXPECT_EQ(form->ThresholdLabel()->text(), "Treshold= 1 (max=3000)");
  EXPECT_FALSE(form->HistogramImage()->pixmap().isNull());
  EXPECT_EQ(host.openDialogs, 1);

  form->ThresholdSlider()->setValue(2900);
  EXPECT_EQ(tool.Threshold(), 100.0L);
  EXPECT_EQ(form->ThresholdLabel()->text(), "Treshold= 100 (max=3000)");
  EXPECT_EQ(form->SecondButton()->text(), "Restore");
  EXPECT_TRUE(form->SecondButton()->isEnabled());
  EXPECT_EQ(host.notifications, 1);

  form->SecondButton()->click();
  EXPECT_EQ(tool.Threshold(), 1.0L);
  EXPECT_EQ(form->ThresholdSlider()->value(), 2999);
  EXPECT_FALSE(form->SecondButton()->isEnabled());
  form.reset();
  EXPECT_EQ(host.openDialogs, 0);
}

TEST(ComparatorForm, WithoutExecutingTheSliderDoesNotRerunTheChain) {
  TFakeProfileHost host({100.0L, -500.0L}, 2);
  comparator::TComparatorTool tool;
  tool.SetProfile(&host);
  tool.SetExecuting(false);
  auto form = OpenForm<comparator::TComparatorForm>(tool, true);
  form->ThresholdSlider()->setValue(form->ThresholdSlider()->maximum());
  EXPECT_EQ(tool.Threshold(), 0.0L);
  EXPECT_EQ(host.notifications, 0);
}

TEST(ComparatorForm, InputOfZerosShowsAnEmptyHistogram) {
  TFakeProfileHost host(std::vector<long double>(64, 0.0L), 8);
  comparator::TComparatorTool tool;
  tool.SetProfile(&host);
  auto form = OpenForm<comparator::TComparatorForm>(tool, true);
  EXPECT_EQ(tool.MaxAmplitude(), 0.0L);
  EXPECT_EQ(form->ThresholdLabel()->text(), "Treshold= 1 (max=0)");
  const QImage picture = form->HistogramImage()->pixmap().toImage();
  for (int y = 0; y < picture.height(); ++y) ASSERT_EQ(picture.pixelColor(0, y), QColor(Qt::white)) << y;
}

TEST(ToolForms, ComparatorAndAdaptiveFilterDialogsHaveTheirFixedSizes) {
  TFakeProfileHost host({100.0L, -3000.0L, 20.0L, 0.0L}, 2);
  comparator::TComparatorTool comparatorTool;
  comparatorTool.SetProfile(&host);
  ExpectControlsFit(*OpenForm<comparator::TComparatorForm>(comparatorTool, true), QSize(206, 303));
  likener::TLikener likenerTool;
  likenerTool.SetProfile(&host);
  ExpectControlsFit(*OpenForm<likener::TDlgForm>(likenerTool, false), QSize(210, 150));
}

TEST(LikenerTool, FiltersEachTraceFromTheInputCopy) {
  std::vector<long double> samples{0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0};
  samples.insert(samples.end(), samples.begin(), samples.end());
  samples.push_back(7);  // incomplete last trace
  TFakeProfileHost host(samples, 11);
  likener::TLikener tool;
  tool.SetProfile(&host);
  tool.Execute(false);
  const std::vector<long double> trace{-5, 0, 0, 0, 0, 10, 0, 0, 0, 0, -5};
  std::vector<long double> expected = trace;
  expected.insert(expected.end(), trace.begin(), trace.end());
  expected.push_back(7);
  EXPECT_EQ(host.samples, expected);
  EXPECT_EQ(host.processed, 2);
  host.samples.assign(host.samples.size(), 1.0L);
  tool.Execute(true);
  EXPECT_EQ(host.samples, expected);
}

TEST(LikenerTool, BlockHoldsBothBases) {
  likener::TLikener saved;
  saved.SetVerticalBase(17);
  TFakeStream stream = SavedBlock(saved);
  EXPECT_EQ(stream.bytes.back(), 17);
  EXPECT_EQ(stream.Size(), 4 + 16 + 16 + 1 + 2);
  likener::TLikener loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.VerticalBase(), 17);
  EXPECT_EQ(loaded.HorizontalBase(), 0);
}

TEST(LikenerForm, SliderFeedsTheEditAndTheToolWhileExecuting) {
  TFakeProfileHost host(std::vector<long double>(40, 1.0L), 20);
  likener::TLikener tool;
  tool.SetProfile(&host);
  auto form = OpenForm<likener::TDlgForm>(tool, true);
  EXPECT_EQ(form->windowTitle(), "Enter Tool Property");
  EXPECT_EQ(form->BaseEdit()->text(), "5");
  EXPECT_EQ(form->BaseSlider()->value(), 5);

  form->BaseSlider()->setValue(12);
  EXPECT_EQ(form->BaseEdit()->text(), "12");
  EXPECT_EQ(tool.VerticalBase(), 12);
  EXPECT_EQ(host.notifications, 1);
  EXPECT_EQ(form->SecondButton()->text(), "Restore");

  form->BaseEdit()->setText("45");
  EXPECT_EQ(form->BaseSlider()->value(), 30);
  EXPECT_EQ(tool.VerticalBase(), 30);  // the clamped slider wrote its value back into the box

  form->SecondButton()->click();
  EXPECT_EQ(tool.VerticalBase(), 5);
  EXPECT_EQ(form->BaseEdit()->text(), "5");
  EXPECT_FALSE(form->SecondButton()->isEnabled());  // disabled also while adding
}

TEST(LikenerForm, WithoutExecutingOnlyTheDialogChanges) {
  TFakeProfileHost host(std::vector<long double>(40, 1.0L), 20);
  likener::TLikener tool;
  tool.SetProfile(&host);
  tool.SetExecuting(false);
  auto form = OpenForm<likener::TDlgForm>(tool, false);
  form->BaseSlider()->setValue(9);
  EXPECT_EQ(form->BaseEdit()->text(), "9");
  EXPECT_EQ(tool.VerticalBase(), 5);
  EXPECT_EQ(host.notifications, 0);
  form->ExecutingBox()->click();
  EXPECT_TRUE(tool.GetExecuting());
  EXPECT_EQ(tool.VerticalBase(), 9);
  EXPECT_EQ(host.notifications, 1);
}

TEST(LikenerForm, TextThatIsNotANumberIsReported) {
  auto& dialogs = static_cast<TScriptedDialogs&>(TDialogs::Current());
  dialogs.told.clear();
  TFakeProfileHost host(std::vector<long double>(40, 1.0L), 20);
  likener::TLikener tool;
  tool.SetProfile(&host);
  auto form = OpenForm<likener::TDlgForm>(tool, false);
  form->BaseEdit()->setText("");
  EXPECT_TRUE(dialogs.told.isEmpty());
  form->BaseEdit()->setText("7x");
  ASSERT_EQ(dialogs.told.size(), 1);
  EXPECT_TRUE(dialogs.told.front().contains("'7x' is not a valid integer value"));
  EXPECT_EQ(tool.VerticalBase(), 5);
}

TEST(LikenerForm, CaptionEditEnablesRestoreWithoutRenamingIt) {
  TFakeProfileHost host(std::vector<long double>(40, 1.0L), 20);
  likener::TLikener tool;
  tool.SetProfile(&host);
  auto form = OpenForm<likener::TDlgForm>(tool, true);
  form->CaptionEdit()->setText("Band remover");
  emit form->CaptionEdit()->textEdited("Band remover");
  EXPECT_EQ(tool.Caption(), "Band remover");
  EXPECT_EQ(form->SecondButton()->text(), "Cancel");
  EXPECT_TRUE(form->SecondButton()->isEnabled());
}

}  // namespace
}  // namespace dorvane::test
