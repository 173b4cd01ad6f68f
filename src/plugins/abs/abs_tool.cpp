/*
 * The rectifier tool hands its name and two descriptions to the common base. Process replaces each
 * sample of the block it is given with its absolute value and ignores the trace count and trace
 * length.
 */
#include "plugins/abs/abs_tool.h"

#include <cmath>

#include "plugins/abs/abs_form.h"

namespace dorvane {

TAbsTool::TAbsTool()
    : TCommonTool("Abs",
                  "Rectifier (Inverts negative signals. it used together with low-frequency filter for moisture "
                  "detection)",
                  "Выпрямитель (Инвертирует отрицательные сигналы. Используется вместе с низкочастотным "
                  "фильтром для обнаружения влаги)") {}

void TAbsTool::Process(std::span<TSample> block, std::int64_t, std::int32_t) {
  for (TSample& sample : block) sample = std::fabs(sample);
}

std::unique_ptr<TToolDialog> TAbsTool::CreateDialog(QWidget* parent) { return std::make_unique<TAbsForm>(*this, parent); }

}  // namespace dorvane

DORVANE_TOOL_LIBRARY(dorvane::TAbsTool)
