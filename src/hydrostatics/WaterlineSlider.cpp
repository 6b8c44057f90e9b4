#include "hydrostatics/WaterlineSlider.h"

#include <cmath>
#include <limits>

#include "hydrostatics/WaterlineHydrostatics.h"

namespace tarvel {
namespace {

void markWaterline(DrawingSurface* thumbnail, double waterline) {
  if (!thumbnail) return;
  const UserScale& scale = thumbnail->Scale();
  thumbnail->Line(scale.Left(), waterline, scale.Right(), waterline, StandardColour(9));
  thumbnail->Refresh();
}

void store(SharedState& s, const SliderRange& r) {
  MainWindowControls& c = s.Form1;
  c.HScroll1Value = r.value;
  c.HScroll1Min = r.minimum;
  c.HScroll1Max = r.maximum;
}

// Stores the range that `change` made of the slider's and runs the change
// steps when the value moved.
template <class Change>
void changeRange(SharedState& s, const HydroSurfaces& views, Change change) {
  SliderRange r = SliderOf(s);
  const bool moved = change(r);
  store(s, r);
  if (moved) WaterlineSliderChanged(s, views);
}

}  // namespace

bool SliderRange::SetMaximum(int m) {
  maximum = m;
  if (minimum > m) minimum = m;
  if (value <= m) return false;
  value = m;
  return true;
}

bool SliderRange::SetMinimum(int m) {
  minimum = m;
  if (maximum < m) maximum = m;
  if (value >= m) return false;
  value = m;
  return true;
}

SliderRange SliderOf(const SharedState& s) {
  const MainWindowControls& c = s.Form1;
  return {c.HScroll1Value, c.HScroll1Min, c.HScroll1Max};
}

bool SetSliderValue(SharedState& s, const HydroSurfaces& views, int value) {
  if (!SliderOf(s).Holds(value)) return false;
  changeRange(s, views, [value](SliderRange& r) {
    const bool moved = r.value != value;
    r.value = value;
    return moved;
  });
  return true;
}

void SetSliderMaximum(SharedState& s, const HydroSurfaces& views, int maximum) {
  changeRange(s, views, [maximum](SliderRange& r) { return r.SetMaximum(maximum); });
}

void SetSliderMinimum(SharedState& s, const HydroSurfaces& views, int minimum) {
  changeRange(s, views, [minimum](SliderRange& r) { return r.SetMinimum(minimum); });
}

void PutSlider(SharedState& s, const HydroSurfaces& views, const SliderRange& slider) {
  store(s, slider);
  WaterlineSliderChanged(s, views);
}

void HoldSlider(SharedState& s, const SliderRange& slider) { store(s, slider); }

void WaterlineSliderChanged(SharedState& s, const HydroSurfaces& views) {
  s.WaterlineHeight = s.Form1.HScroll1Value * 0.1;
  WaterlineHydrostatics(s, views);
  s.RepaintMainWindow();
  // Read again: a nested run may have lowered the waterline meanwhile.
  const double waterline = s.WaterlineHeight.Num();
  markWaterline(views.Picture1[1], waterline);
  markWaterline(views.Picture1[0], waterline);
}

int SliderStepBelow(double height) {
  const double v = std::nearbyint(10 * height - 1);  // the default rounding: half to even
  // The negated test also catches a NaN height, which fails every comparison; it ends at the int
  // minimum instead of reaching the cast, which is undefined for it.
  if (!(v > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace tarvel
