/*
 * Turns a slider position into a waterline height and reruns what depends on it. New values and
 * range changes both go through one helper, which stores the value before the change steps read it
 * back from the state.
 */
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

// Moves the value to `value` and runs the change steps when it differs.
void moveTo(SharedState& s, const HydroSurfaces& views, int value) {
  if (s.Form1.HScroll1Value == value) return;
  s.Form1.HScroll1Value = value;
  WaterlineSliderChanged(s, views);
}

}  // namespace

bool SetSliderValue(SharedState& s, const HydroSurfaces& views, int value) {
  const MainWindowControls& c = s.Form1;
  if (value < c.HScroll1Min || value > c.HScroll1Max) return false;
  moveTo(s, views, value);
  return true;
}

void SetSliderMaximum(SharedState& s, const HydroSurfaces& views, int maximum) {
  MainWindowControls& c = s.Form1;
  c.HScroll1Max = maximum;
  if (c.HScroll1Min > maximum) c.HScroll1Min = maximum;
  // Both ends are already stored here, so the change steps see a range in order. With a value of
  // 150, a new maximum of 120 moves the value to 120 and the waterline to 12.0.
  if (c.HScroll1Value > maximum) moveTo(s, views, maximum);
}

void SetSliderMinimum(SharedState& s, const HydroSurfaces& views, int minimum) {
  MainWindowControls& c = s.Form1;
  c.HScroll1Min = minimum;
  if (c.HScroll1Max < minimum) c.HScroll1Max = minimum;
  if (c.HScroll1Value < minimum) moveTo(s, views, minimum);
}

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
