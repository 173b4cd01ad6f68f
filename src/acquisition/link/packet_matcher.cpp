/*
 * Splits the received stream into packets using one sliding window and at most one open packet.
 * Outside a packet, each byte enters a window as long as the longest start word. The rules are
 * tried in table order, so the first rule whose start word the window ends with wins. Inside a
 * packet, bytes go to the payload with no start-word search until the end word arrives. Expire
 * drops a packet that has stayed open too long.
 */
#include "acquisition/link/packet_matcher.h"

#include <algorithm>

namespace dorvane {
namespace {

std::uint8_t Upper(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c; }

}  // namespace

const std::vector<TPacketRule>& TPacketMatcher::Rules() {
  static const std::vector<TPacketRule> rules = {
      {TPacketKind::Trace, "ready", "finish", true},
      {TPacketKind::Request, "request", "", false},
      {TPacketKind::Greeting, "Kestrelbridge V1.0", "", true},
      {TPacketKind::GainTableAck, "OKM", "IAN", true},
      {TPacketKind::MaskAck, "OKSH", "OOT", true},
  };
  return rules;
}

TPacketMatcher::TPacketMatcher() {
  // Sizing the window to the longest start word keeps just enough bytes to complete any start
  // word.
  for (const TPacketRule& rule : Rules()) windowLimit_ = std::max(windowLimit_, rule.startWord.size());
}

bool TPacketMatcher::EndsWith(const std::vector<std::uint8_t>& text, const std::string& word, bool ignoreCase) const {
  if (text.size() < word.size()) return false;
  const std::size_t offset = text.size() - word.size();
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto a = text[offset + i];
    const auto b = static_cast<std::uint8_t>(word[i]);
    if (ignoreCase ? Upper(a) != Upper(b) : a != b) return false;
  }
  return true;
}

const TPacketRule* TPacketMatcher::StartWordCompleted() const {
  for (const TPacketRule& rule : Rules())
    if (EndsWith(window_, rule.startWord, rule.ignoreCase)) return &rule;
  return nullptr;
}

void TPacketMatcher::Expire(std::int64_t nowMs) {
  // A packet opened at 1000 ms is dropped at any time from 121000 ms on.
  if (open_ && nowMs - openedAtMs_ >= kOpenPacketLimitMs) {
    open_ = nullptr;
    payload_.clear();
  }
}

std::vector<TPacket> TPacketMatcher::Feed(std::span<const std::uint8_t> bytes, std::int64_t nowMs) {
  std::vector<TPacket> packets;
  // Expiring before the loop keeps a stale open packet from swallowing these bytes.
  Expire(nowMs);
  for (const std::uint8_t byte : bytes) {
    if (open_) {
      payload_.push_back(byte);
      if (EndsWith(payload_, open_->endWord, true)) {
        payload_.resize(payload_.size() - open_->endWord.size());
        packets.push_back({open_->kind, std::move(payload_)});
        payload_.clear();
        open_ = nullptr;
      } else if (payload_.size() > kPayloadLimit) {
        payload_.clear();
        open_ = nullptr;
      }
      continue;
    }
    if (window_.size() == windowLimit_) window_.erase(window_.begin());
    window_.push_back(byte);
    const TPacketRule* rule = StartWordCompleted();
    if (!rule) continue;
    window_.clear();
    // An empty end word completes the packet at once with an empty payload; otherwise the rule
    // stays open and later bytes go to its payload.
    if (rule->endWord.empty()) {
      packets.push_back({rule->kind, {}});
    } else {
      open_ = rule;
      openedAtMs_ = nowMs;
      payload_.clear();
    }
  }
  return packets;
}

}  // namespace dorvane
