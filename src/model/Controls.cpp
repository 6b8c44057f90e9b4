/*
 * Carries entries from the controls into the shared state: the text is kept as typed, Val turns it
 * into the number the model uses, and a repaint is requested. Ballast and station texts are stored
 * without one. A station takes two steps, since SetStationText only keeps the text and
 * StationKeyPress reads it on Enter. The spinner has no count handling of its own and goes through
 * SetChineCountText.
 */
#include "model/Controls.h"

#include <cmath>

#include "platform/NumberText.h"

namespace tarvel {

void StationKeyPress(SharedState& s, int b, int key) {
  // With Auto-Spline off, DeriveChinePoints would overwrite the stations set below with those of
  // the chine points.
  s.Form1.AutoSpline = true;
  if (key != 13 || b < 0 || b >= kBulkheads) return;
  double z = Val(s.Form1.Text1[b]);
  for (int c = 1; c <= s.Chines(); ++c) s.OffsetZ[b][c] = z;
  s.RepaintMainWindow();
}

void SetStationText(SharedState& s, int b, const std::string& text) {
  if (b >= 0 && b < kBulkheads) s.Form1.Text1[b] = text;
}

void SetChineCountText(SharedState& s, const std::string& text) {
  s.Form1.Text3 = text;
  // Correcting the box is a change of its own: it runs this handling in
  // full, and then this run goes on with the corrected text.
  if (Val(s.Form1.Text3) > kMaxChines) SetChineCountText(s, "30");
  // For "1" the inner call stores and repaints with 2; this run then reads "2" and finds no growth
  // left to handle.
  if (Val(s.Form1.Text3) < 2) SetChineCountText(s, "2");
  // The count is used as a whole number everywhere: a typed fraction counts
  // as its whole part.
  int n = static_cast<int>(std::floor(Val(s.Form1.Text3)));
  int N = s.Chines();
  if (n > N && n > 3 && N >= 2 && s.OffsetX[0][n].Num() == 0) {
    for (int b = 0; b < kBulkheads; ++b) {
      s.OffsetX[b][n] = s.OffsetX[b][N].Num() + (s.OffsetX[b][N].Num() - s.OffsetX[b][N - 1].Num());
      s.OffsetY[b][n] = s.OffsetY[b][N].Num() + (s.OffsetY[b][N].Num() - s.OffsetY[b][N - 1].Num());
      s.OffsetZ[b][n] = s.OffsetZ[b][N].Num() + (s.OffsetZ[b][N].Num() - s.OffsetZ[b][N - 1].Num());
    }
  }
  // Stored before the repaints, which loop over the chine lines in use.
  s.ChineCount = n;
  s.RepaintMainWindow();
  s.RepaintMainView();
}

void SetChineSpinner(SharedState& s, int value) {
  if (value < 2) value = 2;
  if (value > kMaxChines) value = kMaxChines;
  if (value == s.Form1.VScroll1) return;
  s.Form1.VScroll1 = value;
  SetChineCountText(s, std::to_string(value));
}

namespace {
Variant* rigVariable(SharedState& s, int box) {
  switch (box) {
    case kMastLength: return &s.MastLength;
    case kBoomHeight: return &s.BoomHeight;
    case kStepPosition: return &s.MastStepPosition;
    case kLuffLength: return &s.LuffLength;
    case kHeadLength: return &s.HeadLength;
    case kHeadAngle: return &s.HeadAngle;
    case kFootLength: return &s.FootLength;
  }
  return nullptr;
}
}  // namespace

void SetRigText(SharedState& s, int box, const std::string& text) {
  Variant* v = rigVariable(s, box);
  if (!v) return;
  // WriteDesignFile saves this text, not the number derived from it.
  s.Form4.RigText[box] = text;
  *v = Val(text);
  s.RepaintMainView();
}

void SetBallastText(SharedState& s, int box, const std::string& text) {
  switch (box) {
    case 0: s.Form4.Text11 = text; s.BallastWeight = Val(text); break;
    case 1: s.Form4.Text12 = text; s.BallastStation = Val(text); break;
    case 2: s.Form4.Text13 = text; s.BallastHeight = Val(text); break;
    default: break;
  }
}

void SetDeckStep(SharedState& s, bool deck) {
  s.Form4.Option1 = deck;
  s.Form4.Option2 = !deck;
  s.RepaintMainView();
}

void SetRigShown(SharedState& s, bool shown) {
  s.Form4.Rig = shown ? 1 : 0;
  s.RepaintMainView();
}

void ShowWorkingOn(SharedState& s) { s.Status().SetText(1, "Working on..." + s.DesignFileName); }

}  // namespace tarvel
