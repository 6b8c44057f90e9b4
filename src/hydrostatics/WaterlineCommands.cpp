/*
 * Turns menu choices into slider positions and leaves the results shown to what a slider change
 * sets off. The displacement and pitch choices share one search, which climbs in one-inch steps,
 * reads the weight back from the shared state after each and interpolates once the target is
 * passed. WaterlineHeight is set before a slider call and read again after it, since a run may
 * lower it. The slider's limits decide which heights the search can try.
 */
#include "hydrostatics/WaterlineCommands.h"

#include <cmath>
#include <limits>

#include "hydrostatics/HullSums.h"
#include "hydrostatics/ResultsList.h"
#include "hydrostatics/Upright.h"
#include "hydrostatics/WaterlineSlider.h"
#include "model/Pitch.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

constexpr int kMaxContourLayers = 10;

double heldDisplacement(const SharedState& s) {
  return PoundsOfWater(s.DisplacedVolume.Num(), s.WaterDensity.Num());
}

// The displacement at a waterline, computed aside without touching the
// results, the slider or the windows.
double displacementAt(const SharedState& s, double wl) {
  const UprightOutcome out =
      ComputeUpright(GeometryOf(s, s.Chines()), wl, s.WaterDensity.Num(), s.MaxZ.Num(), FiguresOf(s));
  return PoundsOfWater(out.figures.DisplacedVolume, s.WaterDensity.Num());
}

// Puts the slider at `value` and computes there, also when it already
// stands there (its results may belong to another waterline or hull).
bool computeAtSliderValue(SharedState& s, const HydroSurfaces& views, int value) {
  const MainWindowControls& c = s.Form1;
  if (value < c.HScroll1Min || value > c.HScroll1Max) return false;
  if (c.HScroll1Value == value) {
    WaterlineSliderChanged(s, views);
    return true;
  }
  return SetSliderValue(s, views, value);
}

void checkPlanWhenNoView(MainWindowControls& c) {
  if (!c.Sections && !c.Profile && !c.Plan) c.Plan = true;
}

}  // namespace

int SliderTenths(double height) {
  const double v = std::nearbyint(10 * height);
  // The negated test also catches NaN, whose cast to int would be undefined. In range, 6.25 in.
  // gives 62.5 and so 62, while 6.75 in. gives 68.
  if (!(v > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

double TargetOf(float displacement) {
  const double v = displacement;
  if (v == 0 || !std::isfinite(v)) return v;
  constexpr int kSingleDigits = 7;
  const int decimals = kSingleDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
  // 298.170532 has its leading digit in the hundreds, so 6 - 2 = 4 decimals remain. From ten
  // million up the count turns negative and the rounding is to tens or more: 12345678 becomes
  // 12345680.
  if (decimals >= 0) return RoundDecimals(v, decimals);
  const double unit = std::pow(10.0, -decimals);
  return std::nearbyint(v / unit) * unit;
}

void EnterWaterlineClick(SharedState& s, const HydroSurfaces& views) {
  MainWindowControls& c = s.Form1;
  if (c.EnterWaterline) {
    c.EnterWaterline = false;
    c.HScroll1Visible = false;
    c.EnterHeelEnabled = false;
    return;
  }
  c.EnterWaterline = true;
  c.HScroll1Visible = true;
  SetSliderMinimum(s, views, 10);
  SetSliderMaximum(s, views, SliderTenths(s.MaxY.Num()));
  checkPlanWhenNoView(c);
  c.EnterHeelEnabled = true;
}

void DisplacementClick(SharedState& s, const HydroSurfaces& views) {
  s.WaterlineHeight = 0.0;
  if (s.TargetDisplacement.Num() == 0) s.TargetDisplacement = s.Displacement != 0 ? TargetOf(s.Displacement) : 250.0;
  const auto answer =
      s.Dialog().Input("Enter a target displacement in pounds:", "Displacement", s.TargetDisplacement.Str());
  const std::string text = answer.value_or("");
  // A number too large to hold keeps the target and goes straight into the
  // search, as the failed step it is.
  if (ValTooLarge(text)) {
    SearchTargetWaterline(s, views);
    return;
  }
  s.TargetDisplacement = std::fabs(Val(text));
  // The zero target stays stored, so the next prompt works out its suggestion afresh.
  if (s.TargetDisplacement.Num() == 0) {
    s.WaterlineHeight = 0.0;
    s.Form1.Combo1Visible = false;
    return;
  }
  MainWindowControls& c = s.Form1;
  c.EnterWaterline = true;
  c.HScroll1Visible = true;
  // Unlike the plain waterline choice, the range starts at 0, so that a light target can end below
  // one inch.
  SetSliderMinimum(s, views, 0);
  SetSliderMaximum(s, views, SliderTenths(s.MaxY.Num()));
  c.EnterHeelEnabled = true;
  checkPlanWhenNoView(c);
  s.WaterlineHeight = 0.0;  // a change of the slider's range may have moved it
  SearchTargetWaterline(s, views);
}

void SearchTargetWaterline(SharedState& s, const HydroSurfaces& views) {
  const double target = s.TargetDisplacement.Num();
  // The step below the first is the start height itself, whatever the last
  // hydrostatic run left.
  double previous = displacementAt(s, s.WaterlineHeight.Num());
  double below = s.WaterlineHeight.Num();
  for (;;) {
    s.WaterlineHeight = s.WaterlineHeight.Num() + 1;
    const double wl = s.WaterlineHeight.Num();
    // The maximum is read anew at every step because a run above a sheer lowers it.
    if (!std::isfinite(wl) || 10 * wl > s.Form1.HScroll1Max) {
      // Out of reach: the waterline is that of the last step taken, as the
      // slider, the results and the drawing show.
      s.WaterlineHeight = s.Form1.HScroll1Value * 0.1;
      return;
    }
    if (!computeAtSliderValue(s, views, SliderTenths(wl))) {
      s.WaterlineHeight = wl + 1;
      continue;
    }
    const double current = heldDisplacement(s);
    // The height the step reached: a waterline above the sheer lowers it.
    const double above = s.WaterlineHeight.Num();
    // A weight equal to the target does not stop the climb; a heavier next step interpolates back
    // to this height.
    if (!(target < current)) {
      previous = current;
      below = above;
      continue;
    }
    // With 1000 lb at 5 in., 1200 lb at 6 in. and a target of 1080 lb, this gives 5 + 80 / 200 * 1
    // = 5.4 in., slider value 54.
    const double interpolated = below + (target - previous) / (current - previous) * (above - below);
    if (!std::isfinite(interpolated) || current == previous) {
      // Together with the loop's own inch the search resumes two inches higher, with this step as
      // its lower point.
      s.WaterlineHeight = above + 1;
      previous = current;
      below = above;
      continue;
    }
    s.WaterlineHeight = interpolated;
    if (!SetSliderValue(s, views, SliderTenths(interpolated))) {
      s.WaterlineHeight = interpolated + 1;
      previous = current;
      below = above;
      continue;
    }
    return;
  }
}

void EnterPitchClick(SharedState& s, const HydroSurfaces& views) {
  if (s.PitchWarningShown.Num() == 0) {
    const MsgAnswer a = s.Dialog().Message(
        "The pitching function may shift your hull slightly in Y and Z to keep it on the screen. The hull will not "
        "change, although the Y-Z offsets may be permanently slightly shifted if you Save.",
        "Warning", MsgButtons::OkCancel, MsgIcon::Information);
    // Set before the answer is looked at, so a cancelled warning is not shown again either.
    s.PitchWarningShown = 1;
    if (a == MsgAnswer::Cancel) return;
  }
  const auto answer = s.Dialog().Input("Enter a hull pitch angle in degrees:", "Pitch Angle", s.PitchAngle.Str());
  const std::string text = answer.value_or("");
  if (!ValTooLarge(text)) s.PitchAngle = Val(text);
  if (text.empty()) return;
  PitchHull(s);
  // MaxY is read after the pitching, which may shift the hull in height.
  SetSliderMaximum(s, views, SliderTenths(s.MaxY.Num()));
  if (s.Form1.HScroll1Visible) {
    if (s.TargetDisplacement.Num() == 0) s.TargetDisplacement = TargetOf(s.Displacement);
    s.WaterlineHeight = 0.0;
    SearchTargetWaterline(s, views);
  } else {
    ReportResults(s);
  }
}

bool ContourPoint(const SharedState& s, int k, double h, double& x, double& z) {
  auto X = [&](int c) { return s.ChinePoints[c][k][1].Num(); };
  auto Y = [&](int c) { return s.ChinePoints[c][k][2].Num(); };
  x = X(1);
  const int n = s.Chines();
  for (int c = 1; c <= n - 1; ++c) {
    if (Y(c + 1) < h) {
      x = X(c + 1);
      continue;
    }
    // Chines at heights 4 and 8 with half-breadths 10 and 20 give 15 at h = 6. The small addend
    // keeps the divisor from 0 when both chines lie at h; the numerator is 0 then too, and x is
    // X(c). A lowest chine already above h gives its own half-breadth.
    if (X(c) == X(c + 1))
      x = X(c + 1);
    else if (!(Y(c) > h))
      x = X(c) + (h - Y(c)) * (X(c + 1) - X(c)) / (Y(c + 1) - Y(c) + 0.00000001);
    z = s.ChinePoints[c][k][3].Num();
    return true;
  }
  return false;
}

void ContoursClick(SharedState& s, const HydroSurfaces& views) {
  MainWindowControls& c = s.Form1;
  if (!c.EnterWaterline) {
    c.EnterWaterline = true;
    c.HScroll1Visible = true;
    SetSliderMinimum(s, views, 10);
    SetSliderMaximum(s, views, SliderTenths(s.MaxY.Num()));
    // 0.04 of a maximum in tenths is 40 percent of it in inches: a maximum of 300 starts at 12
    // in., slider value 120.
    if (s.WaterlineHeight.Num() == 0) computeAtSliderValue(s, views, SliderTenths(0.04 * c.HScroll1Max));
  }
  c.Sections = false;
  c.Profile = false;
  c.Plan = true;
  // The contours go on top of the repainted plan, so the repaint comes first.
  s.RepaintMainView();
  DrawingSurface* area = views.Picture2;
  const double wl = s.WaterlineHeight.Num();
  if (!area || !std::isfinite(wl)) return;
  const double step = wl / 10;
  int layers = 0;
  // A 6 in. waterline gives a step of 0.6 and nine contours, from 1.0 to 5.8 in.; a waterline
  // below 1 in. gives none.
  for (double h = 1; h <= wl && layers < kMaxContourLayers; h += step, ++layers) {
    for (int k = 1; k <= kChinePoints; ++k) {
      double x = 0, z = 0;
      if (!ContourPoint(s, k, h, x, z)) continue;
      if (k == 1)
        area->Dot(z, x, StandardColour(9));
      else
        area->LineTo(z, x, StandardColour(11));
    }
  }
  area->Refresh();
}

}  // namespace tarvel
