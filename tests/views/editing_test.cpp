/*
 * Drives the mouse handlers of the main view and checks what they leave in the shared state, the
 * status panels and the recorded drawing. A press picks a chine and point, a move with the left
 * button changes that point, and a release may snap it and asks for a repaint; the right button
 * spans a zoom box instead, and a selected figure takes the drag over from both. SelChine and
 * SelPoint link these steps, so many tests set them directly and skip the press. With Auto-Spline
 * off the pair names a chine point, not an offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "model/ChinePoints.h"
#include "model/DesignFile.h"
#include "model/SharedState.h"
#include "platform/Files.h"
#include "platform/RecordingSurface.h"
#include "views/Editing.h"

namespace tarvel {
namespace {

// The sample hull (4 chine lines) after a repaint, counting the repaints
// that the handlers request.
struct Editing : testing::Test {
  // The window hook runs the model repaint as well as counting, so a handler's repaint can change
  // offsets and extents before the checks run. Tests that want the values exactly as the handler
  // stored them replace this hook with an empty one.
  Editing() {
    s.Hooks.MainWindow = [this] {
      ++repaints;
      RunModelRepaint(s);
    };
    s.Hooks.MainView = [this] { ++viewRepaints; };
    s.SetDialogs(dialogs);
    RunModelRepaint(s);  // MaxZ 140: the pick tolerance is 2.8
  }
  // Coordinates are in the units of the hull as the shown view lays them out, not pixels: (Z, Y)
  // in profile, (X, Y) in sections, (Z, X) in plan. Button 1 is left, 2 is right, and 0 in a move
  // means none is held.
  void press(int button, double x, double y) { MainViewMouseDown(s, {button, 0, x, y}); }
  void move(int button, double x, double y) { MainViewMouseMove(s, surface, {button, 0, x, y}); }
  void release(int button, double x, double y) { MainViewMouseUp(s, {button, 0, x, y}); }
  // Panels 3, 4 and 5 carry Z, Y and X, each ending in its axis letter.
  std::string panel(int i) const { return s.Status().Text(i); }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  RecordingSurface surface{673, 317};
  int repaints = 0, viewRepaints = 0;
};

TEST_F(Editing, PressPicksTheNearestPointInThePlaneOfTheShownView) {
  struct Case { bool profile, sections, plan; double x, y; int chine, point; };
  const Case cases[] = {
      {true, false, false, 28.5, 5.0, 2, 1},    // profile (Z, Y): BH 1, chine 2
      {false, true, false, 10.0, 5.5, 2, 1},    // sections (X, Y)
      {false, false, true, 95.0, 23.5, 2, 3},   // plan (Z, X): BH 3, chine 2
      {true, false, false, 28, 2.6, 1, 1},      // equally near chines 1 and 2: the lower
      {true, false, false, 70, 70, -1, -1},     // farther than MaxZ/50 from all
      {true, false, false, 58, 4.5 + 2.8, 2, 2},  // exactly MaxZ/50 away: still picked
  };
  for (const Case& c : cases) {
    s.Form1.Profile = c.profile;
    s.Form1.Sections = c.sections;
    s.Form1.Plan = c.plan;
    // Clears the previous pick, since the first two cases expect the same numbers and a press that
    // did nothing would otherwise pass.
    s.SelChine = s.SelPoint = 0;
    press(1, c.x, c.y);
    EXPECT_EQ(s.SelChine, c.chine) << c.x << "," << c.y;
    EXPECT_EQ(s.SelPoint, c.point) << c.x << "," << c.y;
  }
}

TEST_F(Editing, PressInThe3DViewKeepsTheSelection) {
  s.SelChine = 3;
  s.SelPoint = 2;
  press(1, 0, 0);
  EXPECT_EQ(s.SelChine, 3);
  EXPECT_EQ(s.SelPoint, 2);
}

TEST_F(Editing, WhileTheRigIsDrawnPickingFollowsTheProfileItShows) {
  s.Form4.Rig = 1;
  s.Form1.Sections = true;
  press(1, 96, 4.5);  // profile coordinates of BH 3, chine 2
  EXPECT_EQ(s.SelChine, 2);
  EXPECT_EQ(s.SelPoint, 3);
}

TEST_F(Editing, WithAutoSplineOffPressPicksAChinePoint) {
  s.Form1.AutoSpline = false;
  s.Form1.Profile = true;
  // Offsets have point numbers 0 to 4, so a 9 can only come from the chine points. Bulkhead b sits
  // at point 3b + 1: point 9 is the second of the two between bulkhead 2 (point 7) and bulkhead 3
  // (point 10).
  press(1, 83.5, 4.4);  // chine 2, point 9 of the spline fit
  EXPECT_EQ(s.SelChine, 2);
  EXPECT_EQ(s.SelPoint, 9);
}

TEST_F(Editing, ProfileDragOfAMiddleBulkheadMovesItsStation) {
  s.Form1.Profile = true;
  s.SelChine = 2;
  s.SelPoint = 2;
  // The mouse gives Z 60.123 and Y 4.567. A middle bulkhead is one station, so Z goes to all its
  // chines unrounded, while Y is rounded to 4.57 and goes to chine 2 alone; X is not in this view
  // and keeps 20.75.
  move(1, 60.123, 4.567);
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.OffsetZ[2][c].Num(), 60.123) << c;
  EXPECT_EQ(s.Form1.Text1[2], "60.12");
  EXPECT_DOUBLE_EQ(s.OffsetY[2][2].Num(), 4.57);
  EXPECT_DOUBLE_EQ(s.OffsetY[2][3].Num(), 14.5);
  EXPECT_EQ(panel(5), "20.75x");
  EXPECT_EQ(panel(4), "4.57y");
  EXPECT_EQ(panel(3), "60.123z");
  EXPECT_EQ(repaints, 1);

  // Locked, only the height follows the mouse.
  LockBulkheadsToggle(s);
  EXPECT_TRUE(s.Form1.LockBulkheads);
  EXPECT_EQ(repaints, 2);
  move(1, 70, 5);
  EXPECT_DOUBLE_EQ(s.OffsetZ[2][1].Num(), 60.123);
  EXPECT_DOUBLE_EQ(s.OffsetY[2][2].Num(), 5);
  EXPECT_EQ(panel(4), "5.00y");
}

TEST_F(Editing, AStationStoredAsTheMouseXIsASinglePrecisionNumber) {
  s.Form1.Plan = true;
  s.SelChine = 3;
  s.SelPoint = 3;
  s.Hooks.MainWindow = [] {};
  // Single precision is carried over as seven significant digits: this Z becomes 97.55488, and
  // further down 0.123456789 becomes 0.1234568 and 1234.56789 becomes 1234.568.
  move(1, 97.55487909696856, 30);
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.OffsetZ[3][c].Num(), 97.55488) << c;
  EXPECT_EQ(panel(3), "97.55488z");
  EXPECT_EQ(s.Form1.Text1[3], "97.55");
  s.SelectedFigure = 0;
  move(1, 0.123456789, 1234.56789);
  EXPECT_DOUBLE_EQ(s.FigureOffsetX.Num(), 0.1234568);
  EXPECT_DOUBLE_EQ(s.FigureOffsetY.Num(), 1234.568);
}

TEST_F(Editing, DragsOfStemAndTransomMoveTheSelectedChineOnly) {
  s.Form1.Plan = true;
  s.SelChine = 3;
  s.SelPoint = 4;
  // At an end bulkhead both numbers are rounded, 141.004 to 141 and 22.995 to 23, and Z goes to
  // the one chine. The station box keeps its text, as the drag moves one chine and not the
  // bulkhead.
  move(1, 141.004, 22.995);
  EXPECT_DOUBLE_EQ(s.OffsetZ[4][3].Num(), 141);
  EXPECT_DOUBLE_EQ(s.OffsetX[4][3].Num(), 23);
  EXPECT_DOUBLE_EQ(s.OffsetZ[4][2].Num(), 140);
  EXPECT_EQ(s.Form1.Text1[4], "140''");
  EXPECT_EQ(panel(5), "23.00x");
  EXPECT_EQ(panel(4), "17y");
  EXPECT_EQ(panel(3), "141.00z");
}

TEST_F(Editing, DragClampsTheSelectedOffset) {
  s.Form1.Sections = true;
  s.SelChine = 2;
  s.SelPoint = 1;
  move(1, -3, -1);
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 0);
  EXPECT_DOUBLE_EQ(s.OffsetY[1][2].Num(), 0);
  EXPECT_EQ(panel(5), "0x");
  EXPECT_EQ(panel(4), "0y");
  // The stem's half-breadth stays above 0 with 0.1, before the repaint's 0.01.
  s.SelPoint = 0;
  s.Hooks.MainWindow = [] {};
  move(1, -0.5, 3);
  EXPECT_DOUBLE_EQ(s.OffsetX[0][2].Num(), 0.1);
  EXPECT_EQ(panel(5), "0.1x");
  EXPECT_EQ(panel(4), "3.00y");
}

TEST_F(Editing, DragInThe3DViewStoresNothingButShowsAndRepaints) {
  s.SelChine = 2;
  s.SelPoint = 1;
  SharedState before = s;
  // No view flag is set, so the mouse position maps to no pair of axes; the panels still show the
  // selected offset's own X of 10.25.
  move(1, 5, 5);
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), before.OffsetX[1][2].Num());
  EXPECT_EQ(panel(5), "10.25x");
  EXPECT_EQ(repaints, 1);
}

TEST_F(Editing, DragWithoutSelectionOnlyRepaints) {
  s.Form1.Profile = true;
  s.SelChine = s.SelPoint = -1;
  s.Status().SetText(3, "kept");
  move(1, 50, 10);
  EXPECT_EQ(panel(3), "kept");
  EXPECT_EQ(repaints, 1);
  // A chine-point number left from Auto-Spline off names no offset.
  s.SelChine = 2;
  s.SelPoint = 9;
  SharedState before = s;
  move(1, 50, 10);
  for (int b = 0; b < 5; ++b) EXPECT_DOUBLE_EQ(s.OffsetY[b][2].Num(), before.OffsetY[b][2].Num());
  EXPECT_EQ(panel(3), "kept");
}

TEST_F(Editing, WithAutoSplineOffADragMovesTheChinePointOnly) {
  s.Form1.AutoSpline = false;
  s.Form1.Sections = true;
  s.SelChine = 2;
  s.SelPoint = 9;
  s.Hooks.MainWindow = [this] { ++repaints; };
  s.Status().SetText(5, "kept");
  move(1, -1.234, 7.005);
  EXPECT_EQ(s.ChinePoints[2][9][1].Str(), "-1.23");  // no clamp on a chine point
  EXPECT_EQ(s.ChinePoints[2][9][2].Str(), "7.01");
  EXPECT_EQ(panel(5), "kept");
  EXPECT_EQ(repaints, 1);
  // The offsets of bulkhead 9 / point 9 are not snapped either.
  SharedState before = s;
  release(1, -1.234, 7.005);
  for (int b = 0; b < 5; ++b) EXPECT_DOUBLE_EQ(s.OffsetX[b][2].Num(), before.OffsetX[b][2].Num());
}

TEST_F(Editing, HoverShowsTheMousePositionInTheViewsAxes) {
  struct Case { bool profile, sections, plan; const char *p3, *p4, *p5; };
  const Case cases[] = {
      {true, false, false, "12.35z", "-3.00y", "x"},
      {false, true, false, "z", "-3.00y", "12.35x"},
      {false, false, true, "12.35z", "y", "-3.00x"},
  };
  for (const Case& c : cases) {
    s.Form1.Profile = c.profile;
    s.Form1.Sections = c.sections;
    s.Form1.Plan = c.plan;
    // With no button held the position is shown and nothing is repainted. The axis the view cannot
    // show keeps only its letter, so a value from an earlier view does not linger.
    move(0, 12.345, -2.999);
    EXPECT_EQ(panel(3), c.p3);
    EXPECT_EQ(panel(4), c.p4);
    EXPECT_EQ(panel(5), c.p5);
  }
  s.Form1.Plan = false;
  move(4, 1, 1);  // another button, 3-D view: the panels stay
  EXPECT_EQ(panel(3), "12.35z");
  EXPECT_EQ(repaints, 0);
}

TEST_F(Editing, ReleaseSnapsWithinAQuarterInch) {
  s.Form1.Sections = true;
  s.SelChine = 2;
  s.SelPoint = 1;  // BH 1 chine 2 (10.25, 5.2, 28); chine 3 there is (20, 16, 28)
  s.Hooks.MainWindow = [] {};
  // The drag puts chine 2 exactly 0.25 from chine 3, which is not close enough, as the limit
  // itself is excluded; at 20.2 the distance is 0.2 and the release takes over chine 3's
  // coordinates.
  move(1, 20.25, 16);
  release(1, 20.25, 16);
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 20.25);  // exactly 0.25 away: no snap
  move(1, 20.2, 16);
  release(1, 20.2, 16);
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 20);
  EXPECT_DOUBLE_EQ(s.OffsetY[1][2].Num(), 16);
  EXPECT_DOUBLE_EQ(s.OffsetZ[1][2].Num(), 28);
}

TEST_F(Editing, EveryReleaseSwitchesTheHydrostaticDisplayOff) {
  for (int button : {1, 2, 4}) {
    s.Form1.EnterWaterline = s.Form1.HScroll1Visible = s.Form1.EnterHeelEnabled = s.Form1.Combo1Visible = true;
    s.Form1.Combo1Items = {"line"};
    s.CgX = s.CgY = s.CgZ = 3.0;
    s.WaterlineHeight = 5.0;
    repaints = 0;
    press(button, 1, 1);
    release(button, 1, 1);
    EXPECT_FALSE(s.Form1.EnterWaterline) << button;
    EXPECT_FALSE(s.Form1.HScroll1Visible) << button;
    EXPECT_FALSE(s.Form1.EnterHeelEnabled) << button;
    EXPECT_FALSE(s.Form1.Combo1Visible) << button;
    EXPECT_EQ(s.Form1.Combo1Items.size(), 1u);
    EXPECT_EQ(s.CgX.Num() + s.CgY.Num() + s.CgZ.Num(), 0) << button;
    EXPECT_DOUBLE_EQ(s.WaterlineHeight.Num(), 5);
    EXPECT_EQ(repaints, 1) << button;
  }
}

TEST_F(Editing, ZoomBandIsDrawnAndErasedWithTheXorPen) {
  s.Form1.Profile = true;
  press(2, 10, 20);
  // The height follows the mouse and the width is derived from it by the surface's shape, 673 /
  // 317 = 2.123: 10 up gives 21.23, so x2 is 31.23, whatever the mouse X. The next move is 15
  // down, giving 31.85 and x2 41.85.
  move(2, 50, 30);
  move(2, -40, 5);  // left of the press: the box still extends to the right
  const double ratio = 673.0 / 317.0;
  const auto boxes = surface.Of(Primitive::Kind::Box);
  // Two boxes per move, one to erase and one to draw: the same box drawn twice with XOR restores
  // the pixels, so an erase has to repeat the previous corners exactly.
  ASSERT_EQ(boxes.size(), 4u);
  for (const Primitive& b : boxes) {
    EXPECT_EQ(b.mode, DrawMode::Xor);
    EXPECT_EQ(b.colour, StandardColour(3));
  }
  EXPECT_FLOAT_EQ(boxes[1].x2, static_cast<float>(10 + ratio * 10));
  EXPECT_DOUBLE_EQ(boxes[1].y2, 30);
  // Each move first erases the band of the move before.
  EXPECT_EQ(boxes[2].x2, boxes[1].x2);
  EXPECT_EQ(boxes[2].y2, boxes[1].y2);
  EXPECT_FLOAT_EQ(boxes[3].x2, static_cast<float>(10 + ratio * 15));
  const auto texts = surface.Of(Primitive::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Zoom");
  EXPECT_DOUBLE_EQ(texts[0].x1, 10);
  EXPECT_DOUBLE_EQ(texts[0].y1, 20);
  EXPECT_EQ(surface.Mode(), DrawMode::Copy);
  EXPECT_EQ(repaints, 0);

  release(2, -40, 5);
  EXPECT_FLOAT_EQ(s.ZoomTop, 20);
  EXPECT_FLOAT_EQ(s.ZoomBottom, 5);
  EXPECT_FLOAT_EQ(s.ZoomLeft, 10);
  EXPECT_GT(s.ZoomRight, s.ZoomLeft);
  EXPECT_EQ(repaints, 1);
}

TEST_F(Editing, AZoomClickWithoutMoveLeavesNoZoom) {
  s.ZoomLeft = 1;
  s.ZoomRight = 50;
  s.ZoomBottom = 2;
  s.ZoomTop = 30;
  // The press starts a box of no size, and the release turns it into zero left and right edges,
  // which also drops the earlier zoom of 1 to 50.
  press(2, 10, 20);
  release(2, 10, 20);
  EXPECT_EQ(s.ZoomRight, 0);
  EXPECT_EQ(s.ZoomLeft, 0);
  EXPECT_EQ(s.ZoomTop, s.ZoomBottom);
}

TEST_F(Editing, ASelectedFigureIsDraggedWithAnyButton) {
  s.SelectedFigure = 0;
  s.Form1.Profile = true;
  press(2, 10, 20);
  move(2, 60, 12);
  EXPECT_DOUBLE_EQ(s.FigureOffsetX.Num(), 60);
  EXPECT_DOUBLE_EQ(s.FigureOffsetY.Num(), 12);
  EXPECT_EQ(viewRepaints, 1);
  EXPECT_EQ(repaints, 0);
  EXPECT_TRUE(surface.ops.empty());
  release(2, 60, 12);
  EXPECT_EQ(s.ZoomRight, 0);  // the right press left a box of no size
  // A left drag moves the figure, not the picked point.
  s.SelChine = 2;
  s.SelPoint = 1;
  move(1, 30, 3);
  EXPECT_DOUBLE_EQ(s.OffsetY[1][2].Num(), 5.2);
  EXPECT_DOUBLE_EQ(s.FigureOffsetX.Num(), 30);
}

TEST_F(Editing, DoubleClickAsksForTheThreeCoordinatesOfThePickedOffset) {
  s.Form1.Profile = true;
  s.SelChine = 2;
  s.SelPoint = 1;
  dialogs->inputs = {std::string("11"), std::string("6-4"), std::string("30")};
  MainViewDoubleClick(s);
  ASSERT_EQ(dialogs->prompts.size(), 3u);
  EXPECT_EQ(dialogs->prompts[0].prompt, "Enter a new X value:");
  EXPECT_EQ(dialogs->prompts[0].title, "New Bulkhead Width");
  EXPECT_EQ(dialogs->prompts[0].defaultText, "10.25");
  EXPECT_EQ(dialogs->prompts[1].title, "New Bulkhead Height");
  EXPECT_EQ(dialogs->prompts[1].defaultText, "5.20");
  EXPECT_EQ(dialogs->prompts[2].prompt, "Enter a new Z value:");
  EXPECT_EQ(dialogs->prompts[2].title, "New Bulkhead Length");
  EXPECT_EQ(dialogs->prompts[2].defaultText, "28.00");
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 11);
  EXPECT_DOUBLE_EQ(s.OffsetY[1][2].Num(), 6);  // no eighths here: "6-4" reads as 6
  // A middle bulkhead's new Z moves the selected chine only, and no box.
  EXPECT_DOUBLE_EQ(s.OffsetZ[1][2].Num(), 30);
  EXPECT_DOUBLE_EQ(s.OffsetZ[1][1].Num(), 28);
  EXPECT_EQ(s.Form1.Text1[1], "28''");
  EXPECT_EQ(repaints, 3);
}

TEST_F(Editing, CancelInTheSecondBoxKeepsTheFirstAnswer) {
  s.Form1.Sections = true;
  s.SelChine = 2;
  s.SelPoint = 1;
  // An empty answer counts as a cancel, like nullopt: the third box is not opened, but the first
  // answer stays stored and repainted. An answer that is text but no number is different and
  // stores 0.
  for (std::optional<std::string> cancel : {std::optional<std::string>(), std::optional<std::string>("")}) {
    repaints = 0;
    dialogs->prompts.clear();
    dialogs->inputs = {std::string("12.5"), cancel};
    MainViewDoubleClick(s);
    EXPECT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 12.5);
    EXPECT_DOUBLE_EQ(s.OffsetY[1][2].Num(), 5.2);
    EXPECT_EQ(repaints, 1);
  }
  dialogs->inputs = {std::string("abc"), std::nullopt};
  MainViewDoubleClick(s);
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 0);  // an answer that is no number
}

TEST_F(Editing, NumericEntryOfAChinePointAndWhereThereIsNone) {
  s.Form1.AutoSpline = false;
  s.Form1.Plan = true;
  s.SelChine = 3;
  s.SelPoint = 5;
  s.Hooks.MainWindow = [] {};
  dialogs->inputs = {std::string("-2"), std::nullopt};
  MainViewDoubleClick(s);
  ASSERT_EQ(dialogs->prompts.size(), 2u);
  EXPECT_EQ(dialogs->prompts[0].title, "New Spline Width");
  EXPECT_EQ(dialogs->prompts[1].title, "New Spline Height");
  EXPECT_DOUBLE_EQ(s.ChinePoints[3][5][1].Num(), -2);  // stored as typed, no clamp
  // The 3-D view, or no selection: no box at all.
  dialogs->prompts.clear();
  s.Form1.Plan = false;
  MainViewDoubleClick(s);
  s.Form1.Plan = true;
  s.SelChine = s.SelPoint = -1;
  MainViewDoubleClick(s);
  EXPECT_TRUE(dialogs->prompts.empty());
}

// Walks the whole arrays, including index 0 and chines beyond the count in use, so a NaN left in
// an idle slot is found too.
bool allFinite(const SharedState& s) {
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c)
      if (!std::isfinite(s.OffsetX[b][c].Num()) || !std::isfinite(s.OffsetY[b][c].Num()) ||
          !std::isfinite(s.OffsetZ[b][c].Num()))
        return false;
  for (int c = 0; c <= kMaxChines; ++c)
    for (int p = 0; p <= kChinePoints; ++p)
      for (int k = 0; k < 4; ++k)
        if (!std::isfinite(s.ChinePoints[c][p][k].Num()) || !std::isfinite(s.View3DPoints[c][p][k]) ||
            !std::isfinite(s.View3DMirror[c][p][k]))
          return false;
  return std::isfinite(s.MaxX.Num()) && std::isfinite(s.MaxY.Num()) && std::isfinite(s.MaxZ.Num()) &&
         std::isfinite(s.MaxHalfBeam.Num());
}

// Writes into the current directory, which the test entry point makes a fresh one per test. The
// search is for letters, so it covers four spellings, and a failed write or read also gives false.
bool savedFileIsNumeric(const SharedState& s) {
  if (!WriteDesignFile(s, "default.tvl")) return false;
  auto text = ReadFileBytes("default.tvl");
  return text && text->find("nan") == std::string::npos && text->find("inf") == std::string::npos &&
         text->find("NaN") == std::string::npos && text->find("Inf") == std::string::npos;
}

TEST_F(Editing, EqualOrCrossingStationsPutNoNaNAnywhere) {
  s.Form1.Profile = true;
  s.SelChine = 2;
  s.SelPoint = 1;
  // Two bulkheads at Z 58 leave a span of length 0 between them, and the next move a negative one;
  // division by a zero span is where NaN or infinity would come from.
  move(1, 58, 5);  // BH 1 onto BH 2's station
  EXPECT_TRUE(allFinite(s));
  move(1, 80, 5);  // and past it
  EXPECT_TRUE(allFinite(s));
  release(1, 80, 5);
  EXPECT_TRUE(allFinite(s));
  EXPECT_TRUE(savedFileIsNumeric(s));

  // A stem point snapped onto the first bulkhead's point of its chine.
  SharedState t;
  t.Hooks.MainWindow = [&t] { RunModelRepaint(t); };
  RunModelRepaint(t);
  t.Form1.Plan = true;
  t.SelChine = 3;
  t.SelPoint = 0;
  // Equal heights leave the move to Z 28.1, X 20 only 0.1 from bulkhead 1's point at (20, 16, 28),
  // inside the quarter inch, so the release puts both points in one place.
  t.OffsetY[0][3] = t.OffsetY[1][3].Num();
  MainViewMouseMove(t, surface, {1, 0, 28.1, 20});
  MainViewMouseUp(t, {1, 0, 28.1, 20});
  EXPECT_DOUBLE_EQ(t.OffsetZ[0][3].Num(), 28);
  EXPECT_TRUE(allFinite(t));
  EXPECT_TRUE(savedFileIsNumeric(t));
}

TEST_F(Editing, WithAutoSplineOffAFarPressLeavesAUsableState) {
  s.Form1.AutoSpline = false;
  s.Form1.Profile = true;
  s.ChinePoints[1][4][3] = 30.0;  // chine 1's point on bulkhead 1
  press(1, 70, 70);
  // From here -1 stays selected, and the move and the release must both cope with it without using
  // it as an index; each still asks for one repaint.
  ASSERT_EQ(s.SelChine, -1);
  move(1, 70, 70);
  release(1, 70, 70);
  EXPECT_EQ(repaints, 2);
  // The middle stations come from chine 1 when no chine line is selected.
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.OffsetZ[1][c].Num(), 30) << c;
  EXPECT_TRUE(allFinite(s));
}

}  // namespace
}  // namespace tarvel
