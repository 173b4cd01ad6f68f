// Stream strings: one length byte and that many bytes of 8-bit Windows-1251 text; used by every binary file.
#pragma once
#include <string>

namespace dorvane {

class TByteStream;

constexpr std::size_t kStreamStringLimit = 255;

// Returns the text as UTF-8; throws TStreamError when the stream ends first.
std::string ReadStreamString(TByteStream& stream);
// Writes the text in Windows-1251, cut to 255 bytes so the length byte stays true.
void WriteStreamString(TByteStream& stream, const std::string& text);

}  // namespace dorvane
