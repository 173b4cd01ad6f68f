// TVtParser: reads the bytes a control unit sends and plays them on a TVtScreen as a VT100 does: C0
// controls, escape and control sequences (cursor movement, erasing, scrolling region, insert and delete,
// attributes, modes, character sets) and the reports a VT100 gives back. Sequences may arrive cut into
// any pieces; unknown ones are swallowed whole and bytes above 127 are not shown.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "acquisition/terminal/vt_screen.h"

namespace dorvane {

class TVtParser {
 public:
  static constexpr int kMaxParameters = 16;
  static constexpr int kMaxParameterValue = 9999;

  explicit TVtParser(TVtScreen& screen, std::string answerBack = {});

  void Feed(std::span<const std::uint8_t> bytes);
  void Feed(std::string_view text);
  // Bytes the terminal must send back to the unit (device attributes, status and cursor reports,
  // the answer-back text), collected since the last call.
  std::string TakeAnswers();
  int Bells() const { return bells_; }

 private:
  enum class TState { Ground, Escape, EscapeIntermediate, Csi, CsiIgnore, String, StringEscape };
  enum class TCharset { Ascii, UnitedKingdom, Graphics };

  void Byte(std::uint8_t b);
  void Control(std::uint8_t b);
  void Print(std::uint8_t b);
  void StartSequence(TState state);
  void CsiByte(std::uint8_t b);
  void EscapeDispatch(std::uint8_t final);
  void CsiDispatch(std::uint8_t final);
  void SetModes(bool on);
  void SelectGraphicRendition();
  void ReportStatus();
  // The n-th parameter; absent or 0 gives `fallback`.
  int Parameter(int n, int fallback) const;
  static TCharset CharsetOf(std::uint8_t designator);

  TVtScreen& screen_;
  std::string answerBack_;
  std::string answers_;
  TState state_ = TState::Ground;
  std::array<int, kMaxParameters> parameters_{};
  int parameterCount_ = 0;
  char privateMarker_ = 0;
  std::string intermediates_;
  std::array<TCharset, 2> charsets_{TCharset::Ascii, TCharset::Ascii};
  int shift_ = 0;  // 0: G0 in use, 1: G1 (after SO)
  int bells_ = 0;
};

}  // namespace dorvane
