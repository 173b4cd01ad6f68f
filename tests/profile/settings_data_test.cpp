/*
 * Checks the settings record on its own. It covers the defaults, how setters clamp values and
 * raise NeedForSave, the stacking limit on Sum and the grid mask. It also covers the span table
 * and media read from span.cfg in the program folder or taken from defaults, and the marker and
 * value lists. Each record is built on the fixture's environment, so a span.cfg written into the
 * test folder is the one it reads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "base/cp1251.h"
#include "profile/settings_data.h"
#include "profile/span_table.h"
#include "profile_fixture.h"

using namespace dorvane;
using dorvane::test::ProfileTest;

using SettingData = ProfileTest;

TEST_F(SettingData, NewRecordHasTheDefaults) {
  TSettingData s(&env);
  // The default caption is a date written as two digits, two digits and four digits joined by
  // underscores.
  EXPECT_TRUE(std::regex_match(s.Caption(), std::regex(R"(\d\d_\d\d_\d{4})")));
  EXPECT_EQ(s.Span(), 5);
  EXPECT_EQ(s.Start(), 0);
  EXPECT_EQ(s.Stop(), 1022);
  EXPECT_EQ(s.OverStep(), 2);
  EXPECT_EQ(s.Sum(), 1);
  EXPECT_EQ(s.LongTrace(), 1022);
  EXPECT_EQ(s.SpeedLight(), 299);
  EXPECT_EQ(s.Version(), 8);
  EXPECT_EQ(s.TypeGPR(), TTypeGPR::JEB2_125);
  EXPECT_EQ(s.GainPoints().Items(), (std::vector<TDot>{{0, 100}, {1020, 100}}));
  EXPECT_FALSE(s.NeedForSave());
  EXPECT_EQ(s.SizeGridOfDots(), 128);

  // A preferred type in the environment sets the type of records made afterwards.
  env.preferredType = TTypeGPR::JEB2_700;
  TSettingData preferred(&env);
  EXPECT_EQ(preferred.TypeGPR(), TTypeGPR::JEB2_700);
}

TEST_F(SettingData, SettersClampAndFlagChanges) {
  TSettingData s(&env);
  // Start is held to 0..1022, stop to start..1022 and overstep to 0..1022.
  s.SetStart(-5);
  EXPECT_EQ(s.Start(), 0);
  s.SetNeedForSave(false);
  s.SetStart(0);
  EXPECT_FALSE(s.NeedForSave()) << "same value leaves the flag alone";
  s.SetStart(2000);
  EXPECT_EQ(s.Start(), 1022);
  EXPECT_TRUE(s.NeedForSave());
  s.SetStart(10);
  s.SetStop(5000);
  EXPECT_EQ(s.Stop(), 1022);
  s.SetStop(3);
  // A stop below the current start of 10 is raised to 10.
  EXPECT_EQ(s.Stop(), 10);
  s.SetOverStep(-1);
  EXPECT_EQ(s.OverStep(), 0);
  s.SetOverStep(1023);
  EXPECT_EQ(s.OverStep(), 1022);

  s.SetNeedForSave(false);
  s.SetLongTrace(77);
  s.SetStepofWheell(5);
  EXPECT_FALSE(s.NeedForSave()) << "LongTrace and StepofWheell have no side effect";
  s.SetCaption("other");
  EXPECT_TRUE(s.NeedForSave());
}

TEST_F(SettingData, StackingIsLimitedToTenThousandSamplesOfSweeps) {
  const struct {
    int start, stop, overStep, sum, stored;
  } cases[] = {{0, 1000, 2, 20, 20}, {0, 1000, 2, 21, 20}, {0, 1022, 2, 1, 1},
               {100, 100, 2, 500, 500}, {0, 1000, 0, 3, 0}, {0, 500, 1, 25, 20}};
  // Sum is cut so sweeps times samples per sweep stay within 10000. At every second position, 1000
  // positions give 500 samples, so 20 is kept and 21 becomes 20. 500 positions at every one give
  // 500 samples, so 25 becomes 20.
  for (const auto& c : cases) {
    TSettingData s(&env);
    // Stop is set first because it is held at or above start.
    s.SetStop(c.stop);
    s.SetStart(c.start);
    s.SetOverStep(c.overStep);
    s.SetSum(c.sum);
    EXPECT_EQ(s.Sum(), c.stored) << c.start << ".." << c.stop << " step " << c.overStep << " sum " << c.sum;
  }
}

TEST_F(SettingData, GridBytesOutsideTheMaskAreIgnored) {
  TSettingData s(&env);
  // The mask holds 128 bytes, indexes 0 to 127. Other indexes are ignored without raising
  // NeedForSave and read as 0.
  s.SetGridByte(128, 9);
  s.SetGridByte(-1, 9);
  EXPECT_FALSE(s.NeedForSave());
  EXPECT_EQ(s.GetGridByte(200), 0);
  s.SetGridByte(127, 0xFF);
  EXPECT_EQ(s.GetGridByte(127), 0xFF);
  EXPECT_TRUE(s.NeedForSave());
  s.ClearGrid();
  EXPECT_EQ(s.GetGridByte(127), 0);
}

TEST_F(SettingData, TimeAxisFromTheDefaultSurveyWindowTable) {
  TSettingData s(&env);  // no span.cfg in this program folder
  EXPECT_EQ(s.SpanTable().front(), "750");
  EXPECT_EQ(s.SpanTable().back(), "50");
  // Span 5 of the default table is 500 ns across 1023 positions. At every second position, 100
  // samples reach position 200, and 200 × 500 / 1023 ≈ 97.75, rounded to 98.
  EXPECT_NEAR(static_cast<double>(s.SampleToTime(100)), 97.75, 0.01);
  EXPECT_EQ(s.SampleToTimeRounded(100), 98);
  EXPECT_EQ(s.PosToTime(1023), 500);
  EXPECT_EQ(TypeGPRName(7).English(), "Unknown");
  EXPECT_EQ(TypeGPRName(1).English(), "JEB2-300");
}

TEST_F(SettingData, SurveyWindowsAndMediaComeFromSpanCfg) {
  // span.cfg is written in CP1251, with a section per radar type and a media list per language.
  std::ofstream(dir / "span.cfg", std::ios::binary)
      << Utf8ToCp1251("[spanJEB2_300]\n0=111\n5=abc\n6=0\n7=70000\n[mediumEN]\nAir=299\nClay=90\n[mediumRU]\nВоздух=299\nГлина=90\n");
  env.preferredType = TTypeGPR::JEB2_300;
  TSettingData s(&env);
  EXPECT_EQ(s.SpanTable()[0], "111");
  EXPECT_EQ(s.SpanTable()[1], "700");
  EXPECT_EQ(s.SpanTable()[5], "500") << "an entry that is no survey window falls back to its default";
  // An entry of 0 or 70000 also falls back to its default, 450 or 400.
  EXPECT_EQ(s.SpanTable()[6], "450");
  EXPECT_EQ(s.SpanTable()[7], "400");
  EXPECT_EQ(s.PosToTime(1023), 500);
  s.SetTypeGPR(TTypeGPR::unknown);
  s.LoadSpanTable();
  EXPECT_EQ(s.SpanTable()[0], "750");

  // 1033 and 1049 are the Windows language codes for English and Russian.
  const auto english = LoadMedia(dir.string(), 1033);
  const auto russian = LoadMedia(dir.string(), 1049);
  ASSERT_EQ(english.size(), 2u);
  ASSERT_EQ(russian.size(), 2u);
  EXPECT_EQ(english[1].name, "Clay");
  EXPECT_EQ(russian[1].name, "Глина");
  EXPECT_EQ(russian[1].speed, 90);
}

TEST(ShippedSpanCfg, MediaListsAgreeInBothLanguages) {
  const auto english = LoadMedia(DORVANE_BIN_DIR, 1033);
  const auto russian = LoadMedia(DORVANE_BIN_DIR, 1049);
  ASSERT_GE(english.size(), 9u);
  ASSERT_EQ(english.size(), russian.size());
  EXPECT_EQ(english[0].name, "Air");
  // Media pair up by index, so both languages must give the same speed for the same entry.
  for (std::size_t i = 0; i < english.size(); ++i) EXPECT_EQ(english[i].speed, russian[i].speed) << english[i].name;
  for (auto type : {TTypeGPR::JEB2_125, TTypeGPR::JEB2_300, TTypeGPR::JEB2_700})
    for (const auto& text : LoadSpanTable(DORVANE_BIN_DIR, type)) EXPECT_GT(std::stoi(text), 0);
}

TEST_F(SettingData, LongPaletteNameIsCutWithOneMessage) {
  TSettingData s(&env);
  int notified = 0;
  s.OnPaletteNameChanged = [&] { ++notified; };
  s.SetPalName(std::string(130, 'p'));
  // Only the first 120 characters are kept.
  EXPECT_EQ(s.PalName(), std::string(120, 'p'));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Name file of palette can not be more 120 chars!"});
  EXPECT_EQ(notified, 1);
  // A palette name is not part of the profile file, and setting it does not raise NeedForSave.
  EXPECT_FALSE(s.NeedForSave());
}

TEST_F(SettingData, MarkersStaySortedOnAddNotOnEdit) {
  TSettingData s(&env);
  TTopoData& m = s.Markers();
  for (std::int16_t trace : {40, 10, 25}) m.AddMarker(trace, 0, "", 0);
  EXPECT_EQ(m.GetTrace(0), 10);
  EXPECT_EQ(m.GetTrace(1), 25);
  EXPECT_EQ(m.GetTrace(2), 40);
  m.EditMarker(0, 50, "moved", 3, 4);
  EXPECT_EQ(m.GetTrace(0), 50) << "an edit does not re-sort";
  EXPECT_EQ(m.GetMarkerDescription(0), "moved");
  EXPECT_FALSE(s.NeedForSave()) << "adding and editing leave NeedForSave alone";
  m.AddMarker(30, 0, "", 0);
  // Adding re-sorts the whole list and moves the edited marker at 50 to the end.
  EXPECT_EQ(m.GetTrace(0), 25);
  EXPECT_EQ(m.GetTrace(3), 50);
  m.DeleteMarker(0);
  // Of add, edit and delete, only deleting raises NeedForSave.
  EXPECT_TRUE(s.NeedForSave());
  EXPECT_EQ(m.Count(), 3);
}

TEST(ValueLists, PutPastTheEndPadsWithZeroPoints) {
  TDotArray dots;
  dots.Put(3, {7, 8});
  EXPECT_EQ(dots.Items(), (std::vector<TDot>{{0, 0}, {0, 0}, {0, 0}, {7, 8}}));
  // Get past the end returns a zero point without growing the list.
  EXPECT_EQ(dots.Get(9), (TDot{0, 0}));
  dots.Put(1, {5, 5});
  EXPECT_EQ(dots.Count(), 4);
  EXPECT_EQ(dots.Get(1), (TDot{5, 5}));
  TByteArray bytes;
  bytes.Put(2, 9);
  EXPECT_EQ(bytes.Items(), (std::vector<std::uint8_t>{0, 0, 9}));
}
