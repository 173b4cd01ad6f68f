/*
 * Turns "Tool:name=value" strings into settings and writes them as a tool list. A blank one-trace
 * profile and a chain are built, then each tool is created from the plug-in folder. A tool given
 * parameters is loaded from a block laid out the way its library's own loader reads it. Only three
 * tools accept parameters, each through its library's codec, and any other tool given parameters
 * is rejected. The chain then saves the tools in the order given.
 */
#include "cli/tool_list_writer.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "base/byte_stream.h"
#include "plugins/comparator/comparator.h"
#include "plugins/depthgain/depthgain_payload.h"
#include "plugins/quibo/wavelet.h"
#include "plugins/quibo/wavelet_payload.h"
#include "profile/profile_container.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_stream.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {
namespace {

// The Depthgain curve's rows: the tallest trace its table holds, so the written points keep their detail.
constexpr int kCurveRows = 1024;
// The Wavelet Filter's picture, on whose rows the coefficients are evaluated as its dialog does.
constexpr int kWaveletPictureWidth = 100;
constexpr int kWaveletPictureHeight = 300;

// from_chars must consume the whole text: "12" gives 12, while "", "12a" or " 12" throw, and so
// does a value outside the int32 range.
std::int32_t WholeNumber(const std::string& tool, const std::string& name, const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw TToolSettingError(tool + ": " + name + " must be a whole number, not \"" + text + "\"");
  return value;
}

// Splits on commas into X/Y pairs, e.g. "140/0,160/512" gives (140,0) and (160,512). The loop also
// runs for the text after the last comma, so an empty text or a trailing comma yields an empty
// point and throws.
std::vector<depthgain::TDot> CurvePoints(const std::string& tool, const std::string& text) {
  std::vector<depthgain::TDot> points;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string point = text.substr(start, comma - start);
    const std::size_t slash = point.find('/');
    if (slash == std::string::npos) throw TToolSettingError(tool + ": a point is X/Y, not \"" + point + "\"");
    points.push_back({WholeNumber(tool, "x", point.substr(0, slash)), WholeNumber(tool, "y", point.substr(slash + 1))});
    start = comma + 1;
  }
  return points;
}

// The tool's payload with the given parameters, through the codec its library reads it with.
void WritePayload(TByteStream& stream, const TToolSetting& setting) {
  // Requires exactly one parameter with the given name, so "Comparator:threshold=5:x=1" or a
  // misnamed parameter throws.
  const auto only = [&](const char* name) -> const std::string& {
    if (setting.parameters.size() != 1 || setting.parameters.front().first != name)
      throw TToolSettingError(setting.tool + " takes the parameter " + name);
    return setting.parameters.front().second;
  };
  if (setting.tool == comparator::kToolName) {
    comparator::WriteThreshold(stream, WholeNumber(setting.tool, "threshold", only("threshold")));
  } else if (setting.tool == quibo::kToolName) {
    quibo::TWaveletPayload payload;
    payload.parameters.timeScale = WholeNumber(setting.tool, "timescale", only("timescale"));
    if (payload.parameters.timeScale < quibo::kMinTimeScale || payload.parameters.timeScale > quibo::kMaxTimeScale)
      throw TToolSettingError(setting.tool + ": timescale is 1 ... 300");
    // The coefficients are built on the dialog's 100 by 300 picture and stored with their maximum
    // offset, so the payload matches what the dialog builds.
    const quibo::TBuiltWavelet built = quibo::BuildWavelet(payload.parameters, payload.parameters.timeScale,
                                                           kWaveletPictureWidth, kWaveletPictureHeight);
    payload.coefficients = built.coefficients;
    payload.maxOffset = built.maxOffset;
    quibo::WritePayload(stream, payload);
  } else if (setting.tool == depthgain::kToolName) {
    depthgain::WritePoints(stream, CurvePoints(setting.tool, only("points")));
  } else {
    throw TToolSettingError(setting.tool + " has no parameters to set");
  }
}

// Hands the tool its caption, "Executing" and the payload as a tool list would.
void SetParameters(plugin::IPlugin& tool, const TToolSetting& setting) {
  // The caption goes back as the tool gave it: a length byte and its own bytes.
  std::array<char, plugin::kTextBufferSize> caption{};
  // The last byte is kept out of GetCaption's reach, so the zero-filled array stays terminated for
  // the string built below.
  tool.GetCaption(caption.data(), static_cast<std::int32_t>(caption.size() - 1));
  const std::string captionBytes(caption.data());
  TMemoryStream block;
  // The block follows the order LoadFromStream reads: caption length and bytes, then 1 for
  // Executing, then the payload.
  block.WriteU8(static_cast<std::uint8_t>(captionBytes.size()));
  block.Write(captionBytes.data(), captionBytes.size());
  block.WriteU8(1);
  WritePayload(block, setting);
  // Rewound so the tool reads the block from its start.
  block.Seek(0);
  TPluginStream stream(block);
  tool.LoadFromStream(stream);
}

}  // namespace

// The tool name is everything before the first colon. Each later colon starts a NAME=VALUE split
// at its first '=', so a value may itself contain '='. E.g. "Depthgain:points=140/0,160/512" gives
// tool Depthgain with one parameter, while an empty segment, as in "Comparator:", throws.
TToolSetting ParseToolSetting(const std::string& text) {
  TToolSetting setting;
  std::size_t colon = text.find(':');
  setting.tool = text.substr(0, colon);
  while (colon != std::string::npos) {
    const std::size_t next = text.find(':', colon + 1);
    const std::string parameter = text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    const std::size_t equals = parameter.find('=');
    if (equals == std::string::npos)
      throw TToolSettingError(setting.tool + ": a parameter is NAME=VALUE, not \"" + parameter + "\"");
    setting.parameters.emplace_back(parameter.substr(0, equals), parameter.substr(equals + 1));
    colon = next;
  }
  return setting;
}

void WriteToolList(const std::string& pluginFolder, const std::vector<TToolSetting>& tools, const std::string& path) {
  T2Dview profile;
  // One zero trace of kCurveRows samples, the height the Depthgain points are given in, serves as
  // the profile that the host and the chain need.
  profile.AppendTrace(std::vector<std::int16_t>(kCurveRows));
  TListOfTools registry;
  registry.ScanFolder(pluginFolder, false);
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain chain(profile, host, registry, state);
  for (const TToolSetting& setting : tools) {
    TToolPtr tool = registry.CreateTool(setting.tool, &host);
    // A name the registry cannot create stops the whole list before anything is saved.
    if (!tool) throw TToolSettingError("no tool \"" + setting.tool + "\" in " + pluginFolder);
    // Tools without parameters keep the defaults their library gives them.
    if (!setting.parameters.empty()) SetParameters(*tool, setting);
    chain.Append(std::move(tool));
  }
  chain.SaveToolList(path);
}

}  // namespace dorvane
