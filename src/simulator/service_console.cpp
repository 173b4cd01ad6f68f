/*
 * Implements a line-edited command prompt that turns typed bytes into echo and answer text for a
 * VT100 terminal. Type feeds bytes one at a time to TypeByte, which edits the pending line, skips
 * cursor-key escape sequences and hands a finished line to Execute. Execute splits off a
 * lower-cased command word and answers it; "exit" clears the open flag, so Type stops taking
 * bytes. The status page is built from the callback given at construction, using the
 * cursor-positioning and line-drawing helpers here. Open must run first, since Type produces
 * nothing while the console is closed.
 */
#include "simulator/service_console.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace dorvane {
namespace {

constexpr int kBoxLeft = 3;
constexpr int kBoxWidth = 56;
constexpr int kLabelColumn = 5;
constexpr int kValueColumn = 22;
constexpr int kFirstFieldRow = 4;
constexpr int kPromptRow = 18;

// CSI cursor positioning with rows and columns counted from 1, so At(4, 5) gives ESC [4;5H.
std::string At(int row, int column) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H"; }

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Negative input shows 00:00:00, and 3725000 ms gives 01:02:05; hours are not wrapped at 24.
std::string Clock(std::int64_t ms) {
  const std::int64_t seconds = std::max<std::int64_t>(0, ms / 1000);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Strips spaces only, not tabs; an empty or all-space text gives an empty string.
std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A line-drawing box in the VT100's special graphics set.
std::string Box(int top, int bottom) {
  // Corners are l, k, m, j and edges q and x, which the special graphics set draws as line pieces;
  // ESC ( B at the end switches back so later text prints normally. The box spans columns 3 to 58.
  const std::string across(static_cast<std::size_t>(kBoxWidth - 2), 'q');
  std::string box = "\x1b(0" + At(top, kBoxLeft) + "l" + across + "k";
  for (int row = top + 1; row < bottom; ++row)
    box += At(row, kBoxLeft) + "x" + At(row, kBoxLeft + kBoxWidth - 1) + "x";
  box += At(bottom, kBoxLeft) + "m" + across + "j" + "\x1b(B";
  return box;
}

}  // namespace

TServiceConsole::TServiceConsole(std::function<TUnitStatus()> status) : status_(std::move(status)) {}

// Resets the line and the escape state so nothing left from an earlier session leaks into the new
// one.
std::string TServiceConsole::Open() {
  open_ = true;
  line_.clear();
  escape_ = TEscape::None;
  return "\r\nKestrelbridge service console, firmware 1.0\r\nType help for the commands.\r\n" + std::string(kPrompt);
}

std::string TServiceConsole::Type(std::span<const std::uint8_t> bytes) {
  std::string out;
  for (std::uint8_t b : bytes) {
    // Bytes after the one that closes the console are ignored and produce no output.
    if (!open_) break;
    TypeByte(b, out);
  }
  return out;
}

void TServiceConsole::TypeByte(std::uint8_t b, std::string& out) {
  // The flag is updated before the escape checks, so a CR swallowed inside an escape sequence
  // still counts for the CR-LF rule below.
  const bool afterCarriageReturn = lastWasCarriageReturn_;
  lastWasCarriageReturn_ = b == '\r';
  if (escape_ == TEscape::Lead) {
    // ESC [ or ESC O starts a sequence such as a cursor key; any other byte after ESC is dropped
    // together with the ESC.
    escape_ = (b == '[' || b == 'O') ? TEscape::Sequence : TEscape::None;
    return;
  }
  if (escape_ == TEscape::Sequence) {
    // A final byte in 0x40..0x7E ends the sequence; the parameter bytes before it are swallowed.
    if (b >= 0x40 && b <= 0x7E) escape_ = TEscape::None;
    return;
  }
  if (b == 0x1B) {
    escape_ = TEscape::Lead;
  } else if (b == '\r' || (b == '\n' && !afterCarriageReturn)) {
    // A LF right after a CR is ignored, so CR LF submits the line once. The line is copied and
    // cleared before Execute, so a fresh line starts whatever Execute does.
    const std::string line = line_;
    line_.clear();
    out += "\r\n" + Execute(line);
    // No prompt after "exit", since the console is then closed.
    if (open_) out += kPrompt;
  } else if (b == 0x08 || b == 0x7F) {
    if (!line_.empty()) {
      line_.pop_back();
      // Backspace, space, backspace erases the echoed character on the terminal.
      out += "\b \b";
    }
  } else if (b == 0x03) {
    line_.clear();
    // Ctrl-C drops the line and starts a fresh prompt on the next row.
    out += "^C\r\n" + std::string(kPrompt);
  } else if (b == 0x15) {
    line_.clear();
    // Ctrl-U returns to column 1, erases to the end of the row and redraws the prompt.
    out += "\r\x1b[K" + std::string(kPrompt);
  } else if (b >= 0x20 && b <= 0x7E) {
    // Past kLineLimit characters the byte is refused with a bell; other control bytes are ignored
    // without echo.
    if (line_.size() < kLineLimit) {
      line_ += static_cast<char>(b);
      out += static_cast<char>(b);
    } else {
      out += '\a';
    }
  }
}

std::string TServiceConsole::Execute(const std::string& typed) {
  const std::string line = Trim(typed);
  const std::size_t space = line.find(' ');
  // With no space, substr(0, npos) takes the whole line. Only the command word is lower-cased, so
  // echo keeps the argument's case.
  const std::string command = Lower(line.substr(0, space));
  const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space));
  // An empty or all-space line answers nothing, so only the prompt follows.
  if (command.empty()) return {};
  if (command == "help" || command == "?") return HelpText();
  if (command == "status") return StatusPage(status_());
  if (command == "echo") return argument + "\r\n";
  if (command == "clear" || command == "cls") return "\x1b[2J\x1b[H";
  if (command == "exit" || command == "quit") {
    open_ = false;
    return "Service console closed.\r\n";
  }
  // Shows the command lower-cased, as it was compared.
  return "Unknown command: " + command + ". Type help for the commands.\r\n";
}

std::string TServiceConsole::HelpText() {
  return "Commands:\r\n"
         "  help        this list\r\n"
         "  status      the unit's status page\r\n"
         "  echo TEXT   sends TEXT back\r\n"
         "  clear       clears the screen\r\n"
         "  exit        back to acquisition (also after a minute without a key)\r\n";
}

// The reverse-video title bar is padded to 80 columns between the title and the right-hand text.
std::string TServiceConsole::StatusPage(const TUnitStatus& s) {
  const std::string title = " Kestrelbridge service console";
  const std::string right = "firmware 1.0 ";
  std::string page = "\x1b[0m\x1b[2J" + At(1, 1) + "\x1b[7m" + title +
                     std::string(80 - title.size() - right.size(), ' ') + right + "\x1b[0m";
  const std::pair<std::string, std::string> fields[] = {
      {"Link", s.greeted ? "open" : "waiting for the PC"},
      {"Gain table", s.gainEntries ? std::to_string(s.gainEntries) + " entries" : "not loaded"},
      {"Sampling mask", s.maskPositions ? std::to_string(s.maskPositions) + " positions" : "not loaded"},
      {"Stacking", std::to_string(s.sum)},
      {"Survey window", std::to_string(s.windowNs) + " ns (index " + std::to_string(s.span) + ")"},
      {"Traces shot", std::to_string(s.tracesShot)},
      {"Antenna at", Fixed(s.antennaMetres, 2) + " m"},
      {"Odometer", s.wheelMetres > 0 ? "a pulse every " + Fixed(s.wheelMetres, 3) + " m" : "none"},
      {"Link open for", s.greeted ? Clock(s.linkOpenMs) : "--:--:--"},
  };
  const int count = static_cast<int>(std::size(fields));
  // The box runs from one row above the first field to one row below the last, so the nine fields
  // use rows 4 to 12 inside a box from row 3 to 13, and the hint lands on row 15.
  page += Box(kFirstFieldRow - 1, kFirstFieldRow + count);
  for (int i = 0; i < count; ++i) {
    page += At(kFirstFieldRow + i, kLabelColumn) + fields[i].first;
    page += At(kFirstFieldRow + i, kValueColumn) + "\x1b[1m" + fields[i].second + "\x1b[0m";
  }
  page += At(kFirstFieldRow + count + 2, kLabelColumn) + "Type help for the commands.";
  // Leaves the cursor on row 18 so the prompt that follows appears below the page.
  page += At(kPromptRow, 1);
  return page;
}

}  // namespace dorvane
