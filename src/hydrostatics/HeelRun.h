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
// touched. Angles go to radians with ShortPi, not PiConst.
#include <string>
#include <vector>

#include "hydrostatics/HullSums.h"
#include "hydrostatics/HydroSurfaces.h"
#include "hydrostatics/Upright.h"
#include "model/SharedState.h"

namespace tarvel {

inline constexpr double kHeelTolerance = 15;  // pounds, either way
// Far more passes than a run takes (the damped steps of a light hull at a
// large heel take a few hundred); a run that uses them all has failed.
inline constexpr int kMaxHeelPasses = 1000;
// How far below the lowest heeled sheer point a pass that wetted the deck
// edge measures next: a small fraction of a slider step, since a hull of a
// few hundred pounds an inch would lose the tolerance in a whole step.
inline constexpr double kDeckEdgeClearance = 0.001;  // inches

// Turns (X, Y) of chines 1..N, points 1..13, about the Z axis through
// X = 0, Y = 0 by `angle` radians: (X cos a - Y sin a, X sin a + Y cos a).
HullGeometry RotatedHull(const HullGeometry& upright, double angle);

// The centre line of `upright` that closes its sections, turned with it
// by `angle`.
CentreLine TurnedCentreLine(const HullGeometry& upright, double angle);

// One heeled half's hydrostatics at waterline `wl`: `turned` holds the
// upright points turned by the heel, `centre` the centre line turned with
// them. The half's sections are closed along that centre line and cut at
// the waterline; a sheer under water cuts nothing off, the half then counts
// as decked at its sheer. Reads and writes no shared state.
UprightOutcome HeeledHalfHydrostatics(const HullGeometry& turned, const CentreLine& centre, double wl,
                                      double density, double maxZ, const UprightFigures& previous);

enum class HeelStep { Fail, Lower, Raise, DeckEdge, Converged };

// What the decision after a pass reads: the pass's own values.
struct HeelMeasure {
  double displacement = 0;        // V, pounds, both halves
  double target = 0;              // T
  bool raised = false;            // the run has raised the waterline before
  bool sheerUnderWater = false;   // of either half, somewhere
  double waterline = 0;           // of the pass, inches
  int sliderMax = 0;              // tenths of an inch
  double lowestY = 0;             // the heeled hull's lowest chine point
  double lowestSheerY = 0;        // the heeled hull's lowest sheer point
  bool atDeckEdge = false;        // the pass measured just below that sheer point
};

struct HeelDecision {
  HeelStep step = HeelStep::Fail;
  double waterline = 0;     // Lower, Raise, DeckEdge: the waterline of the next pass
  bool outOfRange = false;  // that waterline ends the run as failed
};

// The decision table; the first row that applies:
// - V < 15 (or not a number) fails;
// - a sheer under water: V is only an upper bound of what the hull carries
//   with its deck dry, so unless V < T - 15 already (the hull floods) the
//   next pass measures just below the lowest sheer point (DeckEdge, off the
//   slider's grid); a pass there that still finds a sheer under water fails;
// - V - T > 15 fails once the waterline was raised, else lowers;
// - T - V > 15 fails at the deck edge (the hull floods before it carries
//   the target), else raises, out of range above the slider's maximum;
// - otherwise the run has converged.
// The steps take the draft above the lowest point as proportional to the
// displacement: a third of the excess off it, a tenth of the shortfall on,
// so the waterline may go below 0 where a heel puts the bottom below it.
HeelDecision DecideHeelStep(const HeelMeasure& m);

// What one run keeps between its steps: the values of its last pass.
struct HeelRunValues {
  float LowHalfDisplacement = 0, HighHalfDisplacement = 0;
  double HeeledDisplacement = 0;
  double LowHalfBuoyancy[3] = {}, HighHalfBuoyancy[3] = {};  // X, Y, Z
  double HeeledBuoyancy[3] = {};                             // combined, X, Y, Z
  double HeeledLowestY = 1000;   // of the low half, for the draft line
  double LowestY = 1000;         // of both halves: where the draft starts
  double LowestSheerY = 1000;    // of both halves
  double Waterline = 0;          // of the last pass, or the one a failed move asked for
  int SliderMax = 0;             // as the last pass found it
  bool AtDeckEdge = false;       // the last pass measured just below the lowest sheer point
  double HeeledWaterlineLength = 0;
  double HeelLeverArm = 0, RightingMoment = 0;
  bool SheerUnderWater = false;
  int Passes = 0;
};

// The "&Heel" item: takes the upright displacement as the target, asks
// for the angle and runs the heel run.
void EnterHeelClick(SharedState& s, const HydroSurfaces& views);

// The heel run; returns true when it converged. `values` (optional)
// receives what the run kept. A run that takes `passLimit` passes fails.
bool HeelHull(SharedState& s, const HydroSurfaces& views, HeelRunValues* values = nullptr,
              int passLimit = kMaxHeelPasses);

// One pass at WaterlineHeight: draws the two turned halves (when there is
// an area), measures them, shows each half without a sheer under water
// like an upright run, and combines them into `v` and, for a hull that
// displaces something, into the shared CbX, CbY, CbZ. `v` keeps the
// waterline and the slider's maximum the pass worked with.
void HeelPass(SharedState& s, const HydroSurfaces& views, const HullGeometry& upright, double angle,
              HeelRunValues& v);

// The 15 result lines of a converged run.
std::vector<std::string> HeelResultsLines(const SharedState& s, const HeelRunValues& v);
// The status text and the lines; no line is selected and ResultsIndex
// stays as it was.
void ShowHeelResults(SharedState& s, const HeelRunValues& v);
// Repaints the main window and writes the failure status text, with the
// waterline at which the run failed (`v.Waterline`).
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
