// 8-bit Windows-1251 text (ASCII plus Cyrillic) to and from the UTF-8 used inside the program.
#pragma once
#include <string>
#include <string_view>

namespace dorvane {

std::string Cp1251ToUtf8(std::string_view bytes);
// Characters that Windows-1251 cannot hold become '?'.
std::string Utf8ToCp1251(std::string_view text);
// The longest prefix of `text` whose Windows-1251 form fits in `maxBytes`, as UTF-8.
std::string Utf8TruncatedToCp1251Bytes(std::string_view text, std::size_t maxBytes);

}  // namespace dorvane
