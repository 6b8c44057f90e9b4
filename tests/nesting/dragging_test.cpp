/*
 * Exercises picking, dragging, releasing and measuring on the nesting sheets without a window:
 * positions go in, and results are read from NestingData, the controls and the operations a
 * RecordingSurface has collected. Two helpers build the data, twoParts for moving things and
 * pointAt for measuring one outline point. SheetMouseMove drags when its fourth argument is 1 and
 * measures when it is 0. Operations pile up on a surface from call to call, so later counts
 * include earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nesting/Dragging.h"
#include "nesting/NestFixture.h"
#include "platform/RecordingSurface.h"

namespace tarvel {
namespace {

// Part 1: a 4 x 2 box round its centre at (20, 10); part 2: one point at
// its centre (60, 30). Sheets 48 x 96, three of them.
NestingData twoParts() {
  NestingData d;
  d.PartCount = 2;
  const double xs[] = {0, -2, 2, 2, -2}, ys[] = {0, -1, -1, 1, 1};
  SetOutline(d, 1, xs, ys);
  const double centre[] = {0, 0};
  SetOutline(d, 2, centre, centre);
  // The centres are stored directly and not through PlacePart, which would also mark the parts as
  // placed.
  d.PartPosX[1] = 20;
  d.PartPosY[1] = 10;
  d.PartPosX[2] = 60;
  d.PartPosY[2] = 30;
  SetSheets(d, 48, 96, 288);
  return d;
}

TEST(DraggingTest, Picking) {
  // The limit of 12 is exclusive: (32, 10) is exactly 12 from part 1 and keeps the old selection.
  // Both copies stand at (0, 0), about 4.2 from (3, 3), and the lower part number decides between
  // them.
  const struct {
    const char* what;
    double x, y;
    int part, copy;
  } cases[] = {
      {"exactly 12 from every centre keeps the selection", 32, 10, 2, 1},
      {"11.99 away selects", 31.99, 10, 1, 0},
      {"near the corner: the copy of part 1, never made, at (0, 0)", 3, 3, 1, 1},
      {"an unplaced part at its stored centre", 61, 31, 2, 0},
  };
  for (const auto& c : cases) {
    NestingData d = twoParts();
    d.SelectedPart = 2;
    d.SelectedIsCopy = 1;
    PickInstance(d, c.x, c.y);
    EXPECT_EQ(d.SelectedPart, c.part) << c.what;
    EXPECT_EQ(d.SelectedIsCopy, c.copy) << c.what;
  }
  // Ties: the lower part wins, and a part wins over its own copy.
  NestingData d = twoParts();
  // Both parts are now 4 away from (20, 10), at Y 6 and Y 14; further down the copy of part 1
  // joins at exactly its part's place.
  d.PartPosX[2] = 20;
  d.PartPosY[2] = 14;
  d.PartPosY[1] = 6;
  PickInstance(d, 20, 10);
  EXPECT_EQ(d.SelectedPart, 1);
  d.CopyPosX[1] = 20;
  d.CopyPosY[1] = 6;
  PickInstance(d, 20, 10);
  EXPECT_EQ(d.SelectedIsCopy, 0);
}

TEST(DraggingTest, DraggingMovesTheSelectedCentreAndRepaintsEveryMove) {
  NestingData d = twoParts();
  NestingControls c;
  RecordingSurface view;
  SheetMouseMove(view, d, c, 1, 50, 40);  // nothing selected: nothing moves
  EXPECT_EQ(d.PartPosX[1], 20);
  EXPECT_EQ(view.Of(Primitive::Kind::Clear).size(), 1u);
  d.SelectedPart = 1;
  d.SelectedIsCopy = 1;
  // Beyond the strip of 288 and below the sheets, yet stored as given; bringing a part back is
  // left to the release.
  SheetMouseMove(view, d, c, 1, 300, -7);  // no limit while dragging
  EXPECT_EQ(d.CopyPosX[1], 300);
  EXPECT_EQ(d.CopyPosY[1], -7);
  EXPECT_EQ(d.PartPosX[1], 20);
  EXPECT_EQ(view.Of(Primitive::Kind::Clear).size(), 2u);
}

TEST(DraggingTest, ReleasePullsBackAndSnapsToTheLongEdges) {
  // In the third case the outline reaches 30 + 20 = 50, 2 over the sheet width of 48, so the
  // centre drops to 28. In the last one the centre snaps from -3 to 0 although the outline point
  // then lies at -4.
  const struct {
    const char* what;
    double cx, cy, pointY;  // the part's one outline point is (0, pointY)
    double x, y;
  } cases[] = {
      {"centre near the bottom edge goes onto it", 30, 0.3, 0, 30, 0},
      {"centre near the top edge goes onto it", 30, 47.8, 0, 30, 48},
      {"outline over the top is pushed down", 30, 30, 20, 30, 28},
      {"far above the sheets stays", 30, 60, 0, 30, 60},
      {"left of the strip is pushed right", -5, 20, 0, 0, 20},
      {"beyond a shorter strip comes back", 300, 20, 0, 288, 20},
      {"below the bottom, edge snap, no push up", 30, -3, -4, 30, 0},
  };
  for (const auto& c : cases) {
    NestingData d = twoParts();
    d.PartCount = 1;
    d.PartPointCount[1] = 1;
    d.PartX[1][1] = 0;
    d.PartY[1][1] = c.pointY;
    d.PartPosX[1] = c.cx;
    d.PartPosY[1] = c.cy;
    PullBackInstances(d);
    EXPECT_DOUBLE_EQ(d.PartPosX[1], c.x) << c.what;
    EXPECT_DOUBLE_EQ(d.PartPosY[1], c.y) << c.what;
  }
  // A copy is pulled back only while it is on the sheets.
  NestingData d = twoParts();
  d.CopyPosX[1] = -10;
  d.CopyPosY[1] = 20;
  PullBackInstances(d);
  EXPECT_EQ(d.CopyPosX[1], -10);
  d.CopyPlaced[1] = 1;
  PullBackInstances(d);
  // The copy's outline reaches 2 to the left of its centre, so the centre stops at 2, where the
  // outline touches 0.
  EXPECT_EQ(d.CopyPosX[1], 2);
}

TEST(DraggingTest, MeasureCaption) {
  // The brackets hold whole units, a dash and eighths. 0.9375 * 8 = 7.5 gives 8, with no carry to
  // 13-0, and 0.3125 * 8 = 2.5 gives 2, so halves go to the even number. Below zero the whole part
  // is rounded down: -3.25 is -4 plus 6/8.
  EXPECT_EQ(MeasureCaption("chine1.vq", 12.9375, 3.3125), "chine1.vq: 12.94'' 3.31'' (12-8'' 3-2'')");
  EXPECT_EQ(MeasureCaption("", -3.25, 0), ": -3.25'' 0.00'' (-4-6'' 0-0'')");
}

// The outline point lands at (px, py) on the sheets.
NestingData pointAt(double px, double py) {
  NestingData d = twoParts();
  d.PartCount = 1;
  d.PartPlaced[1] = 1;
  d.PartPointCount[1] = 1;
  d.PartX[1][1] = d.CopyX[1][1] = 0;
  d.PartY[1][1] = d.CopyY[1][1] = 0;
  d.PartPosX[1] = px;
  d.PartPosY[1] = py;
  d.SelectedPart = 1;
  return d;
}

TEST(DraggingTest, MeasuringDrawsTheCrosshairDimensionsAndCaption) {
  // Distances across run from the start of the point's sheet: 100.25 - 96 = 4.25, shown as 4-2. A
  // point on the joint at 96 still counts from 0. At 481, beyond the strip, no dimensions are
  // drawn.
  const struct {
    double x, y;
    double lineStart;  // the horizontal dimension line's left end; NAN: no lines
    const char* across;
    const char* up;
  } cases[] = {
      {100.25, 5.1875, 96, "4-2''", "5-2''"},
      {96, 3, 0, "96-0''", "3-0''"},
      {12.97, -3.25, 0, "12-8''", "-4-6''"},
      {481, 10, NAN, "", ""},
  };
  for (const auto& t : cases) {
    NestingData d = pointAt(t.x, t.y);
    NestingControls c;
    c.List1 = {"chine1.vq"};
    RecordingSurface view;
    SheetMouseMove(view, d, c, 0, t.x + 3, t.y + 3);
    EXPECT_EQ(d.CurX, t.x);
    EXPECT_EQ(d.PrevSnapX, t.x);
    EXPECT_EQ(c.Caption.substr(0, 11), "chine1.vq: ");
    EXPECT_EQ(view.Of(Primitive::Kind::Line, StandardColour(13)).size(), 2u);  // the level arms
    const auto red = view.Of(Primitive::Kind::Line, StandardColour(12));
    const auto texts = view.Of(Primitive::Kind::Text);
    if (std::isnan(t.lineStart)) {
      EXPECT_EQ(red.size(), 2u) << t.x;  // the crosshair's two upright arms only
      continue;
    }
    ASSERT_EQ(red.size(), 4u) << t.x;
    EXPECT_EQ(red[2].x1, t.lineStart) << t.x;
    EXPECT_EQ(red[2].y1, t.y + 1);
    EXPECT_EQ(red[3].x1, t.x + 1);
    EXPECT_EQ(red[3].y1, 0);
    // Checked first because size() - 2 would wrap around on a shorter list. The dimensions are the
    // last two texts; the ones before them may come from the sheets.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, t.across) << t.x;
    EXPECT_EQ(texts.back().text, t.up) << t.x;
  }
}

TEST(DraggingTest, TheSamePointAgainDrawsNothing) {
  NestingData d = pointAt(30, 20);
  NestingControls c;
  RecordingSurface view;
  SheetMouseMove(view, d, c, 0, 31, 21);
  const size_t drawn = view.ops.size();
  c.Caption = "kept";
  SheetMouseMove(view, d, c, 0, 29, 19);
  EXPECT_EQ(view.ops.size(), drawn);
  EXPECT_EQ(c.Caption, "kept");
  // Measure mode off: nothing at all, not even the snap.
  c.Check1 = 0;
  // The part has to move, or a snap that wrongly ran would find the same point and go unnoticed.
  d.PartPosX[1] = 50;
  SheetMouseMove(view, d, c, 0, 50, 20);
  EXPECT_EQ(d.CurX, 30);
  // No part on the sheets: the snapped point stays.
  c.Check1 = 1;
  d.PartPlaced[1] = 0;
  SheetMouseMove(view, d, c, 0, 50, 20);
  EXPECT_EQ(d.CurX, 30);
  EXPECT_EQ(view.ops.size(), drawn);
}

TEST(DraggingTest, TheCopysPointsAreSnappedToo) {
  NestingData d = pointAt(30, 20);
  d.CopyPlaced[1] = 1;
  d.CopyPosX[1] = 70;
  d.CopyPosY[1] = 20;
  // The copy's point is 1 away and the part's own is 39 away, so the nearer one wins across both.
  EXPECT_TRUE(SnapToNearestPoint(d, 69, 20));
  EXPECT_EQ(d.CurX, 70);
}

TEST(DraggingTest, ReleaseRepaintsOnce) {
  NestingData d = twoParts();
  NestingControls c;
  RecordingSurface view;
  SheetMouseUp(view, d, c);
  EXPECT_EQ(view.Of(Primitive::Kind::Clear).size(), 1u);
}

}  // namespace
}  // namespace tarvel
