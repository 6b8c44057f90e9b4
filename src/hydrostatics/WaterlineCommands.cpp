#include "hydrostatics/WaterlineCommands.h"

#include <cmath>
#include <limits>

#include "hydrostatics/HullSums.h"
#include "hydrostatics/ResultsList.h"
#include "hydrostatics/Upright.h"
#include "hydrostatics/WaterlineHydrostatics.h"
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
  if (!SliderOf(s).Holds(value)) return false;
  if (s.Form1.HScroll1Value == value) {
    WaterlineSliderChanged(s, views);
    return true;
  }
  return SetSliderValue(s, views, value);
}

// The search's steps over a slider: `Slider` gives the waterline (get and
// set), Value(), Minimum(), Maximum(), ComputeAt(value) (puts the slider
// there and computes, also where it stands; false outside the range),
// SetValue(value) (the slider's own rule: nothing runs at the value held;
// false outside the range) and HeldDisplacement(), what the last run gave.
//
// Every step lies above the one before it: a step the slider refuses, or
// one that cannot be interpolated from, is passed over by going on upward.
// A target lighter than the hull at the start height, or one it exceeds
// already at the slider's minimum, ends the search there (the steps above
// may displace less than the start, where no interpolation between them
// holds), as one it cannot reach below the maximum ends it at the last
// step taken.
template <class Slider>
void searchSteps(Slider& slider, double target, double previous) {
  if (target < previous) {
    slider.ComputeAt(slider.Minimum());
    return;
  }
  // The step below the first is the start height itself, whatever the
  // last hydrostatic run left.
  double below = slider.Waterline();
  for (;;) {
    slider.SetWaterline(slider.Waterline() + 1);
    const double wl = slider.Waterline();
    if (!std::isfinite(wl) || 10 * wl > slider.Maximum()) {
      // Out of reach: the waterline is that of the last step taken, as the
      // slider, the results and the drawing show.
      slider.SetWaterline(slider.Value() * 0.1);
      return;
    }
    if (!slider.ComputeAt(SliderTenths(wl))) {
      slider.SetWaterline(wl + 1);
      continue;
    }
    const double current = slider.HeldDisplacement();
    // The height the step reached: a waterline above the sheer lowers it.
    const double above = slider.Waterline();
    if (!(target < current)) {
      previous = current;
      below = above;
      continue;
    }
    const double interpolated = below + (target - previous) / (current - previous) * (above - below);
    if (!std::isfinite(interpolated) || current == previous) {
      slider.SetWaterline(above + 1);
      previous = current;
      below = above;
      continue;
    }
    const int value = SliderTenths(interpolated);
    if (value < slider.Minimum()) {
      slider.ComputeAt(slider.Minimum());
      return;
    }
    slider.SetWaterline(interpolated);
    if (!slider.SetValue(value)) {
      // Above the maximum, so above this step too.
      slider.SetWaterline(interpolated + 1);
      previous = current;
      below = above;
      continue;
    }
    return;
  }
}

// The slider of the window: every step runs the hydrostatics, repaints and
// marks the thumbnails.
struct ShownSlider : WindowSlider {
  bool ComputeAt(int value) { return computeAtSliderValue(s, views, value); }
  bool SetValue(int value) { return SetSliderValue(s, views, value); }
  double HeldDisplacement() const { return heldDisplacement(s); }
};

// The slider worked out aside, as the window's would move: each change runs
// the upright computation of the hull as the search found it, and a
// waterline above the sheer lowers the maximum by the window's rule, but
// nothing is drawn, written or shown. The repaint between the window's
// steps rebuilds the same chine points, so one geometry serves every step.
struct WorkedSlider {
  explicit WorkedSlider(const SharedState& s)
      : hull(GeometryOf(s, s.Chines())),
        density(s.WaterDensity.Num()),
        maxZ(s.MaxZ.Num()),
        range(SliderOf(s)),
        waterline(s.WaterlineHeight.Num()),
        figures(FiguresOf(s)) {}

  double Waterline() const { return waterline; }
  void SetWaterline(double wl) { waterline = wl; }
  int Value() const { return range.value; }
  int Minimum() const { return range.minimum; }
  int Maximum() const { return range.maximum; }
  bool ComputeAt(int value) {
    if (!range.Holds(value)) return false;
    range.value = value;
    changed();
    return true;
  }
  bool SetValue(int value) {
    if (!range.Holds(value)) return false;
    if (range.value != value) ComputeAt(value);
    return true;
  }
  void SetMaximum(int m) {
    if (range.SetMaximum(m)) changed();
  }
  double HeldDisplacement() const { return PoundsOfWater(figures.DisplacedVolume, density); }

  void changed() {
    waterline = range.value * 0.1;
    beforeLastRun = figures;
    ran = true;
    const UprightOutcome out = ComputeUpright(hull, waterline, density, maxZ, figures);
    figures = out.figures;
    if (out.aboveSheer) LowerBelowSheer(*this, hull);
  }

  const HullGeometry hull;
  const double density, maxZ;
  SliderRange range;
  double waterline;
  UprightFigures figures;
  UprightFigures beforeLastRun;  // what the last run started from
  bool ran = false;
};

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
  const int held = c.HScroll1Value;
  // Figures of a waterline on show (the display switched off and on again
  // after a search) stay as they are.
  const bool shown = c.Combo1Visible && s.WaterlineHeight.Num() != 0;
  SetSliderMinimum(s, views, 10);
  SetSliderMaximum(s, views, SliderTenths(s.MaxY.Num()));
  checkPlanWhenNoView(c);
  c.EnterHeelEnabled = true;
  // A slider that did not move floats the hull where it stands, as a move
  // would, so that the figures shown and the target of "&Heel" are those
  // of the waterline drawn.
  if (c.HScroll1Value == held && !shown) WaterlineSliderChanged(s, views);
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
  WorkedSlider worked(s);
  searchSteps(worked, s.TargetDisplacement.Num(), displacementAt(s, s.WaterlineHeight.Num()));
  if (worked.ran) {
    // The last run again, from the figures it started from, so that a
    // figure it keeps for want of a divisor keeps the same value.
    StoreFigures(s, worked.beforeLastRun);
    PutSlider(s, views, worked.range);
  }
  s.WaterlineHeight = worked.waterline;
}

void SearchTargetWaterlineByInches(SharedState& s, const HydroSurfaces& views) {
  ShownSlider shown{{s, views}};
  searchSteps(shown, s.TargetDisplacement.Num(), displacementAt(s, s.WaterlineHeight.Num()));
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
