/*
 * Checks the state object on its own: its start values, the sample hull it is built with, the
 * limit on its chine count, access to the offset tables by coordinate number, and what copying
 * does. Start values are read from a fresh state before a repaint, since a repaint fills in chine
 * points that start out empty. The last two tests cover the way from a copy to a trial computation
 * and back by assignment: the document travels, while hooks and services stay with the state that
 * owns them.
 */
#include "model/SharedState.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <type_traits>

#include "model/Pitch.h"
#include "support/Repaints.h"

namespace tarvel {
namespace {

// The values that are single precision rather than variants.
static_assert(std::is_same_v<decltype(SharedState::ViewMargin), float>);
static_assert(std::is_same_v<decltype(SharedState::WaterlineLength), float>);
static_assert(std::is_same_v<decltype(SharedState::Displacement), float>);
static_assert(std::is_same_v<decltype(SharedState::ZoomLeft), float>);
static_assert(std::is_same_v<decltype(SharedState::ZoomRight), float>);
static_assert(std::is_same_v<decltype(SharedState::ZoomBottom), float>);
static_assert(std::is_same_v<decltype(SharedState::ZoomTop), float>);

TEST(SharedStateTest, StartValues) {
  const SharedState s;
  // Compared exactly, so a pi with more digits would fail here and in SpinStep, which is derived
  // from this shorter value.
  EXPECT_EQ(SharedState::PiConst, 3.1415927);
  EXPECT_EQ(s.SpinStep.Num(), 3.1415927 / 40);
  EXPECT_EQ(s.SelChine, 1);
  EXPECT_EQ(s.SelPoint, 1);
  EXPECT_EQ(s.ChineCount.Num(), 4);
  EXPECT_EQ(s.HeelAngle.Num(), 15);
  // A number that happens to be 0, unlike the variants further down, which hold nothing at all;
  // Num() alone would not show the difference.
  EXPECT_TRUE(s.WaterlineHeight.IsNumber());
  EXPECT_EQ(s.WaterlineHeight.Num(), 0);
  EXPECT_EQ(s.WaterDensity.Num(), 8.3305);
  EXPECT_EQ(s.ResultsIndex, -1);
  EXPECT_EQ(s.SelectedFigure, -1);
  EXPECT_EQ(s.DesignFileName, "default.tvl");
  EXPECT_EQ(s.ViewMargin, 0.0f);
  EXPECT_EQ(s.ZoomRight, 0.0f);
  // Empty until something sets them, and written to a file as empty lines.
  for (const Variant* v : {&s.MaxX, &s.MaxY, &s.MaxZ, &s.MaxHalfBeam, &s.PitchAngle, &s.AppliedPitch,
                           &s.PlotterScaleX, &s.PlotterScaleY, &s.NestMeasureMode, &s.BallastWeight,
                           &s.BallastReserved, &s.MastLength, &s.CgX, &s.TargetDisplacement})
    EXPECT_TRUE(v->IsEmpty());
  for (const Variant& f : s.FramePositions) EXPECT_TRUE(f.IsEmpty());
  for (const auto& chine : s.ChinePoints)
    for (const auto& point : chine)
      for (const Variant& v : point) EXPECT_TRUE(v.IsEmpty());
}

TEST(SharedStateTest, SampleHullFillsChinesOneToSixOnly) {
  const SharedState s;
  struct Offset { int b, c; double x, y, z; };
  const Offset samples[] = {
      {0, 1, 0, 1.3, 1.3},    {1, 1, 3.875, 0, 28},  {2, 4, 34.25, 29.5, 58},
      {0, 5, 2, 42, 0},       {3, 5, 39, 31, 96},    {4, 6, 32, 39, 140},
      {1, 6, 27, 37, 28},     {4, 1, 5, 1, 140},
  };
  for (const Offset& o : samples) {
    EXPECT_EQ(s.OffsetX[o.b][o.c].Num(), o.x) << o.b << "," << o.c;
    EXPECT_EQ(s.OffsetY[o.b][o.c].Num(), o.y) << o.b << "," << o.c;
    EXPECT_EQ(s.OffsetZ[o.b][o.c].Num(), o.z) << o.b << "," << o.c;
  }
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c) {
      const bool sample = c >= 1 && c <= 6;
      // The tables are filled two chines further than the starting ChineCount of 4, and slot 0
      // stays without a number.
      EXPECT_EQ(s.OffsetX[b][c].IsNumber(), sample) << b << "," << c;
      EXPECT_EQ(s.OffsetY[b][c].IsNumber(), sample) << b << "," << c;
      EXPECT_EQ(s.OffsetZ[b][c].IsNumber(), sample) << b << "," << c;
    }
}

// Chines() cuts off fractions (4.7 gives 4), reads number texts, and keeps the result within 0 to
// 30. The limit has to be applied while the count is still a double: 1e300 does not fit an int,
// and converting it first would be undefined. NaN compares false with both limits, so it needs a
// defined result too, which is 0.
TEST(SharedStateTest, ChinesNeverReachesBeyondTheTables) {
  struct Case { Variant count; int chines; };
  const Case cases[] = {
      {Variant(4), 4},     {Variant(2), 2},       {Variant(30), 30},    {Variant(31), 30},
      {Variant(1e300), 30}, {Variant(-4), 0},     {Variant(4.7), 4},    {Variant("6"), 6},
      {Variant("x"), 0},   {Variant(), 0},
      {Variant(std::numeric_limits<double>::quiet_NaN()), 0},
      {Variant(std::numeric_limits<double>::infinity()), 30},
  };
  for (const Case& c : cases) {
    SharedState s;
    s.ChineCount = c.count;
    EXPECT_EQ(s.Chines(), c.chines) << c.count.Str();
  }
}

TEST(SharedStateTest, OffsetByCoordinate) {
  SharedState s;
  const SharedState& view = s;
  for (int b = 0; b < kBulkheads; ++b)
    for (int c : {0, 1, 30}) {
      // Addresses are compared, not values, so Offset has to give the table's own entry and a
      // write through it reaches the table. Chines 0 and 30 are the two ends.
      EXPECT_EQ(&s.Offset(1, b, c), &s.OffsetX[b][c]);
      EXPECT_EQ(&s.Offset(2, b, c), &s.OffsetY[b][c]);
      EXPECT_EQ(&s.Offset(3, b, c), &s.OffsetZ[b][c]);
      EXPECT_EQ(&view.Offset(2, b, c), &s.OffsetY[b][c]);
    }
}

// Trial computations work on copies: a copy carries none of the window's
// hooks or services, so whatever it computes never reaches the window.
TEST(SharedStateTest, PitchOnACopyLeavesTheWindowAlone) {
  SharedState s;
  Repaints window(s);
  auto status = std::make_shared<MemoryStatusBar>();
  auto dialogs = std::make_shared<ScriptedDialogs>();
  s.SetStatusBar(status);
  s.SetDialogs(dialogs);
  status->SetText(2, "MBm:window");

  // Copied after the hooks and services were connected, so there is something the copy could
  // wrongly have taken along.
  SharedState trial = s;
  trial.PitchAngle = 4;
  PitchHull(trial);
  EXPECT_EQ(window.window, 0);
  EXPECT_EQ(window.view, 0);
  EXPECT_EQ(status->Text(2), "MBm:window");
  // The copy repainted itself: its model part ran on its own status bar.
  EXPECT_EQ(trial.AppliedPitch.Num(), 4);
  // Chine points start out empty, so a number here proves that the model part of the repaint ran
  // on the copy.
  EXPECT_TRUE(trial.ChinePoints[2][7][1].IsNumber());
  EXPECT_NE(trial.Status().Text(2), "MBm:window");
  EXPECT_NE(&trial.Dialog(), static_cast<Dialogs*>(dialogs.get()));
  trial.Dialog().Message("trial", "Tarvel", MsgButtons::Ok, MsgIcon::None);
  EXPECT_TRUE(dialogs->messages.empty());
  trial.RepaintMainView();
  EXPECT_EQ(window.view, 0);
}

// Taking a trial's result back into the window's state keeps the window's
// hooks and services; the document comes with the assignment.
TEST(SharedStateTest, AssigningADocumentKeepsTheStatesOwnHooksAndServices) {
  SharedState s;
  Repaints window(s);
  auto status = std::make_shared<MemoryStatusBar>();
  s.SetStatusBar(status);
  SharedState trial = s;
  trial.OffsetX[2][3] = 31.5;
  trial.ChineCount = 6;
  // Brings over the offsets and the chine count; the counters and the status bar checked below
  // must still be the ones connected to s.
  s = trial;
  EXPECT_EQ(s.OffsetX[2][3].Num(), 31.5);
  EXPECT_EQ(s.Chines(), 6);
  s.RepaintMainWindow();
  s.RepaintMainView();
  EXPECT_EQ(window.window, 1);
  EXPECT_EQ(window.view, 1);
  s.Status().SetText(1, "Working on...x.tvl");
  EXPECT_EQ(status->Text(1), "Working on...x.tvl");
}

}  // namespace
}  // namespace tarvel
