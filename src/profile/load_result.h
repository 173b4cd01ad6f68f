// What a profile or settings reader tells its caller: whether the file was taken and, when not, why, in the
// words the user is shown. Readers report nothing themselves; the caller decides where the message goes.
#pragma once
#include <string>

#include "base/user_text.h"

namespace dorvane {

enum class TLoadStatus {
  Loaded,
  NotZarnFile,     // no "ZARN" signature
  LengthMismatch,  // the header's file length is not the file's
  Damaged,         // a field outside what any writer produces, or more than the file holds
};

struct TLoadResult {
  TLoadStatus status = TLoadStatus::Loaded;
  TUserText message;  // empty when loaded

  bool Loaded() const { return status == TLoadStatus::Loaded; }
};

}  // namespace dorvane
