// The acquisition journal: what it writes reads back bit for bit, a journal cut or damaged anywhere gives
// back every whole trace before the damage, and a recovered profile file holds the traces and markers.
#include "profile/acquisition_journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/file_stream.h"
#include "profile_fixture.h"

namespace dorvane::test {
namespace {

// Samples in each journal trace.
constexpr int kSamples = 37;

std::vector<std::int16_t> TraceOf(int index) {
  std::vector<std::int16_t> samples(kSamples);
  // Each trace and position gets its own value. Products past the 16-bit range wrap on the cast.
  for (int i = 0; i < kSamples; ++i) samples[i] = static_cast<std::int16_t>(index * 977 - i * 3011);
  return samples;
}

// Trace `index` of the journal is the trace TraceOf(index).
bool HoldsTrace(const TJournalContent& content, int index) {
  const std::vector<std::int16_t> trace = TraceOf(index);
  // Trace `index` starts at sample index * 37 of the flat sample list.
  return std::equal(trace.begin(), trace.end(), content.samples.begin() + std::ptrdiff_t{index} * kSamples);
}

class AcquisitionJournalTest : public ProfileTest {
 protected:
  // A journal of `traces` traces with a marker on trace 1, as acquisition writes it: the marker first.
  std::string Journal(int traces) {
    T2Dview profile(&env);
    profile.Settings().SetFileName("Line 7");
    // The folder, the profile, a clock reading `now` and the start time in Unix seconds, which
    // reads back as startedUnix.
    TAcquisitionJournal journal((dir / "journals").string(), profile, [this] { return now; }, 1'700'000'000);
    for (int i = 0; i < traces; ++i) {
      profile.AppendTrace(TraceOf(i));
      if (i == 1) {
        // The settings record goes in before trace 1's record. A cut between them holds the marker
        // without its trace, and recovery then drops the marker.
        profile.Settings().Markers().AddMarker(1, 250, "picket", 3);
        journal.WriteSettings(profile.Settings());
      }
      journal.AppendTrace(TraceOf(i));
    }
    return journal.Path();
  }
  std::int64_t now = 0;
};

TEST_F(AcquisitionJournalTest, ReadsBackTracesMarkersNameAndStart) {
  const std::string path = Journal(5);
  const TJournalContent content = ReadAcquisitionJournal(path);
  EXPECT_FALSE(content.torn);
  EXPECT_EQ(content.name, "Line 7");
  EXPECT_EQ(content.startedUnix, 1'700'000'000);
  ASSERT_EQ(content.TraceCount(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(HoldsTrace(content, i)) << i;

  // The recovered file must give back the same samples, trace length and marker.
  const std::string recovered = (dir / "recovered.zarn").string();
  WriteRecoveredProfile(content, recovered, &env);
  T2Dview profile(&env);
  ASSERT_TRUE(profile.LoadFromFile(recovered).Loaded());
  EXPECT_EQ(profile.NumTraces(), 5);
  EXPECT_EQ(profile.Settings().LongTrace(), kSamples);
  EXPECT_EQ(profile.RawData(), content.samples);
  ASSERT_EQ(profile.Settings().Markers().Count(), 1);
  EXPECT_EQ(profile.Settings().Markers().TopoDataArray()[0], (TMarkTopo{"picket", 1, 250, 3}));
}

// Where each record of a journal ends, and its kind.
std::vector<std::pair<std::size_t, char>> RecordEnds(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::pair<std::size_t, char>> ends;
  // Records begin after the first 8 bytes. Each has a kind byte, a 4-byte little-endian length,
  // the payload and 4 more bytes. The scan stops when under 5 bytes remain.
  for (std::size_t at = 8; at + 5 <= bytes.size();) {
    const std::size_t length = bytes[at + 1] | bytes[at + 2] << 8 | bytes[at + 3] << 16 | bytes[at + 4] << 24;
    ends.emplace_back(at + 5 + length + 4, static_cast<char>(bytes[at]));
    at += 5 + length + 4;
  }
  return ends;
}

TEST_F(AcquisitionJournalTest, ACutAnywhereKeepsEveryWholeTraceBeforeIt) {
  const std::vector<std::uint8_t> whole = Read(Journal(4));
  const auto ends = RecordEnds(whole);
  ASSERT_EQ(ends.size(), 6u);  // profile, trace 0, profile with the marker on trace 1, traces 1, 2 and 3
  // Tries every cut length. Before the first record ends, reading throws. After that, the trace
  // count equals the trace records wholly before the cut.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const std::string path = Write("cut.dvj", std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut));
    if (cut < ends[0].first) {
      EXPECT_THROW(ReadAcquisitionJournal(path), TFileError) << cut;
      continue;
    }
    int wholeTraces = 0;
    bool markerWritten = false;
    for (const auto& [end, kind] : ends) {
      if (end > cut) break;
      if (kind == 'T') ++wholeTraces;
      // The first settings record describes the profile. Only a later one carries the marker.
      if (kind == 'S' && end != ends[0].first) markerWritten = true;
    }
    // The marker stays only with its trace.
    const std::size_t markers = markerWritten && wholeTraces >= 2 ? 1 : 0;
    const TJournalContent content = ReadAcquisitionJournal(path);
    EXPECT_EQ(content.TraceCount(), wholeTraces) << cut;
    // A journal counts as torn unless the cut falls exactly on a record end.
    EXPECT_EQ(content.torn, std::none_of(ends.begin(), ends.end(), [cut](auto e) { return e.first == cut; })) << cut;
    for (int i = 0; i < content.TraceCount(); ++i)
      EXPECT_TRUE(HoldsTrace(content, i)) << cut;
    const std::string recovered = (dir / "cut.zarn").string();
    WriteRecoveredProfile(content, recovered, &env);
    T2Dview profile(&env);
    ASSERT_TRUE(profile.LoadFromFile(recovered).Loaded()) << cut;
    EXPECT_EQ(static_cast<std::size_t>(profile.Settings().Markers().Count()), markers) << cut;
  }
}

TEST_F(AcquisitionJournalTest, ADamagedRecordEndsTheJournalThere) {
  std::vector<std::uint8_t> bytes = Read(Journal(4));
  // Record 4 is trace 2, after the profile, trace 0, the marker settings and trace 1. Damage there
  // keeps traces 0 and 1 only.
  bytes[RecordEnds(bytes)[4].first - 10] ^= 0x40;  // inside trace 2
  const TJournalContent content = ReadAcquisitionJournal(Write("bad.dvj", bytes));
  EXPECT_TRUE(content.torn);
  EXPECT_EQ(content.TraceCount(), 2);
}

TEST_F(AcquisitionJournalTest, RefusesWhatIsNoJournal) {
  // Both inputs are refused: bytes with another signature, and eight bytes with no record after
  // them.
  EXPECT_THROW(ReadAcquisitionJournal(Write("x.dvj", {'Z', 'A', 'R', 'N', 0, 0, 0, 0, 0, 0})), TFileError);
  EXPECT_THROW(ReadAcquisitionJournal(Write("sig.dvj", {'D', 'V', 'J', 'O', 'U', 'R', 'N', '1'})), TFileError);
}

// Opening a journal on a profile that already has traces writes them all. The profile's
// need-for-save and is-new flags stay set.
TEST_F(AcquisitionJournalTest, AJournalOfAProfileWithTracesStartsWithAllOfThem) {
  T2Dview profile(&env);
  for (int i = 0; i < 3; ++i) profile.AppendTrace(TraceOf(i));
  profile.Settings().SetNeedForSave(true);
  profile.Settings().SetIsNew(true);
  TAcquisitionJournal journal(dir.string(), profile, [] { return 0; }, 0);
  EXPECT_TRUE(profile.Settings().NeedForSave()) << "journaling is no save";
  EXPECT_TRUE(profile.Settings().IsNew());
  EXPECT_EQ(ReadAcquisitionJournal(journal.Path()).samples, profile.RawData());
}

// A journal file stays until Remove, and FindJournals lists each one in the folder. A folder that
// does not exist gives an empty list.
TEST_F(AcquisitionJournalTest, StaysUntilRemovedAndIsFoundInItsFolder) {
  const std::string path = Journal(1);
  EXPECT_EQ(FindJournals((dir / "journals").string()), std::vector<std::string>{path});
  T2Dview profile(&env);
  TAcquisitionJournal journal((dir / "journals").string(), profile, [] { return 0; }, 0);
  EXPECT_EQ(FindJournals((dir / "journals").string()).size(), 2u);
  journal.Remove();
  EXPECT_FALSE(std::filesystem::exists(journal.Path()));
  EXPECT_TRUE(FindJournals((dir / "nowhere").string()).empty());
}

}  // namespace
}  // namespace dorvane::test
