// The fixture of the tool tests: one tool on a fake profile host, and its dialog opened the way the
// profile window opens it, without the modal loop.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "plugins/common/tool_dialog.h"
#include "support/fake_profile_host.h"

namespace dorvane::test {

// ShowDialog without exec: the dialog as the tool opens it, its show steps run.
template <typename Form, typename Tool>
std::unique_ptr<Form> OpenForm(Tool& tool, bool adding) {
  std::unique_ptr<TToolDialog> dialog = tool.OpenDialog(adding);
  dialog->RunShowSteps();
  return std::unique_ptr<Form>(static_cast<Form*>(dialog.release()));
}

// The tool's own form where it names one, else the dialog base.
template <typename Tool, typename = void>
struct TDialogOf {
  using Type = TToolDialog;
};
template <typename Tool>
struct TDialogOf<Tool, std::void_t<typename Tool::TDialog>> {
  using Type = typename Tool::TDialog;
};

template <typename Tool>
class TToolTest : public ::testing::Test {
 protected:
  // Gives the host these samples and attaches the tool, as the profile window does before a run.
  void Attach(std::vector<TSample> samples, std::int32_t longTrace) {
    host.samples = std::move(samples);
    host.longTrace = longTrace;
    tool.SetProfile(&host);
  }
  // The tool's own dialog; a form kept in the test closes before the tool and the host go.
  template <typename Form = typename TDialogOf<Tool>::Type>
  std::unique_ptr<Form> Open(bool adding) {
    return OpenForm<Form>(tool, adding);
  }

  TFakeProfileHost host{{}, 0};
  Tool tool;
};

}  // namespace dorvane::test
