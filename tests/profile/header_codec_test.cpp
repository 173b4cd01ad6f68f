/*
 * Checks the profile header codec byte for byte. It covers the size and layout of written settings
 * and profile files, the round trip of every stored field, which fields each header version
 * carries, how a load refuses damaged files, and the probe that reads only the signature and
 * version. Most tests build a file with BuildProfile from THeaderFields, write it into the
 * fixture's folder, and load it through T2Dview or TSettingData. They then compare the record, the
 * samples and the returned TLoadResult. A load reports failure only through that result, so
 * several tests end by checking that no text reached the collected user messages.
 */
#include <gtest/gtest.h>

#include "base/byte_stream.h"
#include "base/cp1251.h"
#include "header_builder.h"
#include "base/file_stream.h"
#include "profile/header_probe.h"
#include "profile/profile_container.h"
#include "profile/stream_string.h"
#include "profile_fixture.h"

using namespace dorvane;
using dorvane::test::BuildProfile;
using dorvane::test::ProfileTest;
using dorvane::test::THeaderFields;

namespace {

// Reads a little-endian 32-bit value. The top byte is widened to unsigned before its 24-bit shift,
// so a set high bit does not shift into the sign of an int.
std::int32_t I32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// English text of the Damaged status. The length-mismatch text differs from it by a trailing
// exclamation mark.
const std::string kDestroyed = "File is destroyed or format is not correct";

}  // namespace

using HeaderCodec = ProfileTest;

// A ten-byte caption gives a 117-byte file. Bytes 0-3 hold the signature, 4-7 the file length, and
// 8-11 the offset where samples start, which equals the length when there are none. Byte 12 holds
// the version, 8 for a new record.
TEST_F(HeaderCodec, SettingsFileOfADefaultRecordIs117Bytes) {
  TSettingData s(&env);
  s.SetCaption("0123456789");
  const std::string path = (dir / "a.stt").string();
  s.SaveToFile(path);
  const auto bytes = Read(path);
  ASSERT_EQ(bytes.size(), 117u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "ZARN");
  EXPECT_EQ(I32At(bytes, 4), 117);
  EXPECT_EQ(I32At(bytes, 8), 117);
  EXPECT_EQ(bytes[12], 8);
  EXPECT_EQ(s.FileName(), path);
  EXPECT_FALSE(s.NeedForSave());
}

// Samples follow the 117-byte header. Two traces of 1022 int16 samples add 2 × 1022 × 2 = 4088
// bytes, so the file is 117 + 4088 = 4205 bytes, while the data offset stays 117.
TEST_F(HeaderCodec, ProfileOfTwoTracesIs4205Bytes) {
  T2Dview profile(&env);
  profile.Settings().SetCaption("0123456789");
  std::vector<std::int16_t> trace(1022);
  // Values start at -15000 and rise by 31, staying inside the int16 range: the last is 1021 × 31 -
  // 15000 = 16651.
  for (int i = 0; i < 1022; ++i) trace[i] = static_cast<std::int16_t>(i * 31 - 15000);
  profile.AppendTrace(trace);
  profile.AppendTrace(trace);
  const std::string path = (dir / "two.zarn").string();
  profile.SaveToFile(path);
  const auto bytes = Read(path);
  ASSERT_EQ(bytes.size(), 4205u);
  EXPECT_EQ(I32At(bytes, 4), 4205);
  EXPECT_EQ(I32At(bytes, 8), 117);
}

TEST_F(HeaderCodec, EveryStoredFieldRoundTrips) {
  T2Dview original(&env);
  TSettingData& s = original.Settings();
  s.SetCaption("Профиль № 3");
  s.SetSpan(11);
  // Stop is set before start because SetStop holds stop at or above the current start. With start
  // still 0, stop 900 is kept, and start 100 then lies below it.
  s.SetStop(900);
  s.SetStart(100);
  s.SetOverStep(3);
  s.SetSum(4);
  s.SetSpeedLight(120);
  s.SetSpanEntry(11, "64000");
  // Put at index 2 adds a third gain point after the two default ones.
  s.GainPoints().Put(2, {1023, 900});
  s.Markers().AddMarker(9, 450, "труба", -20);
  // AddMarker keeps markers sorted by trace, so this one lands before trace 9. Its empty
  // description is stored as well.
  s.Markers().AddMarker(2, 100, "", 0);
  s.SetTypeGPR(TTypeGPR::JEB2_700);
  s.SetStepofWheell(33);
  s.SetNullShift(12);
  s.SetDirection(TDirection::back);
  s.SetPalName("rainbow.pal");
  s.SetGridByte(3, 0x55);
  // A three-sample trace sets LongTrace to 3, which the loaded record must report.
  original.AppendTrace(std::vector<std::int16_t>{1, -2, 3});
  const std::string path = (dir / "all.zarn").string();
  original.SaveToFile(path);

  T2Dview loaded(&env);
  EXPECT_TRUE(loaded.LoadFromFile(path).Loaded());
  const TSettingData& r = loaded.Settings();
  EXPECT_EQ(r.Caption(), "Профиль № 3");
  EXPECT_EQ(r.Span(), 11);
  EXPECT_EQ(r.Start(), 100);
  EXPECT_EQ(r.Stop(), 900);
  EXPECT_EQ(r.LongTrace(), 3);
  EXPECT_EQ(r.OverStep(), 3);
  EXPECT_EQ(r.Sum(), 4);
  EXPECT_EQ(r.SpeedLight(), 120);
  EXPECT_EQ(r.SpanTable(), s.SpanTable());
  EXPECT_EQ(r.GainPoints(), s.GainPoints());
  EXPECT_EQ(r.Markers().TopoDataArray(), s.Markers().TopoDataArray());
  EXPECT_EQ(r.TypeGPR(), TTypeGPR::JEB2_700);
  EXPECT_EQ(r.StepofWheell(), 33);
  EXPECT_EQ(r.NullShift(), 12);
  EXPECT_EQ(r.Direction(), TDirection::back);
  EXPECT_EQ(r.FileName(), path);
  EXPECT_EQ(loaded.RawData(), original.RawData());
  // not held by the profile file
  EXPECT_EQ(r.PalName(), "");
  // The grid byte comes back as 0 and the palette name as empty, whatever the saved record held.
  EXPECT_EQ(r.GetGridByte(3), 0);
  EXPECT_FALSE(r.NeedForSave());
  EXPECT_FALSE(loaded.DataChanged());
  // A good load tells the user nothing.
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(HeaderCodec, OverlongTextsAreCutTo255BytesSoTheFileStaysReadable) {
  TSettingData s(&env);
  s.SetCaption(std::string(300, 'c'));
  // Four hundred copies of a Cyrillic letter take 800 bytes in UTF-8 but 400 in CP1251, so the cut
  // is measured in CP1251 bytes.
  s.Markers().AddMarker(1, 0, [] { std::string s; for (int i = 0; i < 400; ++i) s += "Ж"; return s; }(), 0);
  const std::string path = (dir / "long.stt").string();
  s.SaveToFile(path);
  TSettingData r(&env);
  ASSERT_TRUE(r.LoadFromFile(path).Loaded());
  // Each text is written after a single length byte, so 255 bytes is the most a stored string
  // holds; the 300-byte caption keeps its first 255.
  EXPECT_EQ(r.Caption(), std::string(255, 'c'));
  EXPECT_EQ(Utf8ToCp1251(r.Markers().GetMarkerDescription(0)).size(), 255u);
}

TEST_F(HeaderCodec, EarlierAndLaterVersionsReadTheirOwnFields) {
  THeaderFields f;
  // Markers are written out of trace order; from version 2 on the reader returns them sorted as
  // 10, 20, 30.
  f.markers = {{30, 5, 6, "c"}, {10, 1, 2, "a"}, {20, 3, 4, "b"}};
  f.samples = {1, 2, 3, 4, 5, 6, 7, 8};
  struct Expect {
    int version;
    TTypeGPR type;
    int wheel, nullShift;
    TDirection direction;
    bool shifts, descriptions;
  };
  // The record starts with wheel 999, null shift 0, forth: fields a version lacks keep those values.
  const Expect cases[] = {
      {0, TTypeGPR::unknown, 999, 0, TDirection::forth, false, false},
      {2, TTypeGPR::unknown, 999, 0, TDirection::forth, false, false},
      {3, TTypeGPR::unknown, 999, 0, TDirection::forth, false, true},
      {4, TTypeGPR::unknown, 999, 0, TDirection::forth, true, true},
      {5, TTypeGPR::JEB2_700, 999, 0, TDirection::forth, true, true},
      {6, TTypeGPR::JEB2_700, 250, 0, TDirection::forth, true, true},
      {7, TTypeGPR::JEB2_700, 25, 0, TDirection::forth, true, true},
      {8, TTypeGPR::JEB2_700, 25, 7, TDirection::back, true, true},
      {12, TTypeGPR::JEB2_700, 25, 7, TDirection::back, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version));
    f.version = c.version;
    // From version 9 on the header carries 40 bytes the reader does not know; it reaches the
    // samples through the data offset.
    f.extraHeaderBytes = c.version >= 9 ? 40 : 0;
    const std::string path = Write("v.zarn", BuildProfile(f));
    T2Dview p(&env);
    p.Settings().SetStepofWheell(999);
    ASSERT_TRUE(p.LoadFromFile(path).Loaded());
    const TSettingData& s = p.Settings();
    EXPECT_EQ(s.Version(), c.version);
    EXPECT_EQ(s.TypeGPR(), c.type);
    // From the same built fields, version 6 yields a wheel step of 250 where 7 and later yield 25,
    // as the table expects.
    EXPECT_EQ(s.StepofWheell(), c.wheel);
    EXPECT_EQ(s.NullShift(), c.nullShift);
    EXPECT_EQ(s.Direction(), c.direction);
    EXPECT_EQ(s.SpanTable()[0], "300");
    EXPECT_EQ(s.GainPoints().Get(1), (TDot{1020, 200}));
    EXPECT_EQ(p.RawData(), f.samples) << "samples start at the file's own data offset";
    // Before version 2 the header holds no markers.
    if (c.version < 2) {
      EXPECT_EQ(s.Markers().Count(), 0);
      continue;
    }
    ASSERT_EQ(s.Markers().Count(), 3);
    EXPECT_EQ(s.Markers().GetTrace(0), 10);
    EXPECT_EQ(s.Markers().GetTrace(2), 30);
    // Shifts are read from version 4 on and descriptions from version 3; earlier versions leave
    // them 0 and empty.
    EXPECT_EQ(s.Markers().GetShiftHor(0), c.shifts ? 1 : 0);
    EXPECT_EQ(s.Markers().GetShiftVer(2), c.shifts ? 6 : 0);
    EXPECT_EQ(s.Markers().GetMarkerDescription(1), c.descriptions ? "b" : "");
  }
  EXPECT_TRUE(messages.texts.empty());
}

// A version 12 file loads and keeps 12. Saving writes a version 8 header, drops the 40 unknown
// bytes, and sets the record's version to 8.
TEST_F(HeaderCodec, SavingALaterVersionWritesVersion8) {
  THeaderFields f;
  f.version = 12;
  f.extraHeaderBytes = 40;
  f.samples = {9, 9, 9, 9};
  T2Dview p(&env);
  p.LoadFromFile(Write("later.zarn", BuildProfile(f)));
  ASSERT_EQ(p.Settings().Version(), 12);
  const std::string path = (dir / "again.zarn").string();
  p.SaveToFile(path);
  EXPECT_EQ(p.Settings().Version(), 8);
  T2Dview r(&env);
  r.LoadFromFile(path);
  EXPECT_EQ(r.Settings().Version(), 8);
  EXPECT_EQ(r.RawData(), f.samples);
  // The saved file is shorter by exactly the 40 skipped header bytes.
  EXPECT_EQ(Read(path).size(), BuildProfile(f).size() - 40);
}

TEST_F(HeaderCodec, MarkerEditedOutOfOrderIsWrittenFirstAndReadLast) {
  TSettingData s(&env);
  s.SetCaption("");
  s.Markers().AddMarker(10, 0, "ten", 0);
  s.Markers().AddMarker(20, 0, "twenty", 0);
  s.Markers().EditMarker(0, 50, "fifty", 0, 0);
  const std::string path = (dir / "m.stt").string();
  s.SaveToFile(path);
  const auto bytes = Read(path);
  // The first marker starts at offset 97. Before it come 13 fixed bytes, the one length byte of
  // the empty caption and 59 bytes of fields up to the gain count. Then follow the 4-byte gain
  // count, the two default gain points in 16 bytes and the 4-byte marker count.
  const std::size_t firstMarker = 13 + 1 + 1 + 24 + 4 + 30 + 4 + 16 + 4;
  EXPECT_EQ(bytes[firstMarker], 50) << "the edited marker is written where it stands";
  TSettingData r(&env);
  r.LoadFromFile(path);
  // Reading sorts by trace, so 20 comes first and the edited 50 second.
  EXPECT_EQ(r.Markers().GetTrace(0), 20);
  EXPECT_EQ(r.Markers().GetMarkerDescription(1), "fifty");
}

// Every row of the reader's failure table, and the damaged headers it must refuse without reading past the end.
// The reader tells its caller, not the user.
TEST_F(HeaderCodec, RejectedFilesGiveNotValidAndTheirResult) {
  const auto good = BuildProfile(THeaderFields{.samples = {1, 2, 3, 4}});
  auto badSignature = good;
  // Byte 3 is the last signature letter; a lower-case n fails the case-sensitive check.
  badSignature[3] = 'n';
  auto truncated = good;
  // Dropping one byte leaves the length field one greater than the file.
  truncated.pop_back();
  // Sixteen span entries is a table count the reader refuses.
  auto tooManyEntries = BuildProfile(THeaderFields{.table = std::vector<std::uint16_t>(16, 300)});
  auto hugeMarkers = good;
  auto hugeGain = good;
  // Offset of the 4-byte gain count: past the 13 fixed bytes, the caption with its length byte,
  // and 59 bytes of fields.
  const std::size_t gainCount = 13 + 1 + 6 + 1 + 24 + 4 + 30;
  // A top byte of 0x7F makes the gain count more than two billion, far beyond the file.
  hugeGain[gainCount + 3] = 0x7F;
  // The marker count follows the 4-byte gain count and two gain points of 8 bytes each.
  const std::size_t markerCount = gainCount + 4 + 16;
  // 0x40 in the third byte makes the count at least 0x400000, over four million markers.
  hugeMarkers[markerCount + 2] = 0x40;
  auto negativeMarkers = good;
  // 0xFF in the top byte makes the signed count negative.
  negativeMarkers[markerCount + 3] = 0xFF;
  auto badOffset = good;
  // 0x10 in the third byte of the data offset moves it past 1048576, beyond the end of the file.
  badOffset[10] = 0x10;
  // Span 15 lies outside the span table.
  auto badSpan = BuildProfile(THeaderFields{.span = 15});

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    TLoadStatus status;
    std::string message;
  } cases[] = {
      {"signature", badSignature, TLoadStatus::NotZarnFile, "Format is not correct"},
      {"length", truncated, TLoadStatus::LengthMismatch, "File is destroyed or format is not correct!"},
      {"table count", tooManyEntries, TLoadStatus::Damaged, kDestroyed},
      {"gain bytes", hugeGain, TLoadStatus::Damaged, kDestroyed},
      {"marker count", hugeMarkers, TLoadStatus::Damaged, kDestroyed},
      {"negative marker count", negativeMarkers, TLoadStatus::Damaged, kDestroyed},
      {"data offset", badOffset, TLoadStatus::Damaged, kDestroyed},
      {"span index", badSpan, TLoadStatus::Damaged, kDestroyed},
      {"empty file", {}, TLoadStatus::NotZarnFile, "Format is not correct"},
  };
  // Each file is loaded once as a profile and once as a bare settings record. Both must give the
  // same status and text and mark the caption Not Valid, and the profile must keep no samples.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write("bad.zarn", c.bytes);
    T2Dview p(&env);
    const TLoadResult profileResult = p.LoadFromFile(path);
    EXPECT_EQ(profileResult.status, c.status);
    EXPECT_EQ(profileResult.message.English(), c.message);
    EXPECT_FALSE(profileResult.Loaded());
    EXPECT_EQ(p.Settings().Caption(), "Not Valid");
    EXPECT_EQ(p.RawSize(), 0);
    EXPECT_TRUE(p.RawData().empty());
    TSettingData s(&env);
    const TLoadResult settingsResult = s.LoadFromFile(path);
    EXPECT_EQ(settingsResult.status, c.status);
    EXPECT_EQ(settingsResult.message.English(), c.message);
    EXPECT_EQ(s.Caption(), "Not Valid");
  }
  EXPECT_TRUE(messages.texts.empty());
}

// Files of every header version and of later ones are taken; the result carries no message.
TEST_F(HeaderCodec, GoodFilesOfEveryVersionAreLoaded) {
  // Versions 9 and 12 stand for headers later than 8, each with 40 extra header bytes.
  for (const int version : {0, 1, 2, 5, 8, 9, 12}) {
    SCOPED_TRACE("version " + std::to_string(version));
    THeaderFields f;
    f.version = version;
    f.extraHeaderBytes = version >= 9 ? 40 : 0;
    f.samples = {1, 2, 3, 4};
    const std::string path = Write("v.zarn", BuildProfile(f));
    T2Dview p(&env);
    const TLoadResult result = p.LoadFromFile(path);
    EXPECT_TRUE(result.Loaded());
    EXPECT_EQ(result.status, TLoadStatus::Loaded);
    EXPECT_TRUE(result.message.Empty());
    EXPECT_EQ(p.RawData(), f.samples);
    // The probe reports the version byte as written.
    EXPECT_EQ(ProbeHeader(path).version, version);
  }
  EXPECT_TRUE(messages.texts.empty());
}

// A rejected header leaves every field read before the failure at the file's value, not at the value the
// record held before the read.
TEST_F(HeaderCodec, RejectedHeaderKeepsTheFieldsReadBeforeTheFailure) {
  // The first load fills the record with values unlike the damaged file's, so each field shows
  // which of the two loads set it.
  THeaderFields before;
  before.caption = "before";
  before.start = 10;
  before.stop = 500;
  before.sum = 3;
  before.gain = {{5, 6}};
  before.markers = {{9, 0, 0, "old"}};
  before.typeGPR = 0;
  before.wheel = 40;
  before.nullShift = 3;
  before.direction = 0;
  THeaderFields file;
  file.start = 20;
  file.stop = 900;
  file.sum = 8;
  file.samples = {1, 2, 3, 4};
  // The same offsets as in the rejected-files test, taken from the caption actually built.
  const std::size_t gainCount = 13 + 1 + file.caption.size() + 1 + 24 + 4 + 30;
  const std::size_t markerCount = gainCount + 4 + 16;
  auto markersBeyondTheEnd = BuildProfile(file);
  markersBeyondTheEnd[markerCount + 2] = 0x40;
  auto gainBeyondTheEnd = BuildProfile(file);
  // 0x40 in byte 2 pushes the gain count past the end of the file, as the same byte does for the
  // marker count above.
  gainBeyondTheEnd[gainCount + 2] = 0x40;
  auto spanOutsideTheTable = file;
  spanOutsideTheTable.span = 15;

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int markers;
    TTypeGPR type;
    bool tailRead;  // the failure comes after the wheel step, null shift and direction
  } cases[] = {
      {"gain byte count", gainBeyondTheEnd, 1, TTypeGPR::JEB2_125, false},
      {"marker count", markersBeyondTheEnd, 0, TTypeGPR::unknown, false},
      {"span index", BuildProfile(spanOutsideTheTable), 0, TTypeGPR::JEB2_700, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    T2Dview p(&env);
    ASSERT_TRUE(p.LoadFromFile(Write("before.zarn", BuildProfile(before))).Loaded());
    messages.texts.clear();
    EXPECT_EQ(p.LoadFromFile(Write("damaged.zarn", c.bytes)).message.English(), kDestroyed);
    const TSettingData& s = p.Settings();
    EXPECT_EQ(s.Caption(), "Not Valid");
    EXPECT_EQ(s.Start(), 20);
    EXPECT_EQ(s.Stop(), 900);
    EXPECT_EQ(s.Sum(), 8);
    ASSERT_GE(s.GainPoints().Count(), 1);
    EXPECT_EQ(s.GainPoints().Items().front(), (TDot{0, 100})) << "the points read before the failure";
    // With the gain count failing, the earlier profile's one marker is left; the other two
    // failures leave none.
    EXPECT_EQ(s.Markers().Count(), c.markers);
    EXPECT_EQ(s.TypeGPR(), c.type);
    // The values 25, 7 and back are the built file's tail; 40, 3 and forth are the earlier
    // profile's.
    EXPECT_EQ(s.StepofWheell(), c.tailRead ? 25 : 40);
    EXPECT_EQ(s.NullShift(), c.tailRead ? 7 : 3);
    EXPECT_EQ(s.Direction(), c.tailRead ? TDirection::back : TDirection::forth);
  }
}

// The probe reads the signature and the version byte only: a damaged body does not change its answer.
TEST_F(HeaderCodec, ProbeTellsZarnFilesAndTheirVersion) {
  // Byte 10 lies in the data offset, so the body is damaged while the signature and version byte
  // stay intact.
  auto damaged = BuildProfile(THeaderFields{.version = 7, .samples = {1, 2}});
  damaged[10] = 0x7F;
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool isZarnFile;
    std::optional<std::uint8_t> version;
  } cases[] = {
      {"profile", BuildProfile(THeaderFields{.version = 4}), true, 4},
      {"later version", BuildProfile(THeaderFields{.version = 12, .extraHeaderBytes = 40}), true, 12},
      {"damaged body", damaged, true, 7},
      {"signature alone", {'Z', 'A', 'R', 'N'}, true, std::nullopt},
      {"other signature", {'Z', 'A', 'R', 'X', 0, 0, 0, 0, 0, 0, 0, 0, 8}, false, std::nullopt},
      {"lower case", {'z', 'a', 'r', 'n', 0, 0, 0, 0, 0, 0, 0, 0, 8}, false, std::nullopt},
      {"short", {'Z', 'A'}, false, std::nullopt},
      {"empty", {}, false, std::nullopt},
  };
  // Four signature bytes alone make a ZARN file without a version. A wrong or lower-case signature
  // does not, even with a version byte present.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const THeaderProbe probe = ProbeHeader(Write("p.stt", c.bytes));
    EXPECT_EQ(probe.isZarnFile, c.isZarnFile);
    EXPECT_EQ(probe.version, c.version);
  }
  // A missing file throws instead of giving a probe result.
  EXPECT_THROW(ProbeHeader((dir / "absent.stt").string()), TFileError);
}

TEST_F(HeaderCodec, DirectionOutsideItsRangeReadsAsForth) {
  T2Dview p(&env);
  // A direction byte of 7 lies outside the enum and reads as forth, and the load still succeeds.
  EXPECT_TRUE(p.LoadFromFile(Write("d.zarn", BuildProfile(THeaderFields{.direction = 7}))).Loaded());
  EXPECT_EQ(p.Settings().Direction(), TDirection::forth);
}

// A stream string is one length byte followed by that many bytes. A length of 10 with only four
// bytes left throws TStreamError rather than giving a short text.
TEST(StreamString, BytesOnTheWireAndReadsPastTheEnd) {
  TMemoryStream s;
  WriteStreamString(s, "");
  WriteStreamString(s, "abc");
  EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{0, 3, 'a', 'b', 'c'}));
  s.Seek(0);
  EXPECT_EQ(ReadStreamString(s), "");
  EXPECT_EQ(ReadStreamString(s), "abc");
  TMemoryStream shortStream({10, 'a', 'b', 'c', 'd'});
  EXPECT_THROW(ReadStreamString(shortStream), TStreamError);
}
