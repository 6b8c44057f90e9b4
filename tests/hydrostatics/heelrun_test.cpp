#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "hydrostatics/HeelRun.h"
#include "hydrostatics/ResultsList.h"
#include "hydrostatics/WaterlineCommands.h"
#include "hydrostatics/WaterlineSlider.h"
#include "platform/NumberText.h"
#include "CalcFixture.h"

namespace tarvel {
namespace {

ScriptedDialogs& Dialogs(SharedState& s) { return static_cast<ScriptedDialogs&>(s.Dialog()); }

// The box: half-breadth 12, sides 0 to 20, 144 long, floating in fresh
// water as the user floats it: "&Waterline", then the slider moved to
// `tenths` unless it stands there already.
void FloatBox(SharedState& s, CalcHarness& h, int tenths = 60, double halfBreadth = 12) {
  SetBox(s, halfBreadth);
  EnterWaterlineClick(s, h.views());
  if (tenths != s.Form1.HScroll1Value) {
    ASSERT_TRUE(SetSliderValue(s, h.views(), tenths));
  }
}

// "&Heel" answered with `angle`.
void Heel(SharedState& s, CalcHarness& h, const std::string& angle) {
  Dialogs(s).inputs.push_back(angle);
  EnterHeelClick(s, h.views());
}

// The lowest sheer point of the hull heeled by `degrees`, either half.
double LowestHeeledSheer(const SharedState& s, double degrees) {
  const HullGeometry upright = GeometryOf(s, s.Chines());
  const double a = degrees * SharedState::ShortPi / 180;
  double lowest = 1000;
  for (const double turn : {-a, a}) {
    const HullGeometry half = RotatedHull(upright, turn);
    for (int j = 1; j <= kChinePoints; ++j) lowest = std::min(lowest, half.Y[half.chines][j]);
  }
  return lowest;
}

// The pounds of a status text's "displ:".
double DisplacementInStatus(const std::string& status) {
  const size_t at = status.find("displ:");
  return at == std::string::npos ? NAN : std::stod(status.substr(at + 6));
}

// The wall-sided righting lever of the box at draft t with KG 10.
double WallSidedLever(double heelDegrees, double t) {
  const double h = heelDegrees * SharedState::ShortPi / 180;
  const double bm = 24.0 * 24.0 / (12 * t);
  return std::sin(h) * (t / 2 + bm - 10 + bm * std::tan(h) * std::tan(h) / 2);
}

TEST(HeelDecisionTest, FirstRowThatApplies) {
  struct Row {
    double v, target;
    bool raised, sheerUnderWater, atDeckEdge;
    double lowestY;
    HeelStep step;
    // The next waterline from WL 6, worked by hand on the draft above the
    // lowest point: 6 less 0.333 of the draft times the excess over the
    // displacement, or 6 more a tenth of the draft times the shortfall over
    // the displacement; at the deck edge, just below the lowest sheer
    // point at 5.66.
    double next;
    bool outOfRange;
  };
  const Row rows[] = {
      {14.9, 10, false, false, false, 0, HeelStep::Fail, 0, false},  // sunk, even close to the target
      {0, 0, false, false, false, 0, HeelStep::Fail, 0, false},
      {NAN, 100, false, false, false, 0, HeelStep::Fail, 0, false},
      {120, 100, false, false, false, 0, HeelStep::Lower, 5.667, false},
      {120, 100, false, false, false, -2, HeelStep::Lower, 5.556, false},
      {120, 100, true, false, false, 0, HeelStep::Fail, 0, false},  // no lowering after a raise
      // With its deck edge under water V is only an upper bound of what the
      // hull carries with its deck dry: unless V falls short already, the
      // next pass measures just below the deck edge, and fails there when
      // the hull still falls short.
      {120, 100, false, true, false, 0, HeelStep::DeckEdge, 5.659, false},
      {120, 100, true, true, false, 0, HeelStep::DeckEdge, 5.659, false},
      {100, 100, false, true, false, 0, HeelStep::DeckEdge, 5.659, false},
      {86, 100, false, true, false, 0, HeelStep::DeckEdge, 5.659, false},
      {84, 100, false, true, false, 0, HeelStep::Fail, 0, false},  // floods
      {100, 100, false, true, true, 0, HeelStep::Fail, 0, false},
      {80, 100, false, false, true, 0, HeelStep::Fail, 0, false},  // floods before it carries the target
      {120, 100, false, false, true, 0, HeelStep::Lower, 5.667, false},
      {100, 100, false, false, true, 0, HeelStep::Converged, 0, false},
      {80, 100, false, false, false, 0, HeelStep::Raise, 6.15, false},
      {80, 100, true, false, false, 0, HeelStep::Raise, 6.15, false},
      {80, 100, false, false, false, -2, HeelStep::Raise, 6.2, false},
      {16, 100000, false, false, false, 0, HeelStep::Raise, 3755.4, true},  // beyond the slider
      {1e6, 20, false, false, false, 0, HeelStep::Lower, 4.00203996, false},
      {115, 100, true, false, false, 0, HeelStep::Converged, 0, false},  // 15 either way is close enough
      {85, 100, false, false, false, 0, HeelStep::Converged, 0, false},
      {15, 20, false, false, false, 0, HeelStep::Converged, 0, false},
  };
  for (const Row& r : rows) {
    const HeelDecision d =
        DecideHeelStep({r.v, r.target, r.raised, r.sheerUnderWater, 6, 200, r.lowestY, 5.66, r.atDeckEdge});
    EXPECT_EQ(d.step, r.step) << r.v << " " << r.target;
    if (r.step == HeelStep::Fail || r.step == HeelStep::Converged) continue;
    EXPECT_NEAR(d.waterline, r.next, 1e-9) << r.v << " " << r.target;
    EXPECT_EQ(d.outOfRange, r.outOfRange) << r.v << " " << r.target;
  }
  // A lowering goes below WL 0 when the heel puts the lowest point there:
  // -3 + 3.05 (1 - 0.333 x 999980 / 1e6).
  const HeelDecision below = DecideHeelStep({1e6, 20, false, false, 0.05, 200, -3, 5.66, false});
  EXPECT_EQ(below.step, HeelStep::Lower);
  EXPECT_NEAR(below.waterline, -0.965629687, 1e-9);
  EXPECT_FALSE(below.outOfRange);
}

TEST(HeelHalfTest, TheHalfIsClosedAlongItsTurnedCentreLine) {
  // The box section turned 15 degrees down at WL 5.8: the wedge between
  // the turned centre line and the waterline counts, so the two halves
  // together hold the volume of the upright box at draft 5.8 / cos(heel).
  SharedState s;
  SetBox(s, 12);
  const HullGeometry hull = GeometryOf(s, s.Chines());
  const double h = 15 * SharedState::ShortPi / 180, wl = 5.8;
  auto volume = [&](double angle) {
    return HeeledHalfHydrostatics(RotatedHull(hull, angle), TurnedCentreLine(hull, angle), wl, 8.3305, 144, {})
        .figures.DisplacedVolume;
  };
  const double low = volume(-h), high = volume(h);
  EXPECT_NEAR((low + high) / 2, 24 * wl / std::cos(h) * 144, 1e-6);
}

// One pass at a given waterline, without a window: the box's lever equals
// the wall-sided formula while neither a bottom corner nor a deck edge
// leaves or enters the water (at 30 degrees a bottom corner comes out).
TEST(HeelPassTest, TheBoxsLeverIsTheWallSidedOne) {
  for (const double heel : {5.0, 15.0}) {
    SharedState s;
    SetBox(s, 12);
    s.WaterlineHeight = 5.8;
    const double h = heel * SharedState::ShortPi / 180;
    s.CgX = 10 * std::sin(h);  // KG 10, turned by the heel
    s.CgY = 10 * std::cos(h);
    HeelRunValues v;
    HeelPass(s, {}, GeometryOf(s, s.Chines()), -h, v);
    EXPECT_FALSE(v.SheerUnderWater);
    // Within the single precision of the halves' displacements, which weigh their centres.
    EXPECT_NEAR(v.HeelLeverArm, WallSidedLever(heel, 5.8 / std::cos(h)), 1e-6) << heel;
    EXPECT_NEAR(v.RightingMoment, v.HeelLeverArm / 12 * v.HeeledDisplacement, 1e-9);
    // The shared centre is the pass's own.
    EXPECT_EQ(s.CbX.Num(), v.HeeledBuoyancy[0]);
    EXPECT_EQ(s.CbY.Num(), v.HeeledBuoyancy[1]);
    EXPECT_EQ(s.CbZ.Num(), v.HeeledBuoyancy[2]);
  }
}

TEST(HeelRunTest, TheBoxRightsItselfByItsWallSidedLever) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h);
  const float upright = s.Displacement;
  s.HeelAngle = 15.0;
  s.TargetDisplacement = static_cast<double>(upright);
  s.ResultsIndex = 3;
  HeelRunValues v;
  ASSERT_TRUE(HeelHull(s, h.views(), &v));

  // The estimate: the box floating at its sheer, CbY 10, turned by the heel.
  const double heel = 15 * SharedState::ShortPi / 180;
  EXPECT_NEAR(s.CgX.Num(), 10 * std::sin(heel), 1e-9);
  EXPECT_NEAR(s.CgY.Num(), 10 * std::cos(heel), 1e-9);
  EXPECT_NEAR(s.CgZ.Num(), 72, 1e-6);

  const double wl = s.WaterlineHeight.Num();
  EXPECT_LE(std::fabs(v.HeeledDisplacement - upright), kHeelTolerance);
  EXPECT_NEAR(v.HeelLeverArm, WallSidedLever(15, wl / std::cos(heel)), 0.01);
  EXPECT_NEAR(WallSidedLever(15, 6), 0.333, 0.0005);  // the figure at the upright draft
  EXPECT_NEAR(v.RightingMoment, v.HeelLeverArm / 12 * v.HeeledDisplacement, 1e-9);
  EXPECT_EQ(s.Displacement, upright);  // the target again, for the next run
  EXPECT_EQ(s.SavedWaterline.Num(), 6);

  EXPECT_EQ(s.Status().Text(1), "Heeled WL at:15.0 degrees, displ:" + FormatNumber(v.HeeledDisplacement, "0") +
                                    "lbs. Click \"OD\" logo.");
  EXPECT_EQ(s.Form1.Combo1Text, "Results, Heeled 15.0 degrees");
  EXPECT_EQ(s.Form1.Combo1Items.size(), 15u);
  EXPECT_EQ(s.ResultsIndex, 3);
  EXPECT_TRUE(s.Form1.Combo1Visible);
}

TEST(HeelRunTest, AConvergedRunLeavesItsDrawingOnTheScreen) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h);
  s.Form1.Plan = false;
  s.Form1.Sections = true;
  s.HeelAngle = 15.0;
  s.TargetDisplacement = static_cast<double>(s.Displacement);
  const int before = h.repaints;
  HeelRunValues v;
  ASSERT_TRUE(HeelHull(s, h.views(), &v));
  EXPECT_GT(h.repaints, before);
  // Last come the markers: the moment's text after the arc.
  const auto& ops = h.picture2.ops;
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.back().kind, Primitive::Kind::Text);
  EXPECT_EQ(ops.back().text, FormatNumber(v.RightingMoment, "0 ft-lbs"));
  EXPECT_EQ(h.picture2.Of(Primitive::Kind::Arc, StandardColour(5)).size() >= 1, true);
}

// Every chine point and offset of the first two chines, coordinate by coordinate.
std::vector<double> PointsAndOffsets(const SharedState& s) {
  std::vector<double> all;
  for (int c = 1; c <= 2; ++c) {
    for (int j = 1; j <= kChinePoints; ++j)
      for (int k = 1; k <= 3; ++k) all.push_back(s.ChinePoints[c][j][k].Num());
    for (int b = 0; b < kBulkheads; ++b)
      for (int k = 1; k <= 3; ++k) all.push_back(s.Offset(k, b, c).Num());
  }
  return all;
}

TEST(HeelRunTest, NeitherPointsNorOffsetsMove) {
  for (const bool autoSpline : {true, false}) {
    for (const double heel : {15.0, 70.0}) {  // converged, and failed with the deck awash
      SharedState s;
      CalcHarness h(s);
      FloatBox(s, h);
      s.Form1.AutoSpline = autoSpline;
      RunModelRepaint(s);
      const std::vector<double> before = PointsAndOffsets(s);
      s.HeelAngle = heel;
      s.TargetDisplacement = static_cast<double>(s.Displacement);
      EXPECT_EQ(HeelHull(s, h.views()), heel == 15.0);
      const std::vector<double> after = PointsAndOffsets(s);
      ASSERT_EQ(before.size(), after.size());
      for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&before[i], &after[i], sizeof(double)), 0) << autoSpline << " " << heel << " " << i;
    }
  }
}

TEST(HeelRunTest, TheSampleHullHeeledWithItsSheerUnderWaterConverges) {
  SharedState s;  // the built-in sample hull
  CalcHarness h(s);
  s.PlotterScaleX = 500;
  s.PlotterScaleY = 500;
  RunModelRepaint(s);
  EnterWaterlineClick(s, h.views());
  ASSERT_TRUE(SetSliderValue(s, h.views(), 120));
  EXPECT_NEAR(s.Displacement, 1979, 1);
  s.HeelAngle = 25.0;
  s.TargetDisplacement = static_cast<double>(s.Displacement);
  const HullGeometry low = RotatedHull(GeometryOf(s, s.Chines()), -25 * SharedState::ShortPi / 180);
  double sheer = 1000;
  for (int j = 1; j <= kChinePoints; ++j) sheer = std::min(sheer, low.Y[low.chines][j]);
  EXPECT_NEAR(sheer, 10.4, 0.05);  // under the upright waterline

  HeelRunValues v;
  ASSERT_TRUE(HeelHull(s, h.views(), &v));
  EXPECT_NEAR(s.WaterlineHeight.Num(), 9.1, 0.15);
  EXPECT_LT(s.WaterlineHeight.Num(), sheer);
  EXPECT_FALSE(v.SheerUnderWater);
  EXPECT_EQ(s.Status().Text(1).rfind("Heeled WL at:25.0 degrees, displ:", 0), 0u) << s.Status().Text(1);
}

// Heel runs as the user gives them: the box floated by "&Waterline" and the
// slider, or by "&Displacement", then "&Heel". A run converges at a
// waterline that keeps both deck edges dry, within 15 pounds of the
// upright displacement; a run that fails shows the window exactly as it
// was before the run (slider, waterline, every figure with those kept for
// want of a divisor, list, waterplane file) and names where it failed, and
// the next run aims at the same target.
TEST(HeelRunTest, HeelRunsThroughTheCommands) {
  struct Row {
    const char* name;
    void (*floatIt)(SharedState&, CalcHarness&);
    const char* angle;
    bool converges;
    double waterline, within;  // converged: where; failed: the WL the status names
    const char* failedAt;
  };
  const Row rows[] = {
      // 124.6 pounds on a fresh window: "&Waterline" with the slider
      // untouched floats the box at 1.0, heeled far it floats below WL 0
      // (truth -3.59 at 45 degrees, -0.78 at 25), within 15 pounds at
      // about 51 and 100 pounds an inch.
      {"light box, slider untouched, 45", [](SharedState& s, CalcHarness& h) { FloatBox(s, h, 10); }, "45", true,
       -3.59, 0.3, nullptr},
      {"light box, slider untouched, 25", [](SharedState& s, CalcHarness& h) { FloatBox(s, h, 10); }, "25", true,
       -0.78, 0.15, nullptr},
      // 747.8 pounds at WL 6: heeled 45 the low deck edge (5.66) starts
      // under water, and lowering brings it out again.
      {"deck edge wet at the start", [](SharedState& s, CalcHarness& h) { FloatBox(s, h, 60); }, "45", true, 3.51,
       0.1, nullptr},
      // 1034.45 pounds at slider 83: the first pass wets the deck edge at
      // 5.657 by a hair (1045 pounds, an upper bound); just below it the box
      // floats at the target.
      {"deck edge barely wet", [](SharedState& s, CalcHarness& h) { FloatBox(s, h, 83); }, "45", true,
       20 * std::cos(SharedState::ShortPi / 4) - 12 * std::sin(SharedState::ShortPi / 4) - kDeckEdgeClearance,
       1e-9, nullptr},
      // Half-breadth 24 at slider 72 (1794.7 pounds) heeled 30: the low deck
      // edge lies at 5.321, where the box displaces 1799.0 pounds; the
      // equilibrium is 5.300, deck dry. A whole slider step below the edge
      // (5.2, 1774 pounds) it failed.
      {"wide box at its deck edge", [](SharedState& s, CalcHarness& h) { FloatBox(s, h, 72, 24); }, "30", true,
       5.30, 0.025, nullptr},
      // 1246 pounds at WL 10: heeled 45 just below the deck edge (5.657) the
      // box carries only 1039 pounds; heeled 60 the edge lies at -0.39.
      {"floods at 45", [](SharedState& s, CalcHarness& h) { FloatBox(s, h, 100); }, "45", false, 0, 0,
       "Sunk or failed at WL:5.7\" at:45.0 degrees, displ:1039lbs."},
      {"floods at 60", [](SharedState& s, CalcHarness& h) { FloatBox(s, h, 100); }, "60", false, 0, 0,
       "Sunk or failed at WL:-0.4\" at:60.0 degrees, displ:"},
      // Floated at the search's height between the slider's steps (9.973,
      // the slider at 100 with the figures of WL 10): the window keeps both.
      {"floods after a search",
       [](SharedState& s, CalcHarness& h) {
         SetBox(s, 12);
         Dialogs(s).inputs.push_back("1243");
         DisplacementClick(s, h.views());
         ASSERT_NEAR(s.WaterlineHeight.Num(), 9.973, 0.001);
       },
       "45", false, 0, 0, "Sunk or failed at WL:5.7\" at:45.0 degrees, displ:"},
      // The bottom at 1 inch and WL 1.0: no volume, so the centres of
      // buoyancy and of lateral area keep their values; the heeled halves'
      // figures must not take their place.
      {"afloat on nothing",
       [](SharedState& s, CalcHarness& h) {
         SetBox(s, 12, 20, 1);
         EnterWaterlineClick(s, h.views());
       },
       "15", false, 0, 0, "Sunk or failed at WL:"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SharedState s;
    CalcHarness h(s);
    r.floatIt(s, h);
    const float upright = s.Displacement;
    const UprightShown before(s);
    Heel(s, h, r.angle);
    const std::string status = s.Status().Text(1);
    if (r.converges) {
      EXPECT_EQ(status.rfind("Heeled WL at:", 0), 0u) << status;
      EXPECT_NEAR(s.WaterlineHeight.Num(), r.waterline, r.within);
      EXPECT_LT(s.WaterlineHeight.Num(), LowestHeeledSheer(s, s.HeelAngle.Num()));
      EXPECT_LE(std::fabs(DisplacementInStatus(status) - upright), kHeelTolerance + 0.5);
      EXPECT_EQ(s.Displacement, static_cast<float>(TargetOf(upright)));  // the next run's target
      continue;
    }
    EXPECT_EQ(status.rfind(r.failedAt, 0), 0u) << status;
    ExpectSameUpright(UprightShown(s), before);
    Heel(s, h, r.angle);
    EXPECT_EQ(s.TargetDisplacement.Num(), TargetOf(upright));
  }
}

// The 15-degree box at WL 6 keeps the figures its run gave before the
// steps were taken from the lowest point: one lowering to WL 5.9.
TEST(HeelRunTest, TheBoxAtFifteenDegreesKeepsItsFigures) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h);
  s.HeelAngle = 15.0;
  s.TargetDisplacement = static_cast<double>(s.Displacement);
  HeelRunValues v;
  ASSERT_TRUE(HeelHull(s, h.views(), &v));
  EXPECT_EQ(v.Passes, 2);
  EXPECT_NEAR(s.WaterlineHeight.Num(), 5.9, 1e-9);
  const std::vector<std::string> lines = HeelResultsLines(s, v);
  EXPECT_EQ(lines.at(1), "Moment arm, X: 0.3 in.\"");
  EXPECT_EQ(lines.at(2), "Righting moment: 20 ft-lbs");
  EXPECT_EQ(lines.at(5), "Displacement: 761 lbs");
}

TEST(HeelRunTest, ARunOutOfPassesFails) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h);
  s.HeelAngle = 45.0;  // takes several passes
  s.TargetDisplacement = static_cast<double>(s.Displacement);
  HeelRunValues v;
  EXPECT_FALSE(HeelHull(s, h.views(), &v, 2));
  EXPECT_EQ(v.Passes, 2);
  EXPECT_EQ(s.Status().Text(1).rfind("Sunk or failed at WL:", 0), 0u) << s.Status().Text(1);

  HeelRunValues all;  // from the window as the failed run left it
  ASSERT_TRUE(HeelHull(s, h.views(), &all));
  EXPECT_GT(all.Passes, 2);
  EXPECT_LT(all.Passes, kMaxHeelPasses / 10);
}

TEST(HeelRunTest, AHullOutOfTheWaterFailsWithoutANaNCentre) {
  SharedState s;
  CalcHarness h(s);
  SetBox(s, 12, 20, 10);  // bottom at 10 inches
  EnterWaterlineClick(s, h.views());
  ASSERT_TRUE(SetSliderValue(s, h.views(), 20));
  s.HeelAngle = 15.0;
  s.TargetDisplacement = 100.0;
  HeelRunValues v;
  EXPECT_FALSE(HeelHull(s, h.views(), &v));
  EXPECT_EQ(v.HeeledDisplacement, 0);
  EXPECT_TRUE(std::isfinite(s.CbX.Num()) && std::isfinite(s.CbY.Num()) && std::isfinite(s.CbZ.Num()));
  EXPECT_EQ(s.Status().Text(1), "Sunk or failed at WL:2.0\" at:15.0 degrees, displ:0lbs. Click \"OD\" logo.");
}

TEST(HeelRunTest, ATargetLighterThanTheHeeledKeelWedgeFloatsBelowZero) {
  // Heeled 15 degrees the box's bottom dips 3.1 inches under the origin:
  // 93 pounds lie below WL 0, so 20 pounds float in the wedge below it.
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h, 10);
  s.HeelAngle = 15.0;
  s.TargetDisplacement = 20.0;
  HeelRunValues v;
  ASSERT_TRUE(HeelHull(s, h.views(), &v));
  EXPECT_LT(s.WaterlineHeight.Num(), 0);
  EXPECT_GT(s.WaterlineHeight.Num(), v.LowestY);
  EXPECT_NEAR(v.LowestY, -12 * std::sin(15 * SharedState::ShortPi / 180), 1e-9);
  EXPECT_LE(std::fabs(v.HeeledDisplacement - 20), kHeelTolerance);
}

// A target under 15 pounds: the waterline goes down into the wedge until
// the hull displaces less than 15 pounds, and the run fails there.
TEST(HeelRunTest, ATargetUnderFifteenPoundsFailsAsSunk) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h, 10);
  s.HeelAngle = 15.0;
  s.TargetDisplacement = 1.0;
  HeelRunValues v;
  EXPECT_FALSE(HeelHull(s, h.views(), &v));
  EXPECT_LT(v.HeeledDisplacement, kHeelTolerance);
  EXPECT_LT(v.Waterline, 0);
  EXPECT_EQ(s.Status().Text(1).rfind("Sunk or failed at WL:-", 0), 0u) << s.Status().Text(1);
}

TEST(HeelRunTest, ATargetTooHeavyRaisesUntilTheSliderEnds) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h, 150);
  s.HeelAngle = 15.0;
  s.TargetDisplacement = 100000.0;
  HeelRunValues v;
  EXPECT_FALSE(HeelHull(s, h.views(), &v));
  EXPECT_EQ(s.HeelRaised.Num(), 1);
  EXPECT_EQ(s.Status().Text(1).rfind("Sunk or failed at WL:", 0), 0u);
}

TEST(HeelRunTest, TwoRunsInARowAimAtTheSameTarget) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h);
  const float upright = s.Displacement;
  Dialogs(s).inputs.push_back("15");
  EnterHeelClick(s, h.views());
  EXPECT_EQ(s.Displacement, upright);
  Dialogs(s).inputs.push_back("15");
  EnterHeelClick(s, h.views());
  EXPECT_EQ(s.TargetDisplacement.Num(), TargetOf(upright));
  EXPECT_EQ(Dialogs(s).prompts.at(0).prompt, "Enter a hull heel angle in degrees:");
  EXPECT_EQ(Dialogs(s).prompts.at(0).title, "Heel Angle");
  EXPECT_EQ(Dialogs(s).prompts.at(0).defaultText, "15");
}

TEST(HeelRunTest, AnEmptyAnswerEndsWithTheAngleAtZero) {
  SharedState s;
  CalcHarness h(s);
  FloatBox(s, h);
  const int before = h.repaints;
  Dialogs(s).inputs.push_back(std::optional<std::string>{});
  EnterHeelClick(s, h.views());
  EXPECT_EQ(s.HeelAngle.Num(), 0);
  EXPECT_EQ(h.repaints, before);
  Dialogs(s).inputs.push_back("none");  // no digits: repainted, nothing computed
  EnterHeelClick(s, h.views());
  EXPECT_EQ(h.repaints, before + 1);
  EXPECT_EQ(s.Form1.Combo1Text, "Results");
}

TEST(HeelViewTest, TheThreeDViewDrawsAProfileWithoutTheThickWaterline) {
  for (const bool profile : {false, true}) {
    SharedState s;
    CalcHarness h(s);
    FloatBox(s, h);
    s.Form1.Plan = false;
    s.Form1.Profile = profile;
    s.HeelAngle = 15.0;
    s.TargetDisplacement = static_cast<double>(s.Displacement);
    ASSERT_TRUE(HeelHull(s, h.views()));
    const auto& ops = h.picture2.ops;
    size_t pass = 0;  // the last pass starts with its clear
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].kind == Primitive::Kind::Clear) pass = i;
    int thick = 0, sheer = 0;
    for (size_t i = pass; i < ops.size(); ++i) {
      if (ops[i].kind != Primitive::Kind::Line) continue;
      if (ops[i].width == 2 && ops[i].colour == StandardColour(9)) ++thick;
      if (ops[i].colour == StandardColour(1)) ++sheer;
    }
    EXPECT_EQ(thick, profile ? 1 : 0);
    EXPECT_EQ(sheer, 24);  // the sheer of both halves drawn again in colour 1
    const Primitive& last = ops.back();  // the waterline across the whole area
    EXPECT_EQ(last.colour, StandardColour(9));
    EXPECT_EQ(last.y1, s.WaterlineHeight.Num());
    EXPECT_EQ(last.x1, -s.ViewMargin);
  }
}

TEST(HeelResultsTest, TheFifteenLines) {
  SharedState s;
  s.HeelAngle = 15.0;
  s.WaterlineHeight = 5.8;
  s.CgX = 2.588, s.CgY = 9.659, s.CgZ = 72.0;
  s.BallastWeight = 50.0;
  HeelRunValues v;
  v.HeeledDisplacement = 1245.5;
  v.HeeledBuoyancy[0] = 2.95, v.HeeledBuoyancy[1] = 3.04, v.HeeledBuoyancy[2] = 72.0;
  v.HeelLeverArm = 0.362;
  v.RightingMoment = 37.57;
  v.HeeledLowestY = -3.1;
  v.HeeledWaterlineLength = 144;
  s.WaterDensity = 8.5556;  // sea water: the volume divides by its density
  EXPECT_EQ(HeelResultsLines(s, v), (std::vector<std::string>{
                                        "Heel angle: 15.0 degrees",
                                        "Moment arm, X: 0.4 in.\"",
                                        "Righting moment: 38 ft-lbs",
                                        "Nominal Waterline heighth: 5.8 in.\"",
                                        "Corrected heeled draft: 8.9 in.",
                                        "Displacement: 1246 lbs",
                                        "Displaced volume: 19.46 ft3",
                                        "Center of buoyancy, X: 3.0 in.\"",
                                        "  Center of buoyancy, Y: 3.0 in.\"",
                                        "  Center of buoyancy, Z: 72.0 in.\"",
                                        "Center of gravity, X: 2.6 in.\"",
                                        "  Center of gravity, Y: 9.7 in.\"",
                                        "  Center of gravity, Z: 72.0 in.\"",
                                        "  Ballast: 50.0 lbs.\"",
                                        "Length of Waterline: 144\"",
                                    }));
}

TEST(HeelResultsTest, AWaterlineWithoutACrossingHasNoLength) {
  SharedState s;
  SetBox(s, 12);
  s.WaterlineHeight = 30.0;  // above everything
  HeelRunValues v;
  FindHeeledWaterlineEnds(s, nullptr, GeometryOf(s, s.Chines()), v);
  EXPECT_EQ(v.HeeledWaterlineLength, 0);
}

TEST(HeelViewTest, TheProfileTakesTheZoomBoxAndTheSectionsDrawTheWaterline) {
  SharedState s;
  SetBox(s, 12);
  s.WaterlineHeight = 6.0;
  s.HeelAngle = 15.0;
  RecordingSurface area(600, 300);
  s.ZoomLeft = 10, s.ZoomRight = 90, s.ZoomBottom = -5, s.ZoomTop = 35;
  SetHeelViewScale(s, area);  // no view item: the 3-D view draws as the profile
  EXPECT_EQ(area.Scale().Left(), 10);
  EXPECT_EQ(area.Scale().Top(), 35);
  EXPECT_EQ(area.Scale().Right(), 90);
  EXPECT_EQ(area.Scale().Bottom(), -5);

  s.Form1.Sections = true;  // the zoom box is ignored here
  SetHeelViewScale(s, area);
  // MaxY / (2 MaxX) = 20 / 24 > 300 / 600: the height sets the scale.
  const double vm = s.ViewMargin;
  EXPECT_DOUBLE_EQ(area.Scale().Left(), -0.5 * (20 + vm) / 0.5);
  EXPECT_DOUBLE_EQ(area.Scale().Top(), 20 + vm);
  const auto lines = area.Of(Primitive::Kind::Line, StandardColour(9));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].y1, 6);
  EXPECT_EQ(lines[0].x1, area.Scale().Left());
}

}  // namespace
}  // namespace tarvel
