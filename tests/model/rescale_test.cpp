/*
 * Runs the rescale commands on the sample hull with scripted dialog answers and checks which
 * coordinates were multiplied. The fixture repaints once so that the extents exist, then records
 * the offsets; a test queues an answer, calls RescaleCommand and compares the state with that
 * record. A command that succeeds repaints, so extents read after it are already the new ones.
 * Answers have to be queued before the command that takes them, and the tests that scale twice
 * take a second record in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "model/ChinePoints.h"
#include "model/Rescale.h"
#include "model/SharedState.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

struct Offsets {
  double x[kBulkheads][kMaxChines + 1], y[kBulkheads][kMaxChines + 1], z[kBulkheads][kMaxChines + 1];
};

// The ranges cover the whole tables and not just the chines in use, so a size written to an unused
// chine shows up as well.
Offsets takeOffsets(const SharedState& s) {
  Offsets o{};
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c) {
      o.x[b][c] = s.OffsetX[b][c].Num();
      o.y[b][c] = s.OffsetY[b][c].Num();
      o.z[b][c] = s.OffsetZ[b][c].Num();
    }
  return o;
}

class RescaleTest : public testing::Test {
 protected:
  RescaleTest() : dialogs(std::make_shared<ScriptedDialogs>()) {
    s.SetDialogs(dialogs);
    s.RepaintMainWindow();  // the extents the commands divide by
    // Recorded after the repaint, because a repaint can itself rewrite the offsets, as it does
    // from the chine points when Auto-Spline is off.
    before = takeOffsets(s);
  }

  // Counts whole-window repaints from here on, still running the model part.
  void countRepaints() {
    // The new hook takes the place of the old one, so it has to call RunModelRepaint itself, or
    // the extents would stay old after a command. It captures this and must not outlive the
    // fixture, whose member s holds it.
    s.Hooks.MainWindow = [this] {
      ++repaints;
      RunModelRepaint(s);
    };
  }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs;
  Offsets before{};
  int repaints = 0;
};

TEST_F(RescaleTest, LengthOverallDoublesTheSampleAndWritesTheStations) {
  dialogs->inputs.push_back("280");
  ASSERT_TRUE(RescaleCommand(s, RescaleKind::LengthOverall));

  ASSERT_EQ(dialogs->prompts.size(), 1u);
  EXPECT_EQ(dialogs->prompts[0].prompt, "Enter a new hull length:");
  EXPECT_EQ(dialogs->prompts[0].title, "ReScale");
  EXPECT_EQ(dialogs->prompts[0].defaultText, "140.000");
  for (int c = 1; c <= 4; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      // The factor is 280 / 140 = 2, and chines 1 to 4 are the ones in use, as ChineCount starts
      // at 4.
      EXPECT_DOUBLE_EQ(s.OffsetX[b][c].Num(), 2 * before.x[b][c]) << b << "," << c;
      EXPECT_DOUBLE_EQ(s.OffsetY[b][c].Num(), 2 * before.y[b][c]) << b << "," << c;
      EXPECT_DOUBLE_EQ(s.OffsetZ[b][c].Num(), 2 * before.z[b][c]) << b << "," << c;
    }
  EXPECT_EQ(s.Form1.Text1[0], "0");
  EXPECT_EQ(s.Form1.Text1[1], "56");
  EXPECT_EQ(s.Form1.Text1[2], "116");
  EXPECT_EQ(s.Form1.Text1[3], "192");
  EXPECT_EQ(s.Form1.Text1[4], "280");
  EXPECT_DOUBLE_EQ(s.MaxZ.Num(), 280);  // repainted
}

TEST_F(RescaleTest, LengthOnlyWithANegativeAnswerDoublesOnlyZ) {
  // The sign of the answer is dropped: against 140 this has to scale by 2, not by -2, which would
  // turn the stations negative.
  dialogs->inputs.push_back("-280");
  ASSERT_TRUE(RescaleCommand(s, RescaleKind::LengthOnly));
  for (int c = 1; c <= 4; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      EXPECT_DOUBLE_EQ(s.OffsetX[b][c].Num(), before.x[b][c]);
      EXPECT_DOUBLE_EQ(s.OffsetY[b][c].Num(), before.y[b][c]);
      EXPECT_DOUBLE_EQ(s.OffsetZ[b][c].Num(), 2 * before.z[b][c]);
    }
  EXPECT_EQ(s.Form1.Text1[1], "56");
  EXPECT_EQ(s.Form1.Text1[4], "280");
}

TEST_F(RescaleTest, AnswersThatAreNoSizeChangeNothingAndDoNotRepaint) {
  const std::optional<std::string> answers[] = {"abc", "", "0", std::nullopt};
  const RescaleKind kinds[] = {RescaleKind::LengthOverall, RescaleKind::BeamOnly, RescaleKind::HeightOnly,
                               RescaleKind::LengthOnly};
  countRepaints();
  for (const auto& answer : answers)
    for (RescaleKind kind : kinds) {
      dialogs->inputs.push_back(answer);
      EXPECT_FALSE(RescaleCommand(s, kind)) << answer.value_or("<cancel>");
    }
  EXPECT_EQ(repaints, 0);
  const Offsets after = takeOffsets(s);
  EXPECT_EQ(0, std::memcmp(&after, &before, sizeof after));
  // Even a write of the same length would show here, because a rescale stores the number without
  // the '' ending.
  EXPECT_EQ(s.Form1.Text1[4], "140''");
}

TEST_F(RescaleTest, ACurrentSizeOfZeroChangesNothing) {
  // Set by hand after the fixture's repaint, since another repaint would work MaxZ out from the
  // offsets again. The command still prompts, but a size of 0 gives no factor to divide out, so it
  // returns false.
  s.MaxZ = 0;
  countRepaints();
  dialogs->inputs.push_back("280");
  EXPECT_FALSE(RescaleCommand(s, RescaleKind::LengthOverall));
  EXPECT_EQ(dialogs->prompts.at(0).defaultText, "0.000");
  EXPECT_EQ(repaints, 0);
  EXPECT_DOUBLE_EQ(s.OffsetZ[4][1].Num(), 140);
}

TEST_F(RescaleTest, BeamAndHeightDoubleTheirCoordinateOnly) {
  const double beam = s.MaxHalfBeam.Num();
  ASSERT_GT(beam, 0);
  dialogs->inputs.push_back(PlainNumber(2 * beam));
  ASSERT_TRUE(RescaleCommand(s, RescaleKind::BeamOnly));
  EXPECT_EQ(dialogs->prompts.at(0).prompt, "Enter a new maximum beam:");
  for (int c = 1; c <= 4; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      // The answer went through text, so the factor is only close to 2 and the scaled coordinate
      // needs a wider tolerance than the untouched one.
      EXPECT_NEAR(s.OffsetX[b][c].Num(), 2 * before.x[b][c], 1e-9);
      EXPECT_DOUBLE_EQ(s.OffsetY[b][c].Num(), before.y[b][c]);
    }
  EXPECT_NEAR(s.MaxHalfBeam.Num(), 2 * beam, 1e-6);
  EXPECT_EQ(s.Form1.Text1[4], "140''");  // stations untouched

  // X is already doubled here, so the height command is measured against this state and not
  // against before.
  const Offsets mid = takeOffsets(s);
  const double height = s.MaxY.Num();
  dialogs->inputs.push_back(PlainNumber(2 * height));
  ASSERT_TRUE(RescaleCommand(s, RescaleKind::HeightOnly));
  EXPECT_EQ(dialogs->prompts.at(1).prompt, "Enter a new maximum height:");
  for (int c = 1; c <= 4; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      EXPECT_DOUBLE_EQ(s.OffsetX[b][c].Num(), mid.x[b][c]);
      EXPECT_NEAR(s.OffsetY[b][c].Num(), 2 * mid.y[b][c], 1e-9);
      EXPECT_DOUBLE_EQ(s.OffsetZ[b][c].Num(), mid.z[b][c]);
    }
}

TEST_F(RescaleTest, ChinesAboveTheCountKeepTheirSize) {
  s.ChineCount = 3;
  s.RepaintMainWindow();
  dialogs->inputs.push_back(PlainNumber(2 * s.MaxZ.Num()));
  ASSERT_TRUE(RescaleCommand(s, RescaleKind::LengthOverall));
  // Chines 4 to 6 hold sample offsets but lie above the count of 3, while chine 3 goes from 140 to
  // 280 at the last bulkhead.
  for (int c = 4; c <= 6; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      EXPECT_DOUBLE_EQ(s.OffsetX[b][c].Num(), before.x[b][c]);
      EXPECT_DOUBLE_EQ(s.OffsetY[b][c].Num(), before.y[b][c]);
      EXPECT_DOUBLE_EQ(s.OffsetZ[b][c].Num(), before.z[b][c]);
    }
  EXPECT_DOUBLE_EQ(s.OffsetZ[4][3].Num(), 280);
}

// With Auto-Spline off the chine points are the master: the commands scale
// them too, and the beam comes from them since MaxHalfBeam is 0 then.
TEST_F(RescaleTest, WithoutAutoSplineTheChinePointsAreScaled) {
  s.Form1.AutoSpline = false;
  s.RepaintMainWindow();
  ASSERT_EQ(s.MaxHalfBeam.Num(), 0);
  double beam = 0;
  // Finds the largest X by hand, coordinate 1 of a chine point, as an independent value for
  // RescaleCurrentSize.
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= 12; ++k) beam = std::max(beam, s.ChinePoints[c][k][1].Num());
  ASSERT_GT(beam, 0);
  EXPECT_DOUBLE_EQ(RescaleCurrentSize(s, RescaleKind::BeamOnly), beam);

  const SharedState old = s;
  dialogs->inputs.push_back("280");
  ASSERT_TRUE(RescaleCommand(s, RescaleKind::LengthOverall));
  for (int c = 1; c <= 4; ++c) {
    for (int k = 1; k <= kChinePoints; ++k)
      for (int a = 1; a <= 3; ++a)
        EXPECT_NEAR(s.ChinePoints[c][k][a].Num(), 2 * old.ChinePoints[c][k][a].Num(), 1e-9) << c << "," << k;
    // The repaint took the offsets back from the scaled chine points.
    for (int b = 0; b < kBulkheads; ++b) EXPECT_NEAR(s.OffsetZ[b][c].Num(), 2 * old.OffsetZ[b][c].Num(), 1e-9);
  }
  EXPECT_EQ(s.Form1.Text1[4], "280");
  EXPECT_EQ(s.Form1.Text1[2], "116");
  // Chine 5 lies above the count of 4, so its points keep their Z.
  for (int k = 1; k <= kChinePoints; ++k)
    EXPECT_DOUBLE_EQ(s.ChinePoints[5][k][3].Num(), old.ChinePoints[5][k][3].Num());

  const SharedState mid = s;
  dialogs->inputs.push_back(PlainNumber(RescaleCurrentSize(s, RescaleKind::BeamOnly) * 2));
  ASSERT_TRUE(RescaleCommand(s, RescaleKind::BeamOnly));
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= kChinePoints; ++k) {
      EXPECT_NEAR(s.ChinePoints[c][k][1].Num(), 2 * mid.ChinePoints[c][k][1].Num(), 1e-6);
      EXPECT_DOUBLE_EQ(s.ChinePoints[c][k][2].Num(), mid.ChinePoints[c][k][2].Num());
    }
}

}  // namespace
}  // namespace tarvel
