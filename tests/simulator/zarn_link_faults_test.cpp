// zarn acquire against a control unit played by the test on a pseudo-terminal, the unit misbehaving the
// ways a field unit does: never acknowledging, falling silent, unplugged, sending traces of another length.
#include <gtest/gtest.h>

#include <filesystem>

#include "child_process.h"
#include "profile/profile_container.h"
#include "scripted_unit.h"
#include "support/test_dir.h"

namespace dorvane {
namespace {

using test::TScriptedUnit;

constexpr std::size_t kTraceLength = 509;  // the default record's trace

class ZarnLinkFaults : public ::testing::Test {
 protected:
  void Start(int traces, int timeoutSeconds) {
    acquire = test::Spawn({test::kZarn, "acquire", "--port", unit.Path(), "--traces", std::to_string(traces),
                           "--timeout", std::to_string(timeoutSeconds), "-o", profilePath},
                          {.stderrPipe = true});
    ASSERT_TRUE(unit.Expect("wait"));
  }
  void HandShake() {
    unit.Send("request");
    ASSERT_TRUE(unit.Expect("data"));
    unit.Send("OKMIAN");
    ASSERT_TRUE(unit.Expect("table"));
    unit.Send("OKSHOOT");
    ASSERT_TRUE(unit.Expect("start"));
  }
  // One trace for the "start" just received, then a request, answered by "start".
  void Shoot(std::size_t length, std::int16_t value) {
    unit.SendTrace(length, value);
    unit.Send("request");
    ASSERT_TRUE(unit.Expect("start"));
  }
  int Finish(std::string& errors) {
    errors = test::ReadRest(acquire.stderrFd);
    ::close(acquire.stderrFd);
    return test::Wait(acquire.pid);
  }
  int SavedTraces() {
    if (!std::filesystem::exists(profilePath)) return 0;
    T2Dview profile;
    profile.LoadFromFile(profilePath);
    return profile.NumTraces();
  }

  const std::filesystem::path dir = test::FreshTestDir();
  const std::string profilePath = (dir / "out.zarn").string();
  TScriptedUnit unit;
  test::TChild acquire;
};

// After "I am tired to wait" the next request starts the hand-shake again; meanwhile nothing is resent.
TEST_F(ZarnLinkFaults, NextRequestAfterATimeOutIsAnsweredWithData) {
  Start(1, 60);
  unit.Send("request");
  ASSERT_TRUE(unit.Expect("data"));
  unit.Send("request");  // the acknowledgement is still awaited: no second table
  EXPECT_EQ(test::ReadLine(acquire.stderrFd, 15'000), "zarn acquire: I am tired to wait");
  EXPECT_EQ(unit.Unread().find("data"), std::string::npos);
  HandShake();  // the next request starts the hand-shake again
  unit.SendTrace(kTraceLength, 100);
  std::string errors;
  EXPECT_EQ(Finish(errors), 0);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(SavedTraces(), 1);
}

TEST_F(ZarnLinkFaults, UnitFallingSilentMidRunKeepsTheTraces) {
  Start(10, 1);
  HandShake();
  for (std::int16_t i = 0; i < 3; ++i) Shoot(kTraceLength, i);
  std::string errors;
  EXPECT_EQ(Finish(errors), 1);
  EXPECT_EQ(errors, "zarn acquire: The control unit on " + unit.Path() +
                        " sent no trace for 1 s; 3 of 10 traces saved to " + profilePath + "\n");
  EXPECT_EQ(SavedTraces(), 3);
}

TEST_F(ZarnLinkFaults, PortUnpluggedDuringRunKeepsTheTraces) {
  Start(10, 30);
  HandShake();
  for (std::int16_t i = 0; i < 3; ++i) Shoot(kTraceLength, i);
  const std::string port = unit.Path();
  unit.Unplug();
  std::string errors;
  EXPECT_EQ(Finish(errors), 1);
  EXPECT_EQ(errors, "zarn acquire: Port " + port + " went away (unplugged or switched off); 3 of 10 traces saved to " +
                        profilePath + "\n");
  EXPECT_EQ(SavedTraces(), 3);
}

// A trace of another length would shift every later trace; it is refused with one message, however many come.
TEST_F(ZarnLinkFaults, TracesOfAnotherLengthAreRefusedWithOneMessage) {
  Start(3, 30);
  HandShake();
  Shoot(kTraceLength, 1);
  Shoot(100, 2);
  Shoot(kTraceLength, 3);
  Shoot(100, 4);
  unit.SendTrace(kTraceLength, 5);
  std::string errors;
  EXPECT_EQ(Finish(errors), 0);
  EXPECT_EQ(errors, "zarn acquire: A trace of 100 samples from port " + unit.Path() +
                        " was refused: the profile's traces hold 509 samples\n");
  EXPECT_EQ(SavedTraces(), 3);
}

}  // namespace
}  // namespace dorvane
