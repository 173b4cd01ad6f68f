/*
 * Types keys into a TDigitEdit to check which characters it keeps, and sends focus-out events to
 * check that leaving clamps the text to the bounds and emits Left each time.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "ui/digit_edit.h"

using dorvane::TDigitEdit;

namespace {

QString Typed(TDigitEdit& edit, const QString& keys) {
  edit.clear();
  // Each character is sent as one key click; toLatin1 limits the keys to single-byte characters.
  for (QChar c : keys) QTest::keyClick(&edit, c.toLatin1());
  return edit.text();
}

}  // namespace

TEST(DigitEdit, AcceptsOnlyWhatItsPropertiesAllow) {
  TDigitEdit edit;
  // By default only digits are kept: letters, the point and the minus are dropped.
  EXPECT_EQ(Typed(edit, "1a2.3-"), "123");
  edit.SetAvailableDecimal(true);
  const QString sep(TDigitEdit::DecimalSeparator());
  // Comma and point both enter the locale's separator, and a second separator is dropped: "1,5.2"
  // becomes 1, separator, 52.
  EXPECT_EQ(Typed(edit, "1,5.2"), "1" + sep + "52") << "one separator, either key";
  edit.SetAvailableSign(true);
  // The minus is kept only as the first character: "-4-2" becomes "-42".
  EXPECT_EQ(Typed(edit, "-4-2"), "-42");
  EXPECT_EQ(Typed(edit, "3-"), "3") << "a minus that is not first is removed";
}

TEST(DigitEdit, LeavingClampsToTheBounds) {
  TDigitEdit edit;
  edit.SetMinVal(30);
  edit.SetMaxVal(300);
  int left = 0;
  QObject::connect(&edit, &TDigitEdit::Left, [&] { ++left; });
  // Covers empty text, a value below the minimum, both bounds (which are inclusive), a value
  // inside and one above the maximum.
  const struct {
    const char* typed;
    const char* clamped;
  } cases[] = {{"", "30"}, {"5", "30"}, {"30", "30"}, {"120", "120"}, {"300", "300"}, {"999", "300"}};
  for (const auto& c : cases) {
    edit.setText(c.typed);
    QFocusEvent out(QEvent::FocusOut);
    // A synthetic focus-out runs the leaving path without a real change of focus.
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.text(), c.clamped) << c.typed;
    // Value() agrees with the clamped text.
    EXPECT_EQ(edit.Value(), QString(c.clamped).toDouble());
  }
  // Left is emitted once per focus-out, even when the text was already inside the bounds.
  EXPECT_EQ(left, 6);
}
