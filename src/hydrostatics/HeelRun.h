#pragma once
// The heel run: finds the waterline at which the hull, heeled about its
// length axis, displaces the target weight (within 15 pounds), and reports
// the heeled centre of buoyancy, an estimated centre of gravity, the lever
// arm between them and the righting moment. Each pass draws the heeled
// hull in the main view.
//
// The heeled hull is two halves: the modelled side turned down (the low
// half) and the modelled side turned up, mirrored (the high half). Each is
// measured on its own rotated copy of the chine points, closed along its
// rotated centre line; the shared chine points and offsets are never
// touched. Angles go to radians with 3.1415, not PiConst.
#include <string>
#include <vector>

#include "hydrostatics/HydroSurfaces.h"
#include "hydrostatics/Upright.h"
#include "model/SharedState.h"

namespace tarvel {

inline constexpr double kHeelPi = 3.1415;
inline constexpr double kHeelTolerance = 15;  // pounds, either way

// Turns (X, Y) of chines 1..N, points 1..13, about the Z axis through
// X = 0, Y = 0 by `angle` radians: (X cos a - Y sin a, X sin a + Y cos a).
HullGeometry RotatedHull(const HullGeometry& upright, double angle);

// Volume and centre of buoyancy of one heeled half at waterline `wl`: the
// modelled half-section of every station (closed along the centre line
// from the keel's height to the sheer's), turned by `angle` and cut at the
// waterline, integrated along the keel line's Z like the upright volume.
// Volume in cubic inches counting both sides; CbX of the modelled half.
struct HalfBuoyancy {
  double DisplacedVolume = 0;
  double CbX = 0, CbY = 0, CbZ = 0;
  double MaxSectionArea = 0;  // both sides
};
HalfBuoyancy HeeledHalfBuoyancy(const HullGeometry& upright, double angle, double wl);

enum class HeelStep { Fail, Lower, Raise, Converged };

// The decision after a pass, V the heeled displacement, T the target; the
// first row that applies: V < 15 (or not a number) fails; V - T > 15 fails
// once the waterline was raised, else lowers; T - V > 15 raises; otherwise
// the run has converged.
HeelStep DecideHeelStep(double v, double target, bool raised);

// What one run keeps between its steps.
struct HeelRunValues {
  float LowHalfDisplacement = 0, HighHalfDisplacement = 0;
  double HeeledDisplacement = 0;
  double LowHalfBuoyancy[3] = {}, HighHalfBuoyancy[3] = {};  // X, Y, Z
  double HeeledLowestY = 1000;
  double HeeledWaterlineLength = 0;
  double HeelLeverArm = 0, RightingMoment = 0;
};

// The "&Heel" item: takes the upright displacement as the target, asks
// for the angle and runs the heel run.
void EnterHeelClick(SharedState& s, const HydroSurfaces& views);

// The heel run; returns true when it converged. `values` (optional)
// receives what the run kept.
bool HeelHull(SharedState& s, const HydroSurfaces& views, HeelRunValues* values = nullptr);

// The 15 result lines of a converged run.
std::vector<std::string> HeelResultsLines(const SharedState& s, const HeelRunValues& v);
// The status text and the lines; no line is selected and ResultsIndex
// stays as it was.
void ShowHeelResults(SharedState& s, const HeelRunValues& v);
// Repaints the main window and writes the failure status text.
void ShowHeelFailure(SharedState& s, const HeelRunValues& v);

// The drawing steps of a pass on the main drawing area.
enum class HeelView { Plan, Sections, Profile };  // the 3-D view draws as the profile
HeelView HeelViewOf(const MainWindowControls& c);
void SetHeelViewScale(const SharedState& s, DrawingSurface& area);
void DrawHeeledHalf(const SharedState& s, DrawingSurface& area, const HullGeometry& half, bool mirrored);
void FindHeeledWaterlineEnds(SharedState& s, DrawingSurface* area, const HullGeometry& low, HeelRunValues& v);
void DrawHeeledWaterplane(const SharedState& s, DrawingSurface& area, const HullGeometry& half, bool mirrored);
void DrawHeelMarkers(const SharedState& s, DrawingSurface& area, const HeelRunValues& v);

}  // namespace tarvel
