/*
 * Exercises the handlers behind the station boxes, the chine count box and its spinner, following
 * a typed value into the offsets and on into the chine points. The fixture holds one SharedState
 * whose main-window hook runs the real model repaint, and both hooks count their calls. A station
 * takes two calls, first the text and then the key that accepts it, while a count or spinner
 * change acts at once. Results are compared with a second hull that is left unedited.
 */
#include "model/Controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/ChinePoints.h"

namespace tarvel {
namespace {

struct ControlsFixture : testing::Test {
  ControlsFixture() {
    // The handlers repaint through this hook, so running the model here brings offsets and chine
    // points up to date before a test looks at them.
    s.Hooks.MainWindow = [this] {
      ++windowRepaints;
      RunModelRepaint(s);
    };
    s.Hooks.MainView = [this] { ++viewRepaints; };
    s.RepaintMainWindow();
    // The repaint above prepares the hull; resetting the counter leaves only the repaints a test
    // causes itself.
    windowRepaints = 0;
  }

  void clearChine(int c) {
    for (int b = 0; b < kBulkheads; ++b) {
      // Cleared cells are empty, which is not the same as 0: raising the count makes up a chine
      // line only where nothing is stored.
      s.OffsetX[b][c].Clear();
      s.OffsetY[b][c].Clear();
      s.OffsetZ[b][c].Clear();
    }
  }

  SharedState s;
  const SharedState sample;  // the untouched sample hull
  int windowRepaints = 0;
  int viewRepaints = 0;
};

TEST_F(ControlsFixture, EnterInAStationBoxMovesThatBulkheadOnEveryChineInUse) {
  s.Form1.AutoSpline = false;
  SetStationText(s, 2, "60");
  // Key 13 is Enter. Until it arrives, the typed text has no effect on the offsets.
  StationKeyPress(s, 2, 13);
  // Entering a station must switch Auto-Spline on. With it off, the repaint would copy the old
  // chine points back and undo the typed 60.
  EXPECT_TRUE(s.Form1.AutoSpline);
  EXPECT_EQ(windowRepaints, 1);
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(s.OffsetZ[2][c].Num(), 60) << c;
    EXPECT_EQ(s.ChinePoints[c][7][3].Num(), 60) << c;
  }
  EXPECT_EQ(s.OffsetZ[2][5].Num(), 58);
  EXPECT_EQ(s.OffsetZ[1][2].Num(), 28);
}

TEST_F(ControlsFixture, StationBoxTexts) {
  struct Case {
    const char* text;
    double station;
  };
  const Case cases[] = {{"140''", 140}, {"  96.5", 96.5}, {"abc", 0}, {"", 0}, {"-5", 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.text);
    // Puts a value in place that no case expects, so a key press that did nothing cannot pass on
    // the result of the case before it.
    for (int c = 1; c <= 4; ++c) s.OffsetZ[4][c] = 130;
    SetStationText(s, 4, t.text);
    StationKeyPress(s, 4, 13);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.OffsetZ[4][c].Num(), t.station);
  }
}

TEST_F(ControlsFixture, OtherKeysOnlyCheckAutoSpline) {
  s.Form1.AutoSpline = false;
  SetStationText(s, 1, "10");
  StationKeyPress(s, 1, '5');
  EXPECT_TRUE(s.Form1.AutoSpline);
  EXPECT_EQ(windowRepaints, 0);
  EXPECT_EQ(s.OffsetZ[1][1].Num(), 28);
  EXPECT_EQ(s.Form1.Text1[1], "10");
}

TEST_F(ControlsFixture, StationEnterWithAnOutOfRangeCountStaysInTheTables) {
  s.ChineCount = 99;  // as a damaged design file might leave it
  SetStationText(s, 3, "90");
  StationKeyPress(s, 3, 13);
  // The count is held to 30, so the last chine line in the table gets the station and nothing
  // beyond it is written.
  EXPECT_EQ(s.OffsetZ[3][30].Num(), 90);
}

TEST_F(ControlsFixture, ChineCountBoxIsHeldToTwoThroughThirty) {
  struct Case {
    const char* typed;
    std::string box;
    int count;
  };
  // A count out of range or without digits is corrected in the box as well. An acceptable number
  // keeps its text, so 4.7 stays in the box while the count becomes 4.
  const Case cases[] = {{"40", "30", 30}, {"", "2", 2}, {"abc", "2", 2}, {"1", "2", 2},
                        {"-3", "2", 2},   {"30", "30", 30}, {"4.7", "4.7", 4}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.typed);
    SharedState fresh;
    s = fresh;
    // Assigning a fresh state also replaced the hooks, so the repaint has to be attached again.
    s.Hooks.MainWindow = [this] { RunModelRepaint(s); };
    SetChineCountText(s, t.typed);
    EXPECT_EQ(s.Form1.Text3, t.box);
    EXPECT_EQ(s.ChineCount.Num(), t.count);
  }
}

// The correction is a change of its own that runs the whole handling; the
// typed change then finishes with the corrected text and repaints again. With
// Auto-Spline off that second repaint is where the extents catch up with a
// moved chine point.
TEST_F(ControlsFixture, ACorrectedCountRunsTheHandlingAgainAndThenGoesOn) {
  for (const char* typed : {"40", ""}) {
    SCOPED_TRACE(typed);
    s = sample;
    s.Hooks.MainWindow = [this] {
      ++windowRepaints;
      RunModelRepaint(s);
    };
    s.Hooks.MainView = [this] { ++viewRepaints; };
    RunModelRepaint(s);
    windowRepaints = viewRepaints = 0;
    s.Form1.AutoSpline = false;
    // A transom station well beyond the hull's 140. It can reach the extents only through a
    // repaint that copies points into offsets.
    s.ChinePoints[1][13][3] = 200;
    SetChineCountText(s, typed);
    EXPECT_EQ(windowRepaints, 2);
    EXPECT_EQ(viewRepaints, 2);
    EXPECT_EQ(s.MaxZ.Num(), 200);
  }
}

TEST_F(ControlsFixture, CountChangeRepaintsTheWindowAndTheView) {
  SetChineCountText(s, "5");
  // An accepted count costs one repaint of each kind, against two when the box has to be
  // corrected.
  EXPECT_EQ(windowRepaints, 1);
  EXPECT_EQ(viewRepaints, 1);
}

TEST_F(ControlsFixture, RaisingIntoAnEmptyChineMakesItUpOneStepAbove) {
  clearChine(5);
  SetChineCountText(s, "5");
  EXPECT_EQ(s.ChineCount.Num(), 5);
  for (int b = 0; b < kBulkheads; ++b) {
    // The new chine line continues the step between the two below it: half-breadths of 30 and 34
    // would give 2 × 34 - 30 = 38.
    EXPECT_DOUBLE_EQ(s.OffsetX[b][5].Num(), 2 * sample.OffsetX[b][4].Num() - sample.OffsetX[b][3].Num());
    EXPECT_DOUBLE_EQ(s.OffsetY[b][5].Num(), 2 * sample.OffsetY[b][4].Num() - sample.OffsetY[b][3].Num());
    EXPECT_DOUBLE_EQ(s.OffsetZ[b][5].Num(), 2 * sample.OffsetZ[b][4].Num() - sample.OffsetZ[b][3].Num());
  }
}

TEST_F(ControlsFixture, RaisingFromTwoToThreeMakesNothingUp) {
  SetChineCountText(s, "2");
  clearChine(3);
  SetChineCountText(s, "3");
  EXPECT_EQ(s.ChineCount.Num(), 3);
  EXPECT_EQ(s.OffsetX[0][3].Num(), 0.01);
  for (int b = 0; b < kBulkheads; ++b) {
    // The stem is left out because its half-breadth is raised to 0.01, as checked above.
    if (b > 0) {
      EXPECT_EQ(s.OffsetX[b][3].Num(), 0);
    }
    EXPECT_EQ(s.OffsetY[b][3].Num(), 0);
    EXPECT_EQ(s.OffsetZ[b][3].Num(), 0);
  }
  // Its coincident stations still give thirteen finite points.
  for (int k = 1; k <= kChinePoints; ++k)
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::isfinite(s.ChinePoints[3][k][i].Num()));
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text.
  EXPECT_EQ(s.Status().Text(2).rfind("MBm:", 0), 0u);
}

TEST_F(ControlsFixture, LoweringAndRaisingAgainRestoresTheHigherChines) {
  SetChineCountText(s, "6");
  for (int c = 5; c <= 6; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      EXPECT_EQ(s.OffsetX[b][c].Num(), sample.OffsetX[b][c].Num());
      EXPECT_EQ(s.OffsetY[b][c].Num(), sample.OffsetY[b][c].Num());
      EXPECT_EQ(s.OffsetZ[b][c].Num(), sample.OffsetZ[b][c].Num());
    }
  const SharedState six = s;
  SetChineCountText(s, "4");
  SetChineCountText(s, "6");
  for (int c = 5; c <= 6; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      EXPECT_EQ(s.OffsetX[b][c].Num(), six.OffsetX[b][c].Num());
      EXPECT_EQ(s.OffsetY[b][c].Num(), six.OffsetY[b][c].Num());
      EXPECT_EQ(s.OffsetZ[b][c].Num(), six.OffsetZ[b][c].Num());
      for (int k = 1; k <= kChinePoints; ++k)
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.ChinePoints[c][k][i].Num(), six.ChinePoints[c][k][i].Num());
    }
}

TEST_F(ControlsFixture, TypingEightMakesUpChineEightAlone) {
  SetChineCountText(s, "8");
  EXPECT_EQ(s.ChineCount.Num(), 8);
  for (int b = 0; b < kBulkheads; ++b) {
    EXPECT_DOUBLE_EQ(s.OffsetX[b][8].Num(), 2 * sample.OffsetX[b][4].Num() - sample.OffsetX[b][3].Num());
    EXPECT_DOUBLE_EQ(s.OffsetY[b][8].Num(), 2 * sample.OffsetY[b][4].Num() - sample.OffsetY[b][3].Num());
    for (int c = 5; c <= 6; ++c) EXPECT_EQ(s.OffsetX[b][c].Num(), sample.OffsetX[b][c].Num());
    EXPECT_EQ(s.OffsetY[b][7].Num(), 0);
    EXPECT_EQ(s.OffsetZ[b][7].Num(), 0);
  }
  EXPECT_EQ(s.OffsetX[0][7].Num(), 0.01);
}

TEST_F(ControlsFixture, SpinnerRewritesTheBoxButTypingLeavesTheSpinner) {
  SetChineSpinner(s, 5);
  EXPECT_EQ(s.Form1.Text3, "5");
  EXPECT_EQ(s.ChineCount.Num(), 5);
  SetChineCountText(s, "8");
  EXPECT_EQ(s.Form1.VScroll1, 5);
  // The spinner still stands at 5 while the box says 8, so one step up gives 6 and not 9.
  SetChineSpinner(s, s.Form1.VScroll1 + 1);
  EXPECT_EQ(s.Form1.Text3, "6");
  EXPECT_EQ(s.ChineCount.Num(), 6);
}

}  // namespace
}  // namespace tarvel
