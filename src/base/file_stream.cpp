/*
 * Puts byte streams on stdio files and builds the user messages for file errors. OpenRead gives a
 * reading stream. TReplacingFileStream writes into a temporary file created next to the target,
 * and Commit flushes, syncs and renames it over the target. Until Commit succeeds the destructor
 * deletes the temporary file, so an abandoned or failed write leaves the target as it was.
 */
#include "base/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace dorvane {

namespace {

// Open and any other value use the open pattern below.
const char* FileActionPattern(TFileAction action) {
  switch (action) {
    case TFileAction::Write: return QT_TRANSLATE_NOOP("Core", "Cannot write file \"%1\". %2");
    case TFileAction::Create: return QT_TRANSLATE_NOOP("Core", "Cannot create file \"%1\". %2");
    case TFileAction::CreateFolder: return QT_TRANSLATE_NOOP("Core", "Cannot create folder \"%1\". %2");
    case TFileAction::Open: break;
  }
  return QT_TRANSLATE_NOOP("Core", "Cannot open file \"%1\". %2");
}

}  // namespace

TUserText FileErrorText(TFileAction action, const std::string& path, int error) {
  return TUserText(FileActionPattern(action), {TUserText::Plain(path), SystemErrorText(error)});
}

TFileStream::TFileStream(std::unique_ptr<std::FILE, TCloser> file, std::string path)
    : file_(std::move(file)), path_(std::move(path)) {}

TFileStream TFileStream::OpenRead(const std::string& path) {
  std::unique_ptr<std::FILE, TCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw TFileError(FileErrorText(TFileAction::Open, path, errno));
  // fopen can succeed on a folder, so that case is reported as EISDIR here.
  struct stat info {};
  if (fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
    throw TFileError(FileErrorText(TFileAction::Open, path, EISDIR));
  return TFileStream(std::move(file), path);
}

std::size_t TFileStream::ReadSome(void* destination, std::size_t n) {
  return std::fread(destination, 1, n, file_.get());
}

void TFileStream::Write(const void* source, std::size_t n) {
  if (n && std::fwrite(source, 1, n, file_.get()) != n)
    throw TFileError(FileErrorText(TFileAction::Write, path_, errno));
}

void TFileStream::Seek(std::int64_t position) {
  if (fseeko(file_.get(), position, SEEK_SET) != 0)
    throw TStreamError(TUserText(QT_TRANSLATE_NOOP("Core", "Stream seek error")));
}

std::int64_t TFileStream::Position() const { return ftello(file_.get()); }

// Flushes first so bytes still buffered by stdio count in the size; a failed fstat gives 0.
std::int64_t TFileStream::Size() const {
  std::fflush(file_.get());
  struct stat info {};
  if (fstat(fileno(file_.get()), &info) != 0) return 0;
  return info.st_size;
}

namespace {

std::string TemporaryName(const std::string& target, int& fd) {
  std::string pattern = target + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkstemp fills in the X characters and creates the file exclusively, and it needs a writable
  // buffer.
  fd = mkstemp(name.data());
  if (fd < 0) throw TFileError(FileErrorText(TFileAction::Create, target, errno));
  return std::string(name.data());
}

}  // namespace

TReplacingFileStream::TReplacingFileStream(const std::string& target) : TFileStream(nullptr, target), target_(target) {
  int fd = -1;
  temporary_ = TemporaryName(target, fd);
  // Keep the permissions of the file being replaced, or the usual ones for a new file.
  struct stat info {};
  // The umask can only be read by setting it, so it is restored at once; with umask 022 a new file
  // gets 0644 instead of mkstemp's 0600.
  const mode_t umaskNow = umask(0);
  umask(umaskNow);
  fchmod(fd, stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : (0666 & ~umaskNow));
  file_.reset(fdopen(fd, "w+b"));
  if (!file_) {
    // Nothing owns the descriptor or the temporary file yet, so both are undone here; errno is
    // saved first because close and unlink may change it.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary_.c_str());
    throw TFileError(FileErrorText(TFileAction::Create, target, error));
  }
}

TReplacingFileStream::~TReplacingFileStream() {
  if (!temporary_.empty()) {
    file_.reset();
    ::unlink(temporary_.c_str());
  }
}

void TReplacingFileStream::Commit() {
  // The data reaches the disk before the rename makes it visible under the target's name.
  if (std::fflush(file_.get()) != 0 || fsync(fileno(file_.get())) != 0)
    throw TFileError(FileErrorText(TFileAction::Write, target_, errno));
  file_.reset();
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    // Cleared so the destructor does not unlink again.
    temporary_.clear();
    throw TFileError(FileErrorText(TFileAction::Create, target_, error));
  }
  temporary_.clear();
}

void ReplaceFileContent(const std::string& path, const std::string& content) {
  TReplacingFileStream stream(path);
  stream.Write(content.data(), content.size());
  stream.Commit();
}

}  // namespace dorvane
