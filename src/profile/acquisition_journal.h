// The acquisition journal: while traces are acquired, the profile's record and every trace also go to a file
// of their own, each record with its length and checksum, so that a crash or a power cut loses nothing that
// reached the disk. Reading stops at the first record that is not whole; everything before it is recovered.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "profile/profile_container.h"

namespace dorvane {

constexpr char kJournalSignature[8] = {'D', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
constexpr const char* kJournalExtension = ".dvj";

class TAcquisitionJournal {
 public:
  using TClock = std::function<std::int64_t()>;  // milliseconds, for the once-a-second flush
  static constexpr std::int64_t kSyncIntervalMs = 1000;

  // A new journal in `folder` (made when missing) holding the profile's record and every trace it already
  // holds, synced to disk. `startedUnix` is the start of the acquisition, in seconds since 1970.
  // Throws TFileError.
  TAcquisitionJournal(const std::string& folder, T2Dview& profile, TClock clock, std::int64_t startedUnix);
  TAcquisitionJournal(const TAcquisitionJournal&) = delete;
  TAcquisitionJournal& operator=(const TAcquisitionJournal&) = delete;
  // Closes the file and keeps it: only Remove deletes a journal.
  ~TAcquisitionJournal();

  // Each record goes to the system at once (a killed program loses nothing); the disk is synced at least
  // once a second and at every new record of the profile (a marker). Throw TFileError.
  void AppendTrace(std::span<const std::int16_t> samples);
  void WriteSettings(TSettingData& settings);
  void Sync();
  // The profile was saved or closed without saving: the journal has served.
  void Remove();
  const std::string& Path() const { return path_; }

 private:
  void WriteRecord(char kind, std::span<const std::uint8_t> payload);
  int fd_ = -1;
  std::string path_;
  TClock clock_;
  std::int64_t startedUnix_;
  std::int64_t lastSyncMs_ = 0;
};

// What a journal holds: the last whole record of the profile and every whole trace.
struct TJournalContent {
  std::string name;              // the profile's file name when the journal began
  std::int64_t startedUnix = 0;  // seconds since 1970
  std::vector<std::uint8_t> settingsImage;  // a settings file's bytes
  std::int32_t traceLength = 0;             // samples per trace
  std::vector<std::int16_t> samples;        // whole traces, one after the other
  bool torn = false;                        // something after the last whole record was dropped

  int TraceCount() const { return traceLength > 0 ? static_cast<int>(samples.size() / traceLength) : 0; }
};

// Reads a journal; throws TFileError when it is no journal (signature, or no whole profile record).
TJournalContent ReadAcquisitionJournal(TByteStream& stream);
TJournalContent ReadAcquisitionJournal(const std::string& path);
// Writes the journal's record and traces as a profile file at `path`; returns the number of markers.
// Throws TFileError, also when the record is damaged.
int WriteRecoveredProfile(const TJournalContent& journal, const std::string& path,
                           const TProfileEnvironment* environment = nullptr);
// True while a running program still writes the journal.
bool JournalInUse(const std::string& path);
// The journals in `folder`, oldest first; none when the folder does not exist.
std::vector<std::string> FindJournals(const std::string& folder);
// The folder of journals in the user's data folder: $XDG_DATA_HOME (or ~/.local/share)/Dorvane/Dorvane2/journals.
std::string DefaultJournalFolder();

}  // namespace dorvane
