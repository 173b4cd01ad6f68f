// The simulated unit's faults during Run through Dorvane2's windows: every trace that arrives whole is in the
// profile and in its journal, a damaged one is left out, and the operator hears of a fault at most once.
#include <filesystem>

#include "simulator/simulator_port.h"
#include "wiring_fixture.h"

namespace dorvane::test {
namespace {

class UnitFaultsTest : public WiringTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnitFaultsTest, EveryWholeTraceIsKeptAndJournaledAndAFaultToldAtMostOnce) {
  wiring->SetJournalFolder(QString::fromStdString(Path("journals")));
  TProfileWindow* window = NewProfileOnTheSimulatedUnit(std::string("sim:request-interval=5,") + GetParam());
  ASSERT_TRUE(window);
  main->Actions().runButton->trigger();
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 40; }, 60'000));
  auto& unit = dynamic_cast<TSimulatorPort&>(wiring->Session().Port()).Unit();
  const int shot = unit.TracesShot();
  const int kept = window->Profile().NumTraces();
  const int damaged = wiring->Session().Link().DroppedTraces();
  main->Actions().runButton->trigger();
  // The unit counts a trace as it starts sending it: one may still be on the line.
  EXPECT_GE(shot - kept - damaged, 0);
  EXPECT_LE(shot - kept - damaged, 1);
  const auto& sent = unit.SentTraces();
  const std::vector<std::int16_t>& raw = window->Profile().RawData();
  ASSERT_GE(sent.size(), static_cast<std::size_t>(kept));
  for (int t = 0; t < kept; ++t)
    ASSERT_TRUE(std::equal(sent[t].begin(), sent[t].end(), raw.begin() + std::ptrdiff_t{t} * sent[t].size())) << t;
  EXPECT_EQ(window->Profile().RawSize(), 2LL * kept * window->Profile().Settings().LongTrace()) << "whole traces only";
  EXPECT_LE(dialogs().told.size(), 1) << dialogs().told.join("|").toStdString();
  if (damaged > 0) EXPECT_TRUE(dialogs().told.back().contains("damaged")) << dialogs().told.join("|").toStdString();
  const auto journals = FindJournals(Path("journals"));
  ASSERT_EQ(journals.size(), 1u);
  EXPECT_EQ(ReadAcquisitionJournal(journals[0]).samples, window->Profile().RawData());
  wiring->PortManager().SetLinkOpen(false);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnitFaultsTest,
                         ::testing::Values("garbage=3", "split=7", "drop-ack=3", "delay-ack=400", "corrupt-count=4"));

}  // namespace
}  // namespace dorvane::test
