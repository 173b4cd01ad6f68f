// The rectifier: its processing, its block and its dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "support/dialog_fit.h"
#include "support/tool_test.h"
#include "plugins/abs/abs_form.h"
#include "plugins/abs/abs_tool.h"

namespace dorvane::test {
namespace {

using AbsTool = TToolTest<TAbsTool>;
using AbsForm = TToolTest<TAbsTool>;

TEST_F(AbsTool, RectifiesProcessedSamples) {
  // The last value is a negative zero, so this test also checks whether rectifying clears the sign
  // bit.
  Attach({-3.5L, 0.0L, 2.0L, -0.0L}, 4);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{3.5L, 0.0L, 2.0L, 0.0L}));
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit of the last sample is checked
  // separately.
  EXPECT_FALSE(std::signbit(host.samples[3]));
}

// The second rectifier shares the host and runs on samples that the first one has already made
// non-negative, so its output must equal the first pass.
TEST_F(AbsTool, TwiceInAChainIsOnce) {
  Attach({-1, 2, -3, 4}, 2);
  TAbsTool second;
  second.SetProfile(&host);
  tool.Execute(false);
  const auto once = host.samples;
  second.Execute(false);
  EXPECT_EQ(host.samples, once);
}

TEST_F(AbsTool, IncompleteLastTraceKeepsItsSign) {
  // Five samples with trace length 2 make two whole traces and one leftover sample; only whole
  // traces are rectified, so the trailing -5 keeps its sign.
  Attach({-1, -2, -3, -4, -5}, 2);
  tool.Execute(false);
  EXPECT_EQ(host.samples, (std::vector<TSample>{1, 2, 3, 4, -5}));
}

TEST_F(AbsTool, ExecutingOffGivesTheInputCopy) {
  Attach({-1, 2}, 2);
  // With executing off, the tool writes back its input copy unchanged instead of processing it.
  tool.SetExecuting(false);
  tool.Execute(false);
  EXPECT_EQ(host.samples, tool.InputCopy());
  EXPECT_EQ(host.samples, (std::vector<TSample>{-1, 2}));
}

TEST_F(AbsTool, BlockHasNoPayload) {
  tool.SetCaption("Rectifier");
  tool.SetExecuting(false);
  TFakeStream stream;
  tool.SaveToStream(stream);
  // Apart from the name and caption strings, the block holds no tool-specific data.
  const std::vector<std::uint8_t> expected = {19, 0, 0, 0, 3, 'A', 'b', 's', 9, 'R', 'e', 'c', 't',
                                              'i', 'f', 'i', 'e', 'r', 0};
  EXPECT_EQ(stream.bytes, expected);
  // Loading starts past the block's leading bytes and must stop exactly at byte 19, the end of the
  // block.
  stream.position = 8;
  TAbsTool loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.Caption(), "Rectifier");
  EXPECT_FALSE(loaded.GetExecuting());
  EXPECT_EQ(stream.position, 19);
}

TEST_F(AbsForm, HasCaptionExecutingAndTwoButtons) {
  Attach({1, 2}, 2);
  auto dialog = tool.OpenDialog(false);
  // OpenDialog returns a base dialog pointer; the cast checks that the rectifier opens its own
  // form type.
  ASSERT_NE(dynamic_cast<TAbsForm*>(dialog.get()), nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Enter Tool Caption");
  dialog->show();
  EXPECT_EQ(dialog->findChildren<QLineEdit*>().size(), 1);
  EXPECT_EQ(dialog->findChildren<QCheckBox*>().size(), 1);
  EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 2);
  EXPECT_EQ(dialog->CaptionEdit()->text(), "Abs");
  // Toggling the executing box notifies the host once, so the chain re-runs.
  dialog->ExecutingBox()->click();
  EXPECT_EQ(host.notifications, 1);
  // The form's controls are checked against the fixed size of 206 by 93.
  ExpectControlsFit(*dialog, QSize(206, 93));
}

}  // namespace
}  // namespace dorvane::test
