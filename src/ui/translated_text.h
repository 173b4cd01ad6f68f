// The core's texts in the user's language: the template translated in context "Core", the arguments filled in.
#pragma once
#include <QString>
#include <exception>

#include "base/user_text.h"

namespace dorvane {

QString Translated(const TUserText& text);
// The text of a caught error: translated when the core made it, else as it stands.
QString ErrorText(const std::exception& error);

}  // namespace dorvane
