// TServiceConsole: the simulated unit's service console, a line-edited command prompt for a VT100
// terminal. It echoes what is typed and answers "help", "status" (a page drawn with cursor positioning),
// "echo", "clear" and "exit". Its texts never spell a message word of the link, so the PC's link, which
// reads the same line, takes none of them for a message.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace dorvane {

// What the status page shows; the unit fills it when the page is asked for.
struct TUnitStatus {
  bool greeted = false;  // the PC opened the link
  int gainEntries = 0;   // 0: no gain table
  int maskPositions = 0; // 0: no sampling mask
  int sum = 1;
  int span = 5;
  int windowNs = 0;
  int tracesShot = 0;
  double antennaMetres = 0;
  double wheelMetres = 0;  // 0: no odometer
  std::int64_t linkOpenMs = 0;  // how long since the PC opened the link
};

class TServiceConsole {
 public:
  static constexpr std::size_t kLineLimit = 70;
  static constexpr const char* kPrompt = "> ";

  explicit TServiceConsole(std::function<TUnitStatus()> status);

  bool IsOpen() const { return open_; }
  // The banner and the first prompt.
  std::string Open();
  // Typed bytes; returns the echo and the answers. "exit" closes the console.
  std::string Type(std::span<const std::uint8_t> bytes);
  void Close() { open_ = false; }

  static std::string StatusPage(const TUnitStatus& status);
  static std::string HelpText();

 private:
  std::string Execute(const std::string& line);
  void TypeByte(std::uint8_t b, std::string& out);

  std::function<TUnitStatus()> status_;
  bool open_ = false;
  std::string line_;
  enum class TEscape { None, Lead, Sequence } escape_ = TEscape::None;  // a cursor key being skipped
  bool lastWasCarriageReturn_ = false;
};

}  // namespace dorvane
