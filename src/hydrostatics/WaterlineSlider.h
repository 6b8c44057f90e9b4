#pragma once
// The waterline slider HScroll1: an integer value, the waterline height in
// tenths of an inch, within a minimum and a maximum (s.Form1.HScroll1Min,
// HScroll1Max, HScroll1Value; these functions are their only writers). The
// window's scroll bar only shows them.
//
// Whenever the value changes (set here, or pulled into a new range) the
// change steps run at once, before the caller goes on: the waterline is
// set, the hydrostatics run, the main window repaints and the waterline is
// marked on two thumbnails. Setting the value already held runs nothing.
#include "hydrostatics/HydroSurfaces.h"
#include "model/SharedState.h"

namespace tarvel {

inline constexpr int kSliderArrowStep = 1;   // 0.1 inch
inline constexpr int kSliderPageStep = 10;   // 1 inch

// A slider's value and range as plain numbers, with the scroll bar's rules:
// an end set beyond the other drags it along, and a value outside a new
// range is pulled to its edge. Each setter says whether the value moved;
// the holder then runs its change steps.
struct SliderRange {
  int value = 10, minimum = 1, maximum = 500;

  bool Holds(int v) const { return v >= minimum && v <= maximum; }
  bool SetMaximum(int m);
  bool SetMinimum(int m);
};

SliderRange SliderOf(const SharedState& s);

// Sets the value; a value outside the range is refused (false), not clamped.
bool SetSliderValue(SharedState& s, const HydroSurfaces& views, int value);
// Sets an end of the range. The other end follows when it would lie beyond
// it, and a value outside the new range is pulled to its edge, which runs
// the change steps.
void SetSliderMaximum(SharedState& s, const HydroSurfaces& views, int maximum);
void SetSliderMinimum(SharedState& s, const HydroSurfaces& views, int minimum);
// The window's slider as the rules that drive a slider see it (the rule
// that lowers it below the sheer, the waterline search), which also drive
// a slider worked out aside.
struct WindowSlider {
  SharedState& s;
  const HydroSurfaces& views;
  double Waterline() const { return s.WaterlineHeight.Num(); }
  void SetWaterline(double wl) { s.WaterlineHeight = wl; }
  int Value() const { return s.Form1.HScroll1Value; }
  int Minimum() const { return s.Form1.HScroll1Min; }
  int Maximum() const { return s.Form1.HScroll1Max; }
  void SetMaximum(int m) { SetSliderMaximum(s, views, m); }
};

// Puts the slider at a value and range worked out aside and runs the change
// steps once there, also when it already stood at that value.
void PutSlider(SharedState& s, const HydroSurfaces& views, const SliderRange& slider);
// Puts back a value and range the slider held before, without the change
// steps: what they computed then is put back with it.
void HoldSlider(SharedState& s, const SliderRange& slider);

// The change steps at the value held: WaterlineHeight := value x 0.1, the
// hydrostatics, the repaint of the main window, then a colour-9 line at the
// waterline across the profile thumbnail and then across the sections
// thumbnail, in their scales as the repaint left them.
void WaterlineSliderChanged(SharedState& s, const HydroSurfaces& views);

// One arrow step below a height, in tenths of an inch: 10 x height - 1,
// rounded half to even (18.75 gives 186), held to the range of an int.
int SliderStepBelow(double height);

}  // namespace tarvel
