// The port registry: a name picks its kind by prefix, options after the colon reach the maker, any other
// name goes to the default kind, and the null port a link holds before any port is chosen stays closed.
#include <gtest/gtest.h>

#include "acquisition/link/null_link_port.h"
#include "acquisition/link/port_registry.h"
#include "fake_link_port.h"

namespace dorvane {
namespace {

using test::TFakeLinkPort;
using test::TManualClock;

// A maker that remembers what it was given and names the port after it.
struct TRecordingKind {
  std::vector<std::string> texts;
  int baud = 0;
  TPortRegistry::TMaker Maker(TManualClock& clock) {
    return [this, &clock](const std::string& text, const TLineSettings& line, TLinkPort::TClock) {
      texts.push_back(text);
      baud = line.baud;
      return std::make_unique<TFakeLinkPort>(clock);
    };
  }
};

TEST(PortRegistry, UnknownNameWithoutDefaultIsALinkError) {
  TPortRegistry registry;
  TManualClock clock;
  EXPECT_THROW(registry.Make("/dev/ttyUSB0", {}, clock.Function()), TLinkError);
  try {
    registry.Make("/dev/ttyUSB0", {}, clock.Function());
  } catch (const TLinkError& error) {
    EXPECT_NE(std::string(error.what()).find("/dev/ttyUSB0"), std::string::npos) << error.what();
  }
}

TEST(PortRegistry, PrefixGetsItsOptionsAndOtherNamesTheDefault) {
  struct TCase {
    std::string name;
    std::vector<std::string> unitTexts;     // what the "unit" kind received
    std::vector<std::string> defaultTexts;  // what the default kind received
  };
  const std::vector<TCase> cases = {
      {"unit", {""}, {}},
      {"unit:", {""}, {}},
      {"unit:wheel=0.05,speed=2", {"wheel=0.05,speed=2"}, {}},
      {"/dev/ttyS0", {}, {"/dev/ttyS0"}},
      {"units", {}, {"units"}},
      {"/dev/unit", {}, {"/dev/unit"}},
      {"other:x=1", {}, {"other:x=1"}},
  };
  for (const TCase& c : cases) {
    TManualClock clock;
    TRecordingKind unit, fallback;
    TPortRegistry registry;
    registry.Register("unit", unit.Maker(clock));
    registry.SetDefault(fallback.Maker(clock));
    const auto port = registry.Make(c.name, {.baud = 9600}, clock.Function());
    ASSERT_NE(port, nullptr) << c.name;
    EXPECT_FALSE(port->IsOpen()) << c.name;
    EXPECT_EQ(unit.texts, c.unitTexts) << c.name;
    EXPECT_EQ(fallback.texts, c.defaultTexts) << c.name;
    EXPECT_EQ(unit.baud + fallback.baud, 9600) << c.name;
  }
}

TEST(PortRegistry, ListsItsPrefixesAndALaterRegistrationReplaces) {
  TManualClock clock;
  TRecordingKind first, second, other;
  TPortRegistry registry;
  registry.Register("sim", first.Maker(clock));
  registry.Register("bench", other.Maker(clock));
  registry.Register("sim", second.Maker(clock));
  EXPECT_EQ(registry.Prefixes(), (std::vector<std::string>{"bench", "sim"}));
  registry.Make("sim:seed=3", {}, clock.Function());
  EXPECT_TRUE(first.texts.empty());
  EXPECT_EQ(second.texts, std::vector<std::string>{"seed=3"});
}

TEST(NullLinkPort, StaysClosed) {
  TManualClock clock;
  TNullLinkPort port(clock.Function());
  EXPECT_EQ(port.Name(), "none");
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.NeedsPump());
  EXPECT_THROW(port.SetLinkOpen(true), TLinkError);
  EXPECT_FALSE(port.IsOpen());
  const std::uint8_t byte = 'w';
  EXPECT_THROW(port.Write(std::span(&byte, 1)), TLinkError);
  EXPECT_NO_THROW(port.SetLinkOpen(false));
}

}  // namespace
}  // namespace dorvane
