/*
 * Resizes the hull along one or all axes by a single factor. RescaleCommand gets the present size
 * from RescaleCurrentSize, asks for a new one, and scales the offsets in place, adding the chine
 * points when Auto-Spline is off. The sizes it divides by come from the last repaint or the chine
 * points, so they must be current before a command runs.
 */
#include "model/Rescale.h"

#include <cmath>

#include "model/Controls.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

const char* promptOf(RescaleKind kind) {
  switch (kind) {
    case RescaleKind::LengthOverall: return "Enter a new hull length:";
    case RescaleKind::BeamOnly: return "Enter a new maximum beam:";
    case RescaleKind::HeightOnly: return "Enter a new maximum height:";
    case RescaleKind::LengthOnly: return "Enter a new hull length:";
  }
  return "";
}

bool isLengthCommand(RescaleKind kind) {
  return kind == RescaleKind::LengthOverall || kind == RescaleKind::LengthOnly;
}

struct Axes {
  bool x, y, z;
};

Axes axesOf(RescaleKind kind) {
  switch (kind) {
    case RescaleKind::LengthOverall: return {true, true, true};
    case RescaleKind::BeamOnly: return {true, false, false};
    case RescaleKind::HeightOnly: return {false, true, false};
    case RescaleKind::LengthOnly: return {false, false, true};
  }
  return {false, false, false};
}

void scale(Variant& v, double f) { v = v.Num() * f; }

}  // namespace

double RescaleCurrentSize(const SharedState& s, RescaleKind kind) {
  switch (kind) {
    case RescaleKind::LengthOverall:
    case RescaleKind::LengthOnly: return s.MaxZ.Num();
    case RescaleKind::HeightOnly: return s.MaxY.Num();
    case RescaleKind::BeamOnly: break;
  }
  if (s.Form1.AutoSpline) return s.MaxHalfBeam.Num();
  // Starting from 0 means a hull without a positive half-breadth gives 0, which makes the command
  // stop.
  double beam = 0;
  for (int c = 1; c <= s.Chines() && c <= kMaxChines; ++c)
    for (int k = 1; k <= kChinePoints - 1; ++k) beam = std::max(beam, s.ChinePoints[c][k][1].Num());
  return beam;
}

bool RescaleCommand(SharedState& s, RescaleKind kind) {
  const double size = RescaleCurrentSize(s, kind);
  auto answer = s.Dialog().Input(promptOf(kind), "ReScale", FormatNumber(size, "0.000"));
  // The sign is dropped, so -150 counts as 150. A cancelled prompt reads as 0 and returns before
  // anything is written.
  const double v = std::fabs(Val(answer.value_or("")));
  if (v == 0 || size == 0) return false;

  if (isLengthCommand(kind)) SetStationText(s, 4, PlainNumber(v));
  // With a MaxZ of 140 and an answer of 154, f is 1.1 and a bulkhead at Z 28 moves to 30.8.
  const double f = v / size;
  const Axes a = axesOf(kind);
  const int chines = s.Chines();
  for (int c = 1; c <= chines; ++c)
    for (int b = 0; b < kBulkheads; ++b) {
      if (a.x) scale(s.OffsetX[b][c], f);
      if (a.y) scale(s.OffsetY[b][c], f);
      if (a.z) scale(s.OffsetZ[b][c], f);
    }
  // With Auto-Spline off the repaint takes the offsets back from the chine
  // points, so those are scaled too or the command would have no effect.
  if (!s.Form1.AutoSpline) {
    for (int c = 1; c <= chines; ++c)
      for (int k = 1; k <= kChinePoints; ++k) {
        if (a.x) scale(s.ChinePoints[c][k][1], f);
        if (a.y) scale(s.ChinePoints[c][k][2], f);
        if (a.z) scale(s.ChinePoints[c][k][3], f);
      }
  }
  // Must follow the scaling: these boxes take the new Z of chine 1, while box 4 already holds the
  // typed length.
  if (isLengthCommand(kind))
    for (int b = 1; b <= 3; ++b) SetStationText(s, b, PlainNumber(s.OffsetZ[b][1].Num()));
  s.RepaintMainWindow();
  return true;
}

}  // namespace tarvel
