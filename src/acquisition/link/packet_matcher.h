// Finds the control unit's messages in the received byte stream: start words searched in order of
// precedence, packets held open until their end word, and an open packet dropped after two minutes.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dorvane {

enum class TPacketKind { Trace, Request, Greeting, GainTableAck, MaskAck };

struct TPacket {
  TPacketKind kind;
  std::vector<std::uint8_t> payload;  // bytes between start and end word; empty for kinds without end word
};

struct TPacketRule {
  TPacketKind kind;
  std::string startWord;
  std::string endWord;  // empty: the packet completes with its start word
  bool ignoreCase;
};

class TPacketMatcher {
 public:
  static constexpr std::int64_t kOpenPacketLimitMs = 120'000;
  // Beyond this an open packet cannot be a message of the unit; it is dropped to bound memory.
  static constexpr std::size_t kPayloadLimit = 1 << 20;

  TPacketMatcher();
  // Matches `bytes` received at `nowMs` and returns the packets they complete, in order.
  std::vector<TPacket> Feed(std::span<const std::uint8_t> bytes, std::int64_t nowMs);
  // Drops a packet that has been open too long.
  void Expire(std::int64_t nowMs);
  bool PacketOpen() const { return open_ != nullptr; }
  static const std::vector<TPacketRule>& Rules();

 private:
  bool EndsWith(const std::vector<std::uint8_t>& text, const std::string& word, bool ignoreCase) const;
  const TPacketRule* StartWordCompleted() const;

  std::vector<std::uint8_t> window_;  // the last bytes outside any packet, as long as the longest start word
  std::size_t windowLimit_ = 0;
  const TPacketRule* open_ = nullptr;
  std::vector<std::uint8_t> payload_;
  std::int64_t openedAtMs_ = 0;
};

}  // namespace dorvane
