/*
 * Checks panel levelling at three depths: the angle fitted through a panel's points, the lines
 * rewritten at that angle, and panel files rewritten on disk, one alone or in a whole run. The
 * angle from LevellingAngle goes into LevelledLines together with the same two scales. The file
 * tests use fixed names in the working folder, among them the scratch file temp, so each needs a
 * folder without leftovers.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "development/LevelPanels.h"
#include "development/ProgressRecorder.h"
#include "platform/Files.h"

namespace tarvel {
namespace {

using namespace tarvel::testing;
using Lines = std::vector<std::string>;

TEST(LevelPanelsTest, TwoPointsComeOutLevel) {
  const Lines in = {"start_plot", "0 0 acut", "5000 500 acut", "end_plot"};
  // At 500 steps to the inch the points are (0, 0) and (10, 1). Turned level, the second lies
  // sqrt(101) = 10.0499 inches out, or 5024.94 steps, which rounds to 5025.
  const double theta = LevellingAngle(in, 500, 500);
  EXPECT_NEAR(theta, -std::atan(0.1), 1e-12);
  const Lines out = LevelledLines(in, theta, 500, 500);
  const Lines expected = {"start_plot", "0 0 acut", "5025 0 acut", "end_plot"};
  EXPECT_EQ(out, expected);
}

TEST(LevelPanelsTest, RewriteRoundsToTheNearestStepAndKeepsTheRestOfEachLine) {
  struct Case { const char* in; const char* out; };
  // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. A rounded -0.2 must print as 0,
  // without a minus sign.
  const Case cases[] = {
      {"2.5 -2.5 acut", "3 -3 acut"},
      {"2.4 -2.6 acut", "2 -3 acut"},
      {"100 200 acut extra", "100 200 acut extra"},
      {"7 8 aline", "7 8 aline"},
      {"-7 8 spline_pt", "-7 8 spline_pt"},
      {"-0.2 0 acut", "0 0 acut"},
      {"/* hand plot */", "/* hand plot */"},
      {"1 penup", "1 penup"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelledLines({c.in}, 0.0, 500, 500), Lines{c.out}) << c.in;
}

TEST(LevelPanelsTest, ATurnedPointBeyondTheRangeIsHeldAtItsEnd) {
  // Turned by half a right angle, x overflows a double (2.7e308 / sqrt 2);
  // y stays within a double but not within the steps.
  const double half = -std::atan(1.0);
  struct Case { const char* in; double theta, scale; const char* out; };
  // At a scale of 0.001, 1e308 steps become infinite inches. Infinity times the zero sine of an
  // unturned angle is not a number, yet the expected text is still the end of the 64-bit range.
  const Case cases[] = {
      {"99999999999999999999 0 acut", 0.0, 500, "9223372036854775807 0 acut"},
      {"1.7e308 1e308 acut", half, 500, "9223372036854775807 -9223372036854775808 acut"},
      {"-1.7e308 -1e308 acut", half, 500, "-9223372036854775808 9223372036854775807 acut"},
      // Below one step per inch the point overflows on its way to inches.
      {"1e308 1e308 acut", 0.0, 0.001, "9223372036854775807 9223372036854775807 acut"},
      {"1e308 5 acut", half, 0.001, "9223372036854775807 -9223372036854775808 acut"},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelledLines({c.in}, c.theta, c.scale, c.scale), Lines{c.out}) << c.in;
}

TEST(LevelPanelsTest, PointsWithoutSlopeAreNotTurned) {
  struct Case { const char* what; Lines lines; };
  // Points on one vertical have no spread in x to fit a slope by, so they stay upright.
  const Case cases[] = {
      {"level already", {"0 100 acut", "500 100 acut", "1000 100 acut"}},
      {"one vertical", {"300 0 acut", "300 500 acut", "300 1000 acut"}},
      {"one point", {"300 500 acut"}},
      {"no point", {"start_plot", "end_plot"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevellingAngle(c.lines, 500, 500), 0.0) << c.what;
    EXPECT_EQ(LevelledLines(c.lines, LevellingAngle(c.lines, 500, 500), 500, 500), c.lines) << c.what;
  }
}

TEST(LevelPanelsTest, EveryPointKeywordEntersTheFit) {
  // The pen state does not matter; "aline" and "spline_pt" points count.
  const Lines lines = {"1 penup", "0 0 aline", "1 pendown", "5000 500 spline_pt", "/* 9000 9000 */"};
  // Taking the 9000 9000 inside the comment as a point would tilt the fit away from 0.1.
  EXPECT_NEAR(LevellingAngle(lines, 500, 500), -std::atan(0.1), 1e-12);
}

TEST(LevelPanelsTest, AnUnwritableScratchFileLeavesThePanelAlone) {
  const std::string before = "start_plot\r\n0 0 acut\r\n5000 500 acut\r\nend_plot\r\n";
  ASSERT_TRUE(ReplaceFile("chine1.vq", before));
  // A folder of the scratch file's name keeps that file from being opened, which forces the
  // failure.
  ASSERT_TRUE(QDir().mkdir("temp"));
  EXPECT_FALSE(LevelPanelFile("chine1.vq", 500, 500));
  EXPECT_EQ(ReadFileBytes("chine1.vq"), before);
}

TEST(LevelPanelsTest, AMissingPanelWritesNoScratchFile) {
  EXPECT_FALSE(LevelPanelFile("chine1.vq", 500, 500));
  EXPECT_FALSE(FileExists("temp"));
  EXPECT_FALSE(FileExists("chine1.vq"));
}

TEST(LevelPanelsTest, RunLevelsTheDevelopedPanelsInOrder) {
  SharedState s;
  auto progress = std::make_shared<ProgressRecorder>();
  s.SetStatusBar(progress);
  // A chine count of 3 means two chine panels, and the one Soles value covers sole1 and sole2.
  // With no sole2.vq on disk, the run must announce it and still go on to the chines.
  s.ChineCount = 3;
  s.Soles = 1;
  s.Deck = 1;
  const std::string tilted = "start_plot\r\n0 0 acut\r\n5000 500 acut\r\nend_plot\r\n";
  for (const char* f : {"deck.vq", "sole1.vq", "chine1.vq", "chine2.vq"}) ASSERT_TRUE(ReplaceFile(f, tilted));
  ASSERT_TRUE(ReplaceFile("keel.vq", tilted));  // "Keel" unticked: left as it is
  // The run must replace this value: at 250 across, the far point would be (20, 1) inches and come
  // out at 5006 steps, not 5025.
  s.PlotterScaleX = 250;
  LevelPanels(s);
  const Lines expected = {"Leveling...deck.vq", "Leveling...sole1.vq", "Leveling...sole2.vq",
                          "Leveling...chine1.vq", "Leveling...chine2.vq", "Done..."};
  EXPECT_EQ(progress->texts, expected);
  EXPECT_TRUE(progress->AllPainted());
  const std::string level = "start_plot\r\n0 0 acut\r\n5025 0 acut\r\nend_plot\r\n";
  for (const char* f : {"deck.vq", "sole1.vq", "chine1.vq", "chine2.vq"}) EXPECT_EQ(ReadFileBytes(f), level) << f;
  EXPECT_EQ(ReadFileBytes("keel.vq"), tilted);
  EXPECT_FALSE(FileExists("sole2.vq"));
  EXPECT_EQ(ReadFileBytes("temp"), level);  // left behind, the last panel
  EXPECT_EQ(s.PlotterScaleX.Num(), 500);     // as loaded
}

}  // namespace
}  // namespace tarvel
