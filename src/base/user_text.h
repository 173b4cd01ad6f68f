// A text the user reads, made where no Qt is: an English template with %1..%9 and its arguments. The windows
// translate the template (context "Core") and fill in the translated arguments; the command line prints
// English(). Templates are marked with QT_TRANSLATE_NOOP("Core", "...") so that lupdate collects them.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace dorvane {

inline constexpr const char* kUserTextContext = "Core";

class TUserText {
 public:
  TUserText() = default;
  // `pattern` is a marked literal; the arguments are texts of their own (see Plain for names and numbers).
  explicit TUserText(const char* pattern, std::vector<TUserText> arguments = {});
  // A text shown as it stands in every language: a file name, a number, the system's own words.
  static TUserText Plain(std::string text);

  bool Empty() const { return pattern_ == nullptr && plain_.empty(); }
  bool Translatable() const { return pattern_ != nullptr; }
  const char* Pattern() const { return pattern_; }
  const std::string& PlainText() const { return plain_; }
  const std::vector<TUserText>& Arguments() const { return arguments_; }
  std::string English() const;

 private:
  const char* pattern_ = nullptr;
  std::string plain_;
  std::vector<TUserText> arguments_;
};

// Replaces %1..%9 in `pattern` by the arguments in one pass, so that an argument holding "%2" stays as it is.
std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& arguments);

// The system's reason for an errno value; the common ones translatable.
TUserText SystemErrorText(int error);

// An error whose text the windows can show in the user's language; what() is the English text.
class TUserError : public std::runtime_error {
 public:
  explicit TUserError(TUserText text) : std::runtime_error(text.English()), text_(std::move(text)) {}
  explicit TUserError(const std::string& plain) : TUserError(TUserText::Plain(plain)) {}
  const TUserText& Text() const { return text_; }

 private:
  TUserText text_;
};

// The text of a caught error: the core's own text when it made one, else what() as it stands.
TUserText UserTextOf(const std::exception& error);

}  // namespace dorvane
