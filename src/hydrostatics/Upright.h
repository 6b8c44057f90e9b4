#pragma once
// The upright hydrostatics of a hull at one waterline, as a pure computation:
// chine points, the chine count, the waterline, the water density and MaxZ
// in; the results, the 13 waterplane points and whether the waterline lies
// above the sheer out. Nothing here reads or writes the shared state.
//
// Units: inches, square and cubic inches, pounds; only one side of the hull
// is modelled, section areas count both sides, the lateral area is that of
// one side and CbX is the transverse centre of the modelled half.
#include "hydrostatics/HullSums.h"
#include "model/SharedState.h"

namespace tarvel {

// The chine points as plain numbers: [chine 0..30][point 0..13].
struct HullGeometry {
  int chines = 0;  // N: 1 keel line .. N sheer
  double X[kMaxChines + 1][kChinePoints + 1] = {};
  double Y[kMaxChines + 1][kChinePoints + 1] = {};
  double Z[kMaxChines + 1][kChinePoints + 1] = {};
};

// The shared chine points (chines 1..`chines`) as numbers.
HullGeometry GeometryOf(const ChinePointGrid& grid, int chines);

// The results of one run. Displacement and WaterlineLength are single
// precision, as the shared state keeps them.
struct UprightFigures {
  double DisplacedVolume = 0;
  float Displacement = 0;
  double CbX = 0, CbY = 0, CbZ = 0;
  double LateralArea = 0, ClaY = 0, ClaZ = 0;
  double WaterlineFwdZ = 0, WaterlineAftZ = 0;
  float WaterlineLength = 0;
  double DLRatio = 0, SLRatio = 0, DisplacementSpeed = 0;
  double ButtockAngle = 0, PrismaticCoeff = 0;
};

UprightFigures FiguresOf(const HydroResults& r);
void StoreFigures(HydroResults& r, const UprightFigures& f);

// Where the waterline meets the section of one station (half-breadth Xw,
// length position Zw).
struct WaterplaneStation {
  double Xw = 0, Zw = 0;
};

struct UprightOutcome {
  UprightFigures figures;
  WaterplaneStation waterplane[kChinePoints + 1];  // stations 1..13
  double sectionArea[kChinePoints + 1] = {};       // A(j), both sides
  // The waterline lies above the sheer of some station: the run is not
  // complete, and `figures` holds only what the sections gave (the volume;
  // waterline length and prismatic coefficient 0) over the earlier values.
  bool aboveSheer = false;
};

// One run at waterline `wl`. A quotient whose divisor comes out 0, or so
// small that it overflows, keeps its value from `previous` (the prismatic
// coefficient its 0); no result is ever NaN or infinite for finite points.
UprightOutcome ComputeUpright(const HullGeometry& hull, double wl, double density, double maxZ,
                              const UprightFigures& previous);

// The steps of a run, which the heel run's halves take too.
//
// The two points on the centre line that close each station's section: at
// the keel chine's height and at the sheer's. A heeled half turns them
// with its chine points.
struct CentreLine {
  SectionPoint keel[kChinePoints + 1], sheer[kChinePoints + 1];
};
CentreLine UprightCentreLine(const HullGeometry& hull);
// Sections: each station's section, closed along `centre` and cut at the
// waterline, its waterplane point and whether the waterline lies above its
// sheer, into `out`; returns the sections integrated along the length.
StationIntegral UprightSections(const HullGeometry& hull, const CentreLine& centre, double wl,
                                UprightOutcome& out);
// The profile below the waterline, its points taken as (Z, Y): the lateral
// area and its centre, the ends of the waterline, and the buttock angle.
void UprightProfile(const HullGeometry& hull, double wl, double maxZ, UprightFigures& f);
// What follows from the volume: displacement and centre of buoyancy.
void UprightBuoyancy(const StationIntegral& sums, double density, UprightFigures& f);
// What follows from the waterline's ends and the displacement: waterline
// length, D/L, S/L, hull speed and prismatic coefficient.
void UprightLengthFigures(const StationIntegral& sums, UprightFigures& f);
// The figures of a run from the integral of its sections: only the volume
// when a sheer lies under water, else the profile of `hull` and what
// follows.
void FinishUpright(const HullGeometry& hull, double wl, double density, double maxZ, const StationIntegral& sums,
                   UprightOutcome& out);

}  // namespace tarvel
