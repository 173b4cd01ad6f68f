/*
 * Turns a non-character key into the bytes a VT100 sends, reading the screen's cursor-key and
 * new-line modes, so the same key yields different bytes as the unit switches those modes.
 */
#include "acquisition/terminal/vt_keyboard.h"

namespace dorvane {

std::string EncodeKey(TVtKey key, const TVtScreen& modes) {
  // Only the four arrows depend on cursor-key mode; PF1 to PF4 use the ESC O form in either mode.
  const std::string cursorLead = modes.cursorKeysApplication ? "\x1bO" : "\x1b[";
  switch (key) {
    case TVtKey::Up:
      return cursorLead + "A";
    case TVtKey::Down:
      return cursorLead + "B";
    case TVtKey::Right:
      return cursorLead + "C";
    case TVtKey::Left:
      return cursorLead + "D";
    case TVtKey::Pf1:
      return "\x1bOP";
    case TVtKey::Pf2:
      return "\x1bOQ";
    case TVtKey::Pf3:
      return "\x1bOR";
    case TVtKey::Pf4:
      return "\x1bOS";
    case TVtKey::Return:
      return modes.newLineMode ? "\r\n" : "\r";
    case TVtKey::Backspace:
      return "\b";
    case TVtKey::Delete:
      return "\x7f";
    case TVtKey::Tab:
      return "\t";
    case TVtKey::Escape:
      return "\x1b";
  }
  return {};
}

}  // namespace dorvane
