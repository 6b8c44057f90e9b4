#include "patterns/PatternLettering.h"

#include <gtest/gtest.h>

#include "patterns/PatternFixture.h"

namespace tarvel {
namespace {

using testing::PatternState;

std::vector<std::string> Letter(const SharedState& s, const std::string& text, double x, double y, double size,
                                double angle) {
  std::vector<std::string> out;
  LetterPatternText(s, out, text, x, y, size, angle);
  return out;
}

// The arguments in the order text, x, y, size, angle.
TEST(PatternLettering, TheWorkedExample) {
  SharedState s = PatternState(500);
  testing::WriteFont("Q,1,8,8\r\n");
  EXPECT_EQ(Letter(s, "QQ", 0.25, 0.25, 0.375, 0),
            (std::vector<std::string>{"1 penup", "312 312 acut", "1 pendown", "1 penup", "1 penup", "500 312 acut",
                                      "1 pendown", "1 penup"}));
}

TEST(PatternLettering, AtNinetyDegreesTheSecondCellStandsAboveTheOrigin) {
  SharedState s = PatternState(100);
  testing::WriteFont("a,1,0,0\r\n");
  const std::vector<std::string> out = Letter(s, "AA", 1, 1, 1, 90);
  ASSERT_EQ(out.size(), 8u);
  // With 3.1415 for pi the cell starts a hair below 2 inches and a hair right of the origin.
  EXPECT_EQ(out[5], "100 199 acut");
}

TEST(PatternLettering, AMissingFontSaysSoAndWritesNothing) {
  SharedState s = PatternState(500);
  s.Status().SetText(1, "before");
  EXPECT_TRUE(Letter(s, "BH1", 0.25, 0.25, 0.375, 0).empty());
  EXPECT_EQ(s.Status().Text(1), "Missing rundle.fnt, can't output characters");
}

}  // namespace
}  // namespace tarvel
