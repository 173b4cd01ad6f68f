/*
 * Writes and reads the acquisition journal. The file is an 8-byte signature followed by records,
 * each a kind byte, a 32-bit little-endian payload length, the payload, and a CRC-32 over the
 * kind, length and payload. Settings records carry the start time, the profile name and a
 * settings-file image; trace records carry 16-bit little-endian samples. The writer appends
 * through a raw descriptor it tries to hold under an exclusive flock, which JournalInUse probes.
 * The reader keeps the last whole settings record and every whole trace up to the first bad
 * record, and WriteRecoveredProfile turns that content into a profile file.
 */
#include "profile/acquisition_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "base/crc32.h"
#include "base/file_stream.h"
#include "base/user_files.h"

namespace dorvane {
namespace {

constexpr char kSettingsRecord = 'S';
constexpr char kTraceRecord = 'T';
constexpr std::size_t kRecordHead = 5;  // kind and payload length
constexpr std::size_t kRecordTail = 4;  // checksum

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Little-endian: 0x01020304 is written as the bytes 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t GetU32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// A unique name that sorts by the time the journal began.
std::string NewJournalName(std::int64_t startedUnix) {
  // The counter keeps names distinct when one process starts several journals within the same
  // second.
  static std::atomic<int> counter{0};
  const std::time_t time = static_cast<std::time_t>(startedUnix);
  std::tm parts{};
  // The stamp is in UTC and fixed-width, so names compare in the order the journals began,
  // whatever the time zone.
  gmtime_r(&time, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  return std::string(stamp) + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + kJournalExtension;
}

// The record's bytes as a settings file holds them, leaving the record's save state as it was.
std::vector<std::uint8_t> SettingsImage(TSettingData& settings) {
  const bool needForSave = settings.NeedForSave();
  const bool isNew = settings.IsNew();
  TMemoryStream image;
  settings.WriteHeader(image);
  settings.SetNeedForSave(needForSave);
  settings.SetIsNew(isNew);
  return image.Bytes();
}

// Started time, name, settings image.
std::vector<std::uint8_t> SettingsPayload(TSettingData& settings, std::int64_t startedUnix) {
  std::vector<std::uint8_t> payload;
  // The 64-bit start time is stored as its low 32-bit word, then its high one.
  PutU32(payload, static_cast<std::uint32_t>(static_cast<std::uint64_t>(startedUnix)));
  PutU32(payload, static_cast<std::uint32_t>(static_cast<std::uint64_t>(startedUnix) >> 32));
  const std::string& name = settings.FileName();
  PutU32(payload, static_cast<std::uint32_t>(name.size()));
  payload.insert(payload.end(), name.begin(), name.end());
  const std::vector<std::uint8_t> image = SettingsImage(settings);
  payload.insert(payload.end(), image.begin(), image.end());
  return payload;
}

// False when the payload is not a settings record.
bool ParseSettingsPayload(std::span<const std::uint8_t> payload, TJournalContent& content) {
  // Twelve bytes cover the two time words and the name length.
  if (payload.size() < 12) return false;
  const std::uint64_t started = GetU32(payload.data()) | static_cast<std::uint64_t>(GetU32(payload.data() + 4)) << 32;
  const std::uint32_t nameLength = GetU32(payload.data() + 8);
  // Comparing against the bytes left after the header, rather than computing 12 + nameLength,
  // keeps a huge length from overflowing.
  if (nameLength > payload.size() - 12) return false;
  content.startedUnix = static_cast<std::int64_t>(started);
  content.name.assign(reinterpret_cast<const char*>(payload.data() + 12), nameLength);
  // Everything after the name is the settings image, which may be empty.
  content.settingsImage.assign(payload.begin() + 12 + nameLength, payload.end());
  return true;
}

// False when the payload is not a trace of the journal's length.
bool AddTrace(std::span<const std::uint8_t> payload, TJournalContent& content) {
  // An empty or odd-sized payload cannot hold whole 16-bit samples.
  if (payload.empty() || payload.size() % 2 != 0) return false;
  const auto length = static_cast<std::int32_t>(payload.size() / 2);
  // The first trace fixes the length; a later trace of another length ends reading and leaves the
  // content marked torn.
  if (content.traceLength != 0 && content.traceLength != length) return false;
  content.traceLength = length;
  const std::size_t at = content.samples.size();
  content.samples.resize(at + static_cast<std::size_t>(length));
  for (std::int32_t i = 0; i < length; ++i)
    content.samples[at + i] = static_cast<std::int16_t>(payload[2 * i] | payload[2 * i + 1] << 8);
  return true;
}

}  // namespace

TAcquisitionJournal::TAcquisitionJournal(const std::string& folder, T2Dview& profile, TClock clock,
                                         std::int64_t startedUnix)
    : clock_(std::move(clock)), startedUnix_(startedUnix) {
  std::error_code error;
  // An existing folder is not an error here.
  std::filesystem::create_directories(folder, error);
  if (error) throw TFileError(FileErrorText(TFileAction::CreateFolder, folder, error.value()));
  path_ = (std::filesystem::path(folder) / NewJournalName(startedUnix)).string();
  // O_EXCL fails instead of reusing an existing file, and mode 0600 limits the journal to its
  // owner.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd_ < 0) throw TFileError(FileErrorText(TFileAction::Create, path_, errno));
  ::flock(fd_, LOCK_EX | LOCK_NB);  // tells a starting program that this journal is alive
  std::vector<std::uint8_t> signature(std::begin(kJournalSignature), std::end(kJournalSignature));
  const auto written = ::write(fd_, signature.data(), signature.size());
  if (written != static_cast<ssize_t>(signature.size()))
    throw TFileError(FileErrorText(TFileAction::Write, path_, errno));
  // The settings record comes right after the signature, so any trace in the journal follows a
  // profile record.
  WriteRecord(kSettingsRecord, SettingsPayload(profile.Settings(), startedUnix));
  const std::int32_t longTrace = profile.Settings().LongTrace();
  const std::vector<std::int16_t>& raw = profile.RawData();
  // Traces already acquired go in now, so the journal can rebuild the whole profile and not only
  // what is acquired later.
  for (int trace = 0; trace < profile.NumTraces(); ++trace)
    AppendTrace(std::span(raw).subspan(static_cast<std::size_t>(trace) * longTrace, longTrace));
  // The initial content is synced whatever the clock says.
  Sync();
}

TAcquisitionJournal::~TAcquisitionJournal() {
  if (fd_ >= 0) ::close(fd_);
}

void TAcquisitionJournal::WriteRecord(char kind, std::span<const std::uint8_t> payload) {
  if (fd_ < 0) return;
  std::vector<std::uint8_t> record;
  record.reserve(kRecordHead + payload.size() + kRecordTail);
  record.push_back(static_cast<std::uint8_t>(kind));
  PutU32(record, static_cast<std::uint32_t>(payload.size()));
  record.insert(record.end(), payload.begin(), payload.end());
  // The checksum covers the kind byte and the length as well as the payload.
  PutU32(record, Crc32(record));
  std::size_t done = 0;
  while (done < record.size()) {
    const auto n = ::write(fd_, record.data() + done, record.size() - done);
    // A write interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so ENOSPC is reported in its place.
    if (n <= 0) throw TFileError(FileErrorText(TFileAction::Write, path_, n < 0 ? errno : ENOSPC));
    done += static_cast<std::size_t>(n);
  }
}

void TAcquisitionJournal::AppendTrace(std::span<const std::int16_t> samples) {
  std::vector<std::uint8_t> payload(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto value = static_cast<std::uint16_t>(samples[i]);
    payload[2 * i] = static_cast<std::uint8_t>(value);
    payload[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
  }
  WriteRecord(kTraceRecord, payload);
  // Syncs only once kSyncIntervalMs has passed since the last sync: with the last sync at 5000, a
  // trace at 5999 is not synced and one at 6000 is.
  if (clock_() - lastSyncMs_ >= kSyncIntervalMs) Sync();
}

void TAcquisitionJournal::WriteSettings(TSettingData& settings) {
  // Later settings records keep the start time of the journal's first record.
  WriteRecord(kSettingsRecord, SettingsPayload(settings, startedUnix_));
  Sync();
}

void TAcquisitionJournal::Sync() {
  if (fd_ < 0) return;
  ::fdatasync(fd_);
  lastSyncMs_ = clock_();
}

void TAcquisitionJournal::Remove() {
  // Closing first releases the lock before the file is deleted; once fd_ is −1, later writes and
  // syncs return at once, and a failed delete is ignored.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

TJournalContent ReadAcquisitionJournal(TByteStream& stream) {
  char signature[sizeof kJournalSignature] = {};
  // ReadSome returns fewer bytes on a short file, which counts as not a journal.
  if (stream.ReadSome(signature, sizeof signature) != sizeof signature ||
      !std::equal(std::begin(signature), std::end(signature), std::begin(kJournalSignature)))
    throw TFileError(TUserText(QT_TRANSLATE_NOOP("Core", "The file is not an acquisition journal")));
  TJournalContent content;
  bool haveSettings = false;
  std::vector<std::uint8_t> record;
  while (stream.Remaining() > 0) {
    // If the loop breaks on this record, torn stays true; a whole record resets it.
    content.torn = true;  // until the record proves whole
    // Fewer than 9 bytes cannot hold even a record with an empty payload.
    if (stream.Remaining() < static_cast<std::int64_t>(kRecordHead + kRecordTail)) break;
    std::uint8_t head[kRecordHead];
    stream.Read(head, sizeof head);
    const std::uint32_t length = GetU32(head + 1);
    // At least 4 bytes remain after the head, so subtracting the tail cannot wrap; with 20 bytes
    // left, the length may be at most 16.
    if (length > static_cast<std::uint64_t>(stream.Remaining()) - kRecordTail) break;
    record.assign(head, head + kRecordHead);
    record.resize(kRecordHead + length + kRecordTail);
    stream.Read(record.data() + kRecordHead, length + kRecordTail);
    const std::span<const std::uint8_t> checked(record.data(), kRecordHead + length);
    // A checksum mismatch ends reading; later records are not read, even if they are whole.
    if (Crc32(checked) != GetU32(record.data() + kRecordHead + length)) break;
    const std::span<const std::uint8_t> payload = checked.subspan(kRecordHead);
    if (head[0] == kSettingsRecord) {
      // A later settings record replaces the earlier name, time and image.
      if (!ParseSettingsPayload(payload, content)) break;
      haveSettings = true;
    } else if (head[0] != kTraceRecord || !AddTrace(payload, content)) {
      break;
    }
    content.torn = false;
  }
  // Traces alone are rejected because there is no settings image to rebuild the profile from.
  if (!haveSettings)
    throw TFileError(TUserText(QT_TRANSLATE_NOOP("Core", "The acquisition journal holds no profile record")));
  return content;
}

TJournalContent ReadAcquisitionJournal(const std::string& path) {
  TFileStream stream = TFileStream::OpenRead(path);
  try {
    return ReadAcquisitionJournal(stream);
  } catch (const TFileError& error) {
    // The error is rethrown with the path added, as text followed by the quoted path.
    throw TFileError(TUserText("%1: \"%2\"", {error.Text(), TUserText::Plain(path)}));
  }
}

namespace {

// A marker is journaled just before its trace; a journal cut between them holds the marker alone.
void DropMarkersBeyond(TTopoData& markers, int traces) {
  // Counting down keeps the indices still to be visited valid while markers are deleted.
  for (int i = markers.Count() - 1; i >= 0; --i)
    if (markers.GetTrace(i) >= traces) markers.DeleteMarker(i);
}

}  // namespace

int WriteRecoveredProfile(const TJournalContent& journal, const std::string& path,
                           const TProfileEnvironment* environment) {
  TSettingData settings(environment);
  TMemoryStream image(journal.settingsImage);
  // The image is read as a settings file under the name the journal recorded.
  if (!settings.ReadHeader(journal.name, image).Loaded())
    throw TFileError(TUserText(QT_TRANSLATE_NOOP("Core", "The profile record of the acquisition journal is damaged")));
  // The length found in the traces overrides the recorded one, so the settings match the samples
  // written.
  if (journal.traceLength > 0) settings.SetLongTrace(journal.traceLength);
  DropMarkersBeyond(settings.Markers(), journal.TraceCount());
  WriteProfileFile(path, settings, std::as_bytes(std::span(journal.samples)));
  // The count is taken after markers without a trace have been dropped.
  return settings.Markers().Count();
}

bool JournalInUse(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Only EWOULDBLOCK means another holder. Any other flock failure, or a file that cannot be
  // opened, counts as not in use, and a lock taken here is released by close.
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return locked;
}

std::vector<std::string> FindJournals(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code error;
  // With the error_code overload, a missing folder yields no entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == kJournalExtension) found.push_back(entry.path().string());
  // Names begin with the UTC start stamp, so sorting them puts the oldest first.
  std::sort(found.begin(), found.end());
  return found;
}

std::string DefaultJournalFolder() { return UserDataHome() + "/Dorvane2/journals"; }

}  // namespace dorvane
