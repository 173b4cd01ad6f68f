/*
 * Checks how the packet matcher cuts a byte stream into packets. Each case is fed whole and then
 * byte by byte, and both must give the same packets, so matching does not depend on how reads
 * split the stream. Trace start and end words match in any case, "request" matches only in small
 * letters, and acknowledgement bodies are ignored. Packets left open for 120 s, or with a payload
 * beyond kPayloadLimit, are dropped.
 */
#include <gtest/gtest.h>

#include "acquisition/link/packet_matcher.h"

namespace dorvane {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// "T:payload", "R", "G", "M", "S" for each packet, in order.
std::string Describe(const std::vector<TPacket>& packets) {
  // M marks the gain-table acknowledgement and S marks the mask acknowledgement.
  std::string out;
  for (const TPacket& p : packets) {
    if (!out.empty()) out += ",";
    switch (p.kind) {
      case TPacketKind::Trace: out += "T:" + std::string(p.payload.begin(), p.payload.end()); break;
      case TPacketKind::Request: out += "R"; break;
      case TPacketKind::Greeting: out += "G"; break;
      case TPacketKind::GainTableAck: out += "M"; break;
      case TPacketKind::MaskAck: out += "S"; break;
    }
  }
  return out;
}

struct TCase {
  const char* name;
  std::string stream;
  std::string expected;
};

class MatcherCases : public ::testing::TestWithParam<TCase> {};

TEST_P(MatcherCases, Matches) {
  TPacketMatcher matcher;
  EXPECT_EQ(Describe(matcher.Feed(Bytes(GetParam().stream), 0)), GetParam().expected);
}

TEST_P(MatcherCases, MatchesByteByByte) {
  TPacketMatcher matcher;
  std::vector<TPacket> all;
  for (char c : GetParam().stream) {
    const std::uint8_t byte = static_cast<std::uint8_t>(c);
    // Feeding one byte at a time makes every start word, end word and payload cross read
    // boundaries.
    for (TPacket& p : matcher.Feed(std::span(&byte, 1), 0)) all.push_back(std::move(p));
  }
  EXPECT_EQ(Describe(all), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stream, MatcherCases,
    ::testing::Values(
        TCase{"request", "request", "R"},
        TCase{"requestInCapitalsIsNotOne", "REQUEST Request", ""},
        TCase{"traceWordsInAnyCase", "ReAdYabcFiNiSh", "T:abc"},
        TCase{"maskAckInSmallLetters", "okshxxoot", "S"},
        TCase{"gainAckIgnoresItsBody", "OKM12IAN", "M"},
        TCase{"greetingAnyCase", "kestrelbridge v1.0", "G"},
        TCase{"garbageBetweenPackets", "\x01zz request\xff\xfeready12finish##OKSH OOT", "R,T:12,S"},
        TCase{"payloadIsCutAtItsEndWord", "readyabFINISHcdfinish", "T:ab"},
        TCase{"noOtherKindInsideAnOpenPacket", "readyrequestOKMfinish", "T:requestOKM"},
        TCase{"firstStartWordWins", "OKrequest", "R"},
        TCase{"startWordsAreConsumed", "requestrequest", "R,R"},
        TCase{"openPacketWaitsForMore", "readyabc", ""},
        TCase{"emptyPayload", "readyfinish", "T:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PacketMatcher, PacketOpenFor120SecondsIsDropped) {
  TPacketMatcher matcher;
  EXPECT_TRUE(matcher.Feed(Bytes("readyab"), 0).empty());
  // At 119,999 ms the packet opened at 0 is still open; at 120,000 it is dropped, so "finish"
  // closes nothing and the "request" after it matches.
  EXPECT_TRUE(matcher.Feed(Bytes("cd"), 119'999).empty());
  EXPECT_TRUE(matcher.PacketOpen());
  EXPECT_EQ(Describe(matcher.Feed(Bytes("finishrequest"), 120'000)), "R");
}

TEST(PacketMatcher, ExpiryByPollWithoutBytes) {
  TPacketMatcher matcher;
  matcher.Feed(Bytes("readyab"), 1000);
  // The packet opened at 1000 ms reaches 120,000 ms of age at 121,000, so Expire drops it even
  // though no bytes arrive.
  matcher.Expire(121'000);
  EXPECT_FALSE(matcher.PacketOpen());
  EXPECT_EQ(Describe(matcher.Feed(Bytes("readyxfinish"), 121'001)), "T:x");
}

TEST(PacketMatcher, RunawayPayloadIsDropped) {
  TPacketMatcher matcher;
  matcher.Feed(Bytes("ready"), 0);
  // One byte past kPayloadLimit drops the open trace.
  matcher.Feed(std::vector<std::uint8_t>(TPacketMatcher::kPayloadLimit + 1, 'x'), 0);
  EXPECT_FALSE(matcher.PacketOpen());
}

}  // namespace
}  // namespace dorvane
