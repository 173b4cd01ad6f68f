// Byte streams on files: reading an existing file, and writing a new content that replaces a file
// only once it is complete (temporary file in the same folder, flushed, then renamed over the target).
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "base/byte_stream.h"

namespace dorvane {

// The system's error text for a file operation, e.g. "Cannot open file "x". No such file or directory".
class TFileError : public TUserError {
 public:
  using TUserError::TUserError;
};

class TFileStream : public TByteStream {
 public:
  // Opens an existing file for reading; throws TFileError with the system's reason.
  static TFileStream OpenRead(const std::string& path);

  std::size_t ReadSome(void* destination, std::size_t n) override;
  void Write(const void* source, std::size_t n) override;
  void Seek(std::int64_t position) override;
  std::int64_t Position() const override;
  std::int64_t Size() const override;

 protected:
  struct TCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  TFileStream(std::unique_ptr<std::FILE, TCloser> file, std::string path);
  std::unique_ptr<std::FILE, TCloser> file_;
  std::string path_;
};

class TReplacingFileStream final : public TFileStream {
 public:
  explicit TReplacingFileStream(const std::string& target);
  TReplacingFileStream(const TReplacingFileStream&) = delete;
  TReplacingFileStream& operator=(const TReplacingFileStream&) = delete;
  ~TReplacingFileStream() override;
  // Flushes to disk and moves the new content over the target. Without it the target stays as it was.
  void Commit();

 private:
  std::string target_;
  std::string temporary_;
};

// Replaces a whole file by `content` through a temporary file.
void ReplaceFileContent(const std::string& path, const std::string& content);
enum class TFileAction { Open, Write, Create, CreateFolder };
// The system's message for errno, prefixed as file errors are shown.
TUserText FileErrorText(TFileAction action, const std::string& path, int error);

}  // namespace dorvane
