// The host services a tool sees for one profile: sizes and working samples from the container, and the
// window-side services as callbacks that the profile window sets (all optional; a profile without a window
// answers language 1033 and ignores the rest).
#pragma once
#include <functional>

#include "tools/plugin_api.h"

namespace dorvane {

class T2Dview;

class TProfileHost final : public plugin::IHostProfile {
 public:
  explicit TProfileHost(T2Dview& profile) : profile_(profile) {}

  std::int32_t RawSize() const override;
  std::int32_t LongTrace() const override;
  TSample* ExDat() override;
  bool HasWindow() const override { return hasWindow; }
  void NotifyToolChanged() override { Call(notifyToolChanged); }
  void PostToolChanged() override { Call(postToolChanged); }
  std::int32_t Language() const override;
  void IncrementOpenToolDialogs() override { Call(incrementOpenToolDialogs); }
  void DecrementOpenToolDialogs() override { Call(decrementOpenToolDialogs); }
  void HideAreaOverlay() override { Call(hideAreaOverlay); }
  std::int32_t VerticalZoomPerMille() const override;
  plugin::TRect32 ClientScreenRect() const override;
  std::int32_t PlotAreaTop() const override;
  void MoveWindowToScreenTop() override { Call(moveWindowToScreenTop); }
  void FitToHeight() override { Call(fitToHeight); }
  void ProcessEvents() override { Call(processEvents); }
  void* DialogParent() const override { return dialogParent; }

  bool hasWindow = false;
  void* dialogParent = nullptr;  // QWidget* of the profile window
  std::function<void()> notifyToolChanged;  // blocking: runs the window's handler at once
  std::function<void()> postToolChanged;    // queued: the handler runs after the caller returns
  std::function<std::int32_t()> language;
  std::function<void()> incrementOpenToolDialogs;
  std::function<void()> decrementOpenToolDialogs;
  std::function<void()> hideAreaOverlay;
  std::function<std::int32_t()> verticalZoomPerMille;
  std::function<plugin::TRect32()> clientScreenRect;
  std::function<std::int32_t()> plotAreaTop;
  std::function<void()> moveWindowToScreenTop;
  std::function<void()> fitToHeight;
  std::function<void()> processEvents;

 private:
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  T2Dview& profile_;
};

}  // namespace dorvane
