/*
 * Runs a converter plug-in to turn another radar's file into a profile, or a profile into SEG-Y.
 * RunConvert works out the direction from whether the input ends in .zarn. It picks the converter
 * library from the foreign file's format, loads it from the plug-in folder, and checks its
 * interface version and kind before calling Import or Export with a TConvertHost. The host answers
 * the converter's file prompts with the command's input and output paths, moves each converted
 * file it is told to open into place, and keeps the first error it is shown. After the converter
 * returns, RunConvert turns that error into an exception.
 */
#include "cli/command_convert.h"

#include <filesystem>
#include <stdexcept>

#include "base/file_stream.h"
#include "cli/batch_profile.h"
#include "cli/cli_args.h"
#include "plugins/formats/foreign_files.h"
#include "profile/settings_data.h"
#include "tools/plugin_library.h"
#include "tools/tool_chain.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;
using formats::TForeignFormat;

// Gives the base name of the converter library, to which RunConvert appends ".so". It returns
// nullptr for none, which RunConvert reports as having no converter.
const char* LibraryOf(TForeignFormat format) {
  switch (format) {
    case TForeignFormat::dzt: return "Dzt";
    case TForeignFormat::dt1: return "Dt1";
    case TForeignFormat::rd3: return "Rd3";
    case TForeignFormat::segy: return "SegY";
    case TForeignFormat::none: break;
  }
  return nullptr;
}

// The extension is compared without regard to case, so "a.ZARN" counts as a profile. A path with
// no extension is not a profile.
bool IsProfilePath(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".zarn";
}

// Copies to a ".part" sibling first and then renames it over the target, so the target is replaced
// only once the copy has finished. A failed copy or rename throws.
void CopyReplacing(const std::string& from, const std::string& to) {
  const std::string partial = to + ".part";
  fs::copy_file(from, partial, fs::copy_options::overwrite_existing);
  fs::rename(partial, to);
}

// The converter's temporary file becomes the output: renamed where both lie on one file system.
void MoveReplacing(const std::string& from, const std::string& to) {
  std::error_code error;
  // This overload reports failure through the error code instead of throwing, for instance across
  // file systems. The copy fallback does throw, and it never removes the source.
  fs::rename(from, to, error);
  if (error) CopyReplacing(from, to);
}

// The converter's host without a window: the chosen files are the command's, errors end the command.
class TConvertHost final : public plugin::IHostApplication {
 public:
  TConvertHost(std::string input, std::string output, std::ostream& out)
      : input_(std::move(input)), output_(std::move(output)), out_(out) {}

  // The two text arguments are ignored. The call fails when the path and its terminating zero do
  // not fit in size bytes: a 10-character path needs size 11 or more.
  bool ChooseFile(bool forSaving, const char*, const char*, char* buffer, std::int32_t size) override {
    const std::string& path = forSaving ? output_ : input_;
    if (static_cast<std::int32_t>(path.size()) >= size) return false;
    std::copy(path.begin(), path.end(), buffer);
    buffer[path.size()] = '\0';
    return true;
  }
  void ShowError(const char* text) override {
    // Only the first error is kept, so later follow-on messages do not replace the cause.
    if (error_.empty()) error_ = text;
  }
  // There is no open profile here, so the converter gets null, and raw samples handed to
  // SetRawSamples are dropped.
  plugin::IHostProfile* ActiveProfile() override { return nullptr; }
  void SetRawSamples(const std::int16_t*, std::int64_t, std::int32_t) override {}
  bool OpenConverted(const char* path, const char*) override {
    const fs::path target(output_);
    ++opened_;
    // The first file keeps the output name and later ones get _chN before the extension. For
    // example, output out.zarn gives out.zarn, then out_ch2.zarn, then out_ch3.zarn.
    const std::string written = opened_ == 1 ? output_ : (target.parent_path() / target.stem()).string() + "_ch" +
                                                             std::to_string(opened_) + target.extension().string();
    try {
      MoveReplacing(path, written);
      // A tool list lying beside the converted file moves with it, to the tool list path of the
      // new name.
      if (fs::exists(ToolListPath(path))) MoveReplacing(ToolListPath(path), ToolListPath(written));
    } catch (const std::exception& error) {
      ShowError(error.what());
      return false;
    }
    out_ << "wrote " << written << "\n";
    return true;
  }
  // The input is a profile file already: its header is checked, then the file itself is handed over.
  bool WriteActiveProfile(const char* path) override {
    TProfileEnvironment environment{ExecutableDir(), std::nullopt, nullptr, {}};
    TSettingData settings(&environment);
    try {
      TFileStream stream = TFileStream::OpenRead(input_);
      // A file whose header does not load is reported and nothing is copied to path.
      if (!settings.ReadHeader(input_, stream).Loaded()) {
        ShowError((fs::path(input_).filename().string() + ": header is not a profile header").c_str());
        return false;
      }
      CopyReplacing(input_, path);
    } catch (const std::exception& error) {
      ShowError(error.what());
      return false;
    }
    return true;
  }
  void Report(const char* line) override { out_ << line << "\n"; }

  const std::string& Error() const { return error_; }
  int Opened() const { return opened_; }

 private:
  std::string input_, output_;
  std::ostream& out_;
  std::string error_;
  int opened_ = 0;
};

}  // namespace

// An input ending in .zarn means export, and anything else means import to a .zarn output. The
// format comes from the input's extension for an import and from the output's for an export.
int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TCliArgs parsed(args, {}, {"--output", "--plugins"});
  if (parsed.Positionals().size() != 1) throw TUsageError("one input file expected");
  const std::string input = parsed.Positionals()[0];
  const auto output = parsed.Option("--output");
  if (!output) throw TUsageError("-o OUT is required");
  const bool exporting = IsProfilePath(input);
  const TForeignFormat format = formats::FormatOfPath(exporting ? *output : input);
  const char* library = LibraryOf(format);
  // Rejects an unknown format, an import to a non-profile, an export to a profile, and an export
  // to anything but SEG-Y. For example, in.dzt -o out.sgy fails because the output is not .zarn.
  if (library == nullptr || (exporting ? IsProfilePath(*output) : !IsProfilePath(*output)) ||
      (exporting && format != TForeignFormat::segy))
    throw TUsageError("no converter from " + fs::path(input).extension().string() + " to " +
                      fs::path(*output).extension().string());
  // Only imports check their input here. An export's profile input is opened and checked in
  // WriteActiveProfile.
  if (!exporting && !fs::exists(input)) throw std::runtime_error(input + ": cannot be opened (no such file)");

  const std::string libraryPath =
      (fs::path(parsed.Option("--plugins").value_or(DefaultPluginFolder())) / (std::string(library) + ".so")).string();
  const auto converterLibrary = TPluginLibrary::Open(libraryPath);
  if (!converterLibrary) throw std::runtime_error(libraryPath + ": converter library cannot be loaded");
  TToolPtr converter = converterLibrary->CreateObject();
  // The loaded object must report this interface version and the kind ExportImport before any
  // method taking the host is called.
  if (converter->GetVersion() != plugin::kInterfaceVersion || std::string(converter->GetKind()) != "ExportImport")
    throw std::runtime_error(libraryPath + ": is not a converter");

  TConvertHost host(input, *output, out);
  if (exporting) {
    converter->Export(host);
  } else {
    converter->Import(host);
  }
  // The converter reports failure through ShowError and not a return value, so the kept first
  // error becomes the command's failure.
  if (!host.Error().empty()) throw std::runtime_error(host.Error());
  // Imports print each written file from OpenConverted, and exports print their single output
  // here.
  if (exporting) out << "wrote " << *output << "\n";
  return 0;
}

}  // namespace dorvane
