#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "hydrostatics/WaterlineCommands.h"
#include "hydrostatics/WaterlineHydrostatics.h"
#include "hydrostatics/WaterlineSlider.h"
#include "hydrostatics/WaterplaneFile.h"
#include "model/Rescale.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "support/TestPaths.h"
#include "CalcFixture.h"

namespace tarvel {
namespace {

// The box of half-breadth 12, 144 long: 3456 cubic inches, 124.63 pounds of
// fresh water, to the inch of draft.
constexpr double kPoundsPerInch = 3456 * 8.3305 / 231;

// The cast is unchecked, so the state must already hold scripted dialogs; the tests here call this
// only once their CalcHarness is built.
ScriptedDialogs& Dialogs(SharedState& s) { return static_cast<ScriptedDialogs&>(s.Dialog()); }

// What was drawn after the last repaint of the main view.
std::vector<Primitive> SinceView(const CalcHarness& h, Primitive::Kind kind, Rgb colour) {
  std::vector<Primitive> out;
  // Starting at afterView leaves out what the repaint itself drew, so the counts below are of the
  // command's own strokes.
  for (size_t i = h.afterView; i < h.picture2.ops.size(); ++i)
    if (h.picture2.ops[i].kind == kind && h.picture2.ops[i].colour == colour) out.push_back(h.picture2.ops[i]);
  return out;
}

// The sign of the entry is dropped: -600 is searched as 600 pounds. The search climbs an inch at a
// time until it passes the target, then interpolates within the last step.
TEST(DisplacementTest, SearchesTheAbsoluteTargetAndPreparesTheDisplay) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  Dialogs(s).inputs.push_back("-600");
  DisplacementClick(s, h.views());

  EXPECT_EQ(Dialogs(s).prompts.at(0).prompt, "Enter a target displacement in pounds:");
  EXPECT_EQ(Dialogs(s).prompts.at(0).defaultText, "250");  // no displacement yet
  EXPECT_EQ(s.TargetDisplacement.Num(), 600);
  // Steps at 1 .. 5 inches, then 4 + (600 - 4 x 124.63) / 124.63 = 4.81.
  EXPECT_EQ(s.Form1.HScroll1Value, 48);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 4.8);
  EXPECT_NEAR(s.Displacement, 4.8 * kPoundsPerInch, 0.01);
  // The minimum is 0 here, where the Waterline item sets 10, so a target that floats the hull at
  // less than an inch can be reached.
  EXPECT_EQ(s.Form1.HScroll1Min, 0);
  EXPECT_EQ(s.Form1.HScroll1Max, 200);
  EXPECT_TRUE(s.Form1.EnterWaterline && s.Form1.HScroll1Visible && s.Form1.EnterHeelEnabled && s.Form1.Plan);
}

// Were the 1246 pounds of the earlier run taken as the figure at WL 0, the first step would
// interpolate to (1246 - 100) / (1246 - 124.63) = 1.02 inches instead of 0.80.
TEST(DisplacementTest, TheFirstStepStartsFromTheEmptyHullNotTheLastRun) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  SetSliderMaximum(s, h.views(), 200);
  ASSERT_TRUE(SetSliderValue(s, h.views(), 100));  // 1246 pounds held
  s.TargetDisplacement = 100.0;
  Dialogs(s).inputs.push_back("100");
  DisplacementClick(s, h.views());
  // Between 0 at WL 0 and 124.63 at 1 inch: 0.80 inch.
  EXPECT_EQ(s.Form1.HScroll1Value, 8);
  EXPECT_NEAR(s.Displacement, 0.8 * kPoundsPerInch, 0.01);
}

TEST(DisplacementTest, AStepComputesAlsoWhereTheSliderAlreadyStands) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  // The slider already stands at 1 inch, so the search's first step does not change its value. A
  // step that computed only on a change would keep the narrow box's figure.
  ASSERT_EQ(s.Form1.HScroll1Value, 10);
  WaterlineSliderChanged(s, h.views());  // results of the narrow box at 1 inch
  SetBox(s, 24);                        // edited since: twice as wide
  Dialogs(s).inputs.push_back("300");
  DisplacementClick(s, h.views());
  // The 1-inch step computes the wide box (249.27 pounds), the 2-inch one
  // 498.5: 1 + (300 - 249.27) / 249.27 = 1.20 (1.47 from the narrow box's
  // figure at 1 inch).
  EXPECT_EQ(s.Form1.HScroll1Value, 12);
  EXPECT_NEAR(s.Displacement, 1.2 * 2 * kPoundsPerInch, 0.01);
}

// At its full height of 20 inches the box displaces about 2493 pounds, far under the target, so
// the steps run out and the waterline stays at the top.
TEST(DisplacementTest, ATargetOutOfReachEndsAtTheLastStepTaken) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  Dialogs(s).inputs.push_back("100000");
  DisplacementClick(s, h.views());
  EXPECT_EQ(s.Form1.HScroll1Value, 200);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 20);
  EXPECT_NEAR(s.Displacement, 20 * kPoundsPerInch, 0.1);
}

TEST(DisplacementTest, ATargetAboveALowSheerEndsUnderThatSheer) {
  SharedState s;
  SetBox(s, 12);
  s.OffsetY[4][2] = 10.0;  // the transom's sheer at 10 inches
  RunModelRepaint(s);
  CalcHarness h(s);
  Dialogs(s).inputs.push_back("100000");
  DisplacementClick(s, h.views());
  // The lowest sheer sets the limit: the slider stops a tenth of an inch under the 10-inch
  // transom, while the level 20-inch box above lets it reach 200.
  EXPECT_EQ(s.Form1.HScroll1Max, 99);
  EXPECT_EQ(s.Form1.HScroll1Value, 99);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 9.9);
}

// The empty optional stands for Cancel. Both answers zero the waterline and the target but leave
// the slider where it was and the computed displacement held.
TEST(DisplacementTest, CancelOrZeroClearsTheWaterlineAndHidesTheResults) {
  for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>{"0"}}) {
    SharedState s;
    SetBox(s, 12);
    CalcHarness h(s);
    SetSliderValue(s, h.views(), 50);
    Dialogs(s).inputs.push_back(answer);
    DisplacementClick(s, h.views());
    EXPECT_EQ(s.WaterlineHeight.Num(), 0);
    EXPECT_FALSE(s.Form1.Combo1Visible);
    EXPECT_EQ(s.Form1.HScroll1Value, 50);
    EXPECT_EQ(s.TargetDisplacement.Num(), 0);
    // The next one offers the present displacement.
    Dialogs(s).inputs.push_back(std::optional<std::string>{});
    DisplacementClick(s, h.views());
    // This is 5 inches x 124.633 pounds, still held from the slider at 50.
    EXPECT_EQ(Dialogs(s).prompts.back().defaultText, "623.1647");  // the single-precision value's plain form
  }
}

// Every chine point lowered by `inches` with Auto-Spline off, so that the
// keel lies below 0 and the hull floats at a waterline of 0.
void LowerChinePoints(SharedState& s, double inches) {
  s.Form1.AutoSpline = false;
  for (int c = 1; c <= s.Chines(); ++c)
    for (int j = 1; j <= kChinePoints; ++j) s.ChinePoints[c][j][2] = s.ChinePoints[c][j][2].Num() - inches;
  RunModelRepaint(s);
}

// Auto-Spline off, at every station z = 0, 12, .. 144 the chine points
// (10, -5), (-10, 5), (10, 15).
void SetFallingPrism(SharedState& s) {
  s.Form1.AutoSpline = false;
  s.ChineCount = 3;
  const double xy[3][2] = {{10, -5}, {-10, 5}, {10, 15}};
  for (int c = 1; c <= 3; ++c)
    for (int j = 1; j <= kChinePoints; ++j) {
      s.ChinePoints[c][j][1] = xy[c - 1][0];
      s.ChinePoints[c][j][2] = xy[c - 1][1];
      s.ChinePoints[c][j][3] = 12.0 * (j - 1);
    }
  RunModelRepaint(s);
}

// Searches whose interpolation falls below the slider's minimum used to
// cycle through the same slider values for ever. A target lighter than the
// hull at the minimum ends there, with that waterline's hydrostatics shown
// and no message.
TEST(DisplacementTest, ATargetLighterThanTheHullAtTheMinimumEndsThere) {
  struct Case {
    const char* name;
    void (*run)(SharedState&, CalcHarness&);
    int value;
    double pounds;  // at the minimum; 0: not worked out, only above the target
  };
  const Case cases[] = {
      // Found at 0.04 inch with the minimum 0, then the display switched
      // off and on (minimum 1 inch) and the hull levelled again.
      {"box, minimum 1 inch",
       [](SharedState& s, CalcHarness& h) {
         SetBox(s, 12);
         Dialogs(s).inputs.push_back("5");
         DisplacementClick(s, h.views());
         EnterWaterlineClick(s, h.views());
         EnterWaterlineClick(s, h.views());
         ASSERT_EQ(s.Form1.HScroll1Min, 10);
         s.PitchWarningShown = 1;
         Dialogs(s).inputs.push_back("0");
         EnterPitchClick(s, h.views());
       },
       10, kPoundsPerInch},
      // Three inches of draft at WL 0: 373.9 pounds at the minimum 0.
      {"box, keel below 0",
       [](SharedState& s, CalcHarness& h) {
         SetBox(s, 12);
         LowerChinePoints(s, 3);
         Dialogs(s).inputs.push_back("5");
         DisplacementClick(s, h.views());
       },
       0, 3 * kPoundsPerInch},
      {"sample hull, keel below 0",
       [](SharedState& s, CalcHarness& h) {
         RunModelRepaint(s);
         LowerChinePoints(s, 3);
         Dialogs(s).inputs.push_back("5");
         DisplacementClick(s, h.views());
       },
       0, 0},
      // A prism whose middle chine crosses the centre line: 259.7 pounds at
      // WL 0 and less above, where no interpolation from the start holds.
      {"falling prism",
       [](SharedState& s, CalcHarness& h) {
         SetFallingPrism(s);
         Dialogs(s).inputs.push_back("200");
         DisplacementClick(s, h.views());
       },
       0, 259.652},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState s;
    CalcHarness h(s);
    c.run(s, h);
    EXPECT_EQ(s.Form1.HScroll1Value, c.value);
    EXPECT_EQ(s.Form1.HScroll1Value, s.Form1.HScroll1Min);
    EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), c.value * 0.1);
    if (c.pounds != 0)
      EXPECT_NEAR(s.Displacement, c.pounds, 0.01);
    else
      EXPECT_GT(s.Displacement, 5);
    EXPECT_EQ(s.Status().Text(1).substr(0, 7), c.value == 0 ? "WL:0.0\"" : "WL:1.0\"");
    EXPECT_TRUE(s.Form1.Combo1Visible);
    EXPECT_EQ(s.Form1.Combo1Items.at(0), c.value == 0 ? "Waterline heighth: 0.0 in.\"" : "Waterline heighth: 1.0 in.\"");
    EXPECT_TRUE(Dialogs(s).messages.empty());
  }
}

// The search worked out aside and set once ends exactly where the search
// that drives the window's slider an inch at a time ends, on hulls short
// enough for both: an interpolated target, a sheer under water, a hull
// rescaled tall with a target it cannot carry, the ends at the minimum.
TEST(DisplacementTest, TheSearchSetOnceEndsAsTheSearchByInches) {
  struct Case {
    const char* name;
    void (*setup)(SharedState&);
    double target;
    bool steps = true;
  };
  const Case cases[] = {
      {"box, interpolated", [](SharedState& s) { SetBox(s, 12); }, 600},
      {"box, below an inch", [](SharedState& s) { SetBox(s, 12); }, 60},
      {"box, low transom sheer",
       [](SharedState& s) {
         SetBox(s, 12);
         s.OffsetY[4][2] = 10.0;
         RunModelRepaint(s);
       },
       100000},
      {"sample hull 1000 inches high",
       [](SharedState& s) {
         RunModelRepaint(s);
         Dialogs(s).inputs.push_back("1000");
         ASSERT_TRUE(RescaleCommand(s, RescaleKind::HeightOnly));
       },
       1e20},
      {"sample hull, interpolated", [](SharedState& s) { RunModelRepaint(s); }, 900},
      {"box, keel below 0", [](SharedState& s) {
         SetBox(s, 12);
         LowerChinePoints(s, 3);
       }, 5, false},
      {"box, minimum 1 inch",
       [](SharedState& s) {
         SetBox(s, 12);
         s.Form1.HScroll1Min = 10;
       },
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState start;
    start.PlotterScaleX = 500;
    start.PlotterScaleY = 500;
    c.setup(start);
    start.Form1.HScroll1Max = SliderTenths(start.MaxY.Num());
    if (start.Form1.HScroll1Min > 0) start.Form1.HScroll1Value = start.Form1.HScroll1Min;
    start.TargetDisplacement = c.target;
    start.WaterlineHeight = 0.0;

    SharedState byInches = start;
    CalcHarness slow(byInches);
    SearchTargetWaterlineByInches(byInches, slow.views());
    const UprightShown expected(byInches);
    ASSERT_TRUE(expected.file);

    SharedState once = start;
    CalcHarness fast(once);
    SearchTargetWaterline(once, fast.views());
    const UprightShown got(once);

    ExpectSameUpright(got, expected);
    EXPECT_EQ(got.status, expected.status);
    EXPECT_EQ(fast.repaints, 1);
    // A target lighter than the hull at the start ends at once.
    EXPECT_EQ(slow.repaints > 1, c.steps);
  }
}

// The flag is set whatever the answer, and Cancel ends the command before an angle is asked for.
// The second click therefore goes straight to the prompt.
TEST(PitchTest, TheWarningComesOnceAlsoWhenCancelled) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  Dialogs(s).answers.push_back(MsgAnswer::Cancel);
  EnterPitchClick(s, h.views());
  ASSERT_EQ(Dialogs(s).messages.size(), 1u);
  EXPECT_EQ(Dialogs(s).messages[0].title, "Warning");
  EXPECT_TRUE(Dialogs(s).prompts.empty());
  EXPECT_EQ(s.PitchWarningShown.Num(), 1);

  Dialogs(s).inputs.push_back(std::optional<std::string>{});
  EnterPitchClick(s, h.views());
  EXPECT_EQ(Dialogs(s).messages.size(), 1u);
  ASSERT_EQ(Dialogs(s).prompts.size(), 1u);
  EXPECT_EQ(Dialogs(s).prompts[0].defaultText, "");  // no angle yet
  EXPECT_EQ(s.PitchAngle.Num(), 0);
}

TEST(PitchTest, AnAngleTooLargeToHoldKeepsTheAngle) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  s.PitchWarningShown = 1;
  s.PitchAngle = 3.0;
  // Entered and applied pitch agree, so a change in OffsetY after the click would mean that the
  // overflowing entry had reached the hull.
  s.AppliedPitch = 3.0;
  const double y = s.OffsetY[4][1].Num();
  Dialogs(s).inputs.push_back("1E999");
  EnterPitchClick(s, h.views());
  EXPECT_EQ(Dialogs(s).prompts.at(0).defaultText, "3");
  EXPECT_EQ(s.PitchAngle.Num(), 3);
  EXPECT_EQ(s.OffsetY[4][1].Num(), y);
}

// Only the angle is queued for the second click: the search reuses the 600 pounds held and, with
// the hull unpitched, must land on 48 again.
TEST(PitchTest, WithTheSliderShownSearchesTheSameTargetAgain) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  Dialogs(s).inputs.push_back("600");
  DisplacementClick(s, h.views());
  s.PitchWarningShown = 1;
  Dialogs(s).inputs.push_back("0");
  EnterPitchClick(s, h.views());
  EXPECT_EQ(s.TargetDisplacement.Num(), 600);
  EXPECT_EQ(s.Form1.HScroll1Value, 48);
}

TEST(PitchTest, WithTheSliderHiddenListsTheResultsHeld) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  SetSliderValue(s, h.views(), 60);
  s.Form1.Combo1Visible = false;
  // Emptied so that the 15 lines found below can only come from the click.
  s.Form1.Combo1Items.clear();
  s.PitchWarningShown = 1;
  Dialogs(s).inputs.push_back("0");
  EnterPitchClick(s, h.views());
  EXPECT_TRUE(s.Form1.Combo1Visible);
  ASSERT_EQ(s.Form1.Combo1Items.size(), 15u);
  EXPECT_EQ(s.Form1.Combo1Items[0], "Waterline heighth: 6.0 in.\"");
}

TEST(WaterlineItemTest, TogglesTheDisplay) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  EnterWaterlineClick(s, h.views());
  EXPECT_TRUE(s.Form1.EnterWaterline && s.Form1.HScroll1Visible && s.Form1.EnterHeelEnabled && s.Form1.Plan);
  EXPECT_EQ(s.Form1.HScroll1Min, 10);
  EXPECT_EQ(s.Form1.HScroll1Max, 200);
  EnterWaterlineClick(s, h.views());
  EXPECT_FALSE(s.Form1.EnterWaterline || s.Form1.HScroll1Visible || s.Form1.EnterHeelEnabled);
  EXPECT_TRUE(s.Form1.Plan);
}

// On a fresh window the slider already holds 10: the hull is floated there
// as a move of the slider floats it, so that the waterline drawn, the
// figures listed and the target of "&Heel" agree.
TEST(WaterlineItemTest, ASliderThatDoesNotMoveFloatsTheHullWhereItStands) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  ASSERT_EQ(s.Form1.HScroll1Value, 10);
  EnterWaterlineClick(s, h.views());
  EXPECT_EQ(h.repaints, 1);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 1);
  EXPECT_NEAR(s.Displacement, kPoundsPerInch, 0.01);
  EXPECT_TRUE(s.Form1.Combo1Visible);
  EXPECT_EQ(s.Form1.Combo1Items.at(1), "Displacement: 125 lbs");
  EXPECT_EQ(s.Status().Text(1).substr(0, 7), "WL:1.0\"");
  EXPECT_TRUE(FileExists(kWaterplaneFile));
}

// A slider pulled into the new range floats the hull by its own move, once.
TEST(WaterlineItemTest, ASliderPulledIntoRangeFloatsOnce) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  ASSERT_TRUE(SetSliderValue(s, h.views(), 5));  // under the display's minimum of 1 inch
  const int before = h.repaints;
  EnterWaterlineClick(s, h.views());
  EXPECT_EQ(h.repaints, before + 1);
  EXPECT_EQ(s.Form1.HScroll1Value, 10);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 1);
}

// Switched off and on after a search, the display keeps the waterline the
// search found between the slider's steps and every figure shown.
TEST(WaterlineItemTest, OffAndOnAfterASearchKeepsWhatIsShown) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  Dialogs(s).inputs.push_back("1243");
  DisplacementClick(s, h.views());
  ASSERT_EQ(s.Form1.HScroll1Value, 100);
  ASSERT_NEAR(s.WaterlineHeight.Num(), 9.973, 0.001);  // interpolated, kept off the slider's grid
  const UprightShown shown(s);
  const int repaints = h.repaints;
  EnterWaterlineClick(s, h.views());
  EnterWaterlineClick(s, h.views());
  EXPECT_EQ(h.repaints, repaints);
  UprightShown expected = shown;
  expected.minimum = 10;  // the display's own minimum
  ExpectSameUpright(UprightShown(s), expected);
}

// Layers start at 1 inch and lie a tenth of the waterline apart: 12 / 10 = 1.2, so the tenth is at
// 1 + 9 x 1.2 = 11.8, still under 12. Each layer gives one dot and twelve lines.
TEST(ContoursTest, ADotThenLinesAtTheLowerChinesLengthPosition) {
  SharedState s;
  SetBox(s, 12);
  s.OffsetX[0][2] = 2.0;  // the stem flares from 12 at the keel to 2 at the sheer
  RunModelRepaint(s);
  CalcHarness h(s);
  s.Form1.EnterWaterline = true;
  s.WaterlineHeight = 12.0;  // layers at 1, 2.2, .. 11.8
  ContoursClick(s, h.views());
  EXPECT_TRUE(s.Form1.Plan);
  EXPECT_FALSE(s.Form1.Sections || s.Form1.Profile);
  EXPECT_EQ(h.viewRepaints, 1);
  const auto dots = SinceView(h, Primitive::Kind::Dot, StandardColour(9));
  const auto lines = SinceView(h, Primitive::Kind::Line, StandardColour(11));
  ASSERT_EQ(dots.size(), 10u);
  ASSERT_EQ(lines.size(), 120u);
  // The stem point of the layer at 2.2 inches: 12 + 2.2 x (2 - 12) / 20.
  EXPECT_NEAR(dots[1].y1, 12 - 2.2 * 0.5, 1e-6);
  EXPECT_EQ(dots[1].x1, s.ChinePoints[1][1][3].Num());
  for (int k = 2; k <= kChinePoints; ++k) EXPECT_EQ(lines[k - 2].x2, s.ChinePoints[1][k][3].Num());
  EXPECT_EQ(lines[0].x1, dots[0].x1);
}

// The box is 24 inches high, so the slider goes to 0.4 x 240 = 96. Layers are then 0.96 apart: the
// ninth is at 8.68, and a tenth at 9.64 would lie above the 9.6 waterline, which leaves nine dots.
TEST(ContoursTest, WithTheDisplayOffSetsTheSliderToFourTenthsOfItsMaximum) {
  SharedState s;
  SetBox(s, 12, 24);
  CalcHarness h(s);
  ContoursClick(s, h.views());
  EXPECT_EQ(s.Form1.HScroll1Max, 240);
  EXPECT_EQ(s.Form1.HScroll1Value, 96);
  EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 9.6);
  EXPECT_EQ(SinceView(h, Primitive::Kind::Dot, StandardColour(9)).size(), 9u);
}

// The first layer is at 1 inch, already above this waterline.
TEST(ContoursTest, AWaterlineBelowAnInchDrawsNothing) {
  SharedState s;
  SetBox(s, 12);
  CalcHarness h(s);
  s.Form1.EnterWaterline = true;
  s.WaterlineHeight = 0.9;
  ContoursClick(s, h.views());
  EXPECT_TRUE(SinceView(h, Primitive::Kind::Dot, StandardColour(9)).empty());
  EXPECT_TRUE(SinceView(h, Primitive::Kind::Line, StandardColour(11)).empty());
}

}  // namespace
}  // namespace tarvel
