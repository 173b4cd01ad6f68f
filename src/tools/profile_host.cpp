/*
 * Answers a tool's questions about its profile from the container and passes window requests to
 * the optional callbacks, with neutral defaults when a callback is unset.
 */
#include "tools/profile_host.h"

#include "profile/profile_container.h"

namespace dorvane {

std::int32_t TProfileHost::RawSize() const { return profile_.RawSize(); }

std::int32_t TProfileHost::LongTrace() const { return profile_.Settings().LongTrace(); }

// An empty sample vector gives null rather than its data pointer.
TSample* TProfileHost::ExDat() { return profile_.ExDat().empty() ? nullptr : profile_.ExDat().data(); }

std::int32_t TProfileHost::Language() const {
  return hasWindow && language ? language() : plugin::kLanguageEnglish;
}

std::int32_t TProfileHost::VerticalZoomPerMille() const { return verticalZoomPerMille ? verticalZoomPerMille() : 1000; }

plugin::TRect32 TProfileHost::ClientScreenRect() const { return clientScreenRect ? clientScreenRect() : plugin::TRect32{}; }

std::int32_t TProfileHost::PlotAreaTop() const { return plotAreaTop ? plotAreaTop() : 0; }

}  // namespace dorvane
