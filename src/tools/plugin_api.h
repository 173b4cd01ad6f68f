// The whole contract between the host programs and a plug-in library: the plug-in object with its
// operations in their fixed order, the services the host offers a tool, and a byte stream. Nothing else
// is shared; each library frees its own objects through DestroyTool.
#pragma once
#include <cstdint>

#include "base/sample.h"

namespace dorvane::plugin {

constexpr std::uint8_t kInterfaceVersion = 8;
constexpr int kToolChangedMessage = 1425;  // a parameter of the current tool changed: re-run from it
constexpr int kFitHeightMessage = 1426;    // Depthgain asks the profile window to fit its height
constexpr std::int32_t kLanguageEnglish = 1033;
constexpr std::int32_t kLanguageRussian = 1049;
constexpr std::int32_t kTextBufferSize = 256;  // the host passes buffers of this size with size 255

enum TTextKind : std::uint32_t {
  kTextKind = 0,         // "Tool" or "ExportImport"
  kTextCaption = 1,      // tools: ToolCaption; import/export: display name
  kTextName = 2,         // ToolName
  kTextDescriptionEn = 3,
  kTextDescriptionRu = 4,  // Windows-1251
  kTextImportMenu = 5,
  kTextExportMenu = 6,
  kTextImportMenuRu = 7,  // Windows-1251; empty: the English caption serves every language
  kTextExportMenuRu = 8,
};

struct TRect32 {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A seekable byte stream (tool-list files); little-endian fields are the caller's business.
class IStream {
 public:
  // Returns the number of bytes read, fewer at the end of the stream.
  virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
  // Throws on failure.
  virtual void Write(const void* buffer, std::int64_t count) = 0;
  virtual void Seek(std::int64_t position) = 0;
  virtual std::int64_t Position() const = 0;
  virtual std::int64_t Size() const = 0;

 protected:
  ~IStream() = default;
};

// What the host offers the tool attached to one profile.
class IHostProfile {
 public:
  virtual std::int32_t RawSize() const = 0;    // bytes of raw samples: NumSamples = round(RawSize / 2)
  virtual std::int32_t LongTrace() const = 0;  // samples per trace
  virtual TSample* ExDat() = 0;            // the working samples, trace after trace, read and write
  virtual bool HasWindow() const = 0;          // dialogs are shown only for profiles in a window
  // WM_TOOLCHANGED: Notify returns after the host re-ran the chain; Post is handled after the caller returns.
  virtual void NotifyToolChanged() = 0;
  virtual void PostToolChanged() = 0;
  virtual std::int32_t Language() const = 0;   // 1033 or 1049
  virtual void IncrementOpenToolDialogs() = 0;
  virtual void DecrementOpenToolDialogs() = 0;
  virtual void HideAreaOverlay() = 0;
  // Profile window geometry, for the Depthgain dialog.
  virtual std::int32_t VerticalZoomPerMille() const = 0;
  virtual TRect32 ClientScreenRect() const = 0;  // screen rectangle of the window's client area
  virtual std::int32_t PlotAreaTop() const = 0;  // top of the radargram plot inside the client area
  virtual void MoveWindowToScreenTop() = 0;
  virtual void FitToHeight() = 0;               // message 1426
  virtual void ProcessEvents() = 0;
  // The widget a tool dialog should be parented to (a QWidget*), or nullptr.
  virtual void* DialogParent() const = 0;

 protected:
  ~IHostProfile() = default;
};

// What the host offers an import/export plug-in.
class IHostApplication {
 public:
  // Asks the user for a file; copies the chosen path (UTF-8, zero-terminated) into buffer; false when cancelled.
  virtual bool ChooseFile(bool forSaving, const char* title, const char* filter, char* buffer, std::int32_t size) = 0;
  virtual void ShowError(const char* text) = 0;
  // The active profile (export) or the newly created one (import).
  virtual IHostProfile* ActiveProfile() = 0;
  // For an import: sets the new profile's raw samples and samples per trace.
  virtual void SetRawSamples(const std::int16_t* samples, std::int64_t count, std::int32_t samplesPerTrace) = 0;
  // For an import: opens the profile file a converter wrote at `path` (a temporary file, with its tool list
  // beside it, that the host may move away; the converter removes what is left) as the new profile named
  // `name` (a path); each call after the first opens one more profile.
  // False when the file could not be read; the host has said why.
  virtual bool OpenConverted(const char* path, const char* name) = 0;
  // For an export: writes the active profile to `path` as a profile file and leaves the profile as it is.
  // False when there is none or the write failed; the host has said why.
  virtual bool WriteActiveProfile(const char* path) = 0;
  // One line of a converter's report: what it mapped onto the profile and what it could not.
  virtual void Report(const char* line) = 0;

 protected:
  ~IHostApplication() = default;
};

class IPlugin {
 public:
  virtual std::uint8_t GetVersion() = 0;
  virtual const char* GetKind() = 0;
  // Fills the first `size` bytes with zeros, then copies min(length, size) bytes of the text.
  virtual void GetText(std::uint32_t kind, char* buffer, std::int32_t size) = 0;
  virtual void SetProfile(IHostProfile* profile) = 0;
  virtual void Execute(bool restart) = 0;
  virtual void SaveToStream(IStream& stream) = 0;
  // Reads the block from the caption on; the host has read the end position and the name.
  virtual void LoadFromStream(IStream& stream) = 0;
  // 1 accepted, 2 cancelled.
  virtual std::int32_t ShowDialog(bool adding) = 0;
  virtual TRect32 GetPluginArea() = 0;
  virtual void AreaPicked(std::int32_t trace, std::int32_t firstSample, std::int32_t count) = 0;
  // Import/export plug-ins only; tools do nothing.
  virtual void Import(IHostApplication& host) = 0;
  virtual void Export(IHostApplication& host) = 0;
  virtual void GetCaption(char* buffer, std::int32_t size) = 0;
  virtual void SetCaption(const char* caption) = 0;
  virtual bool GetExecuting() = 0;
  virtual void SetExecuting(bool executing) = 0;
  virtual bool GetUsesArea() = 0;
  virtual ~IPlugin() = default;
};

}  // namespace dorvane::plugin

extern "C" {
// Every library exports both by name. The caller owns the object and frees it with DestroyTool.
dorvane::plugin::IPlugin* GetTool();
void DestroyTool(dorvane::plugin::IPlugin* tool);
// Optional: whether Execute(false) keeps the tool's input for a later Execute(true), as every tool does
// unless told otherwise; false also frees the copy held. A library without it keeps its copies.
void KeepRestartCopy(dorvane::plugin::IPlugin* tool, bool keep);
}
