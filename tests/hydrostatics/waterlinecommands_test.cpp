/*
 * Drives the displacement, pitch, waterline and contour commands on a box-shaped hull whose
 * displacement can be worked out by hand. Each test fills a SharedState with SetBox, builds a
 * CalcHarness around it and calls the command's click function. Where a command asks something,
 * the answer must be queued first, as the dialog is met while the click runs. Results are read
 * back from the state, its form fields and the harness's record of drawing. The slider counts
 * tenths of an inch, so 48 stands for a waterline of 4.8 inches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hydrostatics/WaterlineCommands.h"
#include "hydrostatics/WaterlineHydrostatics.h"
#include "hydrostatics/WaterlineSlider.h"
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
  // Ten tenths: switched on this way, the slider goes no lower than 1 inch.
  EXPECT_EQ(s.Form1.HScroll1Min, 10);
  EXPECT_EQ(s.Form1.HScroll1Max, 200);
  EXPECT_EQ(h.repaints, 0);
  EnterWaterlineClick(s, h.views());
  EXPECT_FALSE(s.Form1.EnterWaterline || s.Form1.HScroll1Visible || s.Form1.EnterHeelEnabled);
  EXPECT_TRUE(s.Form1.Plan);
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
