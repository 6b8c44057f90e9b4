/*
 * Runs the view commands on a sample state and checks which view is current afterwards, what
 * became of the zoom box and which repaints were asked for. Repaints are observed through hooks
 * put into the state before the command runs. The spin tests start from a point lying on one axis,
 * so the turned coordinates are plain cosines and sines of the step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "views/ShownView.h"
#include "views/ViewCommands.h"

namespace tarvel {
namespace {

using testing::SampleViewState;

// Counts the two repaints and remembers what the state was at each.
struct RepaintLog {
  int window = 0, view = 0;
  std::vector<char> order;
  // The hooks hold the address of this log, so it must stay alive and in place for as long as a
  // command may repaint.
  void Attach(SharedState& s) {
    s.Hooks.MainWindow = [this] { ++window; order.push_back('W'); };
    s.Hooks.MainView = [this] { ++view; order.push_back('V'); };
  }
};

void SetZoom(SharedState& s) { s.ZoomLeft = 1, s.ZoomRight = 9, s.ZoomBottom = 2, s.ZoomTop = 6; }
// True when all four edges are 0, so a false result proves just that some edge is left, not that
// the box is unchanged.
bool NoZoom(const SharedState& s) {
  return s.ZoomLeft == 0 && s.ZoomRight == 0 && s.ZoomBottom == 0 && s.ZoomTop == 0;
}

TEST(ViewCommands, MenuItemsCheckOneViewKeepTheZoomAndRepaintTheViewOnly) {
  const std::pair<ShownView, const char*> items[] = {
      {ShownView::Sections, "sections"}, {ShownView::Profile, "profile"}, {ShownView::Plan, "plan"}};
  for (auto [view, name] : items) {
    SharedState s = SampleViewState();
    // With all three items checked at the start, the command has to clear the other two as well as
    // set its own.
    s.Form1.Sections = s.Form1.Profile = s.Form1.Plan = true;
    SetZoom(s);
    RepaintLog log;
    log.Attach(s);
    ChooseMenuView(s, view);
    EXPECT_EQ(CurrentView(s), view) << name;
    EXPECT_EQ(int(s.Form1.Sections) + int(s.Form1.Profile) + int(s.Form1.Plan), 1) << name;
    EXPECT_FALSE(NoZoom(s)) << name;
    EXPECT_EQ(log.order, std::vector<char>{'V'}) << name;
  }
}

TEST(ViewCommands, ThumbnailClickRepaintsTheWindowFirstThenClearsZoomAndChecksItsView) {
  const ShownView views[] = {ShownView::Sections, ShownView::Profile, ShownView::Plan};
  for (int index = 0; index < 3; ++index) {
    SharedState s = SampleViewState();
    SetZoom(s);
    RepaintLog log;
    bool zoomAtWindowRepaint = false;
    // Attach won't do here, since this hook must also look at the zoom at the moment of the
    // repaint: the box has to be still there then, and gone once the click returns.
    s.Hooks.MainWindow = [&] {
      zoomAtWindowRepaint = !NoZoom(s);
      log.order.push_back('W');
    };
    s.Hooks.MainView = [&] { log.order.push_back('V'); };
    ThumbnailClick(s, index);
    EXPECT_TRUE(zoomAtWindowRepaint);
    EXPECT_TRUE(NoZoom(s));
    EXPECT_EQ(CurrentView(s), views[index]);
    EXPECT_EQ(log.order, (std::vector<char>{'W', 'V'}));
  }
  // Index 5 lies past the three thumbnails and must leave the checked view as it was.
  SharedState s = SampleViewState();
  s.Form1.Plan = true;
  ThumbnailClick(s, 5);
  EXPECT_TRUE(s.Form1.Plan);
}

TEST(ViewCommands, LogoClearsZoomAndViewItemsAndRepaintsTheWindow) {
  SharedState s = SampleViewState();
  s.Form1.Profile = true;
  SetZoom(s);
  RepaintLog log;
  log.Attach(s);
  LogoClick(s);
  EXPECT_TRUE(NoZoom(s));
  EXPECT_EQ(CurrentView(s), ShownView::Perspective);
  EXPECT_EQ(log.order, std::vector<char>{'W'});
}

TEST(ViewCommands, TrueViewTogglesWithItsStatusTexts) {
  SharedState s = SampleViewState();
  RepaintLog log;
  log.Attach(s);
  ToggleTrueView(s);
  EXPECT_FALSE(s.Form1.TrueView);
  EXPECT_EQ(s.Status().Text(1), "false view");
  ToggleTrueView(s);
  EXPECT_TRUE(s.Form1.TrueView);
  EXPECT_EQ(s.Status().Text(1), "true view");
  EXPECT_EQ(log.view, 2);
  EXPECT_EQ(log.window, 0);
}

SharedState PointState() {
  SharedState s = SampleViewState();
  s.View3DPoints[1][1][1] = 10, s.View3DPoints[1][1][2] = 0, s.View3DPoints[1][1][3] = 0;
  s.View3DMirror[1][1][1] = -10, s.View3DMirror[1][1][2] = 0, s.View3DMirror[1][1][3] = 0;
  s.View3DPoints[5][1][1] = 99;  // beyond the chines in use
  s.View3DPoints[1][0][1] = 77;  // point 0
  return s;
}

TEST(ViewCommands, SpinButtonsTurnInTheirPlanesAndShowThe3DView) {
  const double step = SharedState::PiConst / 40;
  struct Case { SpinAxis axis; int i, j; };
  // i and j are the coordinates a button turns: 1 and 2 for X, 1 and 3 for Y, 2 and 3 for Z.
  for (Case c : {Case{SpinAxis::X, 1, 2}, Case{SpinAxis::Y, 1, 3}, Case{SpinAxis::Z, 2, 3}}) {
    SharedState s = PointState();
    s.View3DPoints[1][1][c.i] = 10, s.View3DPoints[1][1][c.j] = 0;
    s.Form1.Profile = true;
    RepaintLog log;
    log.Attach(s);
    SpinView(s, c.axis);
    EXPECT_EQ(CurrentView(s), ShownView::Perspective);
    // u' = u cos s + v sin s, v' = v cos s - u sin s.
    EXPECT_NEAR(s.View3DPoints[1][1][c.i], 10 * std::cos(step), 1e-12);
    EXPECT_NEAR(s.View3DPoints[1][1][c.j], -10 * std::sin(step), 1e-12);
    EXPECT_EQ(s.View3DPoints[5][1][1], 99);
    EXPECT_EQ(s.View3DPoints[1][0][1], 77);
    EXPECT_EQ(log.order, std::vector<char>{'V'});
  }
  SharedState s = PointState();
  SpinView(s, SpinAxis::Y);
  // The mirror point starts at -10, so the same turn gives it a positive z: -(-10) sin s.
  EXPECT_NEAR(s.View3DMirror[1][1][1], -10 * std::cos(step), 1e-12);
  EXPECT_NEAR(s.View3DMirror[1][1][3], 10 * std::sin(step), 1e-12);
}

TEST(ViewCommands, ThreeYThenRightThenY) {
  SharedState s = PointState();
  const double step = SharedState::PiConst / 40;
  // The step is 4.5 degrees: three presses reach 13.5, Right turns back to 9 and leaves the step
  // negative, and the last press goes on to 4.5.
  for (int i = 0; i < 3; ++i) SpinView(s, SpinAxis::Y);
  EXPECT_NEAR(s.View3DPoints[1][1][1], 10 * std::cos(3 * step), 1e-9);
  EXPECT_TRUE(ViewArrowKey(s, kKeyRight));
  EXPECT_NEAR(s.View3DPoints[1][1][1], 10 * std::cos(2 * step), 1e-9);
  EXPECT_NEAR(s.View3DPoints[1][1][3], -10 * std::sin(2 * step), 1e-9);
  SpinView(s, SpinAxis::Y);  // the sign stays with the button
  EXPECT_NEAR(s.View3DPoints[1][1][3], -10 * std::sin(step), 1e-9);
}

TEST(ViewCommands, ArrowKeysSetTheSignAndSpin) {
  const double step = SharedState::PiConst / 40;
  struct Case { int key; double sign; int plane; };
  for (Case c : {Case{kKeyLeft, 1, 3}, Case{kKeyRight, -1, 3}, Case{kKeyUp, -1, 2}, Case{kKeyDown, 1, 2}}) {
    SharedState s = PointState();
    // Starting from a negative step makes Left and Down prove that they set the sign.
    s.SpinStep = -step;
    s.Form1.Plan = true;
    s.View3DPoints[1][1][2] = 10, s.View3DPoints[1][1][3] = 0;
    s.View3DPoints[1][1][1] = 10;
    EXPECT_TRUE(ViewArrowKey(s, c.key));
    EXPECT_DOUBLE_EQ(s.SpinStep.Num(), c.sign * step);
    EXPECT_EQ(CurrentView(s), ShownView::Perspective);
    // Left/Right turn x and z, Up/Down y and z: x stays 10 only for Up/Down.
    EXPECT_EQ(s.View3DPoints[1][1][1] == 10, c.plane == 2) << c.key;
  }
  SharedState s = PointState();
  s.Form1.Plan = true;
  EXPECT_FALSE(ViewArrowKey(s, 65));
  EXPECT_TRUE(s.Form1.Plan);
}

}  // namespace
}  // namespace tarvel
