/*
 * Checks the top axis of the profile view: which title and which kind of label follow from
 * markers, wheel step and proportional mode, how distance and trace-number labels are printed, how
 * sample numbers become nanoseconds, and how marker labels get their text, are thinned out and are
 * hit by the pointer. Most cases pass plain values straight to free functions. Only the nanosecond
 * case builds settings through the profile fixture, setting a span and an over-step first.
 */
#include "view/render/axis_labels.h"

#include <gtest/gtest.h>

#include "profile/profile_fixture.h"
#include "profile/settings_data.h"

namespace dorvane {
namespace {

using AxisLabelsTest = test::ProfileTest;

// The arguments follow the field order of TTopAxisSetup. Version 8 is the one whose distances are
// divided by the factor; the distance table shows that version 6 is not divided.
TTopAxisSetup Axis(bool markers, TMarkerText text, std::int32_t step, std::uint8_t version = 8, bool proportional = false,
                    double factor = 1.0) {
  return {markers, text, step, version, proportional, factor};
}

TEST(TopAxis, TitleAndLabelsFollowMarkersStepAndMode) {
  struct Case {
    TTopAxisSetup setup;
    TTopAxisTitle title;
    TTopAxisLabels labels;
  };
  // With markers off, the labels are values and become trace numbers only in proportional mode
  // with a nonzero factor and a nonzero step. With markers on and step 0, the title follows the
  // marker text and no labels are drawn. Markers with a nonzero step switch to distance whatever
  // the text.
  const Case cases[] = {
      {Axis(false, TMarkerText::Number, 0), TTopAxisTitle::Traces, TTopAxisLabels::Values},
      {Axis(false, TMarkerText::Number, 100), TTopAxisTitle::Traces, TTopAxisLabels::Values},
      {Axis(false, TMarkerText::Number, 100, 8, true, 2.0), TTopAxisTitle::Traces, TTopAxisLabels::TraceNumbers},
      {Axis(false, TMarkerText::Number, 100, 8, true, 0.0), TTopAxisTitle::Traces, TTopAxisLabels::Values},
      {Axis(false, TMarkerText::Number, 0, 8, true, 1.0), TTopAxisTitle::Traces, TTopAxisLabels::Values},
      {Axis(true, TMarkerText::Number, 0), TTopAxisTitle::MarkersNumbers, TTopAxisLabels::None},
      {Axis(true, TMarkerText::Distance, 0), TTopAxisTitle::DistanceMetres, TTopAxisLabels::None},
      {Axis(true, TMarkerText::Comment, 0), TTopAxisTitle::MarkersComments, TTopAxisLabels::None},
      {Axis(true, TMarkerText::Number, 50), TTopAxisTitle::DistanceMetres, TTopAxisLabels::Distance},
      {Axis(true, TMarkerText::Comment, 50, 8, true, 2.0), TTopAxisTitle::DistanceMetres, TTopAxisLabels::Distance},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.setup.showMarkers << " " << static_cast<int>(c.setup.markerText) << " "
                                      << c.setup.stepOfWheel << " " << c.setup.proportional);
    EXPECT_EQ(TopAxisTitleOf(c.setup), c.title);
    EXPECT_EQ(TopAxisLabelsOf(c.setup), c.labels);
    // Marker mode is expected exactly when no axis labels are drawn, which ties the three queries
    // together.
    EXPECT_EQ(MarkerMode(c.setup), c.labels == TTopAxisLabels::None);
  }
}

TEST(TopAxis, DistanceLabels) {
  struct Case {
    std::int64_t n;
    TTopAxisSetup setup;
    char separator;
    const char* text;
  };
  // A distance is value × step / 1000, divided by the factor only in proportional mode with
  // version 8 and a nonzero factor. For example, 25 × 100 / 1000 = 2.5 prints "2.50" and becomes
  // "1.25" at factor 2; −3 × 50 gives −0.15. The large row gives 1234.57, cut to five significant
  // digits as 1234.6 before two decimals are printed.
  const Case cases[] = {
      {25, Axis(true, TMarkerText::Number, 100), '.', "2.50"},
      {25, Axis(true, TMarkerText::Number, 100, 8, true, 2.0), '.', "1.25"},
      {25, Axis(true, TMarkerText::Number, 100, 6, true, 2.0), '.', "2.50"},  // older files: never divided
      {25, Axis(true, TMarkerText::Number, 100), ',', "2,50"},
      {0, Axis(true, TMarkerText::Number, 100), '.', "0.00"},
      {-3, Axis(true, TMarkerText::Number, 50), '.', "-0.15"},
      {123457, Axis(true, TMarkerText::Number, 10), '.', "1234.60"},  // 5 significant digits, then two decimals
      {10, Axis(true, TMarkerText::Number, 100, 8, true, 0.0), '.', "1.00"},  // no factor: not divided
  };
  // After the loop, 3,000,000 × 1000 = 3,000,000,000 wraps in 32 bits to −1,294,967,296 before the
  // division by 1000.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(DistanceLabel(c.n, c.setup, c.separator), c.text);
  }
  // The product of value and step is 32-bit, as the file's fields are.
  EXPECT_EQ(DistanceOfValue(3000000, Axis(true, TMarkerText::Number, 1000)), -1294967296 / 1000.0L);
}

TEST(TopAxis, TraceNumbersOfStretchedValues) {
  // Outside proportional mode the value is truncated, so 42.4 gives 42. In proportional mode it is
  // divided by the factor, with halves going to the even neighbour; a factor of 0 leaves the value
  // undivided.
  EXPECT_EQ(TraceOfValue(42.4, false, 1.0), 42);
  EXPECT_EQ(TraceOfValue(10, true, 2.0), 5);
  EXPECT_EQ(TraceOfValue(5, true, 2.0), 2);  // 2.5 rounds to even
  EXPECT_EQ(TraceOfValue(7, true, 2.0), 4);  // 3.5 rounds to even
  EXPECT_EQ(TraceOfValue(7, true, 0.0), 7);
  // LabelInteger also sends halves to even, and −0.4 gives 0, not −0.
  EXPECT_EQ(LabelInteger(2.5), 2);
  EXPECT_EQ(LabelInteger(-0.4), 0);
}

TEST_F(AxisLabelsTest, SampleLabelsInNanoseconds) {
  TSettingData settings(&env);
  settings.Init();
  // With span 500 and over-step 2, the expected times match a scale of 1000 / 1023 ns per sample,
  // rounded. Sample 80 gives 78.2 and sample 1023 lands exactly on 1000.
  settings.SetSpanEntry(settings.Span(), "500");
  settings.SetOverStep(2);
  EXPECT_EQ(TimeOfSample(settings, 80), 78);    // 78.2
  EXPECT_EQ(TimeOfSample(settings, 0), 0);
  EXPECT_EQ(TimeOfSample(settings, 1023), 1000);
  EXPECT_EQ(TimeOfSample(settings, -20), -20);  // above the null line
  // A span entry that is not a number gives no time at all, not zero, so no label can be shown.
  settings.SetSpanEntry(settings.Span(), "n/a");
  EXPECT_EQ(TimeOfSample(settings, 80), std::nullopt);
}

TEST(Markers, LabelTexts) {
  const TMarkTopo marker{"Pipe", 10, 250, 0};
  EXPECT_EQ(MarkerLabel(TMarkerText::Number, 3, marker, '.'), "3");
  // The distance text is the marker's third field divided by 100 with trailing zeros dropped: 250
  // gives 2.5, 300 gives 3 and −5 gives −0.05. The separator replaces the point.
  EXPECT_EQ(MarkerLabel(TMarkerText::Distance, 3, marker, '.'), "2.5");
  EXPECT_EQ(MarkerLabel(TMarkerText::Distance, 3, marker, ','), "2,5");
  EXPECT_EQ(MarkerLabel(TMarkerText::Distance, 3, TMarkTopo{"", 0, 300, 0}, '.'), "3");
  EXPECT_EQ(MarkerLabel(TMarkerText::Distance, 3, TMarkTopo{"", 0, -5, 0}, '.'), "-0.05");
  EXPECT_EQ(MarkerLabel(TMarkerText::Comment, 3, marker, '.'), "Pipe");
  EXPECT_EQ(MarkerLabel(TMarkerText::Comment, 3, TMarkTopo{}, '.'), "");
}

TEST(Markers, LabelsThatWouldOverlapAreSkipped) {
  struct Case {
    std::vector<TMarkerPlace> places;
    std::vector<bool> drawn;
  };
  // Each place is an x and a label width. A label is drawn only when its x lies in [67, 500) and
  // beyond the last drawn label's x + width + 10. For example, 77 + 8 + 10 = 95, so 96 is drawn
  // and 95 is not. In the last row, 90 is skipped and 101 is compared with 70 + 20 + 10 = 100.
  const Case cases[] = {
      {{}, {}},
      // markers at traces 10 and 11 at 100 %: the second would overlap the first label
      {{{77, 8}, {78, 8}}, {true, false}},
      // the second lies beyond the first label's end plus 10 pixels
      {{{77, 8}, {96, 8}}, {true, true}},
      {{{77, 8}, {95, 8}}, {true, false}},
      // markers at equal traces: one label
      {{{100, 6}, {100, 6}, {200, 6}}, {true, false, true}},
      // left of the plotting area or at and beyond its right edge
      {{{60, 6}, {67, 6}, {500, 6}, {501, 6}}, {false, true, false, false}},
      // a skipped label does not push the next one
      {{{70, 20}, {90, 5}, {101, 5}}, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.places.size());
    // 67 and 500 are the plotting area's left and right edges.
    EXPECT_EQ(MarkerLabelsDrawn(c.places, 67, 500), c.drawn);
  }
}

TEST(Markers, HotMarkerIsTheFirstWithinFourPixels) {
  // The reach is inclusive: 104 is exactly 4 from 100, and 107 is 4 from 103. When no line is that
  // close the result is −1, and an empty list also gives −1.
  const std::vector<double> lines = {100, 103, 200};
  EXPECT_EQ(HotMarkerAt(lines, 100), 0);
  EXPECT_EQ(HotMarkerAt(lines, 104), 0);   // both within reach: the first in list order
  EXPECT_EQ(HotMarkerAt(lines, 107), 1);
  EXPECT_EQ(HotMarkerAt(lines, 95), -1);   // 5 pixels away
  EXPECT_EQ(HotMarkerAt(lines, 196), 2);
  EXPECT_EQ(HotMarkerAt(lines, 150), -1);
  EXPECT_EQ(HotMarkerAt({}, 100), -1);
}

}  // namespace
}  // namespace dorvane
