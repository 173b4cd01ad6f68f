/*
 * Writes captured bytes to a file, flushing after each write; a failed create or write closes the
 * file and throws std::system_error naming the path.
 */
#include "acquisition/terminal/capture_file.h"

#include <cerrno>
#include <system_error>

namespace dorvane {

// Lowercases only the file name after the last '/' and appends .trm; for example, /Opt/App/Term
// becomes /Opt/App/term.trm.
std::string CaptureFilePath(const std::string& programPath) {
  const std::size_t slash = programPath.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string path = programPath;
  for (std::size_t i = nameStart; i < path.size(); ++i)
    if (path[i] >= 'A' && path[i] <= 'Z') path[i] = static_cast<char>(path[i] - 'A' + 'a');
  return path + ".trm";
}

void TCaptureFile::Fail(const std::string& what, int error) {
  file_.reset();
  throw std::system_error(error, std::generic_category(), what + " " + path_);
}

void TCaptureFile::Start(const std::string& path) {
  file_.reset();
  path_ = path;
  // Cleared first, so a failure that sets no errno is reported as EIO.
  errno = 0;
  file_.reset(std::fopen(path.c_str(), "wb"));
  if (!file_) Fail("Cannot create", errno ? errno : EIO);
}

// Every write is flushed at once, so closing has nothing left to report.
void TCaptureFile::Stop() { file_.reset(); }

void TCaptureFile::Write(std::span<const std::uint8_t> bytes) {
  if (!file_ || bytes.empty()) return;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() || std::fflush(file_.get()) != 0)
    Fail("Cannot write", errno ? errno : EIO);
}

}  // namespace dorvane
