/*
 * Drives a byte-by-byte state machine: Byte filters and routes each byte, CsiByte gathers
 * parameters, a private marker and intermediates, and EscapeDispatch or CsiDispatch act on the
 * final byte by calling into the TVtScreen. The sequence state lives in members that StartSequence
 * resets, so a sequence split across Feed calls resumes where it stopped. Replies the unit expects
 * pile up in answers_ until TakeAnswers, and Print maps each printable byte through the character
 * set chosen by the shift state.
 */
#include "acquisition/terminal/vt_parser.h"

#include <algorithm>

namespace dorvane {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::size_t kMaxIntermediates = 2;

// The DEC special graphics set for the bytes 0x5F to 0x7E: line drawing and a few symbols.
constexpr char32_t kGraphics[] = {
    U'\u00A0', U'\u25C6', U'\u2592', U'\u2409', U'\u240C', U'\u240D', U'\u240A', U'\u00B0',
    U'\u00B1', U'\u2424', U'\u240B', U'\u2518', U'\u2510', U'\u250C', U'\u2514', U'\u253C',
    U'\u23BA', U'\u23BB', U'\u2500', U'\u23BC', U'\u23BD', U'\u251C', U'\u2524', U'\u2534',
    U'\u252C', U'\u2502', U'\u2264', U'\u2265', U'\u03C0', U'\u2260', U'\u00A3', U'\u00B7'};

bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool IsIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }

}  // namespace

TVtParser::TVtParser(TVtScreen& screen, std::string answerBack)
    : screen_(screen), answerBack_(std::move(answerBack)) {}

void TVtParser::Feed(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) Byte(b);
}

void TVtParser::Feed(std::string_view text) {
  for (char c : text) Byte(static_cast<std::uint8_t>(c));
}

// Swapping leaves answers_ empty, so each call returns only the replies gathered since the
// previous call.
std::string TVtParser::TakeAnswers() {
  std::string answers;
  answers.swap(answers_);
  return answers;
}

// Clears what the previous sequence left; all sixteen parameters are zeroed because Parameter
// reads 0 as absent.
void TVtParser::StartSequence(TState state) {
  state_ = state;
  parameters_.fill(0);
  parameterCount_ = 0;
  privateMarker_ = 0;
  intermediates_.clear();
}

// The order of tests matters: bytes above 127 and DEL vanish first, CAN and SUB abort any
// sequence, a string swallows everything until ESC or BEL, and only then do ESC and the C0
// controls get a turn before the state decides.
void TVtParser::Byte(std::uint8_t b) {
  if (b >= 0x80 || b == 0x7F) return;  // not shown; a 7-bit terminal
  if (b == 0x18 || b == 0x1A) {         // CAN and SUB cancel a sequence
    state_ = TState::Ground;
    return;
  }
  if (state_ == TState::String) {
    if (b == kEsc) state_ = TState::StringEscape;
    else if (b == 0x07) state_ = TState::Ground;
    return;
  }
  // After ESC inside a string, a backslash completes the terminator; any other byte closes the
  // string and is read as the byte after a fresh ESC, so ESC ] text ESC [ 2 J still clears the
  // screen.
  if (state_ == TState::StringEscape) {
    state_ = TState::Ground;
    if (b == '\\') return;
    StartSequence(TState::Escape);  // a new sequence ends the string
  }
  if (b == kEsc) {
    StartSequence(TState::Escape);
    return;
  }
  // The control runs at once and the sequence state stays as it was, so ESC [ 1 CR 0 H still moves
  // to row 10 after the carriage return.
  if (b < 0x20) {  // controls act even in the middle of a sequence
    Control(b);
    return;
  }
  switch (state_) {
    case TState::Ground:
      Print(b);
      break;
    case TState::Escape:
    case TState::EscapeIntermediate:
      if (IsIntermediate(b)) {
        if (intermediates_.size() < kMaxIntermediates) intermediates_ += static_cast<char>(b);
        state_ = TState::EscapeIntermediate;
      } else if (state_ == TState::Escape && b == '[') {
        StartSequence(TState::Csi);
      } else if (state_ == TState::Escape && (b == 'P' || b == ']' || b == 'X' || b == '^' || b == '_')) {
        state_ = TState::String;
      } else {
        state_ = TState::Ground;
        EscapeDispatch(b);
      }
      break;
    case TState::Csi:
      CsiByte(b);
      break;
    case TState::CsiIgnore:
      if (IsFinal(b)) state_ = TState::Ground;
      break;
    default:
      state_ = TState::Ground;
  }
}

// Digits build the current parameter in place: for ESC [ 12;5 H the bytes 1 and 2 make parameter 0
// equal 12, the semicolon moves on, and 5 sets parameter 1. A leading semicolon first counts an
// empty parameter 0, which Parameter then replaces with its default.
void TVtParser::CsiByte(std::uint8_t b) {
  if (b >= '0' && b <= '9') {
    if (!intermediates_.empty()) {
      state_ = TState::CsiIgnore;
      return;
    }
    if (parameterCount_ == 0) parameterCount_ = 1;
    // Digits of parameters past the sixteenth are dropped although the count keeps growing; each
    // value stops at 9999, so 123456 reads as 9999.
    if (parameterCount_ <= kMaxParameters) {
      int& value = parameters_[static_cast<std::size_t>(parameterCount_ - 1)];
      value = std::min(value * 10 + (b - '0'), kMaxParameterValue);
    }
  } else if (b == ';') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    ++parameterCount_;
  } else if (b >= 0x3C && b <= 0x3F) {
    // A private marker only opens the parameters; anywhere else it spoils the sequence.
    if (parameterCount_ == 0 && privateMarker_ == 0 && intermediates_.empty())
      privateMarker_ = static_cast<char>(b);
    else
      state_ = TState::CsiIgnore;
  } else if (b == ':') {
    state_ = TState::CsiIgnore;
  } else if (IsIntermediate(b)) {
    if (intermediates_.size() < kMaxIntermediates) intermediates_ += static_cast<char>(b);
  } else {
    state_ = TState::Ground;
    CsiDispatch(b);
  }
}

void TVtParser::Control(std::uint8_t b) {
  switch (b) {
    case 0x05:
      answers_ += answerBack_;
      break;
    case 0x07:
      ++bells_;
      break;
    case 0x08:
      screen_.Backspace();
      break;
    case 0x09:
      screen_.Tab();
      break;
    case 0x0A:
    case 0x0B:
    case 0x0C:
      screen_.LineFeed();
      break;
    case 0x0D:
      screen_.CarriageReturn();
      break;
    case 0x0E:
      shift_ = 1;
      break;
    case 0x0F:
      shift_ = 0;
      break;
    default:
      break;  // NUL and the other controls do nothing on a VT100
  }
}

// Graphics replaces only 0x5F to 0x7E, indexing the 32-entry table from 0, so 0x60 gives entry 1;
// DEL never gets here, which keeps the index in range. The United Kingdom set differs from ASCII
// only at '#'.
void TVtParser::Print(std::uint8_t b) {
  const TCharset charset = charsets_[static_cast<std::size_t>(shift_)];
  char32_t ch = b;
  if (charset == TCharset::Graphics && b >= 0x5F) ch = kGraphics[b - 0x5F];
  if (charset == TCharset::UnitedKingdom && b == '#') ch = U'\u00A3';
  screen_.Put(ch);
}

TVtParser::TCharset TVtParser::CharsetOf(std::uint8_t designator) {
  if (designator == '0') return TCharset::Graphics;
  if (designator == 'A') return TCharset::UnitedKingdom;
  return TCharset::Ascii;
}

// ESC ( and ESC ) designate G0 and G1 from the final byte, ESC # 8 fills the screen with E, and
// any other intermediate makes the sequence a no-op; only then are plain escapes handled.
void TVtParser::EscapeDispatch(std::uint8_t final) {
  if (intermediates_ == "(" || intermediates_ == ")") {
    charsets_[intermediates_ == "(" ? 0 : 1] = CharsetOf(final);
    return;
  }
  if (intermediates_ == "#") {
    if (final == '8') screen_.FillWithE();
    return;
  }
  if (!intermediates_.empty()) return;
  switch (final) {
    case '7':
      screen_.SaveCursor();
      break;
    case '8':
      screen_.RestoreCursor();
      break;
    case 'D':
      screen_.Index();
      break;
    case 'E':
      screen_.CarriageReturn();
      screen_.Index();
      break;
    case 'M':
      screen_.ReverseIndex();
      break;
    case 'H':
      screen_.SetTabStop();
      break;
    case 'c':
      screen_.Reset();
      charsets_ = {TCharset::Ascii, TCharset::Ascii};
      shift_ = 0;
      break;
    case 'Z':
      answers_ += "\x1b[?1;2c";
      break;
    default:
      break;  // unknown: swallowed
  }
}

// Parameters at or past the count, or past the sixteenth, read as 0, and 0 gives the fallback: for
// ESC [ H both cursor parameters become 1, so the cursor goes to MoveTo(0, 0).
int TVtParser::Parameter(int n, int fallback) const {
  const int value = n < std::min(parameterCount_, kMaxParameters) ? parameters_[static_cast<std::size_t>(n)] : 0;
  return value == 0 ? fallback : value;
}

// Any intermediate discards the sequence; '?' with h or l sets DEC modes and every other private
// marker is ignored, so only unmarked sequences reach the switch. Rows and columns arrive 1-based
// and are made 0-based here.
void TVtParser::CsiDispatch(std::uint8_t final) {
  if (!intermediates_.empty()) return;
  if (privateMarker_ == '?' && (final == 'h' || final == 'l')) {
    SetModes(final == 'h');
    return;
  }
  if (privateMarker_ != 0) return;
  switch (final) {
    case 'A':
      screen_.MoveBy(-Parameter(0, 1), 0);
      break;
    case 'B':
      screen_.MoveBy(Parameter(0, 1), 0);
      break;
    case 'C':
      screen_.MoveBy(0, Parameter(0, 1));
      break;
    case 'D':
      screen_.MoveBy(0, -Parameter(0, 1));
      break;
    case 'E':
      screen_.MoveBy(Parameter(0, 1), 0);
      screen_.CarriageReturn();
      break;
    case 'F':
      screen_.MoveBy(-Parameter(0, 1), 0);
      screen_.CarriageReturn();
      break;
    case 'G':
    case '`':
      screen_.MoveToColumn(Parameter(0, 1) - 1);
      break;
    case 'd':
      screen_.MoveToRow(Parameter(0, 1) - 1);
      break;
    case 'H':
    case 'f':
      screen_.MoveTo(Parameter(0, 1) - 1, Parameter(1, 1) - 1);
      break;
    case 'J':
      screen_.EraseInDisplay(Parameter(0, 0));
      break;
    case 'K':
      screen_.EraseInLine(Parameter(0, 0));
      break;
    case 'L':
      screen_.InsertLines(Parameter(0, 1));
      break;
    case 'M':
      screen_.DeleteLines(Parameter(0, 1));
      break;
    case '@':
      screen_.InsertBlanks(Parameter(0, 1));
      break;
    case 'P':
      screen_.DeleteCharacters(Parameter(0, 1));
      break;
    case 'm':
      SelectGraphicRendition();
      break;
    case 'r':
      // The bottom defaults to the last row: ESC [ 5 r on 24 rows gives SetScrollRegion(4, 23).
      screen_.SetScrollRegion(Parameter(0, 1) - 1, Parameter(1, screen_.Rows()) - 1);
      break;
    case 'g':
      if (Parameter(0, 0) == 0) screen_.ClearTabStop(false);
      if (Parameter(0, 0) == 3) screen_.ClearTabStop(true);
      break;
    case 'h':
    case 'l':
      for (int n = 0; n < std::min(parameterCount_, kMaxParameters); ++n)
        if (parameters_[static_cast<std::size_t>(n)] == 20) screen_.newLineMode = final == 'h';
      break;
    case 'c':
      if (Parameter(0, 0) == 0) answers_ += "\x1b[?1;2c";
      break;
    case 'n':
      ReportStatus();
      break;
    case 's':
      screen_.SaveCursor();
      break;
    case 'u':
      screen_.RestoreCursor();
      break;
    default:
      break;  // unknown: swallowed
  }
}

// The loop runs at least once, so a bare ESC [ ? h examines parameter 0, which is 0 and matches
// nothing.
void TVtParser::SetModes(bool on) {
  for (int n = 0; n < std::max(1, std::min(parameterCount_, kMaxParameters)); ++n) {
    switch (parameters_[static_cast<std::size_t>(n)]) {
      case 1:
        screen_.cursorKeysApplication = on;
        break;
      case 6:
        screen_.originMode = on;
        screen_.MoveTo(0, 0);
        break;
      case 7:
        screen_.autoWrap = on;
        break;
      case 25:
        screen_.cursorVisible = on;
        break;
      default:
        break;
    }
  }
}

// Parameters apply in order, so ESC [ 0;1;7 m clears the attributes and then sets bold and
// reverse. With no parameters the loop still reads parameter 0, which is 0, so ESC [ m resets
// them.
void TVtParser::SelectGraphicRendition() {
  TVtAttributes& a = screen_.Attributes();
  for (int n = 0; n < std::max(1, std::min(parameterCount_, kMaxParameters)); ++n) {
    switch (parameters_[static_cast<std::size_t>(n)]) {
      case 0:
        a = {};
        break;
      case 1:
        a.bold = true;
        break;
      case 4:
        a.underline = true;
        break;
      case 5:
        a.blink = true;
        break;
      case 7:
        a.reverse = true;
        break;
      case 22:
        a.bold = false;
        break;
      case 24:
        a.underline = false;
        break;
      case 25:
        a.blink = false;
        break;
      case 27:
        a.reverse = false;
        break;
      default:
        break;  // colours and the rest: a VT100 has none
    }
  }
}

// Request 5 is answered with ESC [ 0 n; request 6 reports the cursor 1-based, so a cursor at row
// 0, column 4 answers ESC [ 1 ; 5 R.
void TVtParser::ReportStatus() {
  if (Parameter(0, 0) == 5) answers_ += "\x1b[0n";
  if (Parameter(0, 0) == 6)
    answers_ += "\x1b[" + std::to_string(screen_.CursorRow() + 1) + ";" + std::to_string(screen_.CursorColumn() + 1) + "R";
}

}  // namespace dorvane
