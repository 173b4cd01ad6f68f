// TParameterTool: the base of a tool whose dialog edits a set of parameters. It keeps the set and the copy
// the dialog's Restore puts back, writes the tool's payload through the tool's own codec and opens the
// tool's form. A concrete tool adds its processing, its codec and its form.
#pragma once
#include <memory>
#include <string>

#include "base/byte_stream.h"
#include "plugins/common/common_tool.h"
#include "plugins/common/plugin_byte_stream.h"
#include "plugins/common/tool_dialog.h"

namespace dorvane {

// TForm is a TParameterForm of the concrete tool: it names the tool it edits as TForm::TEditedTool.
template <typename TParams, typename TForm>
class TParameterTool : public TCommonTool {
 public:
  using TDialog = TForm;

 protected:
  TParameterTool(std::string toolName, std::string descriptionEn, const std::string& descriptionRuUtf8,
                 TParams initial = {})
      : TCommonTool(std::move(toolName), std::move(descriptionEn), descriptionRuUtf8),
        params_(initial),
        savedParams_(std::move(initial)) {}

  const TParams& Params() const { return params_; }
  TParams& Params() { return params_; }
  // What Restore puts back: the parameters as the dialog opened with them.
  TParams& SavedParams() { return savedParams_; }

  // The tool's part of its block, after the caption and the "Executing" flag.
  virtual void WritePayloadTo(TByteStream& stream) = 0;
  virtual void ReadPayloadFrom(TByteStream& stream) = 0;

  void SavePayload(plugin::IStream& stream) final {
    TPluginByteStream bytes(stream);
    WritePayloadTo(bytes);
  }
  void LoadPayload(plugin::IStream& stream) final {
    TPluginByteStream bytes(stream);
    ReadPayloadFrom(bytes);
  }
  void SaveParameterState() final { savedParams_ = params_; }
  void PutBackParameterState() final { params_ = savedParams_; }
  std::unique_ptr<TToolDialog> CreateDialog(QWidget* parent) final {
    return std::make_unique<TForm>(static_cast<typename TForm::TEditedTool&>(*this), parent);
  }

 private:
  TParams params_;
  TParams savedParams_;
};

}  // namespace dorvane
