/*
 * Runs the part commands on plain part data, without a window. A list click places a part and
 * selects it, or takes it off; turning, flipping and copying then act on what SelectedPart and
 * SelectedIsCopy name, so the tests set those two first. Outline points are offsets from a centre,
 * which is why a turn changes the points and leaves the centre alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "nesting/NestFixture.h"
#include "nesting/PartCommands.h"

namespace tarvel {
namespace {

// Part 1 with the outline (10, 0), (0, 5), (-10, -5); part 2 with (50, 0).
NestingData twoParts() {
  NestingData d;
  d.PartCount = 2;
  const double xs[] = {0, 10, 0, -10}, ys[] = {0, 0, 5, -5};
  SetOutline(d, 1, xs, ys);
  const double xs2[] = {0, 50}, ys2[] = {0, 0};
  SetOutline(d, 2, xs2, ys2);
  d.PartPosX[1] = 20;
  d.PartPosY[1] = 10;
  return d;
}

// The turns take 3.1415 for pi, so 90 degrees is about 0.0000463 radians short of a quarter turn.
// At radius 10 that leaves x at about 0.00046, and four turns at radius 50 end about 0.0093 off,
// which explains the limits in the Turns test.
const double kA90 = 90 * 3.1415 / 180;

TEST(PartCommandsTest, ListClicks) {
  NestingData d = twoParts();
  ClickPartList(d, 0);
  EXPECT_EQ(d.PartPlaced[1], 1);
  EXPECT_EQ(d.SelectedPart, 1);
  d.SelectedIsCopy = 1;
  d.CopyPlaced[1] = 1;
  ClickPartList(d, 1);
  EXPECT_EQ(d.SelectedPart, 2);
  EXPECT_EQ(d.SelectedIsCopy, 0);
  ClickPartList(d, 0);  // off, with its copy; the selection stays
  EXPECT_EQ(d.PartPlaced[1], 0);
  EXPECT_EQ(d.CopyPlaced[1], 0);
  EXPECT_EQ(d.SelectedPart, 2);
  ClickPartList(d, 0);  // back at the same centre, the copy still off
  EXPECT_EQ(d.PartPlaced[1], 1);
  EXPECT_EQ(d.CopyPlaced[1], 0);
  EXPECT_EQ(d.PartPosX[1], 20);
  // List indexes count from 0 and parts from 1, so index 30 would be part 31. The list can hold
  // more names than the 30 parts kept, and a click there must leave the selection alone.
  for (int index : {30, 34, -1}) {
    const NestingData before = d;
    ClickPartList(d, index);
    EXPECT_EQ(d.SelectedPart, before.SelectedPart);
  }
}

TEST(PartCommandsTest, Turns) {
  struct Case {
    double degrees;
    int times;
  };
  // 1440 turns of a quarter degree add up to 360 and show that rounding errors stay below 1e-9.
  const Case cases[] = {{90, 1}, {90, 4}, {180, 1}, {0.25, 1}, {-0.25, 1}, {0.25, 1440}};
  for (const Case& t : cases) {
    NestingData d = twoParts();
    d.SelectedPart = 2;
    for (int i = 0; i < t.times; ++i) TurnSelected(d, t.degrees);
    const double a = t.times * t.degrees * 3.1415 / 180;
    EXPECT_NEAR(d.PartX[2][1], 50 * std::cos(a), 1e-9) << t.degrees << " x" << t.times;
    EXPECT_NEAR(d.PartY[2][1], 50 * std::sin(a), 1e-9) << t.degrees << " x" << t.times;
    EXPECT_EQ(d.CopyX[2][1], 50);  // the copy keeps its outline
  }
  // "90" on (10, 0): a few ten-thousandths off (0, 10).
  NestingData d = twoParts();
  d.SelectedPart = 1;
  TurnSelected(d, 90);
  EXPECT_NEAR(d.PartX[1][1], 10 * std::cos(kA90), 1e-12);
  EXPECT_GT(d.PartX[1][1], 0.0004);
  EXPECT_LT(d.PartX[1][1], 0.0005);
  // Four turns of 90 leave a point 50 inches out about a hundredth of an inch off.
  d.SelectedPart = 2;
  for (int i = 0; i < 4; ++i) TurnSelected(d, 90);
  const double off = std::hypot(d.PartX[2][1] - 50, d.PartY[2][1]);
  EXPECT_GT(off, 0.009);
  EXPECT_LT(off, 0.011);
  // The centre never moves.
  EXPECT_EQ(d.PartPosX[1], 20);
  EXPECT_EQ(d.PartPosY[1], 10);
}

TEST(PartCommandsTest, FlipAndBackAgain) {
  NestingData d = twoParts();
  d.SelectedPart = 1;
  FlipSelected(d);
  EXPECT_EQ(d.PartY[1][2], -5);
  EXPECT_EQ(d.PartX[1][2], 0);
  FlipSelected(d);
  const NestingData original = twoParts();
  // Changing a sign twice is exact, so this compares for equality; a turn and its reverse go
  // through sines and cosines and need a tolerance.
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(d.PartY[1][j], original.PartY[1][j]);
  TurnSelected(d, 0.25);
  TurnSelected(d, -0.25);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(d.PartX[1][j], original.PartX[1][j], 1e-12);
    EXPECT_NEAR(d.PartY[1][j], original.PartY[1][j], 1e-12);
  }
  // The copy selected: only the copy turns.
  d.SelectedIsCopy = 1;
  TurnSelected(d, 180);
  EXPECT_NEAR(d.CopyX[1][1], -10, 1e-3);
  EXPECT_NEAR(d.PartX[1][1], 10, 1e-12);
  // Nothing selected: nothing changes.
  d.SelectedPart = 0;
  // SelectedIsCopy is still 1 here, so the 0 in SelectedPart must be enough to stop all three
  // commands.
  const NestingData before = d;
  FlipSelected(d);
  TurnSelected(d, 90);
  CopySelected(d);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(d.CopyY[1][j], before.CopyY[1][j]);
  EXPECT_EQ(d.CopyPlaced[1], 0);
}

TEST(PartCommandsTest, Copies) {
  NestingData d = twoParts();
  d.SelectedPart = 1;
  CopySelected(d);  // the part is off the sheets: no copy
  EXPECT_EQ(d.CopyPlaced[1], 0);
  EXPECT_EQ(d.CopyPosX[1], 0);

  d.PartPlaced[1] = 1;
  TurnSelected(d, 90);
  CopySelected(d);
  EXPECT_EQ(d.CopyPlaced[1], 1);
  EXPECT_EQ(d.CopyPosX[1], 23);
  EXPECT_EQ(d.CopyPosY[1], 13);
  EXPECT_EQ(d.CopyX[1][1], 10);  // the outline as read, not the part's turned one

  d.CopyPosX[1] = 200;  // dragged away
  d.SelectedIsCopy = 1;
  CopySelected(d);
  EXPECT_EQ(d.CopyPlaced[1], 0);
  EXPECT_EQ(d.SelectedIsCopy, 1);
  // The copy returns beside the part, at (20 + 3, 10 + 3), and not to the place it was dragged to.
  CopySelected(d);
  EXPECT_EQ(d.CopyPlaced[1], 1);
  EXPECT_EQ(d.CopyPosX[1], 23);
  EXPECT_EQ(d.CopyPosY[1], 13);
}

TEST(PartCommandsTest, MeasureBoxValues) {
  struct Case {
    Variant setting;
    std::optional<int> value;
  };
  // Numbers round to the nearest whole, halves to the even one: 0.5 gives 0 and 2.5 gives 2. A
  // result outside 0 to 2 has no value. An unset Variant counts as 0, but an empty text has no
  // value.
  const Case cases[] = {
      {Variant(), 0},      {Variant(0), 0},     {Variant(1), 1},     {Variant(2), 2},
      {Variant(3), {}},    {Variant(-1), {}},   {Variant(1.6), 2},   {Variant(0.5), 0},
      {Variant(2.5), 2},   {Variant("1"), 1},   {Variant(" 2 "), 2}, {Variant(""), {}},
      {Variant("on"), {}}, {Variant("7"), {}},
  };
  for (const Case& t : cases) EXPECT_EQ(MeasureBoxValue(t.setting), t.value) << t.setting.Str();
}

}  // namespace
}  // namespace tarvel
